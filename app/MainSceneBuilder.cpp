#include <memory>

#include "app/BoardBuilder.h"
#include "app/MainScenePreload.h"
#include "app/PlayScreenBuilder.h"
#include "app/Scenes.h"
#include "core/GameManager.h"
#include "core/LevelDesignTutorial.h"
#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "words/DifficultManager.h"
#include "words/TestUser.h"
#include "words/WordPoolSO.h"

namespace lexitro {
namespace {

constexpr float kLetterAnimDuration = 0.3f;  // seconds between two neighbouring cells' reveals

}  // namespace

void BuildMainScene(engine::Scene& scene) {
  // The play screen: its frame, then the cells and keys in their containers.
  PlayScreenView view = BuildPlayScreen(scene);
  scene.clearColor = {238, 241, 246, 255};
  std::vector<Letter*> letters = BuildBoard(view.board, kLetterAnimDuration);
  std::vector<Key*> keys = BuildKeyboard(view.keyboard);

  // The managers, on one object: the tutorial schedule and the dictionary's holder first, since
  // the controller finds them when it wakes.
  engine::GameObject* managers = scene.CreateObject("GameManager");
  managers->AddComponent<LevelDesignTutorial>();
  managers->AddComponent<DifficultManager>();
  managers->AddComponent<TestUser>()->wordDict = TakePreloadedDictionary();
  managers->AddComponent<engine::AudioSource>();

  const GameSounds& sounds = MainSceneSounds();
  GameManagerSetup setup;
  setup.letters = std::move(letters);
  setup.keys = std::move(keys);
  setup.submitButton = view.submitButton;
  setup.backButton = view.backButton;
  setup.congratsPanel = view.congratsPanel;
  setup.confetti1 = view.confetti1;
  setup.confetti2 = view.confetti2;
  setup.levelText = view.levelText;
  setup.winningSound = sounds.winning;
  setup.losingSound = sounds.losing;
  setup.typingSound = sounds.typing;
  setup.itemSound = sounds.item;
  setup.coinsCollectSound = sounds.coinsCollect;
  setup.wordPool = MainScenePools();
  setup.letterAnimDuration = kLetterAnimDuration;
  GameManager* game = managers->AddComponent<GameManager>(std::move(setup));

  // The submit button submits like Enter; physical keys reach the controller with the same codes.
  engine::Handle<GameManager> handle(game);
  if (view.submitButton) {
    view.submitButton->onClick.AddListener([handle] {
      if (handle) handle->OnKeyPressed(kKeyEnter);
    });
  }
  if (engine::Application* app = engine::Application::Current()) {
    app->SetKeyHandler([handle](int code) {
      if (handle) handle->OnKeyPressed(code);
    });
  }
}

void RegisterScenes() {
  engine::SceneManager::Register(kSplashSceneName, BuildSplashScene);
  engine::SceneManager::Register(kMainSceneName, BuildMainScene);
}

}  // namespace lexitro
