/*
 * Loads the tutorial schedule on waking and runs the guided typing exercise. ShowTutTyping clears
 * what an earlier run left, lifts the first key and the row's cells, and shows the dim. Chain keys
 * passed to TutorialKeyDirect then move the lift and put a hand on the next key, until Enter ends
 * the run. highlightCpnList and handPointList grow together, so one index names a key's highlight
 * and its hand, and running_ decides whether key and row calls have any effect.
 */
#include "core/LevelDesignTutorial.h"

#include "core/Key.h"
#include "core/Letter.h"
#include "core/PointerMotion.h"
#include "engine/Log.h"
#include "vocab/Const.h"
#include "words/TutorialSchedule.h"

namespace lexitro {
namespace {

// The typing chain: the key pressed decides the next key lifted.
int NextInChain(int keyCode) {
  switch (keyCode) {
    case 'w': return 'o';
    case 'o': return 'r';
    case 'r': return 'd';
    case 'd': return 's';
    case 's': return kKeyEnter;
    default: return 0;
  }
}

// PointerMotion does not derive from Component, so the object's components are tried one by one
// with a cast.
PointerMotion* MotionOf(engine::GameObject* hand) {
  if (!hand) return nullptr;
  for (std::size_t i = 0; i < hand->ComponentCount(); ++i) {
    if (auto* motion = dynamic_cast<PointerMotion*>(hand->ComponentAt(i))) return motion;
  }
  return nullptr;
}

HighlightsWhenTUT* HighlightOn(engine::GameObject& object) {
  auto* highlight = object.GetComponent<HighlightsWhenTUT>();
  return highlight ? highlight : object.AddComponent<HighlightsWhenTUT>();
}

}  // namespace

void LevelDesignTutorial::OnAwake() {
  if (auto schedule = TutorialSchedule::Load()) {
    tutorialWord1 = schedule->tutorialWord1;
    tutorialWord2 = schedule->tutorialWord2;
    diffLevel3 = schedule->diffLevel3;
    listDiff4To12Win = schedule->listDiff4To12Win;
    listDiff4To12Lose = schedule->listDiff4To12Lose;
  } else {
    // The members keep what they held: by default WORDS, HEART and EASYII for level 3, with both
    // later lists empty.
    engine::Log::Error("Tutorial schedule missing: levels 4 to 20 play EASYI");
  }
}

void LevelDesignTutorial::ClearOldRun() {
  for (const auto& hand : handPointList) {
    if (engine::GameObject* object = hand.Get()) object->Destroy();
  }
  handPointList.clear();
  highlightCpnList.clear();
  highlightCpnListLetter.clear();
}

void LevelDesignTutorial::ShowTutTyping(Key* firstKeyHighlight, const std::vector<Letter*>& letterList) {
  // Hiding comes first because it ends the old highlights through the handles that ClearOldRun
  // drops.
  HideTutTyping();
  ClearOldRun();
  AddHighlightToKey(firstKeyHighlight);
  for (std::size_t i = 0; i < letterList.size() && i < static_cast<std::size_t>(Const::WORD_LENGTH); ++i) {
    if (!letterList[i]) continue;
    HighlightsWhenTUT* highlight = HighlightOn(letterList[i]->gameObject());
    highlight->StartHighlights();
    highlightCpnListLetter.emplace_back(highlight);
  }
  if (engine::GameObject* bg = tutTypingBgImage.Get()) bg->SetActive(true);
  if (TutorialHint* line = hint.Get()) line->ShowTyping(false);
  running_ = true;
}

void LevelDesignTutorial::AddHighlightToKey(Key* keyToHighLight) {
  if (!keyToHighLight) return;
  HighlightsWhenTUT* highlight = HighlightOn(keyToHighLight->gameObject());
  highlightCpnList.emplace_back(highlight);
  highlight->StartHighlights();
  current_ = keyToHighLight;

  engine::GameObject* hand = handPointPrefab ? handPointPrefab(&keyToHighLight->gameObject()) : nullptr;
  if (hand) hand->transform().SetLocalScale(1);
  // A null hand is stored too, or the hands would fall out of step with the highlights.
  handPointList.emplace_back(hand);
  if (PointerMotion* motion = MotionOf(hand)) motion->StartMove();
}

void LevelDesignTutorial::StopHighLightAt(std::size_t index) {
  if (index < highlightCpnList.size()) {
    if (HighlightsWhenTUT* highlight = highlightCpnList[index].Get()) highlight->EndHighlights();
  }
  if (index < handPointList.size()) {
    if (PointerMotion* motion = MotionOf(handPointList[index].Get())) motion->StopMove();
  }
}

void LevelDesignTutorial::TutorialKeyDirect(int keyCode, const std::vector<Key*>& keyboardList) {
  // Once the exercise is over (Enter), the chain's letters are ordinary keys again.
  if (!running_) return;
  if (keyCode == kKeyEnter) {
    HideTutTyping();
    return;
  }
  // The pressed key picks the next one, whichever key is lifted now: R pressed while W is lifted
  // moves the lift to D. A key outside the chain, such as X, leaves the lift where it is.
  const int next = NextInChain(keyCode);
  if (next == 0) return;
  if (!highlightCpnList.empty()) StopHighLightAt(highlightCpnList.size() - 1);
  // If no key carries the next code, the first key is lifted instead; an empty keyboard gives
  // null, which AddHighlightToKey ignores.
  Key* target = keyboardList.empty() ? nullptr : keyboardList.front();
  for (Key* key : keyboardList) {
    if (key && key->KeyCode() == next) {
      target = key;
      break;
    }
  }
  AddHighlightToKey(target);
}

void LevelDesignTutorial::FollowRow(bool fullAndWrong) {
  if (!running_) return;
  if (TutorialHint* line = hint.Get()) line->ShowTyping(fullAndWrong);
}

// Also works with nothing running, as when ShowTutTyping calls it on a first start. The lists and
// the hand objects are kept, so the hands can fade out through StopMove; the next start clears
// them.
void LevelDesignTutorial::HideTutTyping() {
  if (engine::GameObject* bg = tutTypingBgImage.Get()) bg->SetActive(false);
  if (TutorialHint* line = hint.Get()) line->HideTyping();
  for (std::size_t i = 0; i < handPointList.size(); ++i) {
    if (PointerMotion* motion = MotionOf(handPointList[i].Get())) motion->StopMove();
  }
  for (const auto& highlight : highlightCpnList) {
    if (HighlightsWhenTUT* h = highlight.Get()) h->EndHighlights();
  }
  for (const auto& highlight : highlightCpnListLetter) {
    if (HighlightsWhenTUT* h = highlight.Get()) h->EndHighlights();
  }
  running_ = false;
  current_.Reset();
}

Key* LevelDesignTutorial::HighlightedKey() const { return running_ ? current_.Get() : nullptr; }

}  // namespace lexitro
