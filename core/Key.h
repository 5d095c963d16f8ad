#pragma once

#include <any>
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "vocab/EventDispatcher.h"
#include "vocab/Vocabulary.h"

namespace lexitro {

// Key codes of the keyboard: letters are their lower-case character codes.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyDelete = 127;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;

// The name of a key code: "A".."Z" for letters, "Return" (13), "Delete" (127), "Backspace" (8);
// other codes give their decimal text.
std::string KeyCodeName(int keyCode);

// One key of the on-screen keyboard: types its code, and shows its mark by colour with a precedence
// that never lets a better mark be overwritten by a worse one within a level.
class Key : public engine::Component {
 public:
  // The code and the label colour are read while the key is created, so they come in here.
  Key() = default;
  explicit Key(int keyCode, engine::Color labelColor = {33, 37, 48, 255})
      : m_keyCode(keyCode), primaryTextColor(labelColor) {}

  // Scene data.
  int m_keyCode = 0;
  engine::Color primaryTextColor{33, 37, 48, 255};  // label colour at rest
  // Set by the game controller when it is created: the mark colours by LetterState value
  // (Correct, Incorrect, WrongLocation) and the seconds a colour reveal takes.
  std::array<engine::Color, 3> markColors{{{47, 221, 146, 255}, {103, 103, 103, 255}, {255, 195, 13, 255}}};
  float colorRevealDuration = 0.3f;
  // Under the white label of a marked key: white alone reads poorly on the lighter marks.
  engine::Color markLabelShadow{17, 22, 36, 130};

  engine::Signal<int> Pressed;  // raised with m_keyCode when the key's button is clicked

  bool isCorrect = false;
  bool isExistInAnswer = false;
  bool isShowing = false;

  int KeyCode() const { return m_keyCode; }
  void OnButtonClick();
  void SetState(LetterState letterState);
  LetterState GetState() const { return _letterState; }
  engine::Color StateColor() const { return stateColor; }
  void SaveFirstThenShow();
  void ShowColorState(float offset);
  void ResetState();
  void ResetData();
  void ResetTextColor(const std::any& param = {});
  // The key's entry of the saved keys text: "Name;Mark;True|False".
  std::string GetStateDataToSave() const;
  std::string Label() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsEnter() const { return m_keyCode == kKeyEnter; }
  Listener LoadLevelListener();

  engine::Handle<engine::Text> textChild;
  engine::Handle<engine::Image> m_image;
  engine::Color m_startingColor = engine::Color::White();
  engine::Color stateColor{};
  LetterState _letterState = LetterState::Incorrect;
  engine::TweenPtr reveal_;
  engine::Color revealTarget_{};
  double revealStart_ = 0;  // game time at which the pending reveal starts colouring
};

}  // namespace lexitro
