#pragma once

namespace lexitro {

// The vocabulary of the analytics reports; a report carries an enumerator's name as text.
enum class AdType { videorewarded = 0, inter = 1, banner = 2, native = 3 };

enum class AdRequestType {
  request = 0,
  load = 1,
  loadsuccess = 2,
  loadfail = 3,
  show = 4,
  canreachreward = 5,
  impression = 6,
  clickad = 7,
};

enum class GAMEPLAY_STATE { WIN = 0, LOSE = 1, START_LEVEL = 2, SKIP = 3 };

// Part of the vocabulary; no report uses them.
enum class CURRENCY { COIN = 0 };
enum class CURRENCY_REFERRENCE { NONE = 0, SPEND = 1, WIN = 2, SHOP = 3 };

const char* AdTypeName(AdType type);
const char* AdRequestTypeName(AdRequestType type);
const char* GameplayStateName(GAMEPLAY_STATE state);

// Booleans travel as "True" and "False".
inline const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace lexitro
