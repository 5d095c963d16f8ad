// The driver's view of the round-end panels: where the round-over and answer panels stand, as a
// section of `state`.
#include "app/Driver.h"
#include "app/DriverAreas.h"
#include "engine/Slider.h"
#include "ui/RoundOver.h"
#include "ui/TheWordWasScrpt.h"

namespace lexitro {
namespace {

using Json = Driver::Json;

// A null section means the panel has no instance, which differs from an instance that exists but
// reports shown as false.
void RoundEndState(Driver&, Json& state) {
  Json section = Json::object();
  if (const RoundOver* roundOver = RoundOver::instance()) {
    section["roundOver"] = {{"shown", roundOver->shown()}, {"adPending", roundOver->adPending()}};
  } else {
    section["roundOver"] = nullptr;
  }
  if (const TheWordWasScrpt* answer = TheWordWasScrpt::instance()) {
    Json bars = Json::array();
    // An unset slider still adds a null, so positions in bars match those in sliderList: three
    // sliders with the second unset give value, null, value.
    for (const auto& bar : answer->sliderList) bars.push_back(bar ? Json(bar->value()) : Json(nullptr));
    section["answerPanel"] = {{"shown", answer->shown()},
                              {"adPending", answer->adPending()},
                              {"coinAmount", answer->coinAmount},
                              {"bars", std::move(bars)}};
  } else {
    section["answerPanel"] = nullptr;
  }
  state["roundEnd"] = std::move(section);
}

}  // namespace

// Adds no command of its own; the section appears as part of the state.
void RegisterRoundEndCommands(DriverCommandTable& table) { table.AddState(RoundEndState); }

}  // namespace lexitro
