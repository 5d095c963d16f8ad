#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vocab/Vocabulary.h"

namespace lexitro {

// The schedule fields of LevelDesignTutorial, shipped as words/tutorial.json (difficulties by name).
struct TutorialSchedule {
  static constexpr const char* kFileName = "tutorial.json";

  std::string tutorialWord1 = "WORDS";  // the word the typing tutorial's key chain spells
  std::string tutorialWord2;
  Difficult diffLevel3 = Difficult::EASYI;
  std::vector<Difficult> listDiff4To12Win;   // one entry per level from 4 to 20
  std::vector<Difficult> listDiff4To12Lose;

  // nullopt (logged) for text that is not the stored form or names an unknown difficulty.
  static std::optional<TutorialSchedule> FromJson(std::string_view text);
  static std::optional<TutorialSchedule> Load();
};

}  // namespace lexitro
