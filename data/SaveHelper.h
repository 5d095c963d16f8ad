#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "data/SDKPlayerPrefs.h"
#include "engine/Log.h"

namespace lexitro {

// Keeps a record as JSON text under a key of the preference store. A record type provides
// to_json/from_json over nlohmann::ordered_json, so members are written in field order.
class SaveHelper {
 public:
  template <class T>
  static void Save(const T& object, const std::string& fileName) {
    const nlohmann::ordered_json json = object;
    // Texts come from the store and may hold bytes that are not UTF-8: replace them, never throw.
    SDKPlayerPrefs::SetString(fileName,
                              json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  }

  // An absent, empty or unreadable text gives a default-constructed T, logged; the game never
  // loads one, but a damaged store must not stop it.
  template <class T>
  static T Load(const std::string& fileName) {
    T object{};
    const std::string text = SDKPlayerPrefs::GetString(fileName, "");
    if (text.empty()) {
      engine::Log::Warning("No saved record under " + fileName);
      return object;
    }
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) {
      engine::Log::Warning("Unreadable saved record under " + fileName);
      return object;
    }
    try {
      from_json(json, object);
    } catch (const nlohmann::json::exception& e) {
      engine::Log::Warning("Saved record under " + fileName + " does not fit: " + e.what());
      return T{};
    }
    return object;
  }
};

}  // namespace lexitro
