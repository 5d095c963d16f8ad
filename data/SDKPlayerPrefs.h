#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"

namespace lexitro {

// The typed layer over the installed preference store: adds booleans (1/0), integer arrays
// ("v|v|…|") and date-times (decimal text of the 64-bit binary form). Keys are used as given.
class SDKPlayerPrefs {
 public:
  static bool HasKey(const std::string& key);

  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& fallback = "");

  static void SetBoolean(const std::string& key, bool value);
  // An absent key first gets the fallback stored (1 or 0); the result is whether the stored value is 1.
  static bool GetBoolean(const std::string& key, bool fallback);

  static void SetIntArray(const std::string& key, const std::vector<int>& values);
  // An absent key reads as an empty array.
  static std::vector<int> GetIntArray(const std::string& key);

  static void SetDateTime(const std::string& key, const engine::DateTime& value);
  // An absent, empty or unreadable text gives the fallback.
  static engine::DateTime GetDateTime(const std::string& key, const engine::DateTime& fallback);
};

// "1|2|3|": every element followed by the separator.
std::string EncodeIntArray(const std::vector<int>& values);
// The inverse of EncodeIntArray. Text it did not write is read leniently: a piece that is no
// decimal integer reads as 0 (so positions keep their meaning), and a last piece without its
// separator is kept.
std::vector<int> DecodeIntArray(std::string_view text);

}  // namespace lexitro
