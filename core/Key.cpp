/*
 * Turns clicks on a keyboard key into a signal carrying its code, and shows the key's mark.
 * Marking and showing are separate steps: SetState records the mark and its colour, and
 * ShowColorState later tints the image with the colour recorded by then. ResetState brings back
 * the resting look and forgets the mark when the key is enabled, while a LoadLevel event resets
 * just the label. Enter sends its code too but is left out of tinting and resets.
 */
#include "core/Key.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TweenExtensions.h"
#include "engine/Tweens.h"
#include "vocab/EventID.h"

namespace lexitro {

std::string KeyCodeName(int keyCode) {
  // For 'w', 119 - 97 + 65 gives 87, which is 'W'. A code not listed below, such as 27, comes out
  // as the text "27".
  if (keyCode >= 'a' && keyCode <= 'z') return std::string(1, static_cast<char>(keyCode - 'a' + 'A'));
  switch (keyCode) {
    case kKeyEnter: return "Return";
    case kKeyDelete: return "Delete";
    case kKeyBackspace: return "Backspace";
    default: return std::to_string(keyCode);
  }
}

namespace {

// What a key shows: its name, but the delete key a backspace symbol (U+232B).
std::string KeyLabel(int keyCode) { return keyCode == kKeyDelete ? "\xE2\x8C\xAB" : KeyCodeName(keyCode); }

// The array has slots for Correct, Incorrect and WrongLocation, so Unknown must not be passed in.
engine::Color MarkColor(const std::array<engine::Color, 3>& colors, LetterState state) {
  return colors[static_cast<std::size_t>(state)];
}

}  // namespace

void Key::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnButtonClick(); });
  if (engine::GameObject* child = gameObject().Find("Text")) textChild = child->GetComponent<engine::Text>();
  if (IsEnter()) return;  // keeps its scene label and colours
  if (textChild) textChild->SetText(KeyLabel(m_keyCode));
  m_image = GetComponent<engine::Image>();
  if (m_image) m_startingColor = m_image->color();
}

Listener Key::LoadLevelListener() { return Listener::Of(this, &Key::ResetTextColor); }

void Key::OnEnable() {
  ResetState();
  ResetTextColor();
  SingletonObject::Instance().RegisterListener(EventID::LoadLevel, LoadLevelListener());
}

void Key::OnDisable() { SingletonObject::Instance().RemoveListener(EventID::LoadLevel, LoadLevelListener()); }

void Key::OnButtonClick() { Pressed.Invoke(m_keyCode); }

// Until a reset a mark can only improve: Incorrect may become WrongLocation, and either may become
// Correct. A worse mark arriving later returns without touching state or colour, and Unknown
// changes nothing.
void Key::SetState(LetterState letterState) {
  switch (letterState) {
    case LetterState::Correct:
      _letterState = letterState;
      stateColor = MarkColor(markColors, letterState);
      isCorrect = true;
      break;
    case LetterState::WrongLocation:
      if (isCorrect) return;
      _letterState = letterState;
      stateColor = MarkColor(markColors, letterState);
      break;
    case LetterState::Incorrect:
      if (isCorrect || _letterState == LetterState::WrongLocation) return;
      _letterState = letterState;
      stateColor = MarkColor(markColors, letterState);
      break;
    default:
      break;
  }
}

void Key::SaveFirstThenShow() { isShowing = true; }

void Key::ShowColorState(float offset) {
  // Set even when there is nothing to tint, because the saved entry reports this flag.
  isShowing = true;
  engine::Image* image = m_image.Get();
  if (IsEnter() || !image) return;
  const engine::Color target = stateColor;
  const double start = engine::Time::Current().time + static_cast<double>(offset);
  // A letter at several positions reveals its key once per position, and the key colours at the
  // earliest of them: a reveal toward the same colour that starts no later is kept. Anything else
  // replaces it, so two tweens never fight over the image.
  if (reveal_ && reveal_->IsActive() && revealTarget_ == target && revealStart_ <= start) return;
  if (reveal_) reveal_->Kill();
  revealTarget_ = target;
  revealStart_ = start;
  auto sequence = engine::Tweens::NewSequence();
  sequence->AppendInterval(offset);
  sequence->AppendCallback([this] {
    if (engine::Text* label = textChild.Get()) {
      label->SetColor(engine::Color::White());
      label->SetShadow(markLabelShadow);
    }
  });
  sequence->Append(engine::DOColor(*image, target, colorRevealDuration)->SetEase(engine::Ease::Linear));
  sequence->AppendCallback([this, target] {
    if (engine::Image* img = m_image.Get()) img->SetColor(target);
  });
  sequence->SetTarget(static_cast<const engine::Component*>(this));
  reveal_ = sequence;
}

void Key::ResetState() {
  if (IsEnter()) return;
  // A reveal still playing belongs to the previous board.
  if (reveal_) reveal_->Kill();
  reveal_.reset();
  if (engine::Image* image = m_image.Get()) image->SetColor(m_startingColor);
  if (engine::Text* label = textChild.Get()) {
    label->SetColor(primaryTextColor);
    label->SetShadow(engine::Color::Clear());
  }
  _letterState = LetterState::Unknown;
  // The colour rests at Incorrect although the mark is Unknown, so ShowColorState with no SetState
  // in between tints the key as Incorrect.
  stateColor = MarkColor(markColors, LetterState::Incorrect);
  isCorrect = false;
  isExistInAnswer = false;
  isShowing = false;
}

// Unlike ResetState, this forgets the mark and flags but leaves stateColor, the colours on screen
// and a running reveal alone.
void Key::ResetData() {
  if (IsEnter()) return;
  isCorrect = false;
  isExistInAnswer = false;
  _letterState = LetterState::Unknown;
  isShowing = false;
}

void Key::ResetTextColor(const std::any&) {
  if (IsEnter()) return;
  if (engine::Text* label = textChild.Get()) {
    label->SetColor(primaryTextColor);
    label->SetShadow(engine::Color::Clear());
  }
}

std::string Key::GetStateDataToSave() const {
  // A revealed W gives "W;", the mark's name, then ";True". The name comes from the code and not
  // the label, so the delete key is saved as "Delete" rather than its symbol.
  return KeyCodeName(m_keyCode) + ";" + ToString(_letterState) + ";" + (isShowing ? "True" : "False");
}

std::string Key::Label() const {
  const engine::Text* label = textChild.Get();
  return label ? label->text() : std::string();
}

}  // namespace lexitro
