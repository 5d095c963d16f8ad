#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/DailyBoard.h"
#include "core/Key.h"
#include "core/Letter.h"
#include "data/DailyStats.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "ui/ButtonWiring.h"
#include "vocab/SceneSingleton.h"

namespace lexitro {

class DailyResultPanel;

// What the scene gives the daily before it wakes.
struct DailyGameSetup {
  engine::GameObject* root = nullptr;  // "Daily": active while the daily board is in front
  engine::Text* title = nullptr;
  engine::GameObject* coinText = nullptr;  // where the win's coins fly
  engine::Button* backButton = nullptr;
  std::vector<Letter*> letters;          // 30 cells, row by row
  std::vector<Key*> keys;                // letter keys, then Enter, then delete
  engine::Button* homeButton = nullptr;  // the home screen's "DAILY #N"
  engine::Text* homeLabel = nullptr;
  DailyResultPanel* result = nullptr;
  float letterAnimDuration = 0.3f;
  float rowShakeDuration = 0.45f;
};

// The daily word's board: one answer a day, played on a board and keyboard of its own beside the
// level's. It posts none of the level's bus events; its board and statistics are stored under
// `daily_` keys, and a win pays 25 coins once per day in the win's own frame.
class DailyGame : public SceneSingleton<DailyGame> {
 public:
  static constexpr int kWinCoins = 25;
  static constexpr const char* kNotEnoughLetters = "Not enough letters";

  explicit DailyGame(DailyGameSetup setup = {});

  // The day the daily button opens now: the board in front or under way in this run, else the last day played
  // while the date is before it, else today. 0 or less: no daily.
  int ShownDay() const;
  // The board of ShownDay as it stands (a new one when it has no stored board).
  DailyBoard ShownBoard() const;
  std::string ShownStatus() const;

  void Open();
  void Close();
  bool inFront() const;
  // A physical key while the daily is in front (Escape excepted); false when it is not in front.
  bool TakeKey(int code);
  void OnKeyPressed(int code);

  int currentRow() const { return static_cast<int>(board_.rows.size()); }
  const std::vector<Letter*>& letters() const { return letters_; }
  const std::vector<Key*>& keys() const { return keys_; }
  const DailyBoard& board() const { return board_; }
  bool canType() const { return canType_; }

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  std::string Typed() const;
  void ShowBoard();
  void Submit();
  void Shake(const std::string& why);
  void Finish();
  void RefreshHomeButton();
  engine::Routine RevealRoutine(std::vector<LetterState> marks, bool finished);
  engine::Routine ClearAfterShake();

  DailyGameSetup setup_;
  engine::Handle<engine::GameObject> root_;
  std::vector<Letter*> letters_;
  std::vector<Key*> keys_;
  DailyBoard board_;         // the board in front, or the last one shown
  bool boardInRun_ = false;  // board_ was opened in this run and is not finished
  std::string typed_;        // the current row's letters
  bool canType_ = true;
  std::string homeText_;
  ButtonWiring wiring_;
  std::vector<int> keyListeners_;
  engine::RoutineHandle reveal_;
};

}  // namespace lexitro
