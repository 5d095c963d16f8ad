#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace lexitro {

// What a reset of the player's progress does to a stored key.
enum class KeyFate {
  Clear,  // the player's progress: gone with the reset
  Keep,   // settings, the install's identity, ad capping and the store's own records
};

// One line of the table: an exact key, or every key that starts with `key` when `prefix` is set.
struct StoredKey {
  std::string_view key;
  KeyFate fate = KeyFate::Clear;
  bool prefix = false;
};

// Every key the game stores, on one side or the other.
std::span<const StoredKey> StoredKeys();
// The fate of a stored key by the table; nullopt for a key the table does not know.
std::optional<KeyFate> FateOfKey(std::string_view key);

// Deletes every progress key in one stored group (the caller's, if one is open). The game then
// stands as before its first run: its next scene load runs the first-run set-up.
void ClearProgress();

}  // namespace lexitro
