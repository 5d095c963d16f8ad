#pragma once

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
// A coin counter chip of 300 x 100 placed like any child (anchor, position): the coin picture
// ("CoinIcon", returned), then the number ("CoinText", a CoinsText, its pivot at its centre so that
// coins land on it, given back in `counter`).
engine::Image* CoinChip(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 position,
                        engine::Color chipColor, engine::Color ink, engine::GameObject*& counter);
// "FreeCoins": the free-coins panel, resting above the screen; returns its coin counter.
engine::GameObject* BuildFreeCoins(engine::Scene& scene);

}  // namespace lexitro
