#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// A stored value keeps the type it was written with.
using PrefValue = std::variant<std::int32_t, float, std::string>;

// The key-value preference store of 32-bit integers, 32-bit floats and strings.
// Every setter is durable when it returns; a failed write is logged and the game goes on.
class PrefStore {
 public:
  virtual ~PrefStore() = default;

  virtual std::optional<PrefValue> Get(const std::string& key) const = 0;
  virtual void Set(const std::string& key, const PrefValue& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;

  bool HasKey(const std::string& key) const { return Get(key).has_value(); }
  // Typed reads: a key that is absent or stored with another type gives the caller's default.
  std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, std::int32_t value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) { Set(key, value); }
};

// The process-wide store, installed by app/ or a test. Until one is installed, an in-memory store serves.
PrefStore& GetPrefs();
void SetPrefs(std::shared_ptr<PrefStore> store);

}  // namespace engine
