#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace lexitro {

// What the player is told after a damaged save was found at launch.
inline constexpr const char* kSaveKeptNotice = "Your saved game was damaged; we kept what we could";
inline constexpr const char* kSaveLostNotice = "Your saved game was damaged and could not be recovered";

// Once the store is installed: when it carried rows over from a damaged file, drops the values
// out of range, writes again the arrays later reads expect, makes the first-run flags agree with
// what was kept and leaves the notice for the player, all in one group. Nothing otherwise.
void ReviewSalvagedSave();

// The notice about a damaged save, until ForgetSaveDamageNotice.
std::optional<std::string> SaveDamageNotice();
void ForgetSaveDamageNotice();

// The checks the data files make of what a salvage brought: each drops the key when its value is
// of another type or out of range, and gives whether it did.
namespace salvage_check {
bool Int(const char* key, int lowest, int highest);
bool Flag(const char* key);  // 0 or 1
bool Float(const char* key, float lowest, float highest);
bool Text(const char* key);
// An int array as SDKPlayerPrefs writes it, with at most `most` elements, each in range.
bool IntArray(const char* key, std::size_t most, int lowest, int highest);
}  // namespace salvage_check

}  // namespace lexitro
