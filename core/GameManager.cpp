#include "core/GameManager.h"

#include "core/ItemButtons.h"
#include "core/UiHelpers.h"
#include "core/Vibration.h"
#include "data/StatsRules.h"
#include "data/UserData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "vocab/Const.h"
#include "words/TestUser.h"
#include "words/WordPoolSO.h"
#include "words/WordRules.h"

namespace lexitro {

GameManager::GameManager(GameManagerSetup setup)
    : m_letters(std::move(setup.letters)),
      m_keys(std::move(setup.keys)),
      submitButton(setup.submitButton),
      backButtonOfPlayScreen(setup.backButton),
      congratsPanel(setup.congratsPanel),
      confetti1(setup.confetti1),
      confetti2(setup.confetti2),
      levelText(setup.levelText),
      winningSound(std::move(setup.winningSound)),
      losingSound(std::move(setup.losingSound)),
      typingSound(std::move(setup.typingSound)),
      itemSound(std::move(setup.itemSound)),
      coinsCollectSound(std::move(setup.coinsCollectSound)),
      wordPool(std::move(setup.wordPool)),
      letterAnimDuration(setup.letterAnimDuration),
      rowShakeDuration(setup.rowShakeDuration) {}

GameManager::~GameManager() = default;

void GameManager::OnAwake() {
  // Colours, the sound source and the dictionary's holder next to the controller.
  stateColor = {engine::Color{47, 221, 146, 255}, engine::Color{103, 103, 103, 255},
                engine::Color{255, 195, 13, 255}};
  // Keys are used without a null check here, in Start and in OnDestroy, so the scene must supply
  // real pointers that outlive the controller.
  for (Key* key : m_keys) {
    key->markColors = stateColor;
    key->colorRevealDuration = letterAnimDuration;
  }
  audioSrc = GetComponent<engine::AudioSource>();
  if (!audioSrc) audioSrc = gameObject().AddComponent<engine::AudioSource>();
  // A player who turned the sound off hears nothing from the first frame of a launch.
  EnableSound(UserData::SoundSetting());
  testUserScript = GetComponent<TestUser>();

  // The day's shown words, the row data, the first screen and a first launch's set-up.
  CheckAndSetNewDay(wordShownInDay);
  InitRowDict();
  _currentScreen = GameScreen::MainScreen;
  // Must follow the assignment of MainScreen, since a first launch replaces it with PlayScreen.
  if (UserData::IsFirstTimeOpenGame()) InitDataFirstTimeOpenGame();
  if (UserData::IsNewDay()) {
    wordShownInDay.clear();
    // The emptied list is saved too, because Start loads the list again and would otherwise bring
    // back yesterday's words.
    SaveWordsShownInDay(wordShownInDay);
  }

  // The submit button's looks.
  if (engine::Button* button = submitButton.Get()) {
    submitImg = button->GetComponent<engine::Image>();
    submitText = button->gameObject().GetComponentInChildren<engine::Text>(true);
  }
}

void GameManager::InitDataFirstTimeOpenGame() {
  RecordFirstRun();
  _currentScreen = GameScreen::PlayScreen;
}

void GameManager::Start() {
  // The game's frame rate.
  engine::Time::Current().targetFrameRate = Const::FPS;

  // The dictionary must be there before a restored row is checked.
  if (TestUser* user = testUser(); user && !user->wordDict) user->LoadDictionary();

  // The words shown today, the answer's letters, and the items' view of the board.
  LoadWordsShownInDay(wordShownInDay);
  AnalysisTargetWord();
  if (ItemButtons* buttons = items()) buttons->HandOver(*this);

  // The level, restored or new.
  LoadLevel();

  // The congratulations start hidden.
  for (auto* object : {congratsPanel.Get(), confetti1.Get(), confetti2.Get()}) {
    // A scene may leave these out; an absent object is skipped.
    if (object) object->SetActive(false);
  }

  // Typing on, and the keys report their presses.
  canType = true;
  for (Key* key : m_keys) {
    // Ids are stored in key order, so the id at index i belongs to m_keys[i]; OnDestroy relies on
    // that pairing.
    keyListenerIds_.push_back(key->Pressed.AddListener([this](int code) { OnKeyPressed(code); }));
  }

  // The submit button in its normal looks.
  NormalStateSubmitButton();
}

void GameManager::OnDestroy() {
  // The second bound covers a controller destroyed before Start ran, when there are keys but no
  // ids yet.
  for (std::size_t i = 0; i < m_keys.size() && i < keyListenerIds_.size(); ++i) {
    m_keys[i]->Pressed.RemoveListener(keyListenerIds_[i]);
  }
  keyListenerIds_.clear();
}

TestUser* GameManager::testUser() const { return testUserScript.Get(); }

ItemButtons* GameManager::items() { return ItemButtons::instance(); }

void GameManager::RefreshLevelText() {
  if (engine::Text* text = levelText.Get()) text->SetText("LEVEL " + std::to_string(UserData::CurrentLevel()));
}

void GameManager::Vibrate(int intensity) { Vibration::Intensity(intensity); }

void GameManager::PlayItemSound() { PlayOneShotASound(itemSound); }
void GameManager::PlayCoinsCollectSound() { PlayOneShotASound(coinsCollectSound); }

void GameManager::PlayOneShotASound(const std::shared_ptr<const engine::AudioClip>& clip) {
  // The qualification is needed: inside the class the plain name finds this one-argument member
  // and hides the free function.
  lexitro::PlayOneShotASound(audioSrc.Get(), clip);
}

void GameManager::EnableSound(bool enable) {
  // Muting changes only the volume, so clips are still started while the sound is off.
  if (engine::AudioSource* source = audioSrc.Get()) source->SetVolume(enable ? 1.0f : 0.0f);
}

}  // namespace lexitro
