#pragma once

#include <memory>

#include "engine/Component.h"
#include "words/WordGameDict.h"

namespace lexitro {

// The run-time owner of the guess dictionary, a scene object next to the game controller. The
// dictionary is loaded when the scene starts, before any row can be completed.
class TestUser : public engine::Component {
 public:
  static constexpr const char* kDictionaryName = "word5Dict";

  std::unique_ptr<WordGameDict> wordDict;

  // Loads wordDict from "word5Dict" (Start does it; callable directly where no frame runs).
  void LoadDictionary();
  // Self-check: one debug line per sample, "check aalst {0}" (twice), "check MODEL {0}" and
  // "check BlAdE {0}", showing that the check ignores case.
  void CheckWord() const;

 protected:
  void Start() override {
    if (!wordDict) LoadDictionary();
  }
};

}  // namespace lexitro
