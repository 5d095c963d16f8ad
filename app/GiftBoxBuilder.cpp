/*
 * Builds the gift box under one root object and hands the finished parts to its QuickSuggest
 * component, which runs them. The card, the gifts, the reward display and the buttons are siblings
 * under that root, so most parts beside the card carry a canvas group of their own, listed in
 * panelPartGroups, to fade with it. The root stays inactive until the fields are filled. The level
 * flow is joined on separately, by ConnectGiftBox, once a GameManager is at hand.
 */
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

// The close button is placed from half of this size, so it follows the card's corner when the size
// changes: 1080 / 2 - 78 puts it 462 up.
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
  // Call it once for each object: a second call would add another group and list the object twice.
  // It returns the object so that the caller can put it into a container list in the same
  // statement.
  box.panelPartGroups.emplace_back(object->AddComponent<engine::CanvasGroup>());
  return object;
}

// OPEN IT and COLLECT both come from here and so share one size and one place. They are meant to
// be shown in turn, not together.
engine::Button* Pill(GameObject* root, const std::string& name, const std::string& text) {
  return MakePill(root, name, {.text = text, .textSize = 54, .size = kPill, .position = {0, kPillY}});
}

// Makes the floating button that opens the panel, with its pulsing gift icon and the two bars of
// the time display. Icon and bars are children of the button, so they move, hide and fade with it.
void BuildOpenButton(GameObject* root, QuickSuggest& box) {
  // At the play screen's left edge, beside the board's upper rows.
  engine::Button* open = MakeButton(root, "OpenButton", {.color = Palette::Card, .anchor = Anchor::Left,
                                                         .size = Measure::RoundButton, .position = {8, 300},
                                                         .radius = Measure::RoundButton.y / 2});
  open->GetComponent<engine::Image>()->SetOutline(Palette::ChipLine, 3);
  GameObject* face = &open->gameObject();
  // This group is left out of panelPartGroups on purpose of its role: the button shows while the
  // panel is closed, so it must not fade along with the panel's parts.
  face->AddComponent<engine::CanvasGroup>();
  engine::Image* picture = MakePicture(face, "Icon", {.picture = "icon_gift_1", .anchor = Anchor::Centre,
                                                      .size = {84, 84}, .position = {0, 2}});
  // The pivot goes to the middle so that the icon grows evenly to all sides. At a scale of 1.12
  // its 84 units become about 94.
  CentrePivot(&picture->gameObject());
  picture->gameObject().AddComponent<ScalingSometimes>()->endScaleValue = 1.12f;
  box.durationProgressBgr = MakePanel(face, "BarBack",
                                      {.color = Palette::Mist, .anchor = Anchor::Bottom, .size = {100, 18},
                                       .position = {0, -30}, .radius = 9});
  // Same size and place as the bar behind it, and created after it, so the green covers the pale
  // one. Change the two together.
  box.durationProgress = MakePanel(face, "BarFill", {.color = Palette::Green, .anchor = Anchor::Bottom,
                                                     .size = {100, 18}, .position = {0, -30}, .radius = 9});
  // The bars hang below the button's lower edge. As raycast targets they would take taps outside
  // the round face.
  for (engine::Image* bar : {box.durationProgressBgr.Get(), box.durationProgress.Get()}) bar->SetRaycastTarget(false);
  box.openPanelButton = open;
}

void BuildCard(GameObject* root, QuickSuggest& box) {
  GameObject* panel = MakeObject(root, "Panel", {.anchor = Anchor::Centre, .size = kPanel});
  AddCardFace(panel);
  // The group sits on the panel and not on the root, because the root also holds the floating
  // button. ShownPanels looks for it at "QuickSuggest/Panel" to tell whether the popup is shown,
  // so the object's name and the place of this group must agree with that table.
  box.canvasGroup = panel->AddComponent<engine::CanvasGroup>();
  MakeLabel(panel, "Title", {.text = "GIFT BOX", .size = 68, .bold = true, .color = Palette::Ink,
                             .anchor = Anchor::Top, .box = {800, 110}, .position = {0, -50},
                             .raycastTarget = false});
  MakePanel(panel, "Rule", {.color = Palette::ChipLine, .anchor = Anchor::Top, .size = {760, 3},
                            .position = {0, -175}, .raycastTarget = false});
}

// Makes the choosing stage: the prompt, three gifts and the note go into giftBoxContainer, so the
// box can show or hide them as one. The watch button is kept apart from that list, since it waits
// for a choice.
void BuildGifts(GameObject* root, QuickSuggest& box) {
  box.giftBoxContainer.emplace_back(
      Part(box, &MakeLabel(root, "PickText", {.text = "Pick a gift", .size = 46, .bold = true,
                                              .color = Palette::Muted, .anchor = Anchor::Centre,
                                              .box = {800, 70}, .position = {0, 300},
                                              .raycastTarget = false})->gameObject()));
  const char* pictures[] = {"icon_gift_1", "icon_gift_2", "icon_gift_3"};
  // The click listeners below hold this handle and test it at each click, so a click that comes
  // after the box is gone does nothing.
  engine::Handle<QuickSuggest> handle(&box);
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Gift_" + std::to_string(i);
    // The gifts stand at x = -270, 0 and 270. Each is 230 wide, which leaves a gap of 40 between
    // neighbours.
    const Vec2 at{static_cast<float>(i - 1) * 270, 70};
    // The gift picture is the button's own image, which the choice tints.
    engine::Button* gift = MakeButton(root, name, {.color = box.normalColor, .anchor = Anchor::Centre,
                                                   .size = {230, 230}, .position = at});
    gift->GetComponent<engine::Image>()->SetPicture(pictures[i]);
    GameObject* object = Part(box, &gift->gameObject());
    // The list grows in the order of the loop, so its index i is the same gift that the click
    // below passes to ChooseAGift.
    box.giftButtonList.emplace_back(object->AddComponent<GiftButton>());
    box.giftBoxContainer.emplace_back(object);
    gift->onClick.AddListener([handle, i] {
      if (handle) handle->ChooseAGift(i);
    });
  }
  box.giftBoxContainer.emplace_back(Part(
      box, &MakeLabel(root, "PrizeNote", {.text = "Coins or a hint item, for one short video", .size = 38,
                                          .color = Palette::Muted, .anchor = Anchor::Centre, .box = {820, 60},
                                          .position = {0, -150}, .raycastTarget = false})->gameObject()));
  engine::Button* watch = Pill(root, "WatchAdsButton", "OPEN IT");
  Part(box, &watch->gameObject())->SetActive(false);  // until a gift is chosen
  box.watchAdsButton = watch;
}

// Makes the stage that follows the choice. Its title takes the very place of "Pick a gift", so
// rewardContainer and giftBoxContainer should not be visible together. The coin and "+ 0" are
// starting values; the box reaches both objects through rewardImage and rewardAmount.
void BuildRewardDisplay(GameObject* root, QuickSuggest& box) {
  engine::Text* title = MakeLabel(root, "RewardTitle", {.text = "YOU GOT", .size = 46, .bold = true,
                                                        .color = Palette::Muted, .anchor = Anchor::Centre,
                                                        .box = {800, 70}, .position = {0, 300},
                                                        .raycastTarget = false});
  engine::Image* image = MakePicture(root, "RewardImage", {.picture = "icon_coin", .anchor = Anchor::Centre,
                                                           .size = {250, 250}, .position = {0, 90}});
  engine::Text* amount = MakeLabel(root, "RewardAmount", {.text = "+ 0", .size = 100, .bold = true,
                                                          .color = Palette::Ink, .anchor = Anchor::Centre,
                                                          .box = {800, 130}, .position = {0, -130},
                                                          .raycastTarget = false});
  for (GameObject* part : {&title->gameObject(), &image->gameObject(), &amount->gameObject()}) {
    // Each part lands in two lists: panelPartGroups for fading with the panel, and rewardContainer
    // for showing this stage.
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
  // The item manager is looked up at the moment of the reward and not kept. Without one the call
  // does nothing.
  box->increaseItemAmount = [](ItemType item, int amount) {
    if (ItemManager* items = ItemManager::instance()) items->IncreaseItemAmount(item, amount);
  };

  // The order of these calls is the drawing order, as later siblings lie in front. The card must
  // come after the floating button and before the gifts and the reward, or it would cover them.
  BuildOpenButton(root, *box);
  BuildCard(root, *box);
  BuildGifts(root, *box);
  BuildRewardDisplay(root, *box);
  // Escape finds this button by the path "QuickSuggest/CloseButton", so a new name here needs the
  // same change in the KnownPanels table.
  engine::Button* close = MakePill(root, "CloseButton",
                                   {.text = "X", .textSize = 44, .color = Palette::Paper, .ink = Palette::Ink,
                                    .size = Measure::CloseButton,
                                    .position = {kPanel.x / 2 - 78, kPanel.y / 2 - 78}});
  Part(*box, &close->gameObject());
  box->closeButton = close;
  // Above the panel, which takes no presses while the reward shows.
  box->claimRewardNow = Pill(root, "ClaimNowButton", "COLLECT");
  root->SetActive(true);
  return box;
}

// Call it once for a pair of box and game: a second call adds a second listener, and each new
// level would then be reported twice. The handle lets the game outlive the box.
void ConnectGiftBox(QuickSuggest& giftBox, GameManager& game) {
  engine::Handle<QuickSuggest> handle(&giftBox);
  game.onNewLevelSetUp.AddListener([handle](int level) {
    if (handle) handle->LevelSetUp(level);
  });
}

}  // namespace lexitro
