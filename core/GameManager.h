#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Key.h"
#include "core/Letter.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/Text.h"
#include "vocab/Const.h"
#include "vocab/SceneSingleton.h"
#include "vocab/Vocabulary.h"

namespace lexitro {

class ItemButtons;
class TestUser;
class WordPoolSO;

// How a letter comes onto the board; the defaults are a typed letter.
struct LetterEntry {
  int index = -1;           // a row position, a cell of a restored board, or -1: the first empty position
  bool isBySearch = false;  // an item's letter, which may go over a full row
  bool isByLoad = false;    // a restored board's letter: `index` names its cell, and it shows at once
  float delayShow = 0;      // seconds before the letter shows
};

// How a cell's mark is revealed, beyond its delay, cell and mark.
struct RevealOptions {
  bool isLastLetter = false;  // the row's last reveal: typing comes back once it has played
  bool isBySearch = false;    // Search's reveal: the buttons it holds back come back with it
};

// What the scene gives the controller before it wakes (its scene data).
struct GameManagerSetup {
  std::vector<Letter*> letters;  // 30 cells, row by row
  std::vector<Key*> keys;        // letter keys, then Enter, then delete
  engine::Button* submitButton = nullptr;
  engine::Button* backButton = nullptr;
  engine::GameObject* congratsPanel = nullptr;
  engine::GameObject* confetti1 = nullptr;
  engine::GameObject* confetti2 = nullptr;
  engine::Text* levelText = nullptr;
  std::shared_ptr<const engine::AudioClip> winningSound, losingSound, typingSound, itemSound, coinsCollectSound;
  std::shared_ptr<const WordPoolSO> wordPool;
  float letterAnimDuration = 0.3f;
  float rowShakeDuration = 0.45f;  // seconds: the cells' "Shake" clip
};

// The game controller: the board and keyboard of the play screen, the evaluation of each guess and
// its reveal, the life of a level and a round, and the saved half-played board.
// Its code is spread by concern: GameManager.cpp (creation, start, sounds), GameManagerTyping.cpp,
// GameManagerReveal.cpp, GameManagerLevel.cpp and GameManagerSave.cpp.
class GameManager : public SceneSingleton<GameManager> {
 public:
  explicit GameManager(GameManagerSetup setup = {});
  ~GameManager() override;

  // --- scene data
  std::vector<Letter*> m_letters;  // 30 cells, row by row: cell 5r + p
  std::vector<Key*> m_keys;        // letter keys, then Enter, then delete
  engine::Handle<engine::Button> submitButton;
  engine::Handle<engine::Button> backButtonOfPlayScreen;
  engine::Handle<engine::GameObject> congratsPanel;
  engine::Handle<engine::GameObject> confetti1;
  engine::Handle<engine::GameObject> confetti2;
  engine::Handle<engine::Text> levelText;  // "LEVEL n" over the board
  std::shared_ptr<const engine::AudioClip> winningSound, losingSound, typingSound, itemSound, coinsCollectSound;
  std::shared_ptr<const WordPoolSO> wordPool;
  float letterAnimDuration = 0.3f;  // seconds between the reveals of two neighbouring cells
  float rowShakeDuration = 0.45f;   // seconds: the cells' "Shake" clip

  // --- board
  int m_currentRow = 0;   // 0..5; 6 after the sixth failed guess
  int guessNeeded = 0;    // failed guesses so far; the winning one is counted at the win
  int _correctLetter = 0;  // Correct marks made in the current row
  // The current row's letters by position, upper case.
  std::array<std::optional<char>, Const::WORD_LENGTH> m_guess{};
  std::vector<char> letterInCurrentRow;          // the letter at each position, or '-'
  std::map<char, int> answerDictAmount;          // letter -> occurrences in the answer
  std::map<int, char> answerDictPosition;        // position -> the answer's letter there
  std::vector<int> checkWordAppears;             // positions not yet marked Correct in this level
  std::vector<Key*> incorrectKeys;               // keys of letters not in the answer, not yet grey
  bool canType = false;
  std::array<engine::Color, 3> stateColor{};     // by LetterState value: Correct, Incorrect, WrongLocation

  // --- level flow
  std::vector<std::string> wordShownInDay;
  bool useSkipToWin = false;
  bool skippingLevel = false;  // a Skip waits for the next level: no typing, no gameplay buttons
  // Raised with the level's number when a level gets a new answer (never for a restored board): the
  // gift box's countdown hangs on it, which the puzzle core does not know.
  engine::Signal<int> onNewLevelSetUp;
  GameScreen currentScreen() const { return _currentScreen; }
  void SetCurrentScreen(GameScreen screen) { _currentScreen = screen; }

  // --- typing
  void OnKeyPressed(int keyCode);
  void EnterLetter(char c, LetterEntry entry = {});
  void DeleteLetter();
  int GetSmallestEmptyIndex() const;
  int GetLastLetterIndexToDelete() const;
  bool CheckEntered5Letter() const;
  bool CheckEntered5LetterCorrect() const;
  void SetLetterToIndex(char c, int position);
  void InitRowDict();
  void ResetLetterRow();
  void ClearCurrentRow();
  void EnableTyping(bool enable) { canType = enable; }
  std::string GuessText() const;  // the five characters of m_guess
  // Whether the board in play runs in hard mode: taken from the setting when its answer was set up,
  // and kept by the saved board.
  bool hardMode() const { return boardHardMode_; }
  // How many times a row has shaken at Enter in this run.
  int rowShakes() const { return rowShakes_; }

  // --- submit button looks
  void NormalStateSubmitButton();
  void EnableNotAWordSubmitButton();
  void ShowBlueSubmitButton();

  // --- submitting and revealing
  void SubmitWord();
  bool CompareWordWithAnswer(const std::string& wordInput);
  void PostEventSubmit();
  void AnalysisTargetWord();
  void InitKeysState();
  void PlayLetterAndKey(float offset, int index, LetterState letterState, RevealOptions options = {});
  void PlayKey(float offset, int index, LetterState letterState);
  void PlayLetterAnimAfter(float delay, int indexInRow, engine::Rect letterPos);

  // --- level flow
  void LoadLevel();
  void SetWord(bool isSetByEditor);
  // After SetWord in the middle of a level: the keys' marks, the answer tables and the Search
  // positions follow the new answer (the board and the shown keys stay), and the items are told.
  void RefreshForNewAnswer();
  void ResetLevel();
  void ResetDataLevel(bool isWinBySkip);
  void ResetLevelAfter(float delay);
  void LoadNextLevelBySkip() { LoadLevel(); }
  void WinLevel();
  void IncreaseScore(bool winBySkip);
  // The same answer again on a cleared board; the round goes on.
  void KeepPlaying();
  void LostLevel(bool playSound);
  void Restart(bool isDouble);
  void EarnCoins(bool isDouble);
  // True when a board lost at its last row was resolved: the round is paid and a new level is loaded.
  bool CheckForStuckGameLose();
  void CheckForStuckGameWin();
  // The tutorial's part of every level load: the typing tutorial on level 1, nothing on the others.
  void LoadTutorial();
  // Plays `word` as the current level's answer on a cleared board (the driver's and tests' hook).
  void UseAnswer(const std::string& word, const std::string& difficulty);

  // --- saved board
  void SavePlayerProgress();
  void SavePlayerLettersProgress();
  void SavePlayerKeysProgress();
  // True when the restored board was resolved as a loss and a new level has been loaded instead.
  bool LoadPlayerProgress();
  void LoadPlayerLettersProgress();
  void LoadPlayerKeyboardsProgress();

  // --- sounds and small controls
  void PlayItemSound();
  void PlayCoinsCollectSound();
  void PlayOneShotASound(const std::shared_ptr<const engine::AudioClip>& clip);
  void EnableSound(bool enable);

  // Where the round-over moment and the congratulations stand, for the driver's state.
  bool congratulating() const { return congratulating_; }
  int roundsOverShown() const { return roundsOverShown_; }

 protected:
  void OnAwake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void CorrectAction(int i, const std::string& word);
  void WrongLocationAction(int i, const std::string& word);
  void IncorrectAction(int i, const std::string& word);
  void InitDataFirstTimeOpenGame();
  // What of a saved level can be used at launch: the board and its answer, only the answer (the
  // board does not fit it), or nothing (the answer is no word of the game).
  enum class SavedLevel { None, AnswerOnly, Resumable };
  SavedLevel CheckSavedLevel() const;
  bool IsPlayableAnswer(const std::string& word) const;
  // The guess, the row and the counters of a level, as both resets leave them.
  void ResetRowCounters();
  void ShowPanelRoundOverAfter(float delay);
  // Enter's answers to a row it does not submit: the row shakes, and a refusal also says why.
  void ShakeCurrentRow();
  void RefuseRow(const std::string& why);
  // The first hard-mode rule the current row breaks, when the board is in hard mode.
  std::optional<std::string> HardModeRefusal() const;
  void RefreshLevelText();
  // Shows once, on the toast, that progress is not being saved, if the store has just found out.
  void TellIfNotSaving();
  void Vibrate(int intensity);
  // The routines that belong to the level on the board (the reveals, the round-over wait, a
  // pending reset): a reset of the level stops them, so nothing of the old board acts on the new.
  engine::RoutineHandle StartLevelRoutine(engine::Routine routine);
  void StopLevelRoutines();
  // The hint items of the scene, if there are any.
  static ItemButtons* items();
  TestUser* testUser() const;

  engine::Routine PlayLetterAndKeyRoutine(float offset, int index, LetterState letterState,
                                          RevealOptions options);
  engine::Routine CongratulationsRoutine();
  engine::Routine RoundOverRoutine(float delay);
  engine::Routine ResetLevelAfterRoutine(float delay);
  engine::Routine ClearRowAfterShakeRoutine();

  GameScreen _currentScreen = GameScreen::MainScreen;
  engine::Handle<engine::AudioSource> audioSrc;
  engine::Handle<engine::Image> submitImg;
  engine::Handle<engine::Text> submitText;
  engine::Handle<TestUser> testUserScript;
  std::vector<int> keyListenerIds_;
  std::vector<engine::RoutineHandle> levelRoutines_;
  bool congratulating_ = false;
  int roundsOverShown_ = 0;
  bool boardHardMode_ = false;
  int rowShakes_ = 0;
  engine::RoutineHandle rowClear_;  // a refused word's row, cleared once it has shaken
};

}  // namespace lexitro
