/*
 * Fills and shows the result of a daily board and keeps its countdown current. Show copies the
 * board, writes the texts and bars, and then makes the canvas group visible; Hide undoes only that
 * last step, and neither deactivates the object. shown_ gates both Share and Update, and the
 * copied board lets Share build its grid later.
 */
#include "ui/DailyResultPanel.h"

#include <algorithm>
#include <cstdio>

#include "data/UserData.h"
#include "engine/Clock.h"
#include "services/BuildSettings.h"
#include "ui/PanelFeedback.h"
#include "ui/ShareSheet.h"
#include "ui/ShareSocial.h"
#include "words/AnswerDefinitions.h"
#include "words/DailyWord.h"

namespace lexitro {
namespace {

// A text the scene did not supply is skipped, so callers need no check of their own.
void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

void DailyResultPanel::OnAwake() {
  group_ = GetComponent<engine::CanvasGroup>();
  if (!group_) group_ = gameObject().AddComponent<engine::CanvasGroup>();
  // Alpha alone would leave an unseen panel catching taps, so raycasts and interaction go off with
  // it.
  if (engine::CanvasGroup* group = group_.Get()) {
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
  }
}

void DailyResultPanel::OnEnable() {
  wiring_.Add(setup_.shareButton, [this] { Share(); });
  wiring_.Add(setup_.closeButton, [this] {
    PlayItemSound();
    Hide();
  });
}

void DailyResultPanel::OnDisable() { wiring_.RemoveAll(); }

void DailyResultPanel::Show(const DailyBoard& board, const DailyStats& stats, int today) {
  board_ = board;
  SetText(setup_.heading, "DAILY #" + std::to_string(board.day));
  SetText(setup_.word, board.answer);
  const AnswerDefinition meaning = AnswerDefinitions::Shipped().Definition(board.answer);
  SetText(setup_.definition, meaning.empty() ? std::string() : meaning.partOfSpeech + ". " + meaning.text);
  const std::array<int, 4> figures{stats.played, stats.WinPercent(), stats.ShownStreak(today),
                                   stats.bestStreak};
  for (std::size_t i = 0; i < figures.size(); ++i) SetText(setup_.figures[i], std::to_string(figures[i]));

  // Bars in proportion to the most common count; the board's own row, when it was won, in green.
  const int most = std::max(1, *std::max_element(stats.distribution.begin(), stats.distribution.end()));
  const bool won = board.status() == DailyBoard::Status::Won;
  for (std::size_t i = 0; i < stats.distribution.size(); ++i) {
    const int count = stats.distribution[i];
    SetText(setup_.counts[i], std::to_string(count));
    if (engine::Image* bar = setup_.bars[i]) {
      // most is at least 1, so a distribution of zeros does not divide by zero. Counts of 2 and 8
      // at a width of 560 give bars of 140 and 560, and a count of 0 still gets 64.
      const float share = static_cast<float>(count) / static_cast<float>(most);
      engine::RectTransform& rect = bar->transform();
      rect.SetSizeDelta({std::max(64.0f, share * setup_.barWidth), rect.sizeDelta().y});
      // Index i stands for a win in i + 1 rows, so a win in 3 rows colours bar 2.
      bar->SetColor(won && board.rows.size() == i + 1 ? kBarToday : kBarRest);
    }
  }
  SetText(setup_.countdown, CountdownText());
  shown_ = true;
  if (engine::CanvasGroup* group = group_.Get()) {
    group->SetAlpha(1);
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
  }
}

void DailyResultPanel::Hide() {
  shown_ = false;
  if (engine::CanvasGroup* group = group_.Get()) {
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
  }
}

void DailyResultPanel::Share() {
  if (!shown_) return;
  const std::string grid =
      DailyGridText(board_, UserData::HighContrastSetting(), BuildSettings::Current().gameLink);
  ShareSheetService* sheet = ShareSheetService::Current();
  // Comes before the desktop check, since the copy is made only if the sheet is shown by then.
  if (sheet) sheet->Open(kShareTitle, kShareTitle, grid, {});
  // The desktop's copy goes at once, with the sheet's own toast.
  if (ShareSheet* desktop = ShareSheet::instance(); desktop && desktop->shown()) desktop->Copy();
}

std::string DailyResultPanel::CountdownText() const {
  const int seconds = SecondsToLocalMidnight(engine::GetClock().Now());
  char text[48];
  // For example, 3725 seconds reads 01:02:05.
  std::snprintf(text, sizeof text, "Next word in %02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

void DailyResultPanel::Update() {
  if (!shown_ || !setup_.countdown) return;
  const std::string text = CountdownText();
  // Checked each frame, but the text changes only once a second, so equal text is not set again.
  if (setup_.countdown->text() != text) setup_.countdown->SetText(text);
}

}  // namespace lexitro
