#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

namespace devserver {

struct Player {
  std::int64_t id = 0;
  std::string deviceId;
  std::string name;
};

// The registered players, in an SQLite file so that a restarted server keeps them. Ids increase and
// are never given twice. Not thread-safe: the server calls it under its own lock.
class PlayerDatabase {
 public:
  // Throws std::runtime_error when the file cannot be opened, set up or written, or is no file at all.
  explicit PlayerDatabase(const std::filesystem::path& file);
  ~PlayerDatabase();
  PlayerDatabase(const PlayerDatabase&) = delete;
  PlayerDatabase& operator=(const PlayerDatabase&) = delete;

  // Stores a new player with the request that registered it (its device facts); `name` empty gives
  // "Player<id>".
  Player Register(const std::string& name, const std::string& registration);
  std::optional<Player> Find(std::int64_t id);

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace devserver
