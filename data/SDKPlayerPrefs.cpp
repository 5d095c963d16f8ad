/*
 * Maps typed values onto the integers, floats and strings of the installed preference store.
 * Booleans go through the integer calls, while arrays and date-times are turned into text and go
 * through the string calls. Nothing is cached here, so each read asks the store again. Damaged
 * text is logged and replaced by a usable value instead of stopping the caller.
 */
#include "data/SDKPlayerPrefs.h"

#include <charconv>
#include <cstdint>

#include "engine/Log.h"
#include "engine/prefs/PrefStore.h"

namespace lexitro {
namespace {

constexpr char kSeparator = '|';

// Accepts the text only if the whole of it is one number in T's range: "12x", " 12", "+12" and an
// empty text all fail.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

bool SDKPlayerPrefs::HasKey(const std::string& key) { return engine::GetPrefs().HasKey(key); }

void SDKPlayerPrefs::SetInt(const std::string& key, int value) { engine::GetPrefs().SetInt(key, value); }
int SDKPlayerPrefs::GetInt(const std::string& key, int fallback) {
  return engine::GetPrefs().GetInt(key, fallback);
}

void SDKPlayerPrefs::SetFloat(const std::string& key, float value) {
  engine::GetPrefs().SetFloat(key, value);
}
float SDKPlayerPrefs::GetFloat(const std::string& key, float fallback) {
  return engine::GetPrefs().GetFloat(key, fallback);
}

void SDKPlayerPrefs::SetString(const std::string& key, const std::string& value) {
  engine::GetPrefs().SetString(key, value);
}
std::string SDKPlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
  return engine::GetPrefs().GetString(key, fallback);
}

void SDKPlayerPrefs::SetBoolean(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

bool SDKPlayerPrefs::GetBoolean(const std::string& key, bool fallback) {
  // Once this has run, the stored value decides, and a different fallback in a later call has no
  // effect.
  if (!HasKey(key)) SetBoolean(key, fallback);
  // A stored integer other than 1 reads as false, whatever the fallback.
  return GetInt(key, fallback ? 1 : 0) == 1;
}

void SDKPlayerPrefs::SetIntArray(const std::string& key, const std::vector<int>& values) {
  SetString(key, EncodeIntArray(values));
}

std::vector<int> SDKPlayerPrefs::GetIntArray(const std::string& key) {
  return DecodeIntArray(GetString(key, ""));
}

void SDKPlayerPrefs::SetDateTime(const std::string& key, const engine::DateTime& value) {
  SetString(key, std::to_string(value.ToBinary()));
}

engine::DateTime SDKPlayerPrefs::GetDateTime(const std::string& key, const engine::DateTime& fallback) {
  const std::string text = GetString(key, "");
  if (text.empty()) return fallback;
  std::int64_t binary = 0;
  if (!ParseWhole(std::string_view(text), binary)) {
    engine::Log::Warning("Unreadable date-time under " + key + ": " + text);
    return fallback;
  }
  return engine::DateTime::FromBinary(binary);
}

std::string EncodeIntArray(const std::vector<int>& values) {
  std::string text;
  for (int v : values) {
    text += std::to_string(v);
    text += kSeparator;
  }
  return text;
}

// "1|2|" gives 1, 2. "1|x|3" gives 1, 0, 3 and one warning, since both the bad piece and the
// missing last separator mark the text as malformed.
std::vector<int> DecodeIntArray(std::string_view text) {
  const std::string_view whole = text;
  std::vector<int> values;
  bool malformed = false;
  while (!text.empty()) {
    const std::size_t cut = text.find(kSeparator);
    // With no separator left, cut is npos and the piece is the whole rest of the text.
    const std::string_view piece = text.substr(0, cut);
    int value = 0;
    if (!ParseWhole(piece, value)) {
      malformed = true;
      // The reset is needed because a piece such as "12x" has already put 12 into value when the
      // parse is rejected.
      value = 0;
    }
    values.push_back(value);
    if (cut == std::string_view::npos) {
      malformed = true;
      break;
    }
    text.remove_prefix(cut + 1);
  }
  if (malformed) engine::Log::Warning("Malformed integer array: " + std::string(whole));
  return values;
}

}  // namespace lexitro
