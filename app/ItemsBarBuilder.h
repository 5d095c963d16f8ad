#pragma once

namespace engine {
class GameObject;
}

namespace lexitro {

class ItemManager;

// Builds "PlayScreen/Items": the Search, Target and Skip buttons beside the submit button, each with
// its count badge and coin price, and the items' manager on the bar itself.
ItemManager* BuildItemsBar(engine::GameObject* playScreen);

}  // namespace lexitro
