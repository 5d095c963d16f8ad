#pragma once

#include "app/UiFactory.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Math.h"

namespace engine {
class Scene;
}

namespace lexitro {

class ShopManager;

// "Shop": the full-screen shop (resting off-screen at -2000), with its back button, coin counter and
// free-coin offer; opened by `openButtons`.
ShopManager* BuildShop(engine::Scene& scene, std::vector<engine::Button*> openButtons);
// "PlayScreen/TopBar/ShopButton", left of the coin chip.
engine::Button* BuildPlayScreenShopButton(engine::GameObject* topBar);
// A coin counter chip of Measure::CoinChip placed like any child (anchor, position): the coin picture
// ("CoinIcon", returned), then the number ("CoinText", a CoinsText, its pivot at its centre so that
// coins land on it, given back in `counter`).
struct CoinChipSettings {
  engine::Vec2 anchor = Anchor::Centre;
  engine::Vec2 position{};
  engine::Color color = Palette::Paper;  // the chip's
  engine::Color ink = Palette::Ink;      // the number's
};
engine::Image* CoinChip(engine::GameObject* parent, const CoinChipSettings& chip,
                        engine::GameObject*& counter);
// "FreeCoins": the free-coins panel, resting above the screen; returns its coin counter.
engine::GameObject* BuildFreeCoins(engine::Scene& scene);

}  // namespace lexitro
