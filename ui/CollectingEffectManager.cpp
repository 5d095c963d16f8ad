/*
 * Sends coin flights to a counter and turns the running number of each landing into jumps,
 * count-up events and the final callback. The Emit methods choose target and style, Fly notes the
 * counter's resting place and launches, and Punch and CoinsRun act on landings. Callers must store
 * the new balance before they start a flight, because the count works backwards from it. rests_
 * holds places for flights under way, and homes_ holds the place and scale from before a counter's
 * first flight.
 */
#include "ui/CollectingEffectManager.h"

#include <memory>

#include "core/Vibration.h"
#include "data/UserData.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

void CollectingEffectManager::Awake() {
  instance_ = this;
  BecomeCurrent();
}

void CollectingEffectManager::EmitCoinPlayScene(int coin, std::function<void()> callback) {
  EmitCoinSetTarget(coin, nullptr, coinTargetPlayScene.Get(), std::move(callback));
}

void CollectingEffectManager::EmitCoinMenu(int coin, std::function<void()> callback) {
  EmitCoinSetTarget(coin, nullptr, coinTargetMainMenu.Get(), std::move(callback));
}

void CollectingEffectManager::EmitCoinWordWas(int coin, std::function<void()> callback) {
  EmitCoinSetTarget(coin, nullptr, coinTargetWordWas.Get(), std::move(callback));
}

void CollectingEffectManager::EmitCoinFreeCoin(int coin, std::function<void()> callback) {
  EmitCoinSetTarget(coin, nullptr, coinTargetFreeCoin.Get(), std::move(callback));
}

void CollectingEffectManager::EmitCoinSetTarget(int coin, const void*, engine::GameObject* target,
                                                std::function<void()> callback) {
  Fly(coin, target, std::move(callback), {.vibrate = true});
}

void CollectingEffectManager::EmitCoin(int coinIncrease, std::function<void()> onStartTouchTarget,
                                       engine::GameObject* target) {
  Fly(coinIncrease, target ? target : coinTargetShop.Get(), std::move(onStartTouchTarget),
      {.worldOnly = true});
}

void CollectingEffectManager::Fly(int coin, engine::GameObject* target, std::function<void()> callback,
                                  const FlightStyle& style) {
  const bool vibrate = style.vibrate, worldOnly = style.worldOnly;
  CollectingEffect* effect = coinEffect.Get();
  if (!target || !effect) {
    // The balance is already stored; the counters still count to it, and the caller still hears.
    engine::Log::Warning(!target ? "Coin flight: no coin counter to fly to; counting without coins"
                                 : "Coin flight: no effect to fly coins with; counting without coins");
    // With no counter or effect the callback still runs, but only after the one-second count
    // instead of at a last landing.
    StartRoutine(CountWithoutFlight(coin, std::move(callback)));
    return;
  }
  // Aim at the counter, and keep its resting place while any flight uses it.
  effect->TargetPosition = target->transform().position();
  Rest& rest = rests_[target];
  // Read only when no flight holds the counter. A second flight starting while the counter is 8
  // units up in a jump would otherwise record that as its rest, and each put-back would leave it 8
  // too high. A dead handle means the entry belongs to a destroyed object, so the place is read
  // anew.
  if (rest.users == 0 || !rest.target) {
    rest.target = target;
    rest.anchored = target->transform().anchoredPosition();
    rest.world = target->transform().position();
  }
  // Written once per living counter and not refreshed by later flights, so PutBackUnder has a
  // place that no jump has touched.
  if (Home& home = homes_[target]; !home.target) {
    home = {target, target->transform().anchoredPosition(), target->transform().localScale()};
  }
  // One hold per flight, given back through Release after the flight's last landing.
  ++rest.users;
  // Feedback as the coins set off.
  if (vibrate && UserData::VibrationSetting()) Vibration::Pop();
  PlayCoinSound.Invoke();
  // The flight: landings make the counter jump and count up; the last one calls back.
  const engine::GameObject* key = target;
  auto done = std::make_shared<std::function<void()>>(std::move(callback));
  effect->Straight({.from = effect->transform().position(), .amount = kCoinsPerFlight,
                    .type = CollectingEffectType::Coin, .ease = engine::Ease::InBack},
                   [this, key, coin, worldOnly, done](int n) {
                     if (n == 1 || n % 5 == 0) Punch(key, worldOnly, n == kCoinsPerFlight);
                     if (n % 5 == 2) CoinsRun(coin, 1);
                     // The caller hears at landing 25, just after the last jump has started; that
                     // jump, and a count begun at landing 22, may still be running.
                     if (n == kCoinsPerFlight && *done) (*done)();
                   });
}

// Returns a counter to its recorded rest. The screen position alone is enough for a world-only
// flight whose parent has stayed put; otherwise the anchored position is set last, so the place
// within the parent wins.
void CollectingEffectManager::PutBack(Rest& rest, bool worldOnly) {
  engine::GameObject* target = rest.target.Get();
  if (!target) return;
  if (worldOnly && !rest.parentMoved) {
    target->transform().SetPosition(rest.world);
  } else {
    target->transform().SetPosition(rest.world);
    target->transform().SetAnchoredPosition(rest.anchored);
  }
}

void CollectingEffectManager::Punch(const engine::GameObject* key, bool worldOnly, bool last) {
  auto found = rests_.find(key);
  if (found == rests_.end()) return;
  Rest& rest = found->second;
  engine::GameObject* target = rest.target.Get();
  // With the counter gone there is nothing to move, but the last landing must still give up the
  // flight's hold.
  if (!target) {
    if (last) Release(key);
    return;
  }
  // One jump at a time, always from the resting place.
  if (rest.punch) rest.punch->Kill();
  PutBack(rest, worldOnly);
  engine::RectTransform* rect = &target->transform();
  rest.punch = engine::Tweens::Punch([rect] { return rect->anchoredPosition(); },
                                     [rect](engine::Vec2 v) { rect->SetAnchoredPosition(v); }, {0, kPunch},
                                     coinFlyingDuration, 10, 0)
                   ->SetEase(engine::Ease::Linear)
                   ->SetTarget(rect)
                   ->OnComplete([this, key, worldOnly, last] {
                     // Looked up again rather than captured, because the entry may have been
                     // erased while the jump ran.
                     auto it = rests_.find(key);
                     if (it == rests_.end()) return;
                     PutBack(it->second, worldOnly);
                     // Comes after PutBack, since releasing may erase the entry that PutBack
                     // reads.
                     if (last) Release(key);
                   });
  // A jump that never completes (its counter destroyed) must still let the rest go.
  if (last && !rest.punch) Release(key);
}

void CollectingEffectManager::PutBackUnder(const engine::GameObject& root) {
  for (auto it = homes_.begin(); it != homes_.end();) {
    engine::GameObject* target = it->second.target.Get();
    if (!target) {
      it = homes_.erase(it);
      continue;
    }
    if (target == &root || target->IsChildOf(root)) {
      if (auto rest = rests_.find(it->first); rest != rests_.end()) {
        // Both fields are set before the jump is completed below: completing it runs PutBack,
        // which must already see the home place and the flag.
        rest->second.anchored = it->second.anchored;
        rest->second.parentMoved = true;
        // Completed, so that a flight's last jump still lets the rest go (which may erase it).
        if (engine::TweenPtr punch = rest->second.punch) punch->Kill(true);
      }
      // Done even when a jump was just completed, as the counter may have had no jump or no rest
      // entry at all. Scale is restored only here.
      target->transform().SetAnchoredPosition(it->second.anchored);
      target->transform().SetLocalScale(it->second.scale);
    }
    ++it;
  }
}

// Gives up one flight's hold. With two flights on a counter the first release leaves users at 1
// and keeps the place; the second erases it, and the next flight reads the place afresh.
void CollectingEffectManager::Release(const engine::GameObject* key) {
  auto it = rests_.find(key);
  if (it == rests_.end()) return;
  if (--it->second.users <= 0) rests_.erase(it);
}

void CollectingEffectManager::CoinsRun(int increaseAmount, float totalDelay) {
  StartRoutine(CoinsRunRoutine(increaseAmount, totalDelay));
}

engine::Routine CollectingEffectManager::CoinsRunRoutine(int increaseAmount, float totalDelay) {
  // Count up from the balance before this amount.
  const int base = UserData::CoinNumber() - increaseAmount;
  float elapsed = 0;
  // A share of the amount each frame, spread over the delay.
  while (elapsed < totalDelay) {
    // In that example, half a second into a one-second count gives a share of 0.5 and posts 125. A
    // delay of zero or less skips the loop, leaving just the final post.
    const float share = totalDelay > 0 ? elapsed / totalDelay : 1.0f;
    SingletonObject::Instance().PostEvent(EventID::UpdateCoin,
                                          static_cast<int>(static_cast<float>(base) + share * static_cast<float>(increaseAmount)));
    elapsed += engine::Time::Current().deltaTime;
    co_await engine::EndOfFrame();
  }
  // End on the true balance.
  SingletonObject::Instance().PostEvent(EventID::UpdateCoin, UserData::CoinNumber());
}

engine::Routine CollectingEffectManager::CountWithoutFlight(int coin, std::function<void()> callback) {
  // Waits for the whole count, so the callback runs after the true balance has been posted.
  co_await CoinsRunRoutine(coin, 1);
  if (callback) callback();
}

}  // namespace lexitro
