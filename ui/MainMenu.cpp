#include "ui/MainMenu.h"

#include "core/GameManager.h"
#include "data/SaveRepair.h"
#include "data/UserData.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "ui/MoveAheadThenBack.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {

GameManager* Game() { return GameManager::instance(); }

}  // namespace

void MainMenu::OnAwake() {
  if (engine::GameObject* home = MainScreen.Get()) {
    _mainSceneCanvasGroup = home->GetComponent<engine::CanvasGroup>();
    // EnableByCanvasGroup does nothing without a group, so a home screen that has none must be
    // given one before Start.
    if (!_mainSceneCanvasGroup) _mainSceneCanvasGroup = home->AddComponent<engine::CanvasGroup>();
  }
}

void MainMenu::OnEnable() {
  wiring_.Add(normalModeBtn.Get(), [this] { NormalModeBtnOnClick(); });
  SingletonObject::Instance().RegisterListener(EventID::ShowToast, Listener::Of(this, &MainMenu::OnShowToast));
}

void MainMenu::OnDisable() {
  wiring_.RemoveAll();
  SingletonObject::Instance().RemoveListener(EventID::ShowToast, Listener::Of(this, &MainMenu::OnShowToast));
}

void MainMenu::Start() {
  // The first two levels start straight on the play screen. The screen record says what is shown, so
  // coins earned there fly to the counter the player can see.
  const bool home = UserData::CurrentLevel() > 2;
  ShowHome(home);
  if (GameManager* game = Game()) game->SetCurrentScreen(home ? GameScreen::MainScreen : GameScreen::PlayScreen);
  if (!toastTimer_) ShowToastObject(false);
  // A toast lasts a second: a damaged save is told at the first frame and again at the first input,
  // whichever the player sees.
  if (auto notice = SaveDamageNotice()) {
    SingletonObject::Instance().PostEvent(EventID::ShowToast, *notice);
    const engine::Handle<MainMenu> self(this);
    for (engine::Button* button : gameObject().scene().root().GetComponentsInChildren<engine::Button>(true)) {
      button->onPointerDown.AddListener([self] {
        if (self) self->HeardFirstInput();
      });
    }
  } else {
    heardInput_ = true;
  }
}

void MainMenu::HeardFirstInput() {
  if (heardInput_) return;
  heardInput_ = true;
  if (auto notice = SaveDamageNotice()) {
    ForgetSaveDamageNotice();
    SingletonObject::Instance().PostEvent(EventID::ShowToast, *notice);
  }
}

void MainMenu::EnableByCanvasGroup(engine::CanvasGroup* canvasGroup, bool enable) {
  if (!canvasGroup) return;
  canvasGroup->SetAlpha(enable ? 1.0f : 0.0f);
  canvasGroup->SetBlocksRaycasts(enable);
  canvasGroup->SetInteractable(enable);
}

void MainMenu::ShowHome(bool show) {
  shown_ = show;
  EnableByCanvasGroup(_mainSceneCanvasGroup.Get(), show);
}

void MainMenu::ShowMainScreen() {
  GameManager* game = Game();
  if (!game) return;
  // Remember the screen to return to, then show home with its sound and glide.
  previousScreen = game->currentScreen();
  game->PlayItemSound();
  // The line above that fills previousScreen has to come before this one, or it would record the
  // home screen itself as the place to go back to.
  game->SetCurrentScreen(GameScreen::MainScreen);
  ShowHome(true);
  if (engine::GameObject* home = MainScreen.Get()) {
    if (auto* glide = home->GetComponentInChildren<MoveAheadThenBack>()) glide->Move();
  }
  // Then whatever waits for the return home.
  onReturnHome.Invoke();
}

void MainMenu::HideMainScreen() {
  GameManager* game = Game();
  if (!game) return;
  game->PlayItemSound();
  // Goes back to the screen recorded when home was opened; if ShowMainScreen has not run yet, that
  // is the default, PlayScreen.
  game->SetCurrentScreen(previousScreen);
  ShowHome(false);
}

void MainMenu::NormalModeBtnOnClick() {
  HideMainScreen();
  // Overrides the screen HideMainScreen has just restored: wherever home was opened from, the play
  // button ends on the play screen.
  if (GameManager* game = Game()) game->SetCurrentScreen(GameScreen::PlayScreen);
}

engine::GameObject* MainMenu::ToastObject() const {
  if (engine::GameObject* body = toastBody.Get()) return body;
  engine::Text* text = textShowToast.Get();
  return text ? &text->gameObject() : nullptr;
}

void MainMenu::ShowToastObject(bool show) {
  if (engine::GameObject* toast = ToastObject()) toast->SetActive(show);
}

void MainMenu::OnShowToast(const std::any& param) {
  engine::Text* text = textShowToast.Get();
  if (!text) return;
  const auto* message = std::any_cast<std::string>(&param);
  const auto* literal = std::any_cast<const char*>(&param);
  const auto* about = std::any_cast<ToastMessage>(&param);
  if (!message && !literal && !about) {
    engine::Log::Warning("ShowToast carries no text");
    return;
  }
  text->SetText(about ? about->text : message ? *message : std::string(*literal));
  PlaceToast(about);
  ShowToastObject(true);
  // A new message gets its full second: the earlier one's timer must not cut it short.
  if (toastTimer_) StopRoutine(toastTimer_);
  toastTimer_ = StartRoutine(HideToastMessage(kToastSeconds));
}

void MainMenu::PlaceToast(const ToastMessage* about) {
  engine::GameObject* toast = ToastObject();
  if (!toast) return;
  engine::RectTransform& rect = toast->transform();
  if (!toastUsualY_) toastUsualY_ = rect.anchoredPosition().y;
  rect.SetAnchoredPositionY(*toastUsualY_);
  if (!about) return;
  const engine::Rect usual = rect.ScreenRect();
  if (!Overlap(usual, about->row)) return;
  // Centred on the keyboard's top edge; the screen's y runs down, the anchored y up.
  rect.SetAnchoredPositionY(*toastUsualY_ - (about->keyboardTop - usual.h / 2 - usual.y));
}

engine::Routine MainMenu::HideToastMessage(float seconds) {
  co_await engine::Wait(seconds);
  // An empty handle means no hide is due, so the next message does not try to stop a routine that
  // has ended.
  toastTimer_ = {};
  ShowToastObject(false);
}

std::string MainMenu::ToastShown() const {
  const engine::Text* text = textShowToast.Get();
  const engine::GameObject* toast = ToastObject();
  return text && toast && toast->activeInHierarchy() ? text->text() : std::string();
}

}  // namespace lexitro
