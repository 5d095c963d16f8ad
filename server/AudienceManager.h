#pragma once

#include <functional>

#include "services/AudienceAnswer.h"

namespace lexitro {

// Asks the maker's server for the player's audience settings for advertising and hands a readable
// answer to whoever applies it.
class AudienceManager {
 public:
  using Applier = std::function<void(const AudienceAnswer&)>;

  // A GET of the player's settings; the answer arrives later on the main thread.
  static void LoadAudienceDataFromServer();
  // What to do with a readable answer of status 200; empty: it is only logged.
  static void SetApplier(Applier applier);
  // Asks again whenever a new player id is stored.
  static void ListenForNewPlayers();

  // "askjvcvo_splash": 1 means splash ads may show from the first open. Nothing in the game reads it.
  static int GetSplashFromFirstOpen();
  static void SetSplashFromFirstOpen(int value);

  // Back to the launch state: no applier, no listener.
  static void Reset();
};

}  // namespace lexitro
