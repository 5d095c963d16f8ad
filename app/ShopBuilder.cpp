/*
 * Builds the shop screen, the free-coins popup and the button that leads to the shop, as trees of
 * game objects put together with the UiFactory helpers. Both screens follow one order: create the
 * root, switch it off, add the visible parts, attach the component that runs the screen, hand it
 * pointers to those parts, and switch the root on last. CoinChip serves both; the shop keeps the
 * coin picture it returns, while the popup keeps the counter it gives back by reference. Layout is
 * worked out in fixed units, with y growing upwards, so offsets below a top edge are negative.
 */
#include "app/ShopBuilder.h"

#include <string>
#include <vector>

#include "app/ItemsBarBuilder.h"
#include "app/UiFactory.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "items/CoinsText.h"
#include "items/ItemRules.h"
#include "ui/GetFreeCoins.h"
#include "ui/ShopElement.h"
#include "ui/ShopManager.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

}  // namespace

engine::Image* CoinChip(GameObject* parent, const CoinChipSettings& chip, GameObject*& counter) {
  // One anchor serves the chip, the coin and the number, so that the three siblings stay together
  // wherever the parent's edges are.
  const Vec2 anchor = chip.anchor;
  // Siblings, so that the counter's path stays short; each placed by its centre.
  const auto at = [anchor](Vec2 centre, Vec2 size) {
    // Turns a wanted centre into the position of the box's anchor point. With anchor.x = 1 and a
    // width of 190, the result lies 95 to the right of the centre; with 0.5 there is no shift.
    return centre - Vec2{(0.5f - anchor.x) * size.x, (0.5f - anchor.y) * size.y};
  };
  // The same step the other way round: from the chip's placed point to its middle. With anchor.x =
  // 1 and position.x = -40, the middle is half a chip width left of -40. The coin at -98 and the
  // number at +42 are measured from here, so they must be retuned if Measure::CoinChip changes.
  const Vec2 centre =
      chip.position + Vec2{(0.5f - anchor.x) * Measure::CoinChip.x, (0.5f - anchor.y) * Measure::CoinChip.y};
  MakePanel(parent, "CoinChip", {.color = chip.color, .anchor = anchor, .size = Measure::CoinChip,
                                 .position = chip.position, .radius = Measure::CoinChip.y / 2,
                                 .raycastTarget = false});
  engine::Image* coin =
      MakePicture(parent, "CoinIcon", {.picture = "icon_coin", .anchor = anchor, .size = Measure::CoinIcon,
                                       .position = at(centre + Vec2{-98, 0}, Measure::CoinIcon)});
  engine::Text* text = MakeLabel(parent, "CoinText",
                                 {.text = "0", .size = 50, .bold = true, .color = chip.ink, .anchor = anchor,
                                  .box = {190, 100}, .position = at(centre + Vec2{42, 0}, {190, 100}),
                                  .raycastTarget = false});
  // Done after placing, because the position above was worked out for a pivot at the anchor.
  CentrePivot(&text->gameObject());
  text->gameObject().AddComponent<CoinsText>();
  counter = &text->gameObject();
  return coin;
}

namespace {

// The free-coin offer: the whole card is its button (bound to the shop's FreeCoin()).
ShopElement* FreeCoinOffer(GameObject* shop) {
  // The manager does not exist yet at this point, so the click is left unbound; BuildShop adds it
  // through `buyButton`.
  engine::Button* card = MakeButton(shop, "FreeCoinOffer", {.color = Palette::Card, .anchor = Anchor::Top,
                                                            .size = {900, 260}, .position = {0, -300},
                                                            .radius = 40});
  card->GetComponent<engine::Image>()->SetOutline(Palette::ChipLine, 3);
  GameObject* face = &card->gameObject();
  auto* element = face->AddComponent<ShopElement>();
  element->icon = MakePicture(face, "Icon", {.picture = "icon_coin", .anchor = Anchor::Left,
                                             .size = {150, 150}, .position = {50, 0}});
  element->itemName =
      MakeLabel(face, "Name", {.text = "25 FREE COINS", .size = 52, .bold = true, .color = Palette::Ink,
                               .anchor = Anchor::Left, .box = {420, 80}, .position = {230, 34},
                               .raycastTarget = false});
  element->itemName->SetAlignment(engine::TextAlign::Left);
  MakeLabel(face, "Details", {.text = "Watch a short video", .size = 36, .color = Palette::Muted,
                              .anchor = Anchor::Left, .box = {420, 60}, .position = {230, -40}})
      ->SetAlignment(engine::TextAlign::Left);
  MakeBadge(face, "Watch", {.text = "FREE", .textSize = 44, .color = Palette::Amber, .anchor = Anchor::Right,
                            .size = {190, 100}, .position = {-40, 0}});
  // Only the card itself may catch taps, or its icon, details and badge would take those meant for
  // the button. The loop sees just the children that exist now, so new parts of the card belong
  // above it.
  for (engine::Graphic* g : face->GetComponentsInChildren<engine::Graphic>(true)) {
    if (&g->gameObject() != face) g->SetRaycastTarget(false);
  }
  element->buyButton = card;
  // The amount comes from ShopManager::kFreeCoins, but the 25 in the texts here and in
  // BuildFreeCoins is typed by hand, so change them together.
  element->itemDetails =
      RewardDetails{"25 FREE COINS", RewardType::Coins, ShopManager::kFreeCoins, "icon_coin"};
  element->isFreeCoins = true;
  return element;
}

// What the three items do and cost, for the player to read: no offer of its own.
void ItemList(GameObject* shop, float top) {
  MakeLabel(shop, "ItemsTitle", {.text = "ITEMS", .size = 44, .bold = true, .color = Palette::Muted,
                                 .anchor = Anchor::Top, .box = {900, 70}, .position = {0, top},
                                 .raycastTarget = false});
  constexpr float kRow = 200;
  constexpr float kGap = 24;
  // The title box is 70 high, so this leaves 20 units beneath it: with top = -620 the title ends
  // at -690 and the list starts at -710.
  float y = top - 90;
  // The name serves as both the row's object name and its label; the help line and the price are
  // looked up by type.
  const struct {
    const char* name;
    ItemType type;
  } items[] = {{"Search", ItemType::Search}, {"Target", ItemType::Target}, {"Skip", ItemType::Skip}};
  // Sized for exactly three rows, 3 * 200 + 2 * 24 = 648; a fourth entry in `items` needs this
  // formula changed too.
  GameObject* list = MakeObject(shop, "Items", {.anchor = Anchor::Top, .size = {900, 3 * kRow + 2 * kGap},
                                                .position = {0, y}});
  // Rows are children of the list, so y starts again from its top edge: 0, -224, -448.
  y = 0;
  for (const auto& item : items) {
    engine::Image* row = MakePanel(list, item.name, {.color = Palette::Card, .anchor = Anchor::Top,
                                                     .size = {900, kRow}, .position = {0, y}, .radius = 40,
                                                     .raycastTarget = false});
    row->SetOutline(Palette::ChipLine, 3);
    GameObject* face = &row->gameObject();
    DrawItemIcon(MakeObject(face, "Icon", {.anchor = Anchor::Left, .size = {80, 80}, .position = {50, 0}}),
                 item.type);
    MakeLabel(face, "Name", {.text = item.name, .size = 46, .bold = true, .color = Palette::Ink,
                             .anchor = Anchor::TopLeft, .box = {440, 70}, .position = {170, -28},
                             .raycastTarget = false})
        ->SetAlignment(engine::TextAlign::Left);
    // The box starts at -96, just under the price badge, which ends at -30 - 64 = -94, so the long
    // line can run beneath the badge. It ends at -186, inside the 200 high row.
    engine::Text* line = MakeLabel(face, "Text", {.text = ItemHelpLine(item.type), .size = 34,
                                                  .color = Palette::Muted, .anchor = Anchor::TopLeft,
                                                  .box = {690, 90}, .position = {170, -96},
                                                  .raycastTarget = false});
    line->SetAlignment(engine::TextAlign::Left, engine::TextVAlign::Top);
    line->SetWrap(true);
    // Blue, not the coin's gold: white on gold cannot be read in the high-contrast palette.
    MakeBadge(face, "Price", {.text = std::to_string(PricingOf(item.type).cost), .textSize = 38,
                              .color = Palette::CountBadge, .anchor = Anchor::TopRight, .size = {150, 64},
                              .position = {-36, -30}});
    y -= kRow + kGap;
  }
}

}  // namespace

// A radius of half the side makes the button round. No click is bound here: the button opens the
// shop once it is among the `openButtons` passed to BuildShop.
engine::Button* BuildPlayScreenShopButton(GameObject* topBar) {
  engine::Button* button = MakeButton(topBar, "ShopButton", {.color = Palette::ShopBlue,
                                                             .anchor = Anchor::Right, .size = {100, 100},
                                                             .position = {-260, 0}, .radius = 50});
  MakePicture(&button->gameObject(), "Icon", {.picture = "icon_bag", .anchor = Anchor::Centre,
                                              .size = {58, 58}});
  return button;
}

ShopManager* BuildShop(engine::Scene& scene, std::vector<engine::Button*> openButtons) {
  GameObject* root = scene.CreateObject("Shop");
  root->transform().Stretch();
  root->SetActive(false);                                         // wired when the manager knows its parts
  root->AddComponent<engine::Image>()->SetColor(Palette::Paper);  // takes every tap while it is in view
  root->AddComponent<engine::CanvasGroup>()->SetAlpha(0);

  MakePanel(root, "Header", {.color = Palette::ShopBlue, .anchor = Anchor::Top, .size = Measure::Header,
                             .raycastTarget = false});
  MakeLabel(root, "Title", {.text = "SHOP", .size = 72, .bold = true, .color = Color::White(),
                            .anchor = Anchor::Top, .box = {500, 120}, .position = {0, -50},
                            .raycastTarget = false});
  engine::Button* back = MakePill(root, "BackButton",
                                  {.text = "<", .textSize = 70, .color = Palette::Glass,
                                   .anchor = Anchor::TopLeft, .size = Measure::RoundButton,
                                   .position = {40, -52}});

  // Needed only because CoinChip gives the number back by reference; the shop does not use it
  // further.
  GameObject* counter = nullptr;
  engine::Image* coin = CoinChip(
      root,
      {.anchor = Anchor::TopRight, .position = {-40, -60}, .color = Palette::Glass, .ink = Color::White()},
      counter);
  ShopElement* offer = FreeCoinOffer(root);
  // The offer card spans -300 to -560, so the list's title starts 60 units below it. Move the two
  // together.
  ItemList(root, -620);

  auto* shop = root->AddComponent<ShopManager>();
  for (engine::Button* b : openButtons) shop->openShopButtons.emplace_back(b);
  shop->backButton = back;
  // The free-coin offer is the only element registered; the item rows are there to be read and
  // have no ShopElement.
  shop->shopElementList.emplace_back(offer);
  shop->coinImgShop = coin;
  // Must stay below the assignments above, so that the manager is not active before its buttons,
  // offer and coin picture are set.
  root->SetActive(true);
  // The click holds a handle instead of the bare pointer and tests it first, so a tap with an
  // empty handle does nothing.
  engine::Handle<ShopManager> handle(shop);
  offer->buyButton->onClick.AddListener([handle] {
    if (handle) handle->FreeCoin();
  });
  return shop;
}

// Hands back the coin counter, not the panel; the panel itself is reached through GetFreeCoins,
// which holds it as `containerRectTransform`.
GameObject* BuildFreeCoins(engine::Scene& scene) {
  GameObject* panel = scene.CreateObject("FreeCoins");
  panel->transform().Place(Anchor::Centre, {Measure::PopupWidth, 900}, {0, GetFreeCoins::kRestY});
  panel->SetActive(false);
  AddCardFace(panel);
  auto* group = panel->AddComponent<engine::CanvasGroup>();

  MakeLabel(panel, "Title", {.text = "FREE COINS", .size = 68, .bold = true, .color = Palette::Ink,
                             .anchor = Anchor::Top, .box = {800, 110}, .position = {0, -50},
                             .raycastTarget = false});
  GameObject* counter = nullptr;
  // The chip keeps the default colours, dark ink on paper, and the returned coin picture is
  // dropped.
  CoinChip(panel, {.anchor = Anchor::Top, .position = {0, -170}}, counter);
  // Spans 140 to -80 around the panel's middle, which leaves 5 units above the offer line, whose
  // box begins at -85.
  MakePicture(panel, "Prize", {.picture = "icon_coin", .anchor = Anchor::Centre, .size = {220, 220},
                               .position = {0, 30}});
  MakeLabel(panel, "Offer", {.text = "Watch a video for 25 coins", .size = 42, .color = Palette::Muted,
                             .anchor = Anchor::Centre, .box = {800, 70}, .position = {-0, -120},
                             .raycastTarget = false});
  engine::Button* claim = MakePill(panel, "ClaimButton",
                                   {.text = "CLAIM 25", .textSize = 56, .anchor = Anchor::Bottom,
                                    .size = Measure::MainPill, .position = {0, 150}});
  // Its bottom edge is at 40 and the claim pill's is at 150, so Measure::NoThanksPill must stay
  // under 110 high or the two overlap.
  engine::Button* noThanks = MakePill(panel, "NoThanksButton",
                                      {.text = "No, thanks", .textSize = 40, .bold = false,
                                       .color = Palette::Card, .ink = Palette::Muted,
                                       .anchor = Anchor::Bottom, .size = Measure::NoThanksPill,
                                       .position = {0, 40}});

  // Neither pill gets a listener here; both are only handed to GetFreeCoins, and the panel is
  // switched on once those fields are filled.
  auto* freeCoins = panel->AddComponent<GetFreeCoins>();
  freeCoins->noThankBtn = noThanks;
  freeCoins->ClaimBtn = claim;
  freeCoins->FreeCoinsCanvasGroup = group;
  freeCoins->containerRectTransform = panel;
  panel->SetActive(true);
  return counter;
}

}  // namespace lexitro
