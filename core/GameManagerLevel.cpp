// The life of a level and a round: loading, winning, losing, restarting, and the checks that
// resolve a board saved at the moment of a win or a loss.
#include <algorithm>
#include <cctype>

#include "core/CoinFlights.h"
#include "core/GameManager.h"
#include "core/GuessEvaluation.h"
#include "core/HighlightsWhenTUT.h"
#include "core/HowToPlayEditor.h"
#include "core/ItemButtons.h"
#include "core/LevelDesignTutorial.h"
#include "core/LevelEndServices.h"
#include "core/RoundOverPanel.h"
#include "core/SavedBoard.h"
#include "data/StatsRules.h"
#include "data/UserData.h"
#include "data/UserStats.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/prefs/PrefStore.h"
#include "vocab/CommonFunctions.h"
#include "vocab/Const.h"
#include "vocab/EventDispatcher.h"
#include "words/DailyWord.h"
#include "words/TestUser.h"
#include "words/TutorialSchedule.h"
#include "words/WordGameDict.h"
#include "words/WordPoolSO.h"
#include "words/WordRules.h"

namespace lexitro {
namespace {

constexpr float kCongratulationsSeconds = 2.0f;  // the panel and the confetti, before the next level

void RequestLevelEndInterstitial() {
  if (LevelEndServices* services = LevelEndServices::Current()) services->RequestLevelEndInterstitial();
}

// The tutorial schedule of the scene, or the shipped one when the scene has none.
struct TutorialPlan {
  std::string word1, word2;
  Difficult level3 = Difficult::EASYI;
  std::vector<Difficult> win, lose;

  Difficult OfLevel(int level, bool isWinLevel3) const {
    const std::vector<Difficult>& list = isWinLevel3 ? win : lose;
    const int index = level - Const::FIRST_SCHEDULED_LEVEL;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                                 : Difficult::EASYI;
  }
};

TutorialPlan CurrentPlan() {
  if (const LevelDesignTutorial* t = LevelDesignTutorial::instance()) {
    return {t->tutorialWord1, t->tutorialWord2, t->diffLevel3, t->listDiff4To12Win, t->listDiff4To12Lose};
  }
  static const TutorialSchedule shipped = TutorialSchedule::Load().value_or(TutorialSchedule{});
  return {shipped.tutorialWord1, shipped.tutorialWord2, shipped.diffLevel3, shipped.listDiff4To12Win,
          shipped.listDiff4To12Lose};
}

void RememberShownToday(std::vector<std::string>& shown, const std::string& word) {
  if (std::find(shown.begin(), shown.end(), word) != shown.end()) return;
  shown.push_back(word);
  SaveWordsShownInDay(shown);
}

}  // namespace

void GameManager::LoadLevel() {
  // A kill halfway must not leave a new answer beside the old board.
  engine::PrefTransaction group;
  // Typing on, no skip under way, and every place open to Search again.
  canType = true;
  skippingLevel = false;
  for (int p = 0; p < Const::WORD_LENGTH; ++p) {
    if (std::find(checkWordAppears.begin(), checkWordAppears.end(), p) == checkWordAppears.end()) {
      checkWordAppears.push_back(p);
    }
  }

  const int level = UserData::CurrentLevel();
  const SavedLevel saved = UserData::HasProgress() ? CheckSavedLevel() : SavedLevel::None;
  boardHardMode_ = saved == SavedLevel::None ? UserData::HardModeSetting() : UserData::DataHardModeProgress();
  if (saved == SavedLevel::Resumable) {  // The saved board.
    // A board lost at its last row has been replaced by a fully loaded new level.
    if (LoadPlayerProgress()) return;
    if (level == Const::TYPING_TUTORIAL_LEVEL) {
      for (int i = 0; i < Const::WORD_LENGTH && i < static_cast<int>(m_letters.size()); ++i) {
        m_letters[static_cast<std::size_t>(i)]->HideTutLetter();
      }
    }
  } else if (saved == SavedLevel::AnswerOnly) {
    ResetLevel();
  } else {  // A new answer, by level.
    const TutorialPlan tut = CurrentPlan();
    if (level == Const::FIRST_RATED_LEVEL) UserStats::SetPlayerElo(Const::DEFAULT_ELO);
    if (level == Const::TYPING_TUTORIAL_LEVEL) {
      UserData::SetCurrentWord(tut.word1);
      UserData::SetCurrentDifficult("Tutorial");
      RememberShownToday(wordShownInDay, UserData::CurrentWord());
    } else if (level == Const::HOW_TO_PLAY_LEVEL) {
      if (HowToPlayEditor* howToPlay = HowToPlayEditor::instance()) howToPlay->ShowTut();
      UserData::SetCurrentWord(tut.word2);
      UserData::SetCurrentDifficult("Tutorial");
    } else if (level >= Const::PLACEMENT_LEVEL && level <= Const::LAST_SCHEDULED_LEVEL) {
      const Difficult difficult =
          level == Const::PLACEMENT_LEVEL ? tut.level3 : tut.OfLevel(level, UserData::IsWinLevel3());
      UserData::SetCurrentDifficult(ToString(difficult));
      const WordList* pool = wordPool ? wordPool->Pool(difficult) : nullptr;
      if (pool) {
        UserData::SetCurrentWord(GetRandomWordFromPool(*pool, wordShownInDay, TodaysDailyWord()));
      } else {
        engine::Log::Error(std::string("No answers for ") + ToString(difficult));
      }
      if (level == Const::PLACEMENT_LEVEL) UserStats::SetCurrentWinStreak(0);
    } else {
      SetWord(false);
    }
    ResetLevel();
    onNewLevelSetUp.Invoke(level);
  }

  // Announce the answer and the level; the keys and the letter counts start afresh.
  SingletonObject::Instance().PostEvent(EventID::LoadAWord, UserData::LoadAWordPayload());
  InitKeysState();
  AnalysisTargetWord();
  SingletonObject::Instance().PostEvent(EventID::LoadLevel, UserData::HasProgress());

  // Remember the answer as shown today, and save.
  RememberShownToday(wordShownInDay, UserData::CurrentWord());
  SavePlayerProgress();

  // The tutorial, the submit button, the level text and the items.
  LoadTutorial();
  NormalStateSubmitButton();
  RefreshLevelText();
  if (ItemButtons* buttons = items()) {
    buttons->HandOver(*this);
    // A board restored at its winning row goes straight to the congratulations.
    if (congratulating_) buttons->EnableGamePlayButtons(false);
    buttons->CheckCanUseItemTarget();
    buttons->CheckCanUseItemSearch();
  }
}

void GameManager::RefreshForNewAnswer() {
  for (Key* key : m_keys) {
    if (!key->isShowing) key->ResetData();
  }
  InitKeysState();
  AnalysisTargetWord();
  // Search may still reveal every position of the new answer but those it revealed in this row.
  checkWordAppears.clear();
  for (int p = 0; p < Const::WORD_LENGTH; ++p) {
    const std::size_t index = static_cast<std::size_t>(m_currentRow * Const::WORD_LENGTH + p);
    const bool revealed = index < m_letters.size() && m_letters[index]->GetState() == LetterState::Correct;
    if (!revealed) checkWordAppears.push_back(p);
  }
  SavePlayerProgress();
  if (ItemButtons* buttons = items()) {
    buttons->HandOver(*this);
    buttons->CheckCanUseItemTarget();
    buttons->CheckCanUseItemSearch();
  }
}

void GameManager::LoadTutorial() {
  LevelDesignTutorial* tutorial = LevelDesignTutorial::instance();
  if (UserData::CurrentLevel() != Const::TYPING_TUTORIAL_LEVEL) {
    if (tutorial) tutorial->HideTutTyping();
    return;
  }
  // Faint letters only where the first row is still empty: a resumed board keeps its typed row clear.
  const std::string answer = UserData::CurrentWord();
  for (int i = 0; i < Const::WORD_LENGTH && i < static_cast<int>(m_letters.size()); ++i) {
    Letter* cell = m_letters[static_cast<std::size_t>(i)];
    if (cell->ShownText().empty() && i < static_cast<int>(answer.size())) {
      cell->ShowTutLetter(answer[static_cast<std::size_t>(i)], true);
    } else {
      cell->HideTutLetter();
      cell->hasShowTut = false;
    }
  }
  if (tutorial && m_keys.size() > 1) tutorial->ShowTutTyping(m_keys[1], m_letters);
}

bool GameManager::IsPlayableAnswer(const std::string& word) const {
  if (word.size() != static_cast<std::size_t>(Const::WORD_LENGTH)) return false;
  if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return false;
  const TestUser* user = testUser();
  return !user || !user->wordDict || user->wordDict->CheckWord(word, Const::WORD_LENGTH);
}

GameManager::SavedLevel GameManager::CheckSavedLevel() const {
  const std::string answer = UserData::CurrentWord();
  if (!IsPlayableAnswer(answer)) {
    engine::Log::Error("The saved answer \"" + answer + "\" is not a word of the game: the level gets a new one");
    return SavedLevel::None;
  }
  const auto cells = ParseSavedCells(UserData::DataLettersProgress(), m_letters.size());
  if (const auto problem = CheckSavedBoard(cells, answer)) {
    engine::Log::Error("The saved board does not fit its answer (" + *problem + "): the level starts again");
    return SavedLevel::AnswerOnly;
  }
  return SavedLevel::Resumable;
}

void GameManager::SetWord(bool isSetByEditor) {
  if (wordPool) {
    SetCurrentWordByRandom(useSkipToWin, *wordPool, wordShownInDay);
  } else {
    engine::Log::Error("No answer pools: the answer stays " + UserData::CurrentWord());
  }
  SingletonObject::Instance().PostEvent(EventID::LoadAWord, UserData::LoadAWordPayload());
  if (!isSetByEditor) {
    wordShownInDay.push_back(UserData::CurrentWord());
    SaveWordsShownInDay(wordShownInDay);
  }
}

void GameManager::ResetLevel() {
  StopLevelRoutines();
  for (Letter* cell : m_letters) cell->ResetState();
  for (Key* key : m_keys) key->ResetState();
  ResetRowCounters();
  useSkipToWin = false;
  AnalysisTargetWord();
  SingletonObject::Instance().PostEvent(EventID::NextLevel);
  SavePlayerProgress();
  UserData::SetHasProgress(false);
  if (ItemButtons* buttons = items()) {
    buttons->EnableGamePlayButtons(true);
    buttons->CheckCanUseItemTarget();
    buttons->CheckCanUseItemSearch();
  }
}

void GameManager::ResetDataLevel(bool isWinBySkip) {
  engine::PrefTransaction group;
  for (Letter* cell : m_letters) cell->ResetData();
  for (Key* key : m_keys) key->ResetData();
  ResetRowCounters();
  useSkipToWin = isWinBySkip;
  SavePlayerLettersProgress();
  SavePlayerKeysProgress();
  UserData::SetHasProgress(false);
}

void GameManager::ResetRowCounters() {
  m_guess.fill(std::nullopt);
  ResetLetterRow();
  m_currentRow = 0;
  guessNeeded = 0;
  _correctLetter = 0;
}

void GameManager::ResetLevelAfter(float delay) { StartLevelRoutine(ResetLevelAfterRoutine(delay)); }

engine::RoutineHandle GameManager::StartLevelRoutine(engine::Routine routine) {
  std::erase_if(levelRoutines_, [](engine::RoutineHandle h) { return !engine::RoutineRunner::Current().IsRunning(h); });
  const engine::RoutineHandle handle = StartRoutine(std::move(routine));
  if (handle) levelRoutines_.push_back(handle);
  return handle;
}

void GameManager::StopLevelRoutines() {
  // Taken first: a routine stopped here may be the one running this reset.
  const std::vector<engine::RoutineHandle> running = std::move(levelRoutines_);
  levelRoutines_.clear();
  for (engine::RoutineHandle handle : running) StopRoutine(handle);
}

engine::Routine GameManager::ResetLevelAfterRoutine(float delay) {
  co_await engine::Wait(delay);
  ResetLevel();
}

void GameManager::WinLevel() {
  // The win's statistics and the cleared board (the routine's first step) are stored together: a
  // relaunch must neither count the win again nor resume a board whose win is already counted.
  engine::PrefTransaction group;
  // The rating change for this many guesses.
  guessNeeded += 1;
  SumaryElo(guessNeeded);
  // No more items on this board.
  if (ItemButtons* buttons = items()) buttons->EnableGamePlayButtons(false);
  // The statistics.
  RecordWin(guessNeeded);
  // Announce the win, score it, then the congratulations.
  SingletonObject::Instance().PostEvent(EventID::WinLevel);
  IncreaseScore(false);
  StartRoutine(CongratulationsRoutine());
}

void GameManager::IncreaseScore(bool winBySkip) {
  UserData::SetScoreNumber(SaturatingAdd(UserData::ScoreNumber(), ScoreForWin(guessNeeded, winBySkip)));
}

engine::Routine GameManager::CongratulationsRoutine() {
  // The board's data are reset at once; the last row's reveal plays on.
  congratulating_ = true;
  canType = false;
  ResetDataLevel(false);
  co_await engine::Wait(letterAnimDuration * Const::WORD_LENGTH);

  // The panel above everything, the confetti, the sound.
  if (engine::GameObject* panel = congratsPanel.Get()) {
    panel->SetActive(true);
    auto* highlight = panel->GetComponent<HighlightsWhenTUT>();
    if (!highlight) highlight = panel->AddComponent<HighlightsWhenTUT>();
    highlight->StartHighlights();
  }
  SingletonObject::Instance().PostEvent(EventID::ShowCongrat);
  for (auto* confetti : {confetti1.Get(), confetti2.Get()}) {
    if (confetti) confetti->SetActive(true);
  }
  PlayOneShotASound(winningSound);
  if (UserData::VibrationSetting()) Vibrate(Const::STRONG_VIBRATE_INTENSITY);
  co_await engine::Wait(kCongratulationsSeconds);

  // The level-end interstitial, then the next level at once.
  if (engine::GameObject* panel = congratsPanel.Get()) {
    panel->SetActive(false);
    if (auto* highlight = panel->GetComponent<HighlightsWhenTUT>()) highlight->EndHighlights();
  }
  for (auto* confetti : {confetti1.Get(), confetti2.Get()}) {
    if (confetti) confetti->SetActive(false);
  }
  congratulating_ = false;
  RequestLevelEndInterstitial();
  engine::PrefTransaction group;
  UserData::SetHasProgress(false);
  LoadLevel();
}

void GameManager::ShowPanelRoundOverAfter(float delay) { StartLevelRoutine(RoundOverRoutine(delay)); }

engine::Routine GameManager::RoundOverRoutine(float delay) {
  co_await engine::Wait(delay);
  ++roundsOverShown_;
  if (RoundOverPanel* panel = RoundOverPanel::Current()) {
    panel->ShowPanel();
  } else {
    engine::Log::Error("No round-over panel: the lost board waits for the next launch");
  }
  PlayOneShotASound(losingSound);
}

void GameManager::KeepPlaying() {
  // The cleared board is saved with its answer: a retry paid for with a video survives a relaunch.
  engine::PrefTransaction group;
  ResetLevel();
  SavePlayerProgress();
}

void GameManager::LostLevel(bool playSound) {
  (void)playSound;  // the flag changes nothing
  SingletonObject::Instance().PostEvent(EventID::LoseLevel);
  {
    // The marker goes with the loss, so a relaunch before the payment does not count it again.
    engine::PrefTransaction group;
    RecordLoss();
    UserData::SetLossRecorded(true);
  }
  RequestLevelEndInterstitial();
  if (UserData::VibrationSetting()) Vibrate(Const::STRONG_VIBRATE_INTENSITY);
}

void GameManager::Restart(bool isDouble) {
  // The payment, the round's reset and the new level are one: a relaunch pays the round once.
  engine::PrefTransaction group;
  EarnCoins(isDouble);
  UserData::SetScoreNumber(0);
  checkWordAppears.clear();
  RecordRestart();
  UserData::SetLossRecorded(false);
  UserData::SetHasProgress(false);
  LoadLevel();
}

void GameManager::EarnCoins(bool isDouble) {
  // The round's payment.
  const int amount = RoundPayment(UserData::ScoreNumber(), isDouble, kMinimumCoinEarnEachLevel);
  // The flight counts the counter up and plays the coin sound; the balance follows at once, well
  // before the second coin lands.
  CoinFlights* flights = CoinFlights::Current();
  if (amount > 0) {
    const bool toPlayScreen = _currentScreen == GameScreen::PlayScreen;
    engine::Log::Warning(toPlayScreen ? "Coins FX to play screen" : "Coins FX to main screen");
    if (flights && toPlayScreen) flights->EmitCoinPlayScene(amount);
    if (flights && !toPlayScreen) flights->EmitCoinMenu(amount);
  }
  // The balance and the total earned.
  UserData::SetCoinNumber(SaturatingAdd(UserData::CoinNumber(), amount));
  UserData::SetTotalCoin(SaturatingAdd(UserData::TotalCoin(), amount));
  if (amount > 0 && !flights) {
    // A scene without coin flights still shows the new balance.
    PlayCoinsCollectSound();
    SingletonObject::Instance().PostEvent(EventID::UpdateCoin, UserData::CoinNumber());
  }
  // Report the coins earned at the level's end.
  if (LevelEndServices* services = LevelEndServices::Current()) services->ReportLevelEndCoins(amount, UserData::CurrentLevel());
}

bool GameManager::CheckForStuckGameLose() {
  if (UserData::DataLettersProgress().find("Unknown") != std::string::npos) return false;
  const int lastRow = (Const::AMOUNT_OF_ROWS - 1) * Const::WORD_LENGTH;
  for (int i = lastRow; i < Const::AMOUNT_OF_CELLS && i < static_cast<int>(m_letters.size()); ++i) {
    const LetterState mark = m_letters[static_cast<std::size_t>(i)]->GetState();
    if (mark == LetterState::Incorrect || mark == LetterState::WrongLocation) {
      // Restart loads the new level completely; a later reset would only wipe its keys.
      if (!UserData::LossRecorded()) LostLevel(false);
      Restart(false);
      return true;
    }
  }
  return false;
}

void GameManager::CheckForStuckGameWin() {
  int run = 0;
  for (int i = 0; i < static_cast<int>(m_letters.size()); ++i) {
    run = m_letters[static_cast<std::size_t>(i)]->GetState() == LetterState::Correct ? run + 1 : 0;
    if (run >= Const::WORD_LENGTH && i % Const::WORD_LENGTH == Const::LAST_POSITION_IN_ROW) {
      StartRoutine(CongratulationsRoutine());
      return;
    }
  }
}

void GameManager::UseAnswer(const std::string& word, const std::string& difficulty) {
  std::string upper = word;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  UserData::SetCurrentWord(upper);
  if (!difficulty.empty()) UserData::SetCurrentDifficult(difficulty);
  boardHardMode_ = UserData::HardModeSetting();
  StopAllRoutines();
  congratulating_ = false;
  for (auto* object : {congratsPanel.Get(), confetti1.Get(), confetti2.Get()}) {
    if (object) object->SetActive(false);
  }
  canType = true;
  skippingLevel = false;
  ResetLevel();
  // The rest of a level load, for the new answer.
  SingletonObject::Instance().PostEvent(EventID::LoadAWord, UserData::LoadAWordPayload());
  InitKeysState();
  AnalysisTargetWord();
  SingletonObject::Instance().PostEvent(EventID::LoadLevel, false);
  SavePlayerProgress();
  LoadTutorial();
  NormalStateSubmitButton();
  RefreshLevelText();
  if (ItemButtons* buttons = items()) {
    buttons->HandOver(*this);
    buttons->CheckCanUseItemTarget();
    buttons->CheckCanUseItemSearch();
  }
}

}  // namespace lexitro
