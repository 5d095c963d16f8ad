#pragma once

#include "engine/Button.h"
#include "engine/GameObject.h"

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
// "FreeCoins": the free-coins panel, resting above the screen; returns its coin counter.
engine::GameObject* BuildFreeCoins(engine::Scene& scene);

}  // namespace lexitro
