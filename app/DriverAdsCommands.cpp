// The driver's commands on ads and the platform around them: away, net, ads, adreq, adresults and
// logs, and the ads' part of `state`.
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsController.h"
#include "ads/AppBackChecker.h"
#include "ads/mediation/LocalMediationSdk.h"
#include "app/AdsBuilder.h"
#include "app/Driver.h"
#include "app/DriverAreas.h"
#include "app/DriverSupport.h"
#include "app/PackedRecent.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/OutsideJson.h"

namespace lexitro {
namespace {

using Json = Driver::Json;
using mediation::AdFormat;
using mediation::LocalMediationSdk;

// The return after the switch covers a value outside the enumerators, which a cast from a stored
// byte could give.
const char* LevelName(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Debug: return "debug";
    case engine::LogLevel::Warning: return "warning";
    case engine::LogLevel::Error: return "error";
  }
  return "debug";
}

// What the area hears between commands, each entry packed small (PackedRecent.h): a long run that
// never asks holds a bounded and small record. Log lines may come from any thread.
struct AdsArea {
  PackedRecent results{kDriverBufferEntries};
  // Held by the recorder while it adds a line and by Logs while it empties the record.
  std::mutex logMutex;
  PackedRecent logs{kDriverBufferEntries};
};

// An ad result as one byte of flags, then the place.
enum ResultFlag : unsigned char { kRewarded = 1, kClosed = 2, kHasArg = 4, kArg = 8, kMainThread = 16 };

// The place follows the flag byte directly, so no separator is needed. A rewarded ad that closed
// with reward true on the main thread packs as 1 + 2 + 4 + 8 + 16 = 31. kHasArg keeps a reward of
// false (4) apart from no reward argument at all (0).
std::string PackResult(const AdDelivery& delivery) {
  unsigned char flags = 0;
  if (delivery.kind == AdRequest::Kind::Rewarded) flags |= kRewarded;
  if (delivery.closed) flags |= kClosed;
  if (delivery.reward) flags |= static_cast<unsigned char>(*delivery.reward ? kHasArg | kArg : kHasArg);
  if (delivery.mainThread) flags |= kMainThread;
  return static_cast<char>(flags) + delivery.place;
}

// Reverses PackResult, whose entries hold at least the flag byte, so at(0) is in range even for an
// empty place. Flags 7 (1 + 2 + 4) read as a rewarded ad that closed with arg false, off the main
// thread.
Json UnpackResult(const std::string& packed) {
  const auto flags = static_cast<unsigned char>(packed.at(0));
  return Json{{"kind", flags & kRewarded ? "rewarded" : "interstitial"},
              {"place", packed.substr(1)},
              {"action", flags & kClosed ? "closed" : "failed"},
              {"arg", flags & kHasArg ? Json((flags & kArg) != 0) : Json(nullptr)},
              {"mainThread", (flags & kMainThread) != 0}};
}

// A log line as its level's number, then the text.
Json UnpackLog(const std::string& packed) {
  return Json{{"level", LevelName(static_cast<engine::LogLevel>(packed.at(0)))}, {"text", packed.substr(1)}};
}

// The answer's two fields under `name`, and the record empty again.
void TakeInto(PackedRecent& record, Json& answer, const char* name, Json (*unpack)(const std::string&)) {
  // Read before Take empties the record, so the count belongs to the entries answered with it.
  const std::uint64_t dropped = record.dropped();
  Json entries = Json::array();
  for (const std::string& packed : record.Take()) entries.push_back(unpack(packed));
  answer[name] = std::move(entries);
  answer["dropped"] = dropped;
}

LocalMediationSdk& RunningSdk(Driver& d) {
  // Called for its error alone: before `start` the user is told to start the game, not that the
  // SDK is missing.
  d.RunningApp();
  LocalMediationSdk* sdk = d.host().mediationSdk();
  if (!sdk) throw CommandError("no mediation SDK in this run");
  return *sdk;
}

AdFormat FormatArg(const std::string& text) {
  const auto format = mediation::ParseFormat(text);
  if (!format) throw CommandError("FORMAT is rewarded, interstitial or banner: " + text);
  return *format;
}

bool OnOffArg(const std::string& text) {
  if (text == "on") return true;
  if (text == "off") return false;
  throw CommandError("expected on or off: " + text);
}

// Finds an enumerator by trying each value from 0 to `last` and comparing its name with the text,
// so the match is exact and case counts. `last` is inclusive and must be the highest enumerator
// value; a place added beyond it would be answered as unknown until the caller's number is raised.
template <class Position, class NameOf>
Position PositionArg(const std::string& text, NameOf nameOf, int last) {
  for (int value = 0; value <= last; ++value) {
    const auto position = static_cast<Position>(value);
    const std::string name = nameOf(position);
    if (name == text) return position;
  }
  throw CommandError("unknown place: " + text);
}

AdsController& RunningAds() {
  AdsController* ads = AdsController::instance();
  if (!ads) throw CommandError("the ads controller is not loaded yet (advance past the splash)");
  return *ads;
}

// The app goes to the background for S seconds: no frame runs, real time and the device clocks move,
// game time does not; then it returns and one frame runs.
Json Away(Driver& d, const DriverCommand& c) {
  const double seconds = NumberArg(c.Arg(0), "away");
  if (seconds < 0) throw CommandError("away needs a duration >= 0");
  engine::Application& app = d.RunningApp();
  app.GoToBackground();
  // The clock moves while the app is in the background, so code that reads it on return already
  // sees the whole absence. With `away 30` the driver's clock moves 30 seconds here and another
  // 1/60 in the Step below.
  d.clock().Advance(seconds);
  app.ReturnFromBackground(seconds);
  d.Step();
  return Json{{"ok", true}, {"away", seconds}, {"time", app.time().time}};
}

// The first argument picks the subcommand. calls, finish, close and config answer on their own and
// return early; the others change the host's mediation settings and fall through to the notice at
// the end. The settings belong to the host, so they can be changed while no SDK is running.
Json Ads(Driver& d, const DriverCommand& c) {
  const std::string& what = c.Arg(0);
  // The table accepts any number of arguments for `ads`, so each subcommand checks its own.
  // `count` leaves out the subcommand word: `ads fill rewarded off` has 3 arguments and passes
  // needs(2).
  auto needs = [&](std::size_t count) {
    if (c.args.size() != count + 1) throw CommandError("usage: ads " + what + (count == 1 ? " VALUE" : " FORMAT VALUE"));
  };
  auto& settings = *d.host().mediationSettings();
  if (what == "calls") {
    needs(0);
    Json calls = Json::array();
    for (const auto& call : RunningSdk(d).calls()) {
      calls.push_back(Json{{"call", call.call},
                           {"format", call.format ? Json(mediation::FormatName(*call.format)) : Json(nullptr)},
                           {"time", call.time}});
    }
    return Json{{"ok", true}, {"calls", calls}};
  }
  if (what == "finish" || what == "close") {
    needs(0);
    LocalMediationSdk& sdk = RunningSdk(d);
    if (!sdk.overlay()) throw CommandError("no ad is showing");
    // close presses the overlay's real button through the hit test, and Click runs the frame
    // itself. finish ends the ad directly in the SDK, so it needs its own Step for the game to
    // take a frame afterwards.
    if (what == "close") {
      const Json tap = d.Click("AdOverlay/Close");
      // Without this check, a button covered by something else would still be answered as closed.
      if (tap["hit"] != "AdOverlay/Close") throw CommandError("the close button was not hit: " + tap.dump());
    } else {
      sdk.FinishAd();
      d.Step();
    }
    return Json{{"ok", true}};
  }
  if (what == "config") {
    // The text is taken with Rest, so the JSON may hold spaces. It is only checked for nesting
    // depth here, before it is stored; other faults in it are not reported by this command.
    if (c.args.size() < 2) throw CommandError("usage: ads config TEXT|none");
    if (c.Rest(1) == "none") {
      AdsController::adsConfigOverride.reset();
    } else if (engine::JsonNestingDepth(c.Rest(1)) > engine::kMaxOutsideJsonDepth) {
      throw CommandError("ads config: the JSON is nested deeper than " +
                         std::to_string(engine::kMaxOutsideJsonDepth) + " levels");
    } else {
      // The override is static and outlives a run, so it stays in force until `ads config none` or
      // the driver's tear-down.
      AdsController::adsConfigOverride = c.Rest(1);
    }
    return Json{{"ok", true}};
  }
  if (what == "revenue") {
    needs(1);
    if (c.Arg(1) == "none") {
      // No revenue is a state of its own, distinct from a revenue of 0, which the branch below
      // accepts.
      settings.revenue.reset();
    } else {
      const double value = NumberArg(c.Arg(1), "revenue");
      if (value < 0) throw CommandError("revenue must be >= 0");
      settings.revenue = value;
    }
  } else if (what == "network") {
    needs(1);
    settings.network = c.Arg(1);
  } else if (what == "fill") {
    needs(2);
    settings.Of(FormatArg(c.Arg(1))).fill = OnOffArg(c.Arg(2));
  } else if (what == "loaddelay") {
    needs(2);
    const double seconds = NumberArg(c.Arg(2), "loaddelay");
    if (seconds < 0 || seconds > 86400) throw CommandError("loaddelay takes 0 to 86400 seconds");
    settings.Of(FormatArg(c.Arg(1))).loadDelay = seconds;
  } else if (what == "failloads") {
    needs(2);
    const auto count = ParseInteger(c.Arg(2));
    if (!count || *count < 0) throw CommandError("failloads needs a whole number >= 0: " + c.Arg(2));
    settings.Of(FormatArg(c.Arg(1))).failLoads = static_cast<int>(*count);
  } else if (what == "showfail") {
    needs(1);
    settings.Of(FormatArg(c.Arg(1))).failNextShow = true;
  } else if (what == "silent") {
    needs(1);
    const AdFormat format = FormatArg(c.Arg(1));
    if (format == AdFormat::Banner) throw CommandError("ads silent takes a full-screen format: rewarded or interstitial");
    settings.Of(format).silentNextShow = true;
  } else if (what == "adunit") {
    needs(2);
    settings.Of(FormatArg(c.Arg(1))).adUnit = c.Arg(2);
  } else {
    throw CommandError("unknown ads command: " + what);
  }
  // A running SDK is told of the change; with none, the new values simply stay in the host's
  // settings.
  if (LocalMediationSdk* sdk = d.host().mediationSdk()) sdk->SettingsChanged();
  return Json{{"ok", true}};
}

// A request as a screen would make it; the actions are heard through `adresults`.
Json AdRequestCommand(Driver& d, const DriverCommand& c) {
  d.RunningApp();
  AdsController& ads = RunningAds();
  const std::string& kind = c.Arg(0);
  if (kind == "inter") {
    // 8 is the highest interstitial place and 5, below, the highest rewarded one, so nine and six
    // names are tried.
    const auto place = PositionArg<InterstitialPositionType>(c.Arg(1), InterstitialPositionName, 8);
    ads.ShowInterstitial([] {}, [] {}, place);
  } else if (kind == "rewarded") {
    const auto place = PositionArg<RewardedPositionType>(c.Arg(1), RewardedPositionName, 5);
    ads.ShowRewardedVideo([] {}, [](bool) {}, place);
  } else {
    throw CommandError("adreq inter|rewarded PLACE: " + kind);
  }
  return Json{{"ok", true}};
}

// Taking empties the record, so each result is answered once and a second call holds only what
// came since.
Json AdResults(Driver& d, const DriverCommand&) {
  Json answer{{"ok", true}};
  TakeInto(d.AreaState<AdsArea>().results, answer, "results", UnpackResult);
  return answer;
}

Json Logs(Driver& d, const DriverCommand&) {
  AdsArea& area = d.AreaState<AdsArea>();
  // The lock is held while the entries are unpacked. Nothing called under it may write a log line
  // on this thread, because the recorder would wait for the same non-recursive mutex.
  std::lock_guard lock(area.logMutex);
  Json answer{{"ok", true}};
  TakeInto(area.logs, answer, "logs", UnpackLog);
  return answer;
}

// The SDK and the controller are each checked for null, so the section can be answered while
// either is absent: flags become false, networks an empty array and overlay null.
void AdsState(Driver& d, Json& state) {
  engine::Application& app = d.RunningApp();
  state["timeScale"] = app.time().timeScale;
  Json ads = Json::object();
  ads["state"] = AppBackgroundStateName(AppBackChecker::State);
  const LocalMediationSdk* sdk = d.host().mediationSdk();
  AdsController* controller = AdsController::instance();
  Json overlay = nullptr;
  if (sdk && sdk->overlay()) {
    // The format comes from the SDK but the place from the controller, so an overlay can be
    // answered with a null place.
    const auto place = controller ? controller->ShowingPlace() : std::nullopt;
    overlay = Json{{"kind", sdk->overlayFormat() == AdFormat::RewardedVideo ? "rewarded" : "interstitial"},
                   {"place", place ? Json(*place) : Json(nullptr)}};
  }
  ads["overlay"] = overlay;
  ads["networks"] = controller ? Json(controller->ActiveNetworkCodes()) : Json::array();
  ads["interReady"] = controller && controller->IsInterstitialAvailable();
  ads["rewardedReady"] = controller && controller->IsRewardedVideoAvailable();
  ads["banner"] = sdk && sdk->bannerShown();
  state["ads"] = ads;
}

}  // namespace

void RegisterAdsCommands(DriverCommandTable& table) {
  table.Add("away", "away SECONDS", 1, 1, Away);
  table.Add("ads", "ads fill|loaddelay|failloads|showfail|silent|adunit|network|revenue|config|finish|close|calls ...", 1,
            DriverCommandTable::kAnyCount, Ads);
  table.Add("adreq", "adreq inter|rewarded PLACE", 2, 2, AdRequestCommand);
  table.Add("adresults", "adresults", 0, 0, AdResults);
  table.Add("logs", "logs", 0, 0, Logs);
  table.AddState(AdsState);
  table.AddSetUp([](Driver& d) {
    // The driver's device is always online unless `net offline` says otherwise, whatever the machine.
    engine::SetDevice(std::make_shared<engine::FixedDevice>());
    // The callbacks keep this bare pointer. It stays valid because the area is held by shared
    // pointer in the driver's map, so adding other areas does not move it.
    AdsArea* area = &d.AreaState<AdsArea>();
    engine::Log::SetRecorder([area](engine::LogLevel level, std::string_view message) {
      std::lock_guard lock(area->logMutex);
      // The level becomes the first byte, as UnpackLog expects; the message is copied behind it
      // because a string_view does not own its text.
      std::string packed(1, static_cast<char>(level));
      packed.append(message);
      area->logs.Add(packed);
    });
    AdsController::SetDeliveryObserver([area](const AdDelivery& delivery) { area->results.Add(PackResult(delivery)); });
  });
  // Both callbacks must go before the driver's area state does, or a later log line or ad delivery
  // would write through a dangling pointer.
  table.AddTearDown([](Driver&) {
    AdsController::adsConfigOverride.reset();
    engine::Log::SetRecorder(nullptr);
    AdsController::SetDeliveryObserver(nullptr);
    engine::SetDevice(nullptr);
  });
}

}  // namespace lexitro
