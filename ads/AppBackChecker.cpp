#include "ads/AppBackChecker.h"

#include <cstdio>
#include <string>

#include "ads/AdsController.h"
#include "ads/AudienceAdsManager.h"
#include "data/SDKPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "services/StringConstants.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {

// Real time sums frame steps; an absence of exactly the threshold must not read as a hair less.
constexpr double kAbsenceSlack = 1e-6;

std::string Seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

engine::Application* App() { return engine::Application::Current(); }

}  // namespace

const char* AppBackgroundStateName(AppBackgroundState state) {
  return state == AppBackgroundState::Ads ? "Ads" : "None";
}

void AppBackChecker::OnEnable() {
  // This class reads the interval from the audience settings only here, so an answer that arrives
  // later does not change a timer that is already enabled.
  timeInterval = static_cast<float>(AudienceAdsManager::Shared().timeIntervalInGame);
  EventDispatcher& bus = SingletonObject::Instance();
  bus.RegisterListener(EventID::LoadLevel, Listener::Of(this, &AppBackChecker::InGameInterCounter));
  bus.RegisterListener(EventID::UseItem, Listener::Of(this, &AppBackChecker::InGameInterCounter));
  if (engine::Application* app = App()) {
    // The callback captures a handle and tests it on each call instead of using a bare this,
    // because the application can outlive the component.
    engine::Handle<AppBackChecker> self(this);
    pauseListener_ = app->onApplicationPause.AddListener([self](bool paused, engine::PauseCause cause) {
      if (self) self->OnApplicationPause(paused, cause);
    });
  }
}

void AppBackChecker::OnDisable() {
  EventDispatcher& bus = SingletonObject::Instance();
  bus.RemoveListener(EventID::LoadLevel, Listener::Of(this, &AppBackChecker::InGameInterCounter));
  bus.RemoveListener(EventID::UseItem, Listener::Of(this, &AppBackChecker::InGameInterCounter));
  if (engine::Application* app = App(); app && pauseListener_) app->onApplicationPause.RemoveListener(pauseListener_);
  // Zero stands for no registration, so a second OnDisable does not try to remove the listener
  // again.
  pauseListener_ = 0;
  _inGameCounter = {};
}

void AppBackChecker::OnApplicationPause(bool paused, engine::PauseCause cause) {
  // Our own full-screen ad plays the part of a phone's: its close is a return from an ad, never an
  // absence of the player.
  if (cause == engine::PauseCause::Overlay) {
    if (!paused) Returning(true);
    return;
  }
  if (paused) {
    GoingToBackground();
  } else {
    Returning(false);
  }
}

void AppBackChecker::GoingToBackground() {
  // Note when the game left.
  engine::Log::Debug("On app pause True");
  _timeCheckOut = engine::Time::Current().realtimeSinceStartup;
  _timeCheckIn = 0;
  engine::Log::Debug("app pause " + Seconds(_timeCheckOut) + " - " + Seconds(_timeCheckIn));
}

void AppBackChecker::Returning(bool fromOverlay) {
  // Log a real return, not an overlay closing.
  if (!fromOverlay) engine::Log::Debug("On app pause False");
  // Back from an ad: its state clears a little later, and play counts again at once.
  if (State != AppBackgroundState::None) {
    // This branch comes before the absence check, so a 40 s stay in an ad is not taken for a 40 s
    // absence and answered with another ad.
    ClearStateLater();
    StartInGameCounter();
    return;
  }
  // An overlay does not set _timeCheckOut, so measuring here would count from some earlier trip to
  // the background.
  if (fromOverlay) return;
  // Note when the game came back, and check how long it was away.
  _timeCheckIn = engine::Time::Current().realtimeSinceStartup;
  CheckTime();
}

void AppBackChecker::ClearStateLater() {
  engine::Application* app = App();
  if (!app) return;
  // The callback captures nothing and touches only static state, so it does not depend on the
  // component that scheduled it. Without a current application nothing is scheduled and State
  // keeps its value.
  app->timers().After(kClearStateSeconds, [] {
    SDKPlayerPrefs::SetBoolean(StringConstants::SHOWING_ADS, false);
    State = AppBackgroundState::None;
    engine::Log::Debug(std::string("Change state DONE to ") + AppBackgroundStateName(State));
  });
}

void AppBackChecker::CheckTime() {
  // How long the game was away.
  const double away = _timeCheckIn - _timeCheckOut;
  engine::Log::Debug("app resume " + Seconds(away));
  // A short absence shows nothing, nor any absence while a quiet screen is in front.
  if (quietScreen && quietScreen()) return;
  if (away + kAbsenceSlack < AudienceAdsManager::Shared().timeInterval) return;
  // The in-game counter stops and the game freezes for the interstitial.
  StopInGameCounter();
  engine::Time::Current().timeScale = 0;
  // Capped or not, the game is unfrozen when the request ends.
  const auto unfreeze = [] { engine::Time::Current().timeScale = 1; };
  if (AdsController* ads = AdsController::instance()) {
    ads->ShowInterstitial(unfreeze, InterstitialPositionType::AppBack);
  } else {
    unfreeze();
  }
  // Game time: the wait starts counting once the game is unfrozen.
  StartRoutine(RestartInGameCounterAfter(kInGameRestartSeconds));
}

engine::Routine AppBackChecker::RestartInGameCounterAfter(float seconds) {
  co_await engine::Wait(seconds);
  // StartInGameCounter checks isActiveAndEnabled itself, so a component disabled during the wait
  // does not start counting again.
  StartInGameCounter();
}

void AppBackChecker::InGameInterCounter(const std::any&) { StartInGameCounter(); }

void AppBackChecker::StopInGameCounter() {
  StopRoutine(_inGameCounter);
  _inGameCounter = {};
}

void AppBackChecker::StartInGameCounter() {
  // Stopping the old routine first keeps two of them from adding to _timeCounter together.
  StopInGameCounter();
  if (!isActiveAndEnabled()) return;
  _inGameCounter = StartRoutine(InGameCounter());
}

bool AppBackChecker::inGameCounterRunning() const { return engine::RoutineRunner::Current().IsRunning(_inGameCounter); }

engine::Routine AppBackChecker::InGameCounter() {
  _timeCounter = 0;
  while (_timeCounter < timeInterval) {
    co_await engine::Wait(1.0f);
    if (!quietScreen || !quietScreen()) _timeCounter += 1;
  }
  if (_timeCounter <= 0) co_return;
  engine::Handle<AppBackChecker> self(this);
  if (AdsController* ads = AdsController::instance()) {
    ads->ShowInterstitial(
        [self] {
          if (!self) return;
          self->StopInGameCounter();
          self->StartInGameCounter();
        },
        InterstitialPositionType::InGame);
  }
}

}  // namespace lexitro
