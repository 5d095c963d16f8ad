#pragma once

#include <string>

namespace lexitro {

// What a registration tells the maker's server about the device.
struct PlayerDevice {
  std::string model;
  std::string name;        // the user-visible name
  std::string identifier;  // unique to this install
  std::string os;          // name and version
  int cpuCount = 0;
  int memoryMb = 0;
  std::string language;  // an English name, such as "English"
};

// The install's identifier for the maker's server: a GUID made the first time it is asked for and
// kept in the store from then on.
std::string InstallIdentifier();

// The English name of the language of a locale setting such as "vi_VN.UTF-8": "Vietnamese". The
// C locale, or none, is "English"; a language not in the table is "Unknown".
std::string LanguageEnglishName(const std::string& locale);

// The device as this machine describes itself; the install's identifier, and the host name as the
// device's name.
PlayerDevice BasicPlayerDevice();

}  // namespace lexitro
