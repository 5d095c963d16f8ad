#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/RoutineRunner.h"
#include "engine/Signal.h"
#include "engine/Text.h"
#include "ui/ButtonWiring.h"
#include "vocab/SceneSingleton.h"
#include "vocab/ToastMessage.h"
#include "vocab/Vocabulary.h"

namespace lexitro {

// What the scene gives the main menu before it wakes.
struct MainMenuSetup {
  engine::GameObject* mainScreen = nullptr;
  engine::Button* playButton = nullptr;
  engine::Text* toastText = nullptr;
  engine::GameObject* toastBody = nullptr;
};

// The home screen over the play screen, its play button, and the one-line toast any part of the game
// can show by posting ShowToast with the message (a ToastMessage when it is about a row of a board).
class MainMenu : public SceneSingleton<MainMenu> {
 public:
  static constexpr float kToastSeconds = 1.0f;

  explicit MainMenu(const MainMenuSetup& setup = {})
      : MainScreen(setup.mainScreen),
        normalModeBtn(setup.playButton),
        textShowToast(setup.toastText),
        toastBody(setup.toastBody) {}

  // Scene data.
  engine::Handle<engine::GameObject> MainScreen;  // the home screen; its canvas group is taken on wake
  engine::Handle<engine::Button> normalModeBtn;   // the play button
  engine::Handle<engine::Text> textShowToast;     // the toast's line
  engine::Handle<engine::GameObject> toastBody;   // what shows and hides with it (its pill); else its object
  GameScreen previousScreen = GameScreen::PlayScreen;
  // Raised each time the home screen has been opened, once it shows: the ads hang their ReturnHome
  // interstitial here (its closed action does nothing), so the home screen never waits for it.
  engine::Signal<> onReturnHome;

  static void EnableByCanvasGroup(engine::CanvasGroup* canvasGroup, bool enable);
  void ShowMainScreen();
  void HideMainScreen();
  void NormalModeBtnOnClick();
  void OnShowToast(const std::any& param);
  // The first tap or key of the run: a damaged save is told a second time.
  void HeardFirstInput();

  bool mainScreenShown() const { return shown_; }
  // The message shown, or empty while the toast is hidden.
  std::string ToastShown() const;

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void ShowHome(bool show);
  engine::GameObject* ToastObject() const;
  void ShowToastObject(bool show);
  // At its usual place under the top bar, or over the keyboard's top edge when there it would cover
  // the row it is about.
  void PlaceToast(const ToastMessage* about);
  engine::Routine HideToastMessage(float seconds);

  engine::Handle<engine::CanvasGroup> _mainSceneCanvasGroup;
  engine::RoutineHandle toastTimer_;
  std::optional<float> toastUsualY_;  // its anchored y as built
  ButtonWiring wiring_;
  bool shown_ = false;
  bool heardInput_ = false;
};

}  // namespace lexitro
