/*
 * Builds the game's reports as named events with parameters and passes them to three EventService
 * objects. Analytics reports go through SendOrHold, which sends them or queues them in the shared
 * State until SetFirebaseInitialized(true) drains the queue; attribution events bypass that queue,
 * and social ones depend on their own flag. The once-only stage marks and the carried ad revenue
 * live in the preference store instead, so they outlast both Reset and the process. Parameters are
 * computed when a report is made, so a held report keeps the values of that moment.
 */
#include "services/GameAnalytics.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "data/TamberPlayerPrefs.h"
#include "data/UserAnalyticParam.h"
#include "data/UserData.h"
#include "engine/Log.h"
#include "engine/prefs/PrefStore.h"
#include "services/EventService.h"
#include "services/NumberText.h"
#include "services/RemoteConfigManager.h"
#include "services/StringConstants.h"

namespace lexitro {

namespace {

// Ad revenue carried since the last threshold report, as decimal text.
constexpr const char* kRoasTotalKey = "roas_ad_word_by_threshold";

// What lasts for one launch only: the readiness flags, the held reports and the hooks into the
// rest of the game. A default-made State is the launch state, which Reset relies on.
struct State {
  bool firebaseInitialized = false;
  bool fbInitialized = false;
  // Held-back analytics reports, in the order they were made.
  std::vector<std::function<void()>> onFinishFirebaseInit;
  // The three hooks may be empty, and calling an empty std::function throws, so their users test
  // them first and fall back to a default.
  std::function<bool()> reachable;
  std::function<InterstitialPositionType()> interstitialPlace;
  std::function<RewardedPositionType()> rewardedPlace;
};

State& GetState() {
  static State state;
  return state;
}

// Each of the three services is made on first use and differs only in the name it is given.
const EventService& Analytics() {
  static const EventService service("analytics");
  return service;
}

const EventService& Attribution() {
  static const EventService service("attribution");
  return service;
}

const EventService& Social() {
  static const EventService service("social");
  return service;
}

// Sends an analytics report now, or holds it back until the service is ready.
void SendOrHold(std::function<void()> send) {
  State& state = GetState();
  if (state.firebaseInitialized) {
    send();
  } else {
    // The callable runs later, perhaps long after the caller has returned, so it must own what it
    // uses: callers capture copies, not references.
    state.onFinishFirebaseInit.push_back(std::move(send));
  }
}

// Widens the whole-number parameters to one 64-bit type.
std::int64_t Int(int value) { return value; }

// A record's unset text goes out empty.
std::string Text(const std::optional<std::string>& value) { return value.value_or(""); }

// Level 7 with "first_pass" gives "stage_7_first_pass". For the first-start and first-pass reports
// the same text is both the event name and the store key, so changing it would also forget the
// marks already stored.
std::string StageKey(int level, const char* suffix) {
  return "stage_" + std::to_string(level) + "_" + suffix;
}

// True the first time for a key: marks it 1 in the store.
bool MarkOnce(const std::string& key) {
  // The mark is set before the caller makes its report, so a second call is turned away even while
  // the first report is still held back.
  engine::PrefStore& prefs = engine::GetPrefs();
  if (prefs.GetInt(key, 0) == 1) return false;
  prefs.SetInt(key, 1);
  return true;
}

// The "stage_end" parameters; a skip has no "time_progress".
Parameters StageEndParameters(const char* typePass, int level, const std::string* timeProgress,
                              const UserAnalyticParam& holder) {
  // Everything is copied out of the record and the coin total now, so later play cannot change a
  // "stage_end" that is waiting in the queue.
  const UserParam& record = holder.structParam;
  Parameters parameters;
  parameters.push_back({"type_pass", std::string(typePass)});
  parameters.push_back({"level", Int(level)});
  // Null leaves the parameter out, while an empty text is still sent as an empty "time_progress".
  if (timeProgress != nullptr) parameters.push_back({"time_progress", *timeProgress});
  parameters.push_back({"total_coin", Int(UserData::TotalCoin())});
  parameters.push_back({"key_word", Text(record.keyWord)});
  parameters.push_back({"difficult", Text(record.difficult)});
  parameters.push_back({"player_elo", Int(record.elo)});
  parameters.push_back({"guess_line", Int(record.guessLine)});
  parameters.push_back({"time_play", static_cast<double>(record.timePlay)});
  parameters.push_back({"skip_used", Int(record.skipUsed)});
  parameters.push_back({"search_used", Int(record.searchUsed)});
  parameters.push_back({"target_used", Int(record.targetUsed)});
  // The array order gives the parameter number: the value at index 0 goes out as "guess_line_1",
  // the one at index 5 as "guess_line_6".
  const int rows[] = {record.guessRightLine1, record.guessRightLine2, record.guessRightLine3,
                      record.guessRightLine4, record.guessRightLine5, record.guessRightLine6};
  for (int row = 0; row < 6; ++row) {
    parameters.push_back({"guess_line_" + std::to_string(row + 1), Int(rows[row])});
  }
  return parameters;
}

// The checking amount A cut to an integer; a value that is no finite number keeps the default.
int CheckingLevelAmount() {
  const double amount = RemoteConfigManager::GetDouble(StringConstants::CHECKING_LEVEL_AMOUNT);
  // The range is tested before the cast, because converting a double that does not fit an int is
  // undefined behaviour. 12.9 becomes 12; NaN or 3000000000 gives 50.
  if (!std::isfinite(amount) || amount >= 2147483647.0 || amount <= -2147483648.0) return 50;
  return static_cast<int>(amount);
}

}  // namespace

// --- readiness

bool GameAnalytics::isFirebaseInitialized() { return GetState().firebaseInitialized; }

void GameAnalytics::SetFirebaseInitialized(bool initialized) {
  State& state = GetState();
  // Set before the queue is drained, so a report made while the held ones are being sent goes
  // straight out instead of into the queue. Turning readiness off only changes the flag; reports
  // already held stay held.
  state.firebaseInitialized = initialized;
  if (!initialized) return;
  std::vector<std::function<void()>> queued;
  // Moves the queue into a local first: the loop then walks a vector that no other report can
  // grow, and the shared queue is already empty.
  queued.swap(state.onFinishFirebaseInit);
  for (const auto& send : queued) send();
}

bool GameAnalytics::isFBInitialized() { return GetState().fbInitialized; }

void GameAnalytics::SetFBInitialized(bool initialized) { GetState().fbInitialized = initialized; }

std::size_t GameAnalytics::PendingReportCount() { return GetState().onFinishFirebaseInit.size(); }

void GameAnalytics::SetInternetReachability(std::function<bool()> reachable) {
  GetState().reachable = std::move(reachable);
}

void GameAnalytics::SetLatestAdPlaces(std::function<InterstitialPositionType()> interstitial,
                                      std::function<RewardedPositionType()> rewarded) {
  GetState().interstitialPlace = std::move(interstitial);
  GetState().rewardedPlace = std::move(rewarded);
}

// Asks the hook at each call, so the text is the place at the moment the report is made, not when
// it is sent. Banner and native ads leave the switch and get the common text.
std::string GameAnalytics::AdPlaceText(AdType adType) {
  const State& state = GetState();
  switch (adType) {
    case AdType::inter:
      return InterstitialPositionName(state.interstitialPlace ? state.interstitialPlace()
                                                              : InterstitialPositionType::None);
    case AdType::videorewarded:
      return RewardedPositionName(state.rewardedPlace ? state.rewardedPlace() : RewardedPositionType::None);
    case AdType::banner:
    case AdType::native: break;
  }
  return "others";
}

// Held reports are discarded unsent. The stage marks and the carried revenue are not touched, as
// they are in the preference store.
void GameAnalytics::Reset() { GetState() = State{}; }

// --- transports

void GameAnalytics::LogEventFirebase(const std::string& eventName, const Parameters& parameters) {
  // Captures copies, since the caller's strings and parameters may be gone by the time a held
  // report is sent.
  SendOrHold([eventName, parameters] { Analytics().LogEvent(eventName, parameters); });
}

void GameAnalytics::LogFirebaseUserProperty(const std::string& userProperty, const std::string& value) {
  SendOrHold([userProperty, value] { Analytics().SetUserProperty(userProperty, value); });
}

void GameAnalytics::LogFirebaseDirectly(const std::string& name) {
  SendOrHold([name] { Analytics().LogEvent(name, {}); });
}

void GameAnalytics::SetUserID(const std::string& /*uid*/) {
  // Both ids are set together, from the player id as it is when the report goes out.
  SendOrHold([] {
    const std::string id = std::to_string(TamberPlayerPrefs::PlayerId());
    Analytics().SetUserId("user_id", id);
    // This id waits for analytics readiness along with the other one, although attribution events
    // themselves are never held.
    Attribution().SetUserId("customer_user_id", id);
  });
}

// Turns the text-only parameters into the general kind, keeping their order. As nothing is queued
// here, an attribution event can reach the event log before an analytics report that was made
// earlier.
void GameAnalytics::LogEventAppsFlyer(const std::string& eventName, const TextParameters& parameters) {
  Parameters sent;
  sent.reserve(parameters.size());
  for (const auto& [name, value] : parameters) sent.push_back({name, value});
  Attribution().LogEvent(eventName, sent);
}

void GameAnalytics::LogEventFacebook(const std::string& eventName, const Parameters& parameters) {
  // Nothing is queued for this service: a report made too early is not sent later.
  if (!GetState().fbInitialized) return;
  Social().LogEvent(eventName, parameters);
}

// --- game reports

void GameAnalytics::LogAdEvent(AdType adType, AdRequestType adRequestType, const std::string& source) {
  // Joins the two names with an underscore into one parameter. `source` goes to the debug line
  // only and is not part of the event.
  const std::string requestType = std::string(AdTypeName(adType)) + "_" + AdRequestTypeName(adRequestType);
  engine::Log::Debug("LogAdEvent " + requestType + " from " + source);
  const State& state = GetState();
  const bool online = state.reachable ? state.reachable() : true;
  LogEventFirebase("ads_info", {{"ad_request_type", requestType},
                                {"position", AdPlaceText(adType)},
                                {"internet_enable", std::string(BoolText(online))}});
}

void GameAnalytics::LogAdRevenue(const std::string& adId, const std::string& sourcrMediation,
                                 const std::string& adNetwork, AdType adType,
                                 const std::string& /*impression*/, double adRevenue,
                                 const std::string& placement, const std::string& country,
                                 const std::string& currency) {
  // Each impression is reported by itself here, and its revenue is then added to the running total
  // in LogRoasAd, so the same amount feeds both kinds of report.
  LogEventFirebase("ads_impression", {{"ad_id", adId},
                                      {"mediation", sourcrMediation},
                                      {"ad_network", adNetwork},
                                      {"ad_type", std::string(AdTypeName(adType))},
                                      {"ad_revenue", adRevenue},
                                      {"placement", placement},
                                      {"country", country},
                                      {"currency", currency},
                                      {"position", AdPlaceText(adType)}});
  LogRoasAd(adRevenue, currency);
}

void GameAnalytics::LogRoasAd(double ad_revenue, const std::string& currency) {
  // A network's NaN or infinite revenue would poison the carried total for good.
  if (!std::isfinite(ad_revenue)) {
    engine::Log::Warning("LogRoasAd: ignored a revenue that is not a number");
    return;
  }
  engine::PrefStore& prefs = engine::GetPrefs();
  // The carried total plus this impression. A total that cannot be read would block every later
  // report, so it starts again from 0.
  const std::string stored = prefs.GetString(kRoasTotalKey, "0");
  // Two checks are needed: the text may not parse at all, or it may parse to a value that is not
  // finite.
  std::optional<double> carried = ParseDecimal(stored);
  if (!carried || !std::isfinite(*carried)) {
    engine::Log::Error("LogRoasAd: the stored revenue total is not a number: \"" + stored + "\"; it starts again from 0");
    carried = 0.0;
  }
  // With a threshold of 0.5, a carried 0.25 and a revenue of 0.25, the total is 0.5 and is only
  // stored. The next 0.25 makes 0.75, which is reported whole, and the carry goes back to 0.
  double total = *carried + ad_revenue;
  // The threshold, and the diagnostic line.
  const double threshold = RemoteConfigManager::GetDouble(StringConstants::KPI_THRESHOLD);
  engine::Log::Debug("Total Revenue " + DecimalText(total) + " kpi " + DecimalText(threshold));
  // Past the threshold (strictly): report the total to both services and start again.
  if (threshold < total) {
    LogEventFirebase("ad_impression_lexitro", {{"value", total}, {"currency", currency}});
    // Attribution parameters are texts, so the total goes out here as decimal text, while
    // analytics gets it as a number.
    LogEventAppsFlyer("ad_impression_lexitro",
                      {{"ad_revenue", DecimalText(total)}, {"ad_currency", currency}});
    total = 0.0;
  }
  // Carry the rest over, across launches too.
  prefs.SetString(kRoasTotalKey, DecimalText(total));
}

// Maps one game state to its events. The checking amount is read afresh at each call; with 50,
// level 49 can still get a first-start or first-pass event and level 50 cannot. Without `param`
// there is no "stage_end", but the reports that do not need the record are still made.
void GameAnalytics::LogGamePlayData(int level, GAMEPLAY_STATE gameState, const UserAnalyticParam* param,
                                    const std::string& timeProgress) {
  // Levels below the checking amount get first-start and first-pass events.
  const bool belowAmount = level < CheckingLevelAmount();
  // By state.
  switch (gameState) {
    case GAMEPLAY_STATE::START_LEVEL: {
      const std::string key = StageKey(level, "first_start");
      // The order of the two tests matters: MarkOnce writes to the store, so it must not run for
      // levels at or above the amount. Replaying a level sends "stage_start" again but not this
      // event.
      if (belowAmount && MarkOnce(key)) LogEventFirebase(key, {});
      LogEventFirebase("stage_start", {{"level", Int(level)}});
      return;
    }
    case GAMEPLAY_STATE::LOSE:
      // A loss has no report besides "stage_end", so without a record nothing is sent.
      if (param == nullptr) return;
      LogEventFirebase("stage_end", StageEndParameters("Lose", level, &timeProgress, *param));
      return;
    case GAMEPLAY_STATE::SKIP: {
      // The first-pass flag is shared with wins: whichever comes first is the only one sent.
      const std::string key = StageKey(level, "first_pass");
      if (belowAmount && MarkOnce(key)) LogEventFirebase(key, {{"type_pass", std::string("Skip")}});
      // Comes after the first-pass report, which needs only the level and so goes out even without
      // a record.
      if (param == nullptr) return;
      LogEventFirebase("stage_end", StageEndParameters("Skip", level, nullptr, *param));
      return;
    }
    case GAMEPLAY_STATE::WIN: {
      const std::string key = StageKey(level, "first_pass");
      if (belowAmount && MarkOnce(key)) LogEventFirebase(key, {{"type_pass", std::string("Win")}});
      // No early return here, unlike in the other states: the two reports below need only the
      // level.
      if (param != nullptr)
        LogEventFirebase("stage_end", StageEndParameters("Win", level, &timeProgress, *param));
      LogEventAppsFlyer("af_level_achieved", {{"af_level", std::to_string(level)}});
      // Set on wins only; starts, losses and skips leave the property as it was.
      LogFirebaseUserProperty("last_level_play", std::to_string(level));
      return;
    }
  }
}

void GameAnalytics::LogEarnVirtualCurrency(int value, const std::string& source,
                                           const std::string& sourceItem, int level,
                                           const std::string& /*eventxMas*/) {
  // The trailing text argument is accepted but not sent, as in the spending report below.
  LogEventFirebase(
      "earn_virtual_currency",
      {{"value", Int(value)}, {"source", source}, {"source_item", sourceItem}, {"level", Int(level)}});
}

void GameAnalytics::LogSpendVirtualCurrency(const std::string& itemGame, int coins, int level,
                                            const std::string& categorize, const std::string& /*eventmas*/) {
  LogEventFirebase(
      "spend_virtual_currency",
      {{"item_name", itemGame}, {"coins", Int(coins)}, {"categorize", categorize}, {"level", Int(level)}});
}

void GameAnalytics::LogEventButton(const std::string& nameScreen, const std::string& nameButton) {
  // The event name is shared with LogRewarded. The parameter tells the two apart: "button_pos" for
  // a button, "type" for a rewarded place.
  LogEventFirebase("reward_view", {{"button_pos", nameScreen + "_" + nameButton}});
}

void GameAnalytics::LogRateUs5Stars() { LogEventFirebase("rate_us_5star", {}); }

void GameAnalytics::LogRateUsShow() { LogEventFirebase("rate_us_show", {}); }

void GameAnalytics::LogTutorialBegin() { LogEventFirebase("tutorial_begin", {}); }

void GameAnalytics::LogTutorialComplete() {
  LogEventFirebase("tutorial_complete", {});
  // Goes out at once, while the analytics event above may still be waiting for its service.
  LogEventAppsFlyer("af_tutorial_completion", {});
}

void GameAnalytics::LogFail(int level, int loseCount) {
  // The level is part of the event name: level 12 gives "stage_12_fail_before_first_pass". The
  // first-pass mark is not looked at here, so it is for the caller to report only while the level
  // is unpassed. The parameter carries the loss count.
  LogEventFirebase(StageKey(level, "fail_before_first_pass"), {{"fail_time(s)", Int(loseCount)}});
}

void GameAnalytics::LogRewarded(RewardedPositionType type) {
  LogEventFirebase("reward_view", {{"type", std::string(RewardedPositionName(type))}});
}

void GameAnalytics::LogBackGamePlay(int currentLevel) {
  LogEventFirebase("back_to_menu", {{"level", Int(currentLevel)}});
}

void GameAnalytics::LogLevelUp(int Level) { LogEventFirebase("level_up", {{"level", Int(Level)}}); }

void GameAnalytics::LogEventUseHint(int currentLevel) {
  // Sent on every call with no once-only mark, so repeated uses in one level give repeated events;
  // the rotate report below works the same way.
  LogEventFirebase("use_hint", {{"level", Int(currentLevel)}});
}

void GameAnalytics::LogEventUseRotate(int currentLevel) {
  LogEventFirebase("use_rotate", {{"level", Int(currentLevel)}});
}

}  // namespace lexitro
