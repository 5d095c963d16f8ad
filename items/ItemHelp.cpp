/*
 * Fades an item's card in once per item, and out again by timer or tap. `showing_` names the card
 * in view and makes a second Hide do nothing, whichever of the two comes late.
 */
#include "items/ItemHelp.h"

#include "data/UserData.h"
#include "engine/TweenExtensions.h"
#include "engine/TweenManager.h"
#include "items/ItemRules.h"

namespace lexitro {

void ItemHelp::OnEnable() { wiring_.Add(closeButton.Get(), [this] { Hide(); }); }

void ItemHelp::OnDisable() { wiring_.RemoveAll(); }

bool ItemHelp::ShowOnce(ItemType type) {
  const char* name = ItemHelpName(type);
  if (UserData::ItemHelpShown(name)) return false;
  UserData::SetItemHelpShown(name, true);
  if (engine::Text* line = text.Get()) line->SetText(ItemHelpLine(type));
  showing_ = type;
  FadeTo(1);
  // An earlier card's timer would otherwise hide this one before its own kShown seconds are up.
  StopRoutine(hideLater_);
  hideLater_ = StartRoutine(HideLater());
  return true;
}

void ItemHelp::Hide() {
  if (!showing_) return;
  showing_.reset();
  FadeTo(0);
}

engine::Routine ItemHelp::HideLater() {
  co_await engine::Wait(kShown);
  Hide();
}

void ItemHelp::FadeTo(float alpha) {
  engine::CanvasGroup* g = group.Get();
  if (!g) return;
  // A fade still running would pull the alpha against the new one.
  engine::TweenManager::Current().KillAll(static_cast<const engine::Component*>(g));
  engine::DOFade(*g, alpha, kFade);
  g->SetBlocksRaycasts(alpha > 0);
}

}  // namespace lexitro
