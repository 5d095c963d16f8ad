#pragma once

#include <memory>

#include "app/SoundBank.h"

namespace lexitro {

class WordGameDict;
class WordPoolSO;

// What the main scene needs that takes milliseconds to make: its sounds, the answer pools, the
// answers' definitions (AnswerDefinitions::Shipped) and the guess dictionary. The splash makes them while it shows, so the play screen's first frame only
// builds objects; a main scene built without a splash (tests) makes them when asked.
void PreloadMainScene();

// Read once per process from the assets (the build writes them).
const GameSounds& MainSceneSounds();
// Loaded once per process; nullptr, logged, when the pools cannot be read.
std::shared_ptr<const WordPoolSO> MainScenePools();
// The dictionary PreloadMainScene read from the current assets folder, handed over once; nullptr when
// there is none (the scene's dictionary holder then loads its own when it starts).
std::unique_ptr<WordGameDict> TakePreloadedDictionary();

}  // namespace lexitro
