/*
 * Makes the main scene's slow parts ahead of time and keeps them for the process. Sounds and pools
 * sit in function statics and are shared; the dictionary waits in a slot until one caller takes it
 * away.
 */
#include "app/MainScenePreload.h"

#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "words/AnswerDefinitions.h"
#include "words/TestUser.h"
#include "words/WordGameDict.h"
#include "words/WordPoolSO.h"

namespace lexitro {
namespace {

struct PreloadedDictionary {
  std::unique_ptr<WordGameDict> dict;
  std::string assetDir;  // where it was read from: a test that moves the assets gets its own
};

PreloadedDictionary& Slot() {
  static PreloadedDictionary slot;
  return slot;
}

}  // namespace

void PreloadMainScene() {
  (void)MainSceneSounds();
  (void)MainScenePools();
  (void)AnswerDefinitions::Shipped();
  PreloadedDictionary& slot = Slot();
  if (!slot.dict || slot.assetDir != engine::AssetDir()) {
    slot.dict = std::make_unique<WordGameDict>(TestUser::kDictionaryName);
    slot.assetDir = engine::AssetDir();
  }
}

const GameSounds& MainSceneSounds() {
  static const GameSounds sounds = LoadGameSounds(GameSoundsFolder());
  return sounds;
}

std::shared_ptr<const WordPoolSO> MainScenePools() {
  static std::shared_ptr<const WordPoolSO> pools = [] {
    // A failed load is kept too: the static stays null and later calls do not try again.
    auto loaded = WordPoolSO::Load();
    if (!loaded) engine::Log::Error("The answer pools could not be loaded");
    return loaded ? std::make_shared<const WordPoolSO>(std::move(*loaded)) : nullptr;
  }();
  return pools;
}

std::unique_ptr<WordGameDict> TakePreloadedDictionary() {
  PreloadedDictionary& slot = Slot();
  if (slot.assetDir != engine::AssetDir()) slot.dict.reset();
  // Moving out leaves the slot empty, so a second call returns nullptr until the next preload.
  return std::move(slot.dict);
}

}  // namespace lexitro
