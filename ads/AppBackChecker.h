#pragma once

#include <any>
#include <functional>

#include "engine/Application.h"
#include "engine/Component.h"

namespace lexitro {

// Whether an ad is in progress (the app may go away for it).
enum class AppBackgroundState { None = 0, Ads = 1 };
const char* AppBackgroundStateName(AppBackgroundState state);

// Asks for interstitials without a screen asking: once when the player comes back after a long
// absence (AppBack), and whenever play has gone on for a set time without a level load or an item
// use (InGame). Owns the ad-in-progress state and clears it 5 s after the app is back from an ad.
class AppBackChecker : public engine::Component {
 public:
  static inline AppBackgroundState State = AppBackgroundState::None;  // None at launch

  double _timeCheckOut = 0;  // real time since launch when the app last went away, seconds
  double _timeCheckIn = 0;   // real time since launch when it last came back; 0 while away
  float _timeCounter = 0;   // seconds counted by the in-game timer
  float timeInterval = 0;   // the in-game timer's length, from the audience settings
  // True while a screen is in front that asks for no interstitial (wired by app/): the in-game timer
  // does not count then, and a return from the background asks for none.
  static inline std::function<bool()> quietScreen;

  // Restarts the in-game timer (a level load or an item use; the parameter is not used).
  void InGameInterCounter(const std::any& param);
  void StartInGameCounter();
  bool inGameCounterRunning() const;
  // After kClearStateSeconds of real time: "ShowingAds" false and the state None, on the main thread.
  static void ClearStateLater();

  // Real-time wait before the ad state is cleared after a return.
  static constexpr double kClearStateSeconds = 5.0;
  // Game-time wait after an app-return request before the in-game timer counts again.
  static constexpr float kInGameRestartSeconds = 15.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnApplicationPause(bool paused, engine::PauseCause cause);
  void GoingToBackground();
  void Returning(bool fromOverlay);
  void CheckTime();
  void StopInGameCounter();
  engine::Routine InGameCounter();
  engine::Routine RestartInGameCounterAfter(float seconds);

  engine::RoutineHandle _inGameCounter;
  int pauseListener_ = 0;
};

}  // namespace lexitro
