#pragma once

#include <string>

namespace lexitro {

// Reporting to the maker's own server is not used: the account services set this flag and nothing
// reads it, and no event is sent there.
struct ServerAnalytics {
  static inline bool isGameServicesInitialized = false;
};

// The header such reports would carry; never filled.
struct UserHeaderInfo {
  std::string PLayerID;
  std::string SessionID;
  int EngageDay = 0;
  int DayFromInstall = 0;
  int Level = 0;
  std::string Source;
};

}  // namespace lexitro
