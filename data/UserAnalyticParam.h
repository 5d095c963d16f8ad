#pragma once

#include "data/UserParam.h"

namespace lexitro {

// Holds the tracking record and its place in the preference store.
class UserAnalyticParam {
 public:
  static constexpr const char* fileName = "TrackingParam";

  UserParam structParam;

  void Save() const;
  // Replaces every field with the stored record.
  void Load();
};

}  // namespace lexitro
