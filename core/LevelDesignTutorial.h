#pragma once

#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "core/Vocabulary.h"

namespace lexitro {

// The tutorial levels' schedule as scene data: the first two answers, the difficulty of level 3
// and the difficulties of levels 4 to 20 after winning or losing level 3. Loaded from the shipped
// schedule when the scene starts; the tutorial's own steps come with the tutorial.
class LevelDesignTutorial : public SceneSingleton<LevelDesignTutorial> {
 public:
  std::string tutorialWord1 = "WORDS";
  std::string tutorialWord2 = "HEART";
  Difficult diffLevel3 = Difficult::EASYII;
  std::vector<Difficult> listDiff4To12Win;   // levels 4..20
  std::vector<Difficult> listDiff4To12Lose;  // levels 4..20

 protected:
  void OnAwake() override;
};

}  // namespace lexitro
