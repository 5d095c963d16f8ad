/*
 * Builds the row of item buttons on the play screen, the help card that explains an item and the
 * layer for the things that fly when an item is used. BuildItemsBar creates the bar switched off,
 * has BuildItemButton make each button with an icon function passed in its settings, and keeps the
 * returned views in the ItemManager on the bar. Only then does it switch the bar on and hand the
 * finished manager to BuildItemAnims, which copies button pointers out of those views. The bar,
 * the animation layer and the help card share this order: inactive, fields filled, active, because
 * components wake on activation and read their fields then.
 */
#include "app/ItemsBarBuilder.h"

#include <string>

#include "app/MainScenePreload.h"
#include "app/UiFactory.h"
#include "core/SortingLayers.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "items/ItemAnimController.h"
#include "items/ItemHelp.h"
#include "items/ItemManager.h"
#include "items/ItemRules.h"
#include "ui/ButtonAnimation.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Also the height of the bar. The two left buttons sit at 20 and 150, 130 apart, so a side of 120
// leaves a gap of 10; a larger side needs new positions in BuildItemsBar.
constexpr float kSide = 120;  // the row of the submit button

// A ring and a bar. The ring is a panel with a clear fill and an outline, round because its
// radius, 26, is half its side. It sits up and to the left, and the handle, turned by -45 degrees,
// runs from it down to the right.
void SearchIcon(GameObject* icon) {
  MakePanel(icon, "Lens", {.color = Color::Clear(), .anchor = Anchor::Centre, .size = {52, 52},
                           .position = {-6, 6}, .radius = 26,
                           .raycastTarget = false})->SetOutline(Palette::Ink, 8);
  MakePanel(icon, "Handle", {.color = Palette::Ink, .anchor = Anchor::Centre, .size = {30, 11},
                             .position = {22, -22}, .radius = 5,
                             .raycastTarget = false})->transform().SetRotation(-45);
}

// Two rings and a dot about one centre. Each radius is half the panel's side (64 and 32, 34 and
// 17, 10 and 5), so when a side changes its radius has to change with it.
void TargetIcon(GameObject* icon) {
  MakePanel(icon, "Outer", {.color = Color::Clear(), .anchor = Anchor::Centre, .size = {64, 64}, .radius = 32,
                            .raycastTarget = false})->SetOutline(Palette::Ink, 7);
  MakePanel(icon, "Inner", {.color = Color::Clear(), .anchor = Anchor::Centre, .size = {34, 34}, .radius = 17,
                            .raycastTarget = false})->SetOutline(Palette::Ink, 6);
  MakePanel(icon, "Bull", {.color = Palette::Ink, .anchor = Anchor::Centre, .size = {10, 10}, .radius = 5,
                           .raycastTarget = false});
}

void SkipIcon(GameObject* icon) {
  // Two chevrons, ">>".
  for (float x : {-14.0f, 14.0f}) {
    // The cast drops the decimals, so the strokes are named "Up-14", "Up14" and so on, and the two
    // chevrons get different names.
    const std::string side = std::to_string(static_cast<int>(x));
    // The upper stroke falls to the right and the lower one rises to the right, so they meet at
    // the chevron's point.
    MakePanel(icon, "Up" + side, {.color = Palette::Ink, .size = {30, 9}, .position = {x, 10}, .radius = 4,
                                  .raycastTarget = false})
        ->transform()
        .SetRotation(-45);
    MakePanel(icon, "Down" + side, {.color = Palette::Ink, .size = {30, 9}, .position = {x, -10}, .radius = 4,
                                    .raycastTarget = false})
        ->transform()
        .SetRotation(45);
  }
}

// An item's button: where it sits on the bar, its item and how its icon is drawn.
struct ItemButtonSettings {
  Vec2 anchor{};
  Vec2 position{};
  ItemType type = ItemType::Search;
  // Called without a null check while the button is built, so each button has to set it.
  void (*icon)(GameObject*) = nullptr;
};

// Makes one button and returns pointers to the parts that change later: the button, the badge with
// its number, and the price. The objects themselves belong to the bar's tree; the view only refers
// to them.
ItemManager::ItemView BuildItemButton(GameObject* bar, const std::string& name,
                                      const ItemButtonSettings& item) {
  ItemManager::ItemView view;
  GameObject* object =
      MakeObject(bar, name, {.anchor = item.anchor, .size = {kSide, kSide}, .position = item.position});
  auto* face = object->AddComponent<engine::Image>();
  face->SetColor(Palette::Card);
  face->SetCornerRadius(30);
  face->SetOutline(Palette::ChipLine, 3);
  view.button = object->AddComponent<engine::Button>();
  object->AddComponent<ButtonAnimation>();
  // Raised by 8 to leave room for the price on the bottom edge.
  item.icon(MakeObject(object, "Icon", {.anchor = Anchor::Centre, .size = {80, 80}, .position = {0, 8}}));

  // The count badge over the top right corner.
  engine::Image* badge = MakePanel(object, "Count", {.color = Palette::CountBadge, .anchor = Anchor::TopRight,
                                                     .size = {50, 50}, .position = {12, 12}, .radius = 25,
                                                     .raycastTarget = false});
  badge->SetOutline(Color::White(), 3);
  view.amountContainer = badge;
  // The "0" is only a starting text; BuildItemsBar calls UpdateAllItemUI before the bar is
  // switched on.
  view.amountText =
      MakeLabel(&badge->gameObject(), "Value",
                {.text = "0", .size = 28, .bold = true, .color = Color::White(), .box = {50, 50}});

  // The price along the bottom edge, shown when none is left.
  GameObject* price = MakeObject(object, "Price", {.anchor = Anchor::Bottom, .size = {110, 34},
                                                   .position = {0, 6}});
  // Coin and number share a strip 110 wide, from -55 to 55 about its centre. The coin covers -45
  // to -19 and the number's box -26 to 54, so both stay inside it.
  engine::Image* coin = MakePanel(price, "Coin", {.color = Palette::Gold, .anchor = Anchor::Centre,
                                                  .size = {26, 26}, .position = {-32, 0}, .radius = 13,
                                                  .raycastTarget = false});
  coin->SetOutline(Palette::GoldRim, 3);
  // The cost is read from the item rules once, here, so a change to the rules shows on the button
  // without touching this code.
  MakeLabel(price, "Value", {.text = std::to_string(PricingOf(item.type).cost), .size = 30, .bold = true,
                             .color = Palette::Ink, .anchor = Anchor::Centre, .box = {80, 34},
                             .position = {14, 0}});
  view.costContainer = price;
  return view;
}

// A dart drawn pointing up and to the right, turned about its centre toward its key.
GameObject* BuildDart(GameObject* layer, int index) {
  GameObject* dart =
      MakeObject(layer, "Dart_" + std::to_string(index), {.anchor = Anchor::Centre, .size = {96, 96}});
  // Half the length, 48, at 45 degrees is about 34 along each axis. From the centre at (-2, -2)
  // the tip therefore lands near (32, 32), which is where the head is placed, and the tail near
  // (-36, -36). Moving or resizing the shaft means moving the head and the feathers too.
  MakePanel(dart, "Shaft", {.color = Palette::Ink, .anchor = Anchor::Centre, .size = {96, 9},
                            .position = {-2, -2}, .radius = 4,
                            .raycastTarget = false})->transform().SetRotation(45);
  MakePanel(dart, "Head", {.color = Palette::DartHead, .anchor = Anchor::Centre, .size = {26, 26},
                           .position = {32, 32}, .radius = 4,
                           .raycastTarget = false})->transform().SetRotation(45);
  // Fletching beside the shaft's tail, parallel to it.
  MakePanel(dart, "Feather1", {.color = Palette::DartFeather, .anchor = Anchor::Centre, .size = {30, 8},
                               .position = {-37, -25}, .radius = 4,
                               .raycastTarget = false})->transform().SetRotation(45);
  // The mirror image of the first feather across the shaft: (-37, -25) and (-25, -37) lie equally
  // far from the diagonal.
  MakePanel(dart, "Feather2", {.color = Palette::DartFeather, .anchor = Anchor::Centre, .size = {30, 8},
                               .position = {-25, -37}, .radius = 4,
                               .raycastTarget = false})->transform().SetRotation(45);
  // Built hidden, so no dart lies over the board before it is thrown.
  dart->SetActive(false);
  return dart;
}

// The flying key: a key of the keyboard in the found colour, with the lens of the Search item.
GameObject* BuildKeyFire(GameObject* layer) {
  engine::Image* key = MakePanel(layer, "KeyFire", {.color = Palette::Green, .anchor = Anchor::Centre,
                                                    .size = {92, 110}, .radius = 14});
  // The key flies over the keyboard, so it must not catch taps meant for the keys below.
  key->SetRaycastTarget(false);
  key->SetOutline(Color::White(), 4);
  GameObject* icon = MakeObject(&key->gameObject(), "Icon", {.anchor = Anchor::Centre, .size = {80, 80}});
  MakePanel(icon, "Lens", {.color = Color::Clear(), .anchor = Anchor::Centre, .size = {44, 44},
                           .position = {-5, 5}, .radius = 22,
                           .raycastTarget = false})->SetOutline(Color::White(), 7);
  MakePanel(icon, "Handle", {.color = Color::White(), .anchor = Anchor::Centre, .size = {26, 10},
                             .position = {18, -18}, .radius = 5,
                             .raycastTarget = false})->transform().SetRotation(-45);
  key->gameObject().SetActive(false);
  return &key->gameObject();
}

// Above the keyboard and the board, so that what flies is seen over both.
void BuildItemAnims(GameObject* playScreen, const ItemManager& items) {
  // As large as the screen and centred, so the darts and the key, anchored to its centre, can
  // reach any place on the play screen.
  GameObject* layer =
      MakeObject(playScreen, "ItemAnims", {.anchor = Anchor::Centre, .size = Measure::Screen});
  // Off while the fields are filled, so the controller does not wake with an empty list of darts
  // or null buttons.
  layer->SetActive(false);
  auto* anims = layer->AddComponent<ItemAnimController>();
  for (int i = 0; i < 3; ++i) anims->darts.emplace_back(BuildDart(layer, i));
  anims->keyFire = BuildKeyFire(layer);
  // Taken from the manager's views, so the bar's buttons must exist before this function runs.
  anims->searchButton = &items.search.button->gameObject();
  anims->targetButton = &items.target.button->gameObject();
  layer->SetActive(true);
}

}  // namespace

// Gives other screens the same drawings as the buttons. There is no default case: a type not
// listed draws nothing.
void DrawItemIcon(GameObject* icon, ItemType type) {
  switch (type) {
    case ItemType::Search: SearchIcon(icon); return;
    case ItemType::Target: TargetIcon(icon); return;
    case ItemType::Skip: SkipIcon(icon); return;
  }
}

ItemHelp* BuildItemHelp(engine::Scene& scene) {
  // Over the items bar, and over the shop a tap without coins opens.
  GameObject* card = scene.CreateObject("ItemHelp");
  card->transform().Place(Anchor::Centre, {1000, 130}, {0, -150});  // over the board's last row
  card->SetActive(false);
  auto* canvas = card->AddComponent<engine::Canvas>();
  canvas->SetSortingLayer(SortingLayerID("Tutorial"));
  // Above the tutorial hint (order 3) and the coin flights (order 5), which use the same sorting
  // layer.
  canvas->SetSortingOrder(6);
  auto* face = card->AddComponent<engine::Image>();
  face->SetColor(Palette::Toast);
  face->SetCornerRadius(36);
  auto* group = card->AddComponent<engine::CanvasGroup>();
  // The card stays active from the start, so it is hidden by its group instead: fully transparent
  // and letting taps through to the screen below.
  group->SetAlpha(0);
  group->SetBlocksRaycasts(false);
  // The button is on the card itself, so a tap anywhere on the card closes it; the text ignores
  // taps so as not to get in the way.
  auto* button = card->AddComponent<engine::Button>();
  card->AddComponent<ButtonAnimation>();
  engine::Text* text = MakeLabel(card, "Text", {.text = "", .size = 38, .color = Color::White(),
                                                .box = {940, 100}, .raycastTarget = false});
  text->SetFit(true);  // one line, whatever the price
  auto* help = card->AddComponent<ItemHelp>();
  help->text = text;
  help->group = group;
  help->closeButton = button;
  card->SetActive(true);
  return help;
}

ItemManager* BuildItemsBar(GameObject* playScreen) {
  GameObject* bar = MakeObject(playScreen, "Items", {.anchor = Anchor::Top, .size = {1080, kSide},
                                                     .position = {0, -1215}});
  // Inactive until the manager knows its buttons, so that it wires their clicks when it wakes up.
  bar->SetActive(false);
  const GameSounds& sounds = MainSceneSounds();
  auto* items = bar->AddComponent<ItemManager>();
  items->search = BuildItemButton(
      bar, "SearchButton",
      {.anchor = Anchor::Left, .position = {20, 0}, .type = ItemType::Search, .icon = SearchIcon});
  items->target = BuildItemButton(
      bar, "TargetButton",
      {.anchor = Anchor::Left, .position = {150, 0}, .type = ItemType::Target, .icon = TargetIcon});
  // Measured from the right edge, hence the negative offset: the same margin of 20 as the Search
  // button has on the left.
  items->skip = BuildItemButton(
      bar, "SkipButton",
      {.anchor = Anchor::Right, .position = {-20, 0}, .type = ItemType::Skip, .icon = SkipIcon});
  items->_searchSound = sounds.item;
  items->_targetSound = sounds.item;
  items->_skipSound = sounds.item;
  // Needs all three views, so it comes after the last button.
  items->UpdateAllItemUI();
  bar->SetActive(true);
  // After the views are filled, since the animations point at the Search and Target buttons.
  BuildItemAnims(playScreen, *items);
  return items;
}

}  // namespace lexitro
