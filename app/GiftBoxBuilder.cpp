#include "app/GiftBoxBuilder.h"

#include <string>
#include <vector>

#include "app/UiFactory.h"
#include "core/GameManager.h"
#include "engine/CanvasGroup.h"
#include "engine/Scene.h"
#include "items/ItemManager.h"
#include "ui/GiftButton.h"
#include "ui/QuickSuggest.h"
#include "ui/ScalingSometimes.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kPanel{Measure::PopupWidth, 1080};
constexpr Vec2 kPill{600, 130};
constexpr float kPillY = -365;

// The scene's values: the wait between two showings, how long the button stays up, and how long the
// reward stays on show, in seconds.
constexpr float kIntervalTimeShow = 180;
constexpr float kShowDuration = 10;
constexpr float kShowRewardDuration = 1.5f;

// One draw per day at most, worth about a hint item: coins, or one Search, two Target or one Skip.
std::vector<RewardDetails> RewardList() {
  return {{"COINS", RewardType::Coins, 100, "icon_coin"},
          {"SEARCH", RewardType::SearchItem, 1, "icon_search"},
          {"TARGET", RewardType::TargetItem, 2, "icon_target"},
          {"SKIP", RewardType::SkipItem, 1, "icon_skip"}};
}

// A part of the panel beside it: it fades with the panel through a canvas group of its own.
GameObject* Part(QuickSuggest& box, GameObject* object) {
  box.panelPartGroups.emplace_back(object->AddComponent<engine::CanvasGroup>());
  return object;
}

engine::Text* Line(GameObject* parent, const std::string& name, const std::string& text, float size, bool bold,
                   Color color, Vec2 box, Vec2 position) {
  engine::Text* label = MakeLabel(parent, name, text, size, bold, color, Anchor::Centre, box, position);
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* Pill(GameObject* root, const std::string& name, const std::string& text) {
  engine::Button* pill = MakeButton(root, name, Palette::Green, Anchor::Centre, kPill, {0, kPillY}, kPill.y / 2);
  Line(&pill->gameObject(), "Text", text, 54, true, Color::White(), kPill, {});
  return pill;
}

void BuildOpenButton(GameObject* root, QuickSuggest& box) {
  // At the play screen's left edge, beside the board's upper rows.
  engine::Button* open = MakeButton(root, "OpenButton", Color::White(), {0, 0.5f}, Measure::RoundButton, {8, 300}, 58);
  open->GetComponent<engine::Image>()->SetOutline(Palette::ChipLine, 3);
  GameObject* face = &open->gameObject();
  face->AddComponent<engine::CanvasGroup>();
  engine::Image* picture = MakePicture(face, "Icon", "icon_gift_1", Anchor::Centre, {84, 84}, {0, 2});
  CentrePivot(&picture->gameObject());
  picture->gameObject().AddComponent<ScalingSometimes>()->endScaleValue = 1.12f;
  box.durationProgressBgr = MakePanel(face, "BarBack", Palette::Mist, {0.5f, 0}, {100, 18}, {0, -30}, 9);
  box.durationProgress = MakePanel(face, "BarFill", Palette::Green, {0.5f, 0}, {100, 18}, {0, -30}, 9);
  for (engine::Image* bar : {box.durationProgressBgr.Get(), box.durationProgress.Get()}) bar->SetRaycastTarget(false);
  box.openPanelButton = open;
}

void BuildCard(GameObject* root, QuickSuggest& box) {
  GameObject* panel = MakeObject(root, "Panel", Anchor::Centre, kPanel);
  auto* card = panel->AddComponent<engine::Image>();
  card->SetColor(Color::White());
  card->SetCornerRadius(Measure::CardRadius);
  box.canvasGroup = panel->AddComponent<engine::CanvasGroup>();
  MakeLabel(panel, "Title", "GIFT BOX", 68, true, Palette::Ink, Anchor::Top, {800, 110}, {0, -50})->SetRaycastTarget(false);
  MakePanel(panel, "Rule", Palette::ChipLine, Anchor::Top, {760, 3}, {0, -175})->SetRaycastTarget(false);
}

void BuildGifts(GameObject* root, QuickSuggest& box) {
  box.giftBoxContainer.emplace_back(
      Part(box, &Line(root, "PickText", "Pick a gift", 46, true, Palette::Muted, {800, 70}, {0, 300})->gameObject()));
  const char* pictures[] = {"icon_gift_1", "icon_gift_2", "icon_gift_3"};
  engine::Handle<QuickSuggest> handle(&box);
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Gift_" + std::to_string(i);
    const Vec2 at{static_cast<float>(i - 1) * 270, 70};
    // The gift picture is the button's own image, which the choice tints.
    engine::Button* gift = MakeButton(root, name, box.normalColor, Anchor::Centre, {230, 230}, at, 0);
    gift->GetComponent<engine::Image>()->SetPicture(pictures[i]);
    GameObject* object = Part(box, &gift->gameObject());
    box.giftButtonList.emplace_back(object->AddComponent<GiftButton>());
    box.giftBoxContainer.emplace_back(object);
    gift->onClick.AddListener([handle, i] {
      if (handle) handle->ChooseAGift(i);
    });
  }
  box.giftBoxContainer.emplace_back(Part(
      box, &Line(root, "PrizeNote", "Coins or a hint item, for one short video", 38, false, Palette::Muted,
                 {820, 60}, {0, -150})->gameObject()));
  engine::Button* watch = Pill(root, "WatchAdsButton", "OPEN IT");
  Part(box, &watch->gameObject())->SetActive(false);  // until a gift is chosen
  box.watchAdsButton = watch;
}

void BuildRewardDisplay(GameObject* root, QuickSuggest& box) {
  engine::Text* title = Line(root, "RewardTitle", "YOU GOT", 46, true, Palette::Muted, {800, 70}, {0, 300});
  engine::Image* image = MakePicture(root, "RewardImage", "icon_coin", Anchor::Centre, {250, 250}, {0, 90});
  engine::Text* amount = Line(root, "RewardAmount", "+ 0", 100, true, Palette::Ink, {800, 130}, {0, -130});
  for (GameObject* part : {&title->gameObject(), &image->gameObject(), &amount->gameObject()}) {
    box.rewardContainer.emplace_back(Part(box, part));
  }
  box.rewardImage = image;
  box.rewardAmount = amount;
}

}  // namespace

QuickSuggest* BuildGiftBox(engine::Scene& scene) {
  GameObject* root = scene.CreateObject("QuickSuggest");
  root->transform().Stretch();
  root->SetActive(false);  // wired once the box knows its parts
  auto* box = root->AddComponent<QuickSuggest>(kIntervalTimeShow, kShowDuration, kShowRewardDuration);
  box->rewardList = RewardList();
  box->increaseItemAmount = [](ItemType item, int amount) {
    if (ItemManager* items = ItemManager::instance()) items->IncreaseItemAmount(item, amount);
  };

  BuildOpenButton(root, *box);
  BuildCard(root, *box);
  BuildGifts(root, *box);
  BuildRewardDisplay(root, *box);
  engine::Button* close = MakeButton(root, "CloseButton", Palette::Paper, Anchor::Centre, Measure::CloseButton,
                                     {kPanel.x / 2 - 78, kPanel.y / 2 - 78}, 48);
  Line(&close->gameObject(), "Text", "X", 44, true, Palette::Ink, Measure::CloseButton, {});
  Part(*box, &close->gameObject());
  box->closeButton = close;
  // Above the panel, which takes no presses while the reward shows.
  box->claimRewardNow = Pill(root, "ClaimNowButton", "COLLECT");
  root->SetActive(true);
  return box;
}

void ConnectGiftBox(QuickSuggest& giftBox, GameManager& game) {
  engine::Handle<QuickSuggest> handle(&giftBox);
  game.onNewLevelSetUp.AddListener([handle](int level) {
    if (handle) handle->LevelSetUp(level);
  });
}

}  // namespace lexitro
