// The driver's view of the gift box: its timer, its button and its panel in `state`.
#include "app/Driver.h"
#include "app/DriverAreas.h"
#include "data/UserData.h"
#include "ui/QuickSuggest.h"

namespace lexitro {
namespace {

using Json = Driver::Json;

void GiftBoxState(Driver&, Json& state) {
  const QuickSuggest* box = QuickSuggest::instance();
  if (!box) {
    state["giftBox"] = nullptr;
    return;
  }
  const GiftBoxTimer& timer = box->timer();
  state["giftBox"] = Json{{"shown", timer.ButtonShown()},
                          {"visible", box->buttonSeen()},
                          {"interval", timer.IntervalLeft()},
                          {"showDuration", timer.ShowLeft()},
                          {"fill", timer.Fill()},
                          {"panel", box->panelShown()},
                          {"rewardShowing", box->rewardShowing()},
                          {"claimed", UserData::HasGetQuickSuggestReward()}};
}

}  // namespace

void RegisterGiftCommands(DriverCommandTable& table) { table.AddState(GiftBoxState); }

}  // namespace lexitro
