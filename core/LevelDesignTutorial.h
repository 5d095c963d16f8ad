#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/HighlightsWhenTUT.h"
#include "core/TutorialHint.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "vocab/SceneSingleton.h"
#include "vocab/Vocabulary.h"

namespace lexitro {

class Key;
class Letter;

// The tutorial levels: their schedule (the first two answers, the difficulty of level 3 and the
// difficulties of levels 4 to 20 after winning or losing level 3), loaded from the shipped schedule
// when the scene starts, and the guided typing of level 1, which lifts the first row and one key at a
// time above a dimmed background while a hand pointer walks along W, O, R, D, S, Enter.
class LevelDesignTutorial : public SceneSingleton<LevelDesignTutorial> {
 public:
  // Makes a hand pointer under `key` (scene data); its motion is a PointerMotion on the object made.
  using HandPointerFactory = std::function<engine::GameObject*(engine::GameObject* key)>;

  std::string tutorialWord1 = "WORDS";
  std::string tutorialWord2 = "HEART";
  Difficult diffLevel3 = Difficult::EASYII;
  std::vector<Difficult> listDiff4To12Win;   // levels 4..20
  std::vector<Difficult> listDiff4To12Lose;  // levels 4..20

  // --- the typing tutorial (scene data first)
  engine::Handle<engine::GameObject> tutTypingBgImage;  // the dim; shown only while the tutorial runs
  HandPointerFactory handPointPrefab;
  std::vector<engine::Handle<HighlightsWhenTUT>> highlightCpnList;        // on keys, in the order added
  std::vector<engine::Handle<HighlightsWhenTUT>> highlightCpnListLetter;  // on the first-row cells
  std::vector<engine::Handle<engine::GameObject>> handPointList;          // one per key highlight
  engine::Handle<TutorialHint> hint;  // the line that says what to type

  void ShowTutTyping(Key* firstKeyHighlight, const std::vector<Letter*>& letterList);
  void AddHighlightToKey(Key* keyToHighLight);
  void StopHighLightAt(std::size_t index);
  // Moves the highlight along the chain by the key pressed; does nothing unless the tutorial runs.
  void TutorialKeyDirect(int keyCode, const std::vector<Key*>& keyboardList);
  // After a key has acted on the first row: the line says so while that row is full and not the word.
  void FollowRow(bool fullAndWrong);
  void HideTutTyping();

  bool typingTutorialRunning() const { return running_; }
  // The key highlighted now, or nullptr.
  Key* HighlightedKey() const;

 protected:
  void OnAwake() override;

 private:
  // The hand pointers of an earlier run go, so a fresh start does not pile them up.
  void ClearOldRun();

  bool running_ = false;
  engine::Handle<Key> current_;
};

}  // namespace lexitro
