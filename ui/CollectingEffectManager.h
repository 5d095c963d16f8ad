#pragma once

#include <functional>
#include <map>

#include "core/CoinFlights.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/Tween.h"
#include "ui/CollectingEffect.h"

namespace lexitro {

// Starts coin flights to the game's coin counters and gives each landing its feedback: the counter
// jumps on landings 1, 5, 10, 15, 20 and 25, and counts toward the new balance from landings 2, 7, 12,
// 17 and 22 (CoinsRun), so it ends on the true balance whatever the amount. Every flight is 25 coins.
class CollectingEffectManager : public engine::Component, public CoinFlights {
 public:
  static constexpr int kCoinsPerFlight = 25;
  static constexpr float kPunch = 10;  // reference units up

  // The last manager made, or nullptr once it is gone.
  static CollectingEffectManager* Instance() { return instance_.Get(); }

  engine::Handle<engine::GameObject> coinTargetShop, coinTargetFreeCoin, coinTargetMainMenu, coinTargetWordWas,
      coinTargetPlayScene;
  engine::Handle<CollectingEffect> coinEffect;  // its own position is where every flight starts
  float coinFlyingDuration = 0.4f;              // seconds of a landing's jump
  engine::Signal<> PlayCoinSound;               // called as each flight starts

  void EmitCoinPlayScene(int coin, std::function<void()> callback = {}) override;
  void EmitCoinMenu(int coin, std::function<void()> callback = {}) override;
  void EmitCoinWordWas(int coin, std::function<void()> callback = {});
  void EmitCoinFreeCoin(int coin, std::function<void()> callback = {});
  // `txt` is not used.
  void EmitCoinSetTarget(int coin, const void* txt, engine::GameObject* target, std::function<void()> callback);
  // The shop's flight: to `target` or the shop's counter, without vibration; a jump puts back only the
  // counter's screen position (its place in the parent after PutBackUnder).
  void EmitCoin(int coinIncrease, std::function<void()> onStartTouchTarget, engine::GameObject* target = nullptr);
  // Counts every counter from balance - increaseAmount to the balance over totalDelay seconds.
  void CoinsRun(int increaseAmount, float totalDelay);
  // Puts every counter under `root` that flights have jumped back where it rested before its first
  // flight, place within its parent and scale, and ends its jumps. For a panel that slid while its
  // counter jumped: a put-back on the screen alone then leaves the counter off its place in the panel.
  void PutBackUnder(const engine::GameObject& root);

 protected:
  void Awake() override;

 private:
  // Where a counter rests, kept while any of its flights or jumps is under way: a flight that starts
  // during a jump must not take the jumped place for the resting one.
  struct Rest {
    engine::Handle<engine::GameObject> target;
    engine::Vec2 anchored{};
    engine::Vec2 world{};
    int users = 0;
    engine::TweenPtr punch;
    bool parentMoved = false;  // its screen place is stale: jumps put back its place in the parent
  };
  // Where a counter rested before its first flight, kept for the rest of the run.
  struct Home {
    engine::Handle<engine::GameObject> target;
    engine::Vec2 anchored{};
    engine::Vec2 scale{1, 1};
  };

  // How a flight shows: with a vibration pulse, and whether its counter is punched in world space only.
  struct FlightStyle {
    bool vibrate = false;
    bool worldOnly = false;
  };
  void Fly(int coin, engine::GameObject* target, std::function<void()> callback, const FlightStyle& style);
  void Punch(const engine::GameObject* key, bool worldOnly, bool last);
  void PutBack(Rest& rest, bool worldOnly);
  void Release(const engine::GameObject* key);
  engine::Routine CoinsRunRoutine(int increaseAmount, float totalDelay);
  engine::Routine CountWithoutFlight(int coin, std::function<void()> callback);

  static inline engine::Handle<CollectingEffectManager> instance_;
  std::map<const engine::GameObject*, Rest> rests_;
  std::map<const engine::GameObject*, Home> homes_;
};

}  // namespace lexitro
