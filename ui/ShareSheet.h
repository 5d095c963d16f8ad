#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Text.h"
#include "ui/ButtonWiring.h"
#include "ui/ShareSocial.h"
#include "vocab/SceneSingleton.h"

namespace lexitro {

// The desktop's share sheet, drawn in the game: the title, the text as it will be sent, a copy to the
// clipboard, and a close. Whatever the player does there, the share's callback runs once, at the close.
// A text with rows of the result grid is drawn line by line in `gridBox`, its rows as tiles in the
// board's mark colours (the fonts tint the squares in one colour); `bodyText` keeps the text then but
// is not drawn.
// Where the device has a share dialog of its own (engine::ShareDialog), that dialog shows instead.
class ShareSheet : public SceneSingleton<ShareSheet>, public ShareSheetService {
 public:
  static constexpr float kFade = 0.2f;      // seconds
  static constexpr const char* kCopiedToast = "Copied to the clipboard";
  // The grid's layout, in reference units: a tile's side and the space between tiles and rows, a text
  // line's height, and an empty line's, which only parts the heading from the rows.
  static constexpr float kTile = 40;
  static constexpr float kTileGap = 8;
  static constexpr float kTextLine = 50;
  static constexpr float kEmptyLine = 16;

  // --- scene data
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> bodyText;
  engine::Handle<engine::Button> copyButton;
  engine::Handle<engine::Button> closeButton;
  engine::Handle<engine::GameObject> gridBox;  // the box the text's lines are laid out in
  engine::Color rightColor;                    // the board's marks, in the light look's colours
  engine::Color elsewhereColor;
  engine::Color absentColor;

  // A second Open while one is shown closes the first (its callback runs) and shows the new one.
  void Open(const std::string& subject, const std::string& title, const std::string& text,
            std::function<void()> onClosed) override;
  void Copy();
  void Close();

  bool shown() const { return shown_; }
  const std::string& text() const { return text_; }
  // The text handed to the device's dialog while it is open.
  const std::optional<std::string>& dialogText() const { return dialogText_; }

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowOwn(const std::string& title, const std::string& text, std::function<void()> onClosed);
  void Show(bool show);
  void LayOutLines(const std::string& text);
  engine::GameObject* LineObject(engine::GameObject& box, std::size_t index);

  engine::Handle<engine::CanvasGroup> group_;
  std::function<void()> onClosed_;
  std::string text_;
  std::optional<std::string> dialogText_;
  ButtonWiring wiring_;
  bool shown_ = false;
};

}  // namespace lexitro
