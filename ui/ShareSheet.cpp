/*
 * Shares a text through the system's dialog when there is one that can take it, and otherwise
 * through a sheet of its own with copy and close buttons. Open chooses the way; a dialog that
 * fails comes back to ShowOwn, which fills the sheet, lays out its lines and fades it in. shown_
 * guards Copy and Close, and onClosed_ is held until the sheet closes. Result grids are drawn as
 * tiles, using line and tile objects that are kept from one text to the next.
 */
#include "ui/ShareSheet.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Clipboard.h"
#include "engine/Image.h"
#include "engine/ShareDialog.h"
#include "engine/TweenExtensions.h"
#include "engine/TweenManager.h"
#include "ui/PanelFeedback.h"
#include "ui/ShareGrid.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

void ShareSheet::OnAwake() {
  group_ = GetComponent<engine::CanvasGroup>();
  if (!group_) group_ = gameObject().AddComponent<engine::CanvasGroup>();
  ShareSheetService::SetCurrent(this);
}

void ShareSheet::OnDestroy() {
  // Another sheet may have become current since; only this one's own registration is withdrawn.
  if (ShareSheetService::Current() == this) ShareSheetService::SetCurrent(nullptr);
}

void ShareSheet::Start() {
  // A sheet opened before Start must not be hidden again here.
  if (shown_) return;
  if (engine::CanvasGroup* group = group_.Get()) {
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
  }
}

void ShareSheet::OnEnable() {
  wiring_.Add(copyButton.Get(), [this] { Copy(); });
  wiring_.Add(closeButton.Get(), [this] { Close(); });
}

void ShareSheet::OnDisable() { wiring_.RemoveAll(); }

void ShareSheet::Open(const std::string&, const std::string& title, const std::string& text,
                      std::function<void()> onClosed) {
  // Ends the earlier share first, so its callback runs before the new one replaces it.
  if (shown_) Close();
  if (engine::ShareDialog* dialog = engine::GetShareDialog(); dialog && dialog->CanShare(text)) {
    // A dismissed dialog closes the share as the sheet's close does; a failed one falls back to it.
    PlayItemSound();
    dialogText_ = text;
    // The dialog may answer after this sheet is gone; the handle then gives null, where a captured
    // `this` would dangle.
    const engine::Handle<ShareSheet> self(this);
    auto done = [self, title, text, onClosed = std::move(onClosed)](engine::ShareOutcome outcome) {
      ShareSheet* sheet = self.Get();
      if (!sheet) return;
      // Cleared only if it still holds this share's text, so a late answer leaves a different,
      // newer text alone.
      if (sheet->dialogText_ == text) sheet->dialogText_.reset();
      if (outcome == engine::ShareOutcome::Failed) {
        // The callback is handed on, not run: the share goes on in the sheet and ends when that
        // closes.
        sheet->ShowOwn(title, text, onClosed);
      } else if (onClosed) {
        onClosed();
      }
    };
    dialog->Share(title, text, std::move(done));
    return;
  }
  ShowOwn(title, text, std::move(onClosed));
}

void ShareSheet::ShowOwn(const std::string& title, const std::string& text, std::function<void()> onClosed) {
  // The sheet may have been opened for another share while the dialog was up.
  if (shown_) Close();
  PlayItemSound();
  text_ = text;
  onClosed_ = std::move(onClosed);
  if (engine::Text* label = titleText.Get()) label->SetText(title);
  if (engine::Text* body = bodyText.Get()) body->SetText(text);
  LayOutLines(text);
  Show(true);
}

engine::GameObject* ShareSheet::LineObject(engine::GameObject& box, std::size_t index) {
  // Lines are kept, in order, for the next text; a reopened sheet only fills them again.
  if (index < box.ChildCount()) return box.Child(index);
  engine::GameObject* line = box.CreateChild("Line_" + std::to_string(index));
  auto* label = line->AddComponent<engine::Text>();
  label->SetRaycastTarget(false);
  return line;
}

void ShareSheet::LayOutLines(const std::string& text) {
  const std::vector<ShareLine> lines = SplitShareLines(text);
  engine::GameObject* box = gridBox.Get();
  // One grid row is enough to lay out the whole text line by line; without any, the plain body
  // text shows it.
  const bool grid =
      box && std::any_of(lines.begin(), lines.end(), [](const ShareLine& line) { return line.IsGridRow(); });
  engine::Text* body = bodyText.Get();
  if (body) body->SetEnabled(!grid);
  if (!box) return;
  // Hides the lines of the last text first, so a shorter one leaves none of them behind.
  for (std::size_t i = 0; i < box->ChildCount(); ++i) box->Child(i)->SetActive(false);
  box->SetActive(grid);
  if (!grid) return;

  auto height = [](const ShareLine& line) {
    return line.IsGridRow() ? kTile + kTileGap : line.text.empty() ? kEmptyLine : kTextLine;
  };
  float total = 0;
  for (const ShareLine& line : lines) total += height(line);
  // A text taller than the box is drawn smaller, whole, rather than cut.
  const engine::Vec2 size = box->transform().size();
  // For a box 400 high, lines adding up to 500 give a scale of 0.8 and start at the top edge;
  // lines adding up to 300 keep scale 1 and start 50 down, centred.
  const float scale = total > size.y ? size.y / total : 1.0f;
  float top = (size.y - total * scale) / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ShareLine& line = lines[i];
    engine::GameObject* object = LineObject(*box, i);
    object->SetActive(true);
    const float lineHeight = height(line) * scale;
    object->transform().Place({0, 1}, {size.x, lineHeight}, {0, -top});
    top += lineHeight;

    auto* label = object->GetComponent<engine::Text>();
    if (label) {
      if (body) {
        label->SetStyle(body->style());
        label->SetColor(body->color());
        label->SetFontSize(body->fontSize() * scale);
      }
      label->SetAlignment(engine::TextAlign::Left);
      label->SetWrap(false);
      // A grid row's label is emptied, since the tiles stand for its squares and a reused line may
      // hold old words.
      label->SetText(line.IsGridRow() ? std::string() : line.text);
    }
    // Covers the new marks and the old tiles alike: 5 marks on a line that has 7 tiles fill tiles
    // 0 to 4 and hide 5 and 6. Past the marks a tile is bound to exist, so it needs no null check.
    const std::size_t tiles = std::max(line.marks.size(), object->ChildCount());
    for (std::size_t c = 0; c < tiles; ++c) {
      engine::GameObject* tile = c < object->ChildCount() ? object->Child(c) : nullptr;
      if (c >= line.marks.size()) {
        tile->SetActive(false);
        continue;
      }
      if (!tile) {
        tile = object->CreateChild("Tile_" + std::to_string(c));
        auto* face = tile->AddComponent<engine::Image>();
        face->SetRaycastTarget(false);
      }
      tile->SetActive(true);
      const float side = kTile * scale;
      const float left = static_cast<float>(c) * (kTile + kTileGap) * scale;
      tile->transform().Place({0, 0.5f}, {side, side}, {left, 0});
      if (auto* face = tile->GetComponent<engine::Image>()) {
        const LetterState mark = line.marks[c];
        face->SetColor(mark == LetterState::Correct         ? rightColor
                       : mark == LetterState::WrongLocation ? elsewhereColor
                                                            : absentColor);
        face->SetCornerRadius(side / 6);
      }
    }
  }
}

void ShareSheet::Copy() {
  if (!shown_) return;
  PlayItemSound();
  engine::GetClipboard().SetText(text_);
  SingletonObject::Instance().PostEvent(EventID::ShowToast, std::string(kCopiedToast));
}

void ShareSheet::Close() {
  if (!shown_) return;
  PlayItemSound();
  // Clears shown_ before the callback runs, so a share opened from it does not find this one still
  // open.
  Show(false);
  // Taken out first: the callback may open another share.
  std::function<void()> callback = std::exchange(onClosed_, {});
  if (callback) callback();
}

void ShareSheet::Show(bool show) {
  shown_ = show;
  if (engine::CanvasGroup* group = group_.Get()) {
    // An earlier fade still running would go on changing the alpha against the new one.
    engine::TweenManager::Current().KillAll(static_cast<const engine::Component*>(group));
    engine::DOFade(*group, show ? 1.0f : 0.0f, kFade);
    group->SetBlocksRaycasts(show);
    group->SetInteractable(show);
  }
}

}  // namespace lexitro
