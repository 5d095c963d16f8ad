/*
 * Maps an event id to the spelling of its enumerator. The switch has no default, which lets a
 * compiler warn when an enumerator is added without a name here.
 */
#include "vocab/EventID.h"

namespace lexitro {

const char* EventName(EventID id) {
  switch (id) {
    case EventID::None: return "None";
    case EventID::WinLevel: return "WinLevel";
    case EventID::LoseLevel: return "LoseLevel";
    case EventID::ShowToast: return "ShowToast";
    case EventID::NextLevel: return "NextLevel";
    case EventID::LoadLevel: return "LoadLevel";
    case EventID::SearchButton: return "SearchButton";
    case EventID::TargetButton: return "TargetButton";
    case EventID::SubmitWord: return "SubmitWord";
    case EventID::SkipButton: return "SkipButton";
    case EventID::LoadAWord: return "LoadAWord";
    case EventID::UpdateCoin: return "UpdateCoin";
    case EventID::UseItem: return "UseItem";
    case EventID::SkipLevel: return "SkipLevel";
    case EventID::FirstShare: return "FirstShare";
    case EventID::ShowCongrat: return "ShowCongrat";
    case EventID::CoinBeforeIncrease: return "CoinBeforeIncrease";
    case EventID::ShowPopup: return "ShowPopup";
    case EventID::HidePopup: return "HidePopup";
  }
  // Reached by a number cast to EventID that no enumerator has, such as 14, which the enumeration
  // skips between SkipLevel and FirstShare.
  return "Unknown";
}

}  // namespace lexitro
