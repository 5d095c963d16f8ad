/*
 * Gives a board cell its looks and its motion. Install registers one callback for each animator
 * state and ties the "State" integer and three triggers to those states. The callbacks share a
 * single read-only CellParts through a shared_ptr copied into each closure, so the parts live as
 * long as a state or a pending tween callback needs them. A clip first settles what an earlier one
 * left behind, then sets colours and hands any tween to the animator with Track. Under reduced
 * motion the flip and the shake become fades, and the pop only recolours.
 */
#include "app/CellAnimations.h"

#include <memory>
#include <optional>

#include "core/Letter.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ReducedMotion.h"
#include "engine/TweenExtensions.h"
#include "engine/Tweens.h"

namespace lexitro {
namespace {

// What every clip of one cell works on.
struct CellParts {
  // Looked up again at each use; a null result skips that part of the look instead of failing the
  // clip.
  engine::Handle<engine::Image> background;
  engine::Handle<engine::Text> letter;
  engine::Vec2 home;  // resting anchored position
  float flipDuration = 0.3f;
  CellAnimations::Looks looks;
};
using Parts = std::shared_ptr<const CellParts>;

// One look of a cell: its face, its outline and its letter.
struct Look {
  engine::Color fill{};
  engine::Color outline{};
  // Zero unless a look sets it, which is how a marked cell loses the outline of the empty and
  // typed looks.
  float thickness = 0;
  engine::Color letter{};
  // Clear by default, so going back to the empty or typed look also removes a mark's shadow.
  engine::Color letterShadow = engine::Color::Clear();
};

// Writes the fill, outline, letter colour and shadow together, so the result doesn't depend on the
// look before it. Only the letter's current alpha is kept.
void ApplyLook(const CellParts& parts, const Look& look) {
  if (engine::Image* image = parts.background.Get()) {
    image->SetColor(look.fill);
    image->SetOutline(look.outline, look.thickness);
  }
  if (engine::Text* text = parts.letter.Get()) {
    engine::Color letterColor = look.letter;
    letterColor.a = text->color().a;  // the opacity belongs to the letter's delayed appearance
    text->SetColor(letterColor);
    text->SetShadow(look.letterShadow);
  }
}

void ApplyEmpty(const CellParts& p) {
  ApplyLook(p, {.fill = p.looks.emptyFill, .outline = p.looks.emptyOutline,
               .thickness = p.looks.outlineThickness, .letter = p.looks.darkLetter});
}

void ApplyTyped(const CellParts& p) {
  ApplyLook(p, {.fill = p.looks.emptyFill, .outline = p.looks.typedOutline,
               .thickness = p.looks.outlineThickness, .letter = p.looks.darkLetter});
}

// The face of a mark by the animator's "State" value (0 Correct, 1 Incorrect, 2 WrongLocation).
std::optional<engine::Color> MarkFill(const CellParts& p, int state) {
  switch (state) {
    case static_cast<int>(LetterState::Correct): return p.looks.correct;
    case static_cast<int>(LetterState::Incorrect): return p.looks.incorrect;
    case static_cast<int>(LetterState::WrongLocation): return p.looks.wrongLocation;
    // Takes in -1, the value of an unmarked cell: there is no face to show.
    default: return std::nullopt;
  }
}

// Returns false and leaves the cell untouched when `state` is no mark, such as -1.
bool ApplyMark(const CellParts& p, int state) {
  const std::optional<engine::Color> fill = MarkFill(p, state);
  if (!fill) return false;
  ApplyLook(p, {.fill = *fill, .outline = *fill, .letter = p.looks.markLetter,
               .letterShadow = p.looks.markLetterShadow});
  return true;
}

// Undoes whatever a clip cut short left in the motion.
void SettleMotion(const CellParts& p, engine::Animator& a) {
  a.transform().SetLocalScale(1);
  a.transform().SetAnchoredPosition(p.home);
  // Every face is opaque; a dimmed one was cut short.
  if (engine::Image* image = p.background.Get(); image && image->color().a != 255) {
    engine::Color c = image->color();
    c.a = 255;
    image->SetColor(c);
  }
}

// Ends in the look of the stored "State" with no tween. At -1 ApplyMark changes nothing, so an
// empty or typed cell keeps its present colours.
void Settle(const Parts& p, engine::Animator& a) {
  SettleMotion(*p, a);
  ApplyMark(*p, a.GetInteger(Letter::k_animatorStateTrigger));
}

// Reduced motion: the face fades into the mark's over the flip's second half, at the same times.
void FadeToMark(const Parts& p, engine::Animator& a, int state) {
  SettleMotion(*p, a);
  const float half = p->flipDuration / 2;
  auto fade = engine::Tweens::NewSequence();
  // With a flip of 0.3 s the old face stays for 0.15 s and then fades for 0.15 s.
  fade->AppendInterval(half);
  fade->AppendCallback([p, state] {
    engine::Image* image = p->background.Get();
    const engine::Color from = image ? image->color() : engine::Color{};
    ApplyMark(*p, state);
    // ApplyMark has just switched the outline, letter and fill together. The old fill is put back
    // so that the fade below has a colour to start from; without this the face would jump.
    if (image) image->SetColor(from);
  });
  if (engine::Image* image = p->background.Get()) {
    fade->Append(engine::DOColor(*image, MarkFill(*p, state).value_or(image->color()), half));
  }
  a.Track(fade);
}

// Closes the cell to no height, changes its colours while nothing of it shows, and opens it again,
// each step taking half the duration. Settling first gives the flip a full-size start even if it
// interrupts another clip.
void Flip(const Parts& p, engine::Animator& a, int state) {
  if (engine::ReducedMotion()) return FadeToMark(p, a, state);
  SettleMotion(*p, a);
  const float half = p->flipDuration / 2;
  engine::RectTransform& rect = a.transform();
  auto flip = engine::Tweens::NewSequence();
  // Speeds up towards the closed position, and the second half slows down away from it, so the two
  // halves join at speed and read as one turn.
  flip->Append(engine::DOScale(rect, engine::Vec2{1, 0}, half)->SetEase(engine::Ease::InQuad));
  flip->AppendCallback([p, state] { ApplyMark(*p, state); });
  flip->Append(engine::DOScale(rect, engine::Vec2{1, 1}, half)->SetEase(engine::Ease::OutQuad));
  a.Track(flip);
}

void Pop(const Parts& p, engine::Animator& a) {
  SettleMotion(*p, a);
  ApplyTyped(*p);
  if (engine::ReducedMotion()) return;  // the darker outline says it already
  const float s = p->looks.popScale;
  // The punch is added to the starting scale, which SettleMotion has just set to 1: with the
  // default 0.1 the cell swells to about 1.1. Without that reset, quick repeats could build on a
  // half-finished pop.
  a.Track(engine::DOPunchScale(a.transform(), engine::Vec2{s, s}, p->looks.popDuration, 1, 0));
}

void Shake(const Parts& p, engine::Animator& a) {
  Settle(p, a);  // a flip cut short by the shake still ends in its colours
  if (engine::ReducedMotion()) {
    // The row's faces dim and come back instead of moving, in the shake's time.
    if (engine::Image* image = p->background.Get()) {
      // By default 0.225 s down and 0.225 s back. If the blink is cut short, the next SettleMotion
      // finds an alpha other than 255 and restores it.
      const float half = p->looks.shakeDuration / 2;
      auto blink = engine::Tweens::NewSequence();
      blink->Append(engine::DOFade(*image, 0.35f, half));
      blink->Append(engine::DOFade(*image, 1, half));
      a.Track(blink);
    }
    return;
  }
  engine::RectTransform* rect = &a.transform();
  // Swings about the position read from the rect, which Settle has just put back to `home`. The
  // punch has no vertical part, so the cell stays level with its row.
  a.Track(engine::Tweens::Punch([rect] { return rect->anchoredPosition(); },
                                [rect](engine::Vec2 v) { rect->SetAnchoredPosition(v); },
                                engine::Vec2{p->looks.shakeDistance, 0}, p->looks.shakeDuration, 20, 1)
              ->SetEase(engine::Ease::Linear)
              ->SetTarget(rect));
}

}  // namespace

void CellAnimations::Install(engine::Animator& animator, engine::Image& background, engine::Text& letter,
                             float flipDuration, const Looks& looks) {
  auto parts = std::make_shared<CellParts>();
  parts->background = &background;
  parts->letter = &letter;
  // Read once, here. SettleMotion writes this position back at the start of later clips, so a cell
  // moved after Install would jump back to its old place.
  parts->home = animator.transform().anchoredPosition();
  parts->flipDuration = flipDuration;
  parts->looks = looks;
  const Parts p = parts;

  animator.AddState(kEmpty, [p](engine::Animator& a) {
    SettleMotion(*p, a);
    ApplyEmpty(*p);
  });
  animator.AddState(kTyped, [p](engine::Animator& a) { Pop(p, a); });
  animator.AddState(kCorrect, [p](engine::Animator& a) { Flip(p, a, static_cast<int>(LetterState::Correct)); });
  animator.AddState(kIncorrect,
                    [p](engine::Animator& a) { Flip(p, a, static_cast<int>(LetterState::Incorrect)); });
  animator.AddState(kWrongLocation,
                    [p](engine::Animator& a) { Flip(p, a, static_cast<int>(LetterState::WrongLocation)); });
  animator.AddState(kShake, [p](engine::Animator& a) { Shake(p, a); });
  animator.AddState(kSettle, [p](engine::Animator& a) { Settle(p, a); });

  const char* state = Letter::k_animatorStateTrigger;
  animator.AddIntegerTransition(state, -1, kEmpty);
  animator.AddIntegerTransition(state, static_cast<int>(LetterState::Correct), kCorrect);
  animator.AddIntegerTransition(state, static_cast<int>(LetterState::Incorrect), kIncorrect);
  animator.AddIntegerTransition(state, static_cast<int>(LetterState::WrongLocation), kWrongLocation);
  animator.AddTriggerTransition(Letter::k_animatorResetTrigger, kEmpty);
  animator.AddTriggerTransition(Letter::k_animatorShakeTrigger, kShake);
  animator.AddTriggerTransition(Letter::k_animatorPopTrigger, kTyped);
  // Settle rather than Empty, so that a marked cell returning with its screen gets its colours
  // back without playing the flip again.
  animator.SetDefaultState(kSettle);

  animator.SetInteger(state, -1);
  // Colours the cell directly, so the empty look doesn't depend on when the animator acts on the
  // -1.
  ApplyEmpty(*p);
}

}  // namespace lexitro
