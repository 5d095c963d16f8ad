#include "app/ShopBuilder.h"

#include <vector>

#include "app/UiFactory.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "items/CoinsText.h"
#include "ui/GetFreeCoins.h"
#include "ui/ShopElement.h"
#include "ui/ShopManager.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;


}  // namespace

engine::Image* CoinChip(GameObject* parent, Vec2 anchor, Vec2 position, Color chipColor, Color ink,
                        GameObject*& counter) {
  // Siblings, so that the counter's path stays short; each placed by its centre.
  const auto at = [anchor](Vec2 centre, Vec2 size) {
    return centre - Vec2{(0.5f - anchor.x) * size.x, (0.5f - anchor.y) * size.y};
  };
  const Vec2 centre = position + Vec2{(0.5f - anchor.x) * Measure::CoinChip.x, (0.5f - anchor.y) * Measure::CoinChip.y};
  engine::Image* chip = MakePanel(parent, "CoinChip", chipColor, anchor, Measure::CoinChip, position, 50);
  chip->SetRaycastTarget(false);
  engine::Image* coin =
      MakePicture(parent, "CoinIcon", "icon_coin", anchor, Measure::CoinIcon, at(centre + Vec2{-98, 0}, Measure::CoinIcon));
  engine::Text* text = MakeLabel(parent, "CoinText", "0", 50, true, ink, anchor, {190, 100},
                                 at(centre + Vec2{42, 0}, {190, 100}));
  text->SetRaycastTarget(false);
  CentrePivot(&text->gameObject());
  text->gameObject().AddComponent<CoinsText>();
  counter = &text->gameObject();
  return coin;
}

namespace {

// The free-coin offer: the whole card is its button (bound to the shop's FreeCoin()).
ShopElement* FreeCoinOffer(GameObject* shop) {
  engine::Button* card = MakeButton(shop, "FreeCoinOffer", Palette::Card, Anchor::Top, {900, 260}, {0, -300}, 40);
  card->GetComponent<engine::Image>()->SetOutline(Palette::ChipLine, 3);
  GameObject* face = &card->gameObject();
  auto* element = face->AddComponent<ShopElement>();
  element->icon = MakePicture(face, "Icon", "icon_coin", {0, 0.5f}, {150, 150}, {50, 0});
  element->itemName =
      MakeLabel(face, "Name", "25 FREE COINS", 52, true, Palette::Ink, {0, 0.5f}, {420, 80}, {230, 34});
  element->itemName->SetAlignment(engine::TextAlign::Left);
  element->itemName->SetRaycastTarget(false);
  MakeLabel(face, "Details", "Watch a short video", 36, false, Palette::Muted, {0, 0.5f}, {420, 60}, {230, -40})
      ->SetAlignment(engine::TextAlign::Left);
  engine::Image* watch = MakePanel(face, "Watch", Palette::Amber, {1, 0.5f}, {190, 100}, {-40, 0}, 50);
  watch->SetRaycastTarget(false);
  MakeLabel(&watch->gameObject(), "Text", "FREE", 44, true, Color::White(), {0.5f, 0.5f}, {190, 100})
      ->SetRaycastTarget(false);
  for (engine::Graphic* g : face->GetComponentsInChildren<engine::Graphic>(true)) {
    if (&g->gameObject() != face) g->SetRaycastTarget(false);
  }
  element->buyButton = card;
  element->itemDetails =
      RewardDetails{"25 FREE COINS", RewardType::Coins, ShopManager::kFreeCoins, "icon_coin"};
  element->isFreeCoins = true;
  return element;
}

}  // namespace

engine::Button* BuildPlayScreenShopButton(GameObject* topBar) {
  engine::Button* button = MakeButton(topBar, "ShopButton", Palette::ShopBlue, {1, 0.5f}, {100, 100}, {-260, 0}, 50);
  MakePicture(&button->gameObject(), "Icon", "icon_bag", {0.5f, 0.5f}, {58, 58});
  return button;
}

ShopManager* BuildShop(engine::Scene& scene, std::vector<engine::Button*> openButtons) {
  GameObject* root = scene.CreateObject("Shop");
  root->transform().Stretch();
  root->SetActive(false);                                         // wired when the manager knows its parts
  root->AddComponent<engine::Image>()->SetColor(Palette::Paper);  // takes every tap while it is in view
  root->AddComponent<engine::CanvasGroup>()->SetAlpha(0);

  MakePanel(root, "Header", Palette::ShopBlue, Anchor::Top, Measure::Header, {0, 0})->SetRaycastTarget(false);
  MakeLabel(root, "Title", "SHOP", 72, true, Color::White(), Anchor::Top, {500, 120}, {0, -50})
      ->SetRaycastTarget(false);
  engine::Button* back =
      MakeButton(root, "BackButton", Palette::Glass, {0, 1}, Measure::RoundButton, {40, -52}, 58);
  MakeLabel(&back->gameObject(), "Text", "<", 70, true, Color::White(), {0.5f, 0.5f}, Measure::RoundButton)
      ->SetRaycastTarget(false);

  GameObject* counter = nullptr;
  engine::Image* coin = CoinChip(root, {1, 1}, {-40, -60}, Palette::Glass, Color::White(), counter);
  ShopElement* offer = FreeCoinOffer(root);
  MakeLabel(root, "Footer", "More offers soon", 38, false, Palette::Muted, Anchor::Top, {900, 60}, {0, -620})
      ->SetRaycastTarget(false);

  auto* shop = root->AddComponent<ShopManager>();
  for (engine::Button* b : openButtons) shop->openShopButtons.emplace_back(b);
  shop->backButton = back;
  shop->shopElementList.emplace_back(offer);
  shop->coinImgShop = coin;
  root->SetActive(true);
  engine::Handle<ShopManager> handle(shop);
  offer->buyButton->onClick.AddListener([handle] {
    if (handle) handle->FreeCoin();
  });
  return shop;
}

GameObject* BuildFreeCoins(engine::Scene& scene) {
  GameObject* panel = scene.CreateObject("FreeCoins");
  panel->transform().Place({0.5f, 0.5f}, {Measure::PopupWidth, 900}, {0, GetFreeCoins::kRestY});
  panel->SetActive(false);
  auto* body = panel->AddComponent<engine::Image>();
  body->SetColor(Palette::Card);
  body->SetCornerRadius(Measure::CardRadius);
  auto* group = panel->AddComponent<engine::CanvasGroup>();

  MakeLabel(panel, "Title", "FREE COINS", 68, true, Palette::Ink, Anchor::Top, {800, 110}, {0, -50})
      ->SetRaycastTarget(false);
  GameObject* counter = nullptr;
  CoinChip(panel, Anchor::Top, {0, -170}, Palette::Paper, Palette::Ink, counter);
  MakePicture(panel, "Prize", "icon_coin", {0.5f, 0.5f}, {220, 220}, {0, 30});
  MakeLabel(panel, "Offer", "Watch a video for 25 coins", 42, false, Palette::Muted, {0.5f, 0.5f}, {800, 70},
            {-0, -120})
      ->SetRaycastTarget(false);
  engine::Button* claim =
      MakeButton(panel, "ClaimButton", Palette::Green, {0.5f, 0}, Measure::MainPill, {0, 150}, 65);
  MakeLabel(&claim->gameObject(), "Text", "CLAIM 25", 56, true, Color::White(), {0.5f, 0.5f}, Measure::MainPill)
      ->SetRaycastTarget(false);
  engine::Button* noThanks = MakeButton(panel, "NoThanksButton", Palette::Card, {0.5f, 0}, Measure::NoThanksPill, {0, 40}, 45);
  MakeLabel(&noThanks->gameObject(), "Text", "No, thanks", 40, false, Palette::Muted, {0.5f, 0.5f}, Measure::NoThanksPill)
      ->SetRaycastTarget(false);

  auto* freeCoins = panel->AddComponent<GetFreeCoins>();
  freeCoins->noThankBtn = noThanks;
  freeCoins->ClaimBtn = claim;
  freeCoins->FreeCoinsCanvasGroup = group;
  freeCoins->containerRectTransform = panel;
  panel->SetActive(true);
  return counter;
}

}  // namespace lexitro
