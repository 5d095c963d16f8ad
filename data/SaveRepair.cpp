/*
 * Checks a store whose values were salvaged, drops those with a wrong type or range, and leaves a
 * notice for the player. ReviewSalvagedSave runs only when the salvage mark is present; it has
 * each data class check its own keys through the salvage_check functions, then repairs the
 * first-run flags. The notice stays stored until ForgetSaveDamageNotice deletes it.
 */
#include "data/SaveRepair.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <variant>

#include "data/SDKLogsPrefs.h"
#include "data/UserData.h"
#include "data/UserStats.h"
#include "engine/Log.h"
#include "engine/prefs/PrefStore.h"

namespace lexitro {
namespace {

constexpr const char* kNoticeKey = "save_damage_notice";

// Gives nullptr both for an absent value and for one of another type. The pointer leads into
// `value`, so callers hold that in a local while they use it.
template <class T>
const T* Stored(const std::optional<engine::PrefValue>& value) {
  return value ? std::get_if<T>(&*value) : nullptr;
}

// Returns true when the key was deleted, which lets callers add up the results as a count.
bool Drop(const char* key, bool keep) {
  if (keep) return false;
  engine::Log::Warning(std::string("Salvaged value under ") + key + " does not fit and is dropped");
  engine::GetPrefs().DeleteKey(key);
  return true;
}

// Each element needs its closing bar: "1|2|" passes and "1|2" fails. An empty text passes as an
// array with no elements. Stricter than DecodeIntArray, which reads a bad piece as 0.
bool StrictIntArray(std::string_view text, std::size_t most, int lowest, int highest) {
  std::size_t count = 0;
  while (!text.empty()) {
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos || ++count > most) return false;
    int value = 0;
    const std::string_view piece = text.substr(0, bar);
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (ec != std::errc() || end != piece.data() + piece.size() || piece.empty()) return false;
    if (value < lowest || value > highest) return false;
    text.remove_prefix(bar + 1);
  }
  return true;
}

}  // namespace

namespace salvage_check {

bool Int(const char* key, int lowest, int highest) {
  const auto value = engine::GetPrefs().Get(key);
  // An absent key is not a drop and must not add to the count.
  if (!value) return false;
  const auto* number = Stored<std::int32_t>(value);
  return Drop(key, number != nullptr && *number >= lowest && *number <= highest);
}

bool Flag(const char* key) { return Int(key, 0, 1); }

bool Float(const char* key, float lowest, float highest) {
  const auto value = engine::GetPrefs().Get(key);
  if (!value) return false;
  const auto* number = Stored<float>(value);
  // The null test comes first because a value of another type gives no number to read.
  return Drop(key, number != nullptr && std::isfinite(*number) && *number >= lowest && *number <= highest);
}

bool Text(const char* key) {
  const auto value = engine::GetPrefs().Get(key);
  if (!value) return false;
  return Drop(key, Stored<std::string>(value) != nullptr);
}

bool IntArray(const char* key, std::size_t most, int lowest, int highest) {
  const auto value = engine::GetPrefs().Get(key);
  if (!value) return false;
  const auto* text = Stored<std::string>(value);
  return Drop(key, text != nullptr && StrictIntArray(*text, most, lowest, highest));
}

}  // namespace salvage_check

void ReviewSalvagedSave() {
  engine::PrefStore& prefs = engine::GetPrefs();
  const auto mark = prefs.Get(engine::kSalvagedRowsKey);
  if (!mark) return;
  const auto* read = Stored<std::int32_t>(mark);
  // The checks, the mark's removal and the notice are one group: a kill before its end leaves the
  // mark, and the next launch checks again.
  engine::PrefTransaction group;
  prefs.DeleteKey(engine::kSalvagedRowsKey);
  // `read` points into the local `mark`, so it outlives the deleted key. A mark that is not an
  // integer counts as 0 rows, which leads to the lost notice.
  const int rows = read != nullptr ? *read : 0;
  // The drops must come before the progress test and the flag repairs, so that a value just
  // removed neither counts as progress nor hides a missing flag.
  const int dropped = UserData::DropSalvagedOutOfRange() + UserStats::DropSalvagedOutOfRange() +
                      SDKLogsPrefs::DropSalvagedOutOfRange();
  // What a new player's first run would write over must not be taken for a new player's.
  const bool progress = UserData::HasSavedProgress() || UserStats::HasSavedStats();
  UserData::MatchFirstRunFlag(progress);
  SDKLogsPrefs::MatchFirstRunFlag(progress);
  if (progress) UserStats::WriteMissingDistributions();
  // With 12 rows read, 3 dropped means kept and 12 dropped means lost.
  const bool kept = rows > dropped;
  prefs.SetString(kNoticeKey, kept ? kSaveKeptNotice : kSaveLostNotice);
  engine::Log::Warning("Salvaged save: " + std::to_string(rows) + " values read, " + std::to_string(dropped) +
                       " dropped as out of range");
}

std::optional<std::string> SaveDamageNotice() {
  const auto value = engine::GetPrefs().Get(kNoticeKey);
  if (const auto* text = Stored<std::string>(value)) return *text;
  return std::nullopt;
}

void ForgetSaveDamageNotice() { engine::GetPrefs().DeleteKey(kNoticeKey); }

}  // namespace lexitro
