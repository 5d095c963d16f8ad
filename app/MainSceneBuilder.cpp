#include <memory>

#include "ads/AppBackChecker.h"
#include "ads/mediation/LocalMediationSdk.h"
#include "app/AdsBuilder.h"
#include "app/BackdropColor.h"
#include "app/BannerRoom.h"
#include "app/BoardBuilder.h"
#include "app/CellAnimations.h"
#include "app/Comforts.h"
#include "app/DailyBuilder.h"
#include "app/DevPanelBuilder.h"
#include "app/EnterKey.h"
#include "app/EscapeKey.h"
#include "app/GiftBoxBuilder.h"
#include "app/HomeScreenBuilder.h"
#include "app/ItemsBarBuilder.h"
#include "app/LevelEndServiceLinks.h"
#include "app/MainScenePreload.h"
#include "app/OverlayBuilder.h"
#include "app/PlayScreenBuilder.h"
#include "app/ProfileBuilder.h"
#include "app/RoundEndBuilder.h"
#include "app/SettingsBuilder.h"
#include "app/ShopBuilder.h"
#include "app/Scenes.h"
#include "app/UiFactory.h"
#include "app/Theme.h"
#include "core/GameManager.h"
#include "core/HowToPlayEditor.h"
#include "core/LevelDesignTutorial.h"
#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "items/CoinsText.h"
#include "ui/CollectingEffectManager.h"
#include "ui/DailyGame.h"
#include "ui/MainMenu.h"
#include "ui/ScreenFocus.h"
#include "ui/SettingManager.h"
#include "ui/ShopManager.h"
#include "items/GameplayTracking.h"
#include "items/ItemManager.h"
#include "words/DifficultManager.h"
#include "words/TestUser.h"
#include "words/WordPoolSO.h"

namespace lexitro {
namespace {

constexpr float kLetterAnimDuration = 0.3f;  // seconds between two neighbouring cells' reveals

// While the banner shows, the keyboard, the submit button and the items beside it move up above it
// and the board shrinks to fit over them.
void MakeRoomForTheBanner(const PlayScreenView& view) {
  auto* room = view.root->AddComponent<BannerRoom>();
  room->reservedHeight = [] {
    const mediation::LocalMediationSdk* sdk = LocalMediation();
    return sdk ? sdk->BannerHeight() : 0.0f;
  };
  for (const char* name : {"SubmitShadow", "SubmitButton", "Items", "Keyboard"}) {
    if (engine::GameObject* object = view.root->Find(name)) room->shifted.emplace_back(object);
  }
  room->fitted = view.board;
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
  // Back to front: the background picture, the play screen (its frame, then the cells and keys in
  // their containers), the how-to-play panel, the home screen, the popup dim, the coin flights and
  // the toast over everything.
  BuildBackground(scene);
  PlayScreenView view = BuildPlayScreen(scene);
  scene.clearColor = Palette::Paper;  // the play screen's background, around its pictures
  std::vector<Letter*> letters = BuildBoard(view.board, kLetterAnimDuration);
  std::vector<Key*> keys = BuildKeyboard(view.keyboard);
  engine::GameObject* tutorialBg = BuildTutorialBackground(view.root);
  TutorialHint* tutorialHint = BuildTutorialHint(view.root);
  engine::GameObject* howToPlayRoot = nullptr;
  const HowToPlaySetup howToPlay = BuildHowToPlay(scene, kLetterAnimDuration, howToPlayRoot);
  const DailyView dailyView = BuildDaily(scene, kLetterAnimDuration);  // over the level and its "?"
  const HomeScreenView home = BuildHomeScreen(scene);
  engine::Button* playShopButton = BuildPlayScreenShopButton(view.topBar);
  ShopManager* shop = BuildShop(scene, {home.shopButton, playShopButton});
  BuildPopupBackdrop(scene);
  BuildRoundOver(scene);
  engine::GameObject* answerPanelCounter = BuildTheWordWas(scene);
  BuildProfile(scene, home.profileButton);
  SettingManager* settings = BuildSettingsPopup(scene, home.settingsButton);
  BuildResetProgress(scene, settings->gameObject().Find("ResetProgressButton")->GetComponent<engine::Button>());
  BuildRateUs(scene, home.rateButton);
  QuickSuggest* giftBox = BuildGiftBox(scene);
  DailyResultPanel* dailyResult = BuildDailyResult(scene);
  BuildShareSheet(scene);
  engine::GameObject* freeCoinsCounter = BuildFreeCoins(scene);
  CollectingEffect* coinEffect = BuildCoinFlights(scene);
  BuildItemHelp(scene);
  if (DevPanelEnabled()) BuildIngameEditor(scene);
  engine::Text* toastText = BuildToast(scene);
  howToPlayRoot->AddComponent<HowToPlayEditor>(howToPlay)->hintLine = tutorialHint;

  BuildItemsBar(view.root);

  auto* bars = scene.CreateObject("BackdropColor")->AddComponent<BackdropColor>();
  bars->screens = {{&shop->gameObject(), Palette::Paper}, {home.root, Palette::Night}};
  bars->playColor = scene.clearColor;

  // The tracking record listens before the controller's first level load.
  scene.CreateObject("GameplayTracking")->AddComponent<GameplayTracking>();

  // The managers, on one object: the tutorial schedule and the dictionary's holder first, since
  // the controller finds them when it wakes; the menu before the controller, so that the screen
  // record is right before the first level's load can pay anything.
  engine::GameObject* managers = scene.CreateObject("GameManager");
  auto* tutorial = managers->AddComponent<LevelDesignTutorial>();
  tutorial->tutTypingBgImage = tutorialBg;
  tutorial->hint = tutorialHint;
  tutorial->handPointPrefab = KeyHandPointer();
  managers->AddComponent<DifficultManager>();
  managers->AddComponent<TestUser>()->wordDict = TakePreloadedDictionary();
  managers->AddComponent<engine::AudioSource>();
  MainMenuSetup menu;
  menu.mainScreen = home.root;
  menu.playButton = home.playButton;
  menu.toastText = toastText;
  menu.toastBody = toastText->gameObject().parent();
  MainMenu* mainMenu = managers->AddComponent<MainMenu>(menu);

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
  setup.rowShakeDuration = CellAnimations::Looks{}.shakeDuration;
  managers->AddComponent<LevelEndServiceLinks>();
  GameManager* game = managers->AddComponent<GameManager>(std::move(setup));
  ConnectGiftBox(*giftBox, *game);

  DailyGameSetup daily;
  daily.root = dailyView.root;
  daily.title = dailyView.title;
  daily.coinText = dailyView.coinText;
  daily.backButton = dailyView.backButton;
  daily.letters = dailyView.letters;
  daily.keys = dailyView.keys;
  daily.homeButton = home.dailyButton;
  daily.homeLabel = home.dailyButton->gameObject().GetComponentInChildren<engine::Text>(true);
  daily.result = dailyResult;
  daily.letterAnimDuration = kLetterAnimDuration;
  daily.rowShakeDuration = CellAnimations::Looks{}.shakeDuration;
  engine::Handle<DailyGame> dailyHandle(managers->AddComponent<DailyGame>(std::move(daily)));
  // No interstitial of its own while the daily is in front.
  AppBackChecker::quietScreen = [dailyHandle] { return dailyHandle && dailyHandle->inFront(); };

  auto* coins = managers->AddComponent<CollectingEffectManager>();
  coins->coinEffect = coinEffect;
  coins->coinTargetPlayScene = &view.coinsText->gameObject();
  coins->coinTargetMainMenu = home.coinText;
  coins->coinTargetShop = shop->gameObject().Find("CoinText");
  coins->coinTargetFreeCoin = freeCoinsCounter;
  coins->coinTargetWordWas = answerPanelCounter;

  BuildAds(scene);
  RequestInterstitialOnReturnHome(*mainMenu);
  MakeRoomForTheBanner(view);

  engine::Handle<GameManager> handle(game);
  coins->PlayCoinSound.AddListener([handle] {
    if (handle) handle->PlayCoinsCollectSound();
  });

  // The submit button submits like Enter; the back button opens the home screen; physical keys reach
  // the controller with the same codes, while the play screen is the one in front.
  if (view.submitButton) {
    view.submitButton->onClick.AddListener([handle] {
      if (handle) handle->OnKeyPressed(kKeyEnter);
    });
  }
  engine::Handle<MainMenu> menuHandle(mainMenu);
  if (view.backButton) {
    view.backButton->onClick.AddListener([menuHandle] {
      if (menuHandle) menuHandle->ShowMainScreen();
    });
  }
  if (engine::Application* app = engine::Application::Current()) {
    app->SetKeyHandler([handle, app, menuHandle, dailyHandle](int code) {
      if (menuHandle) menuHandle->HeardFirstInput();
      // Escape is the desktop's way back, never a key of the board.
      if (code == kKeyEscape) {
        if (engine::Scene* current = app->scene()) PressBackForEscape(*current);
        return;
      }
      // Nor while a full-screen ad covers the game.
      const mediation::LocalMediationSdk* sdk = LocalMediation();
      if (sdk && sdk->overlay()) return;
      if (code == kKeyEnter || code == kKeySpace) {
        if (engine::Scene* current = app->scene(); current && PressForEnterOrSpace(*current, code)) return;
      }
      if (dailyHandle && dailyHandle->TakeKey(code)) return;
      if (handle && PlayScreenTakesKeys()) handle->OnKeyPressed(code);
    });
  }

  // Last, though the look covers whatever the scene gets later too.
  ApplyTheme(scene, StoredTheme());
  ApplyStoredComforts(scene);
}

namespace {
bool devPanelEnabled = false;
}  // namespace

void SetDevPanelEnabled(bool enabled) { devPanelEnabled = enabled; }
bool DevPanelEnabled() { return devPanelEnabled; }

void RegisterScenes() {
  engine::SceneManager::Register(kSplashSceneName, BuildSplashScene);
  engine::SceneManager::Register(kMainSceneName, BuildMainScene);
}

}  // namespace lexitro
