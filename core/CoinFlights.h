#pragma once

#include <functional>

#include "core/CurrentProvider.h"

namespace lexitro {

// The coin flights as the level flow asks for them. The screens layer provides them
// (ui/CollectingEffectManager); the puzzle core, which it stands on, reaches them only through this.
// `coin` is what the balance has gained; the callback, when given, runs once after the last coin lands.
class CoinFlights : public CurrentProvider<CoinFlights> {
 public:
  virtual ~CoinFlights() = default;
  virtual void EmitCoinPlayScene(int coin, std::function<void()> callback = {}) = 0;
  virtual void EmitCoinMenu(int coin, std::function<void()> callback = {}) = 0;
};

}  // namespace lexitro
