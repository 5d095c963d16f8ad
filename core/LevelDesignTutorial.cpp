#include "core/LevelDesignTutorial.h"

#include "engine/Log.h"
#include "words/TutorialSchedule.h"

namespace lexitro {

void LevelDesignTutorial::OnAwake() {
  if (auto schedule = TutorialSchedule::Load()) {
    tutorialWord1 = schedule->tutorialWord1;
    tutorialWord2 = schedule->tutorialWord2;
    diffLevel3 = schedule->diffLevel3;
    listDiff4To12Win = schedule->listDiff4To12Win;
    listDiff4To12Lose = schedule->listDiff4To12Lose;
  } else {
    engine::Log::Error("Tutorial schedule missing: levels 4 to 20 play EASYI");
  }
}

}  // namespace lexitro
