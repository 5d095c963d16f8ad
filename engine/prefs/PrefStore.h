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
// A setter that returns true has stored the value (durable once the outermost group of writes it
// belongs to commits); one that returns false kept it in memory (reads see it; a store may write it
// later) and logged why, and the game goes on. Writes can be grouped so that a relaunch sees all of a group or none of it:
// see PrefTransaction.
class PrefStore {
 public:
  virtual ~PrefStore() = default;

  virtual std::optional<PrefValue> Get(const std::string& key) const = 0;
  virtual bool Set(const std::string& key, const PrefValue& value) = 0;
  virtual bool DeleteKey(const std::string& key) = 0;
  virtual bool DeleteAll() = 0;

  // A group of writes, nested freely: only the outermost commit makes the group durable; a
  // rollback undoes the writes since its own Begin. Use PrefTransaction rather than these.
  virtual void BeginGroup() = 0;
  virtual bool CommitGroup() = 0;
  virtual void RollbackGroup() = 0;

  // Something the player should be told once (progress is not being saved), taken by whoever
  // shows it; nullopt when there is nothing new to tell.
  virtual std::optional<std::string> TakeNotice() { return std::nullopt; }
  // Whether what is stored outlives the run (a store that lost its file keeps values in memory only).
  virtual bool IsPersistent() const { return true; }

  bool HasKey(const std::string& key) const { return Get(key).has_value(); }
  // Typed reads: a key that is absent or stored with another type gives the caller's default.
  std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  bool SetInt(const std::string& key, std::int32_t value) { return Set(key, value); }
  bool SetFloat(const std::string& key, float value) { return Set(key, value); }
  bool SetString(const std::string& key, const std::string& value) { return Set(key, value); }
};

// A store that carried rows over from a damaged file marks it under this key (an int: how many rows
// it read), in the same commit as the rows, for the game to check them and tell the player.
inline constexpr const char* kSalvagedRowsKey = "prefs_salvaged_rows";

// The process-wide store, installed by app/ or a test. Until one is installed, an in-memory store serves.
PrefStore& GetPrefs();
// The same store, shared: for whoever must keep it alive across an installation of another.
std::shared_ptr<PrefStore> InstalledPrefs();
void SetPrefs(std::shared_ptr<PrefStore> store);

// A group of writes that belong together (a round's end, a won level and its statistics): it
// commits when the scope ends normally and rolls back when the scope is left by an exception, so
// a relaunch after a kill sees all of the group or none of it. Groups nest; only the outermost
// commit reaches the disk, and an inner group's rollback undoes only its own writes.
class PrefTransaction {
 public:
  explicit PrefTransaction(std::shared_ptr<PrefStore> store = InstalledPrefs());
  ~PrefTransaction();
  PrefTransaction(const PrefTransaction&) = delete;
  PrefTransaction& operator=(const PrefTransaction&) = delete;

  // Ends the group early; false when it could not be stored (logged by the store).
  bool Commit();
  void Rollback();

 private:
  std::shared_ptr<PrefStore> store_;
  int uncaught_;
  bool open_ = true;
};

}  // namespace engine
