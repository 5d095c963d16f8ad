#include "ui/ShareSheet.h"

#include <utility>

#include "core/GameManager.h"
#include "engine/Clipboard.h"
#include "engine/ShareDialog.h"
#include "engine/TweenExtensions.h"
#include "engine/TweenManager.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {

void PlayItemSound() {
  if (GameManager* game = GameManager::instance()) game->PlayItemSound();
}

}  // namespace

void ShareSheet::OnAwake() {
  group_ = GetComponent<engine::CanvasGroup>();
  if (!group_) group_ = gameObject().AddComponent<engine::CanvasGroup>();
  ShareSheetService::SetCurrent(this);
}

void ShareSheet::OnDestroy() {
  if (ShareSheetService::Current() == this) ShareSheetService::SetCurrent(nullptr);
}

void ShareSheet::Start() {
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
  if (shown_) Close();
  if (engine::ShareDialog* dialog = engine::GetShareDialog(); dialog && dialog->CanShare(text)) {
    // A dismissed dialog closes the share as the sheet's close does; a failed one falls back to it.
    PlayItemSound();
    dialogText_ = text;
    const engine::Handle<ShareSheet> self(this);
    auto done = [self, title, text, onClosed = std::move(onClosed)](engine::ShareOutcome outcome) {
      ShareSheet* sheet = self.Get();
      if (!sheet) return;
      if (sheet->dialogText_ == text) sheet->dialogText_.reset();
      if (outcome == engine::ShareOutcome::Failed) {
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
  if (shown_) Close();
  PlayItemSound();
  text_ = text;
  onClosed_ = std::move(onClosed);
  if (engine::Text* label = titleText.Get()) label->SetText(title);
  if (engine::Text* body = bodyText.Get()) body->SetText(text);
  Show(true);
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
  Show(false);
  // Taken out first: the callback may open another share.
  std::function<void()> callback = std::exchange(onClosed_, {});
  if (callback) callback();
}

void ShareSheet::Show(bool show) {
  shown_ = show;
  if (engine::CanvasGroup* group = group_.Get()) {
    engine::TweenManager::Current().KillAll(static_cast<const engine::Component*>(group));
    engine::DOFade(*group, show ? 1.0f : 0.0f, kFade);
    group->SetBlocksRaycasts(show);
    group->SetInteractable(show);
  }
}

}  // namespace lexitro
