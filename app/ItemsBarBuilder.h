#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

#include "vocab/Vocabulary.h"

namespace lexitro {

class ItemHelp;
class ItemManager;

// Builds "PlayScreen/Items": the Search, Target and Skip buttons beside the submit button, each with
// its count badge and coin price, and the items' manager on the bar itself.
ItemManager* BuildItemsBar(engine::GameObject* playScreen);
// Draws an item's icon into `icon` (80 x 80), as on its button.
void DrawItemIcon(engine::GameObject* icon, ItemType type);
// "ItemHelp": the card that explains an item the first time, over the play screen and the shop.
ItemHelp* BuildItemHelp(engine::Scene& scene);

}  // namespace lexitro
