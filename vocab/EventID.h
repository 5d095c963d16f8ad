#pragma once

namespace lexitro {

// Identifiers of the events on the bus; the values are part of the game's vocabulary.
enum class EventID {
  None = 0,
  WinLevel = 1,
  LoseLevel = 2,
  ShowToast = 3,
  NextLevel = 4,
  LoadLevel = 5,
  SearchButton = 6,
  TargetButton = 7,
  SubmitWord = 8,
  SkipButton = 9,
  LoadAWord = 10,
  UpdateCoin = 11,
  UseItem = 12,
  SkipLevel = 13,
  FirstShare = 15,
  ShowCongrat = 16,
  CoinBeforeIncrease = 17,
  ShowPopup = 18,
  HidePopup = 19,
};

const char* EventName(EventID id);

}  // namespace lexitro
