#pragma once

#include <array>
#include <string>

#include "core/DailyBoard.h"
#include "data/DailyStats.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/ButtonWiring.h"
#include "vocab/SceneSingleton.h"

namespace lexitro {

// What the scene gives the daily result panel.
struct DailyResultSetup {
  engine::Text* heading = nullptr;         // "DAILY #N"
  engine::Text* word = nullptr;            // the answer
  engine::Text* definition = nullptr;      // its first sense
  std::array<engine::Text*, 4> figures{};  // played, win %, current streak, best streak
  std::array<engine::Image*, 6> bars{};    // the distribution, one bar a row count
  std::array<engine::Text*, 6> counts{};
  engine::Text* countdown = nullptr;
  engine::Button* shareButton = nullptr;
  engine::Button* closeButton = nullptr;
  float barWidth = 560;  // the longest bar, in reference units
};

// The panel after a daily board ends: the word and its meaning, the daily statistics with the
// board's row marked, a live countdown to the next word, SHARE and CLOSE.
class DailyResultPanel : public SceneSingleton<DailyResultPanel> {
 public:
  static constexpr engine::Color kBarRest{120, 128, 146, 255};
  static constexpr engine::Color kBarToday{47, 221, 146, 255};

  explicit DailyResultPanel(const DailyResultSetup& setup = {}) : setup_(setup) {}

  void Show(const DailyBoard& board, const DailyStats& stats, int today);
  void Hide();
  // The grid through the share sheet, and on the clipboard at once with its toast.
  void Share();
  bool shown() const { return shown_; }
  const DailyBoard& board() const { return board_; }
  std::string CountdownText() const;

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  DailyResultSetup setup_;
  engine::Handle<engine::CanvasGroup> group_;
  DailyBoard board_;
  ButtonWiring wiring_;
  bool shown_ = false;
};

}  // namespace lexitro
