#pragma once

#include <string>

#include "engine/Component.h"

namespace lexitro {

// A diagnostic overlay of ad outcomes for testing. It removes its own object when created, so in
// the game it never shows and its static operations do nothing; no outcome depends on it.
class AdLog : public engine::Component {
 public:
  static void ActivateAdList(const std::string& source, int adListIndex);
  static void ShowMedText(const std::string& source, const std::string& message);
  static void DisplayToast(const std::string& msg);

 protected:
  void Awake() override;
};

}  // namespace lexitro
