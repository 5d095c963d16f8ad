/*
 * Turns ad types, ad request steps and gameplay states into text spelled like their enumerators,
 * as string literals that a caller may keep and must not free.
 */
#include "services/AnalyticsTypes.h"

namespace lexitro {

const char* AdTypeName(AdType type) {
  switch (type) {
    case AdType::videorewarded: return "videorewarded";
    case AdType::inter: return "inter";
    case AdType::banner: return "banner";
    case AdType::native: return "native";
  }
  // Reached only by a value cast from outside the enumerators, which gives an empty text and not
  // null. Without a default label, compilers can warn about an enumerator that has no case.
  return "";
}

const char* AdRequestTypeName(AdRequestType type) {
  switch (type) {
    case AdRequestType::request: return "request";
    case AdRequestType::load: return "load";
    case AdRequestType::loadsuccess: return "loadsuccess";
    case AdRequestType::loadfail: return "loadfail";
    case AdRequestType::show: return "show";
    case AdRequestType::canreachreward: return "canreachreward";
    case AdRequestType::impression: return "impression";
    case AdRequestType::clickad: return "clickad";
  }
  return "";
}

const char* GameplayStateName(GAMEPLAY_STATE state) {
  switch (state) {
    case GAMEPLAY_STATE::WIN: return "WIN";
    case GAMEPLAY_STATE::LOSE: return "LOSE";
    case GAMEPLAY_STATE::START_LEVEL: return "START_LEVEL";
    case GAMEPLAY_STATE::SKIP: return "SKIP";
  }
  return "";
}

}  // namespace lexitro
