#pragma once

namespace engine {
class Scene;
}

namespace lexitro {

class GameManager;
class QuickSuggest;

// "QuickSuggest": the gift box's floating button on the play screen, its panel and the panel's parts
// beside it, with the rewards to draw from.
QuickSuggest* BuildGiftBox(engine::Scene& scene);
// The level flow's new levels reach the gift box's countdown.
void ConnectGiftBox(QuickSuggest& giftBox, GameManager& game);

}  // namespace lexitro
