/*
 * Swaps the background for a random entry of BgImgList each time NextLevel is posted, listening
 * from OnEnable until OnDisable. Without an Image on the object the event does nothing.
 */
#include "ui/BackGroundColorManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "vocab/CommonFunctions.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

void BackGroundColorManager::Awake() { img = GetComponent<engine::Image>(); }

void BackGroundColorManager::OnEnable() {
  SingletonObject::Instance().RegisterListener(EventID::NextLevel, Listener::Of(this, &BackGroundColorManager::OnNextLevel));
}

void BackGroundColorManager::OnDisable() {
  SingletonObject::Instance().RemoveListener(EventID::NextLevel, Listener::Of(this, &BackGroundColorManager::OnNextLevel));
}

void BackGroundColorManager::OnNextLevel(const std::any&) {
  engine::Image* image = img.Get();
  if (!image) return;
  // Checked before the draw, since an empty list has nothing to pick; the picture on screen then
  // stays.
  if (BgImgList.empty()) {
    engine::Log::Warning("BackGroundColorManager: no pictures to choose from");
    return;
  }
  image->SetPicture(PickRandom(BgImgList));
}

}  // namespace lexitro
