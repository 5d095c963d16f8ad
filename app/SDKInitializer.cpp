#include "app/SDKInitializer.h"

#include <cmath>
#include <exception>

#include "ads/AdsController.h"
#include "data/SDKPlayerPrefs.h"
#include "data/TamberPlayerPrefs.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "server/GameServices.h"
#include "services/EventService.h"
#include "services/GameAnalytics.h"
#include "services/RemoteConfigManager.h"

namespace lexitro {
namespace {

constexpr const char* kHasSentConversionData = "has_sent_conversionData";
constexpr const char* kHasSentFacebookDeeplink = "has_sent_facebook_deeplink";

SDKInitializer* g_instance = nullptr;
// Static, so it outlives the component: InitAppsFlyer raises it and ResetStatics lowers it.
bool g_isAFinitialized = false;

// The local stand-ins of the attribution and social SDKs' own calls (their events go through
// GameAnalytics); the event log shows that they happened.
const EventService& AttributionSdk() {
  static const EventService service("attribution");
  return service;
}

const EventService& SocialSdk() {
  static const EventService service("social");
  return service;
}

// Keeps the order of the pairs and any repeated keys, and writes each pair to the debug log on the
// way.
Parameters TextParams(const AttributionData& data, const char* logPrefix) {
  Parameters parameters;
  for (const auto& [key, value] : data) {
    engine::Log::Debug(std::string(logPrefix) + key + " " + value);
    parameters.push_back({key, value});
  }
  return parameters;
}

// The first match wins if a key is repeated. The pointer leads into `data`, so it must not be kept
// after the caller's list is gone; null means the key is absent.
const std::string* Find(const AttributionData& data, const char* key) {
  for (const auto& [name, value] : data) {
    if (name == key) return &value;
  }
  return nullptr;
}

}  // namespace

SDKInitializer* SDKInitializer::instance() { return g_instance; }

bool SDKInitializer::isAFinitialized() { return g_isAFinitialized; }

// Either flag is enough: once one source has been recorded, onConversionDataSuccess stores no
// other.
bool SDKInitializer::checkGetSourceDone() {
  return SDKPlayerPrefs::GetInt(kHasSentConversionData, 0) == 1 ||
         SDKPlayerPrefs::GetInt(kHasSentFacebookDeeplink, 0) == 1;
}

void SDKInitializer::ResetStatics() { g_isAFinitialized = false; }

void SDKInitializer::SetStepAction(ThirdPartySDK step, std::function<void()> action) {
  replaced_[step] = action;
  for (auto& [listed, current] : sdkInitDic_) {
    if (listed == step) current = action;
  }
}

void SDKInitializer::Awake() {
  g_instance = this;
  // The flag belongs to GameAnalytics, not to this component, so a second Awake with the flag
  // still up takes over g_instance but does not log activate_app again.
  if (GameAnalytics::isFBInitialized()) return;
  // The desktop's social SDK is a stand-in that is ready at once.
  GameAnalytics::SetFBInitialized(true);
  SocialSdk().LogEvent("activate_app", {});
}

void SDKInitializer::OnDestroy() {
  // A newer instance may have taken the pointer in its own Awake; clearing it unconditionally
  // would lose that one.
  if (g_instance == this) g_instance = nullptr;
}

void SDKInitializer::Start() {
  // The desktop has no dependencies to check or repair: the components are set up at once.
  InitFirebase();
  // The start-up steps in their order; a test may replace any of them.
  sdkInitDic_ = {{ThirdPartySDK::APPSFLYER, [this] { InitAppsFlyer(); }},
                 {ThirdPartySDK::CVX_SERVICES, [] { GameServices::Instance().Initialize(); }},
                 {ThirdPartySDK::TAMBER_ADS_SERVICES, [] {
                    // The controller is looked up when the step runs, not when the list is built.
                    // Without one the step does nothing but still counts as run.
                    if (AdsController* ads = AdsController::instance()) ads->InitAllAdsNetwork();
                  }}};
  for (auto& [step, action] : sdkInitDic_) {
    if (const auto found = replaced_.find(step); found != replaced_.end()) action = found->second;
  }
  // They run one at a time, after a first wait.
  StartRoutine(RunSteps());
}

// With three steps that take no time themselves, they run about 0.2, 0.7 and 1.2 s after Start,
// and CountLaunch follows at about 1.7 s, since the pause comes after the last step too.
engine::Routine SDKInitializer::RunSteps() {
  co_await engine::Wait(kFirstWait);
  for (const auto& [step, action] : sdkInitDic_) {
    try {
      action();
    } catch (const std::exception& e) {
      engine::Log::Error("Start-up step " + std::to_string(static_cast<int>(step)) + " failed: " + e.what() +
                         "; the later steps do not run in this launch");
      co_return;
    }
    // Reached when the action has returned normally, so a throw in the second step leaves the
    // count at 1.
    ++stepsRun_;
    co_await engine::Wait(kStepWait);
  }
  CountLaunch();
}

void SDKInitializer::InitFirebase() {
  isFirebaseInitialized_ = true;
  GameAnalytics::SetFirebaseInitialized(true);
  RemoteConfigManager::SetFirebaseInitialized(true);
  RemoteConfigManager::InitializeRemoteConfig();
}

void SDKInitializer::InitAppsFlyer() {
  engine::Log::Debug("Start the attribution SDK");
  // Neither the key nor the app id is written anywhere: the stand-in only records the start.
  AttributionSdk().LogEvent("sdk_start",
                            {{"conversionListener", std::string(getConversionData ? "true" : "false")}});
  g_isAFinitialized = true;
}

// The data is reported to analytics on every call, but the source is stored just for the first
// call that carries a campaign.
void SDKInitializer::onConversionDataSuccess(const AttributionData& conversionData) {
  AttributionSdk().LogEvent("didReceiveConversionData", {});
  // The conversion data go to analytics.
  const Parameters parameters = TextParams(conversionData, "conversionData ");
  engine::Log::Debug("Send appsflyer_conversion_data");
  GameAnalytics::LogEventFirebase("appsflyer_conversion_data", parameters);
  // The campaign source is recorded once, and only when there is one.
  if (checkGetSourceDone()) return;
  const std::string* campaign = Find(conversionData, CAMPAIGN_SOURCE);
  // Leaving before the flag is set lets a later call with a campaign still be stored. A media
  // source without a campaign is therefore not stored either.
  if (!campaign) return;
  // Record it for good, also as a user property.
  SDKPlayerPrefs::SetInt(kHasSentConversionData, 1);
  TamberPlayerPrefs::SetFromCampaignSource(*campaign);
  GameAnalytics::LogFirebaseUserProperty("trafic_source", *campaign);
  // The media source too, when there is one.
  if (const std::string* media = Find(conversionData, MEDIA_SOURCE)) {
    TamberPlayerPrefs::SetFromNetworkSource(*media);
    GameAnalytics::LogFirebaseUserProperty("network_source", *media);
  }
}

void SDKInitializer::onConversionDataFail(const std::string& error) {
  engine::Log::Debug("didReceiveConversionDataWithError " + error);
}

void SDKInitializer::onAppOpenAttribution(const AttributionData& attributionData) {
  AttributionSdk().LogEvent("onAppOpenAttribution", {});
  GameAnalytics::LogEventFirebase("appsflyer_attribution_data",
                                  TextParams(attributionData, "attributionData "));
}

void SDKInitializer::onAppOpenAttributionFailure(const std::string& error) {
  engine::Log::Debug("onAppOpenAttributionFailure " + error);
}

void SDKInitializer::OnDeepLinkReceived(const std::string& url) {
  if (url.find("utm_source") != std::string::npos) engine::Log::Debug("This user from source " + url);
}

void SDKInitializer::OnTokenReceived(const std::string& token) {
  if (token.empty()) return;
  // A token is a credential: the stand-in records that one was handed over, never its text.
  AttributionSdk().LogEvent("uninstall_token", {});
}

// Works out three numbers and sends them as one text: session 4, three days after the first open,
// on engage day 1, gives "ss4:dfi3:d1". The session starts from a default of -1, so the first
// counted launch is session 0.
void SDKInitializer::CountLaunch() {
  // A new session id; the first session is 0.
  const int session = SDKPlayerPrefs::GetInt("session_id", -1) + 1;
  SDKPlayerPrefs::SetInt("session_id", session);
  // Read once and used for both the first-open time and the day count, so a first run comes out as
  // day 0.
  const engine::DateTime now = engine::GetClock().UnbiasedNow();
  // The first run registers; later runs log in.
  if (SDKPlayerPrefs::GetBoolean("first_run", true)) {
    SDKPlayerPrefs::SetBoolean("first_run", false);
    SDKPlayerPrefs::SetDateTime("first_open_time", now);
    GameAnalytics::LogEventAppsFlyer("af_complete_registration", {});
  } else {
    GameAnalytics::LogEventAppsFlyer("af_login", {{"session_id", std::to_string(session)}});
  }
  // A changed day count since install is a new day of play.
  const engine::DateTime first = SDKPlayerPrefs::GetDateTime("first_open_time", now);
  // Full 24-hour spans, not calendar days: 47 hours give 1 and 49 hours give 2. Truncation goes
  // towards zero, so a clock less than a day behind the first open still gives 0.
  const int days = static_cast<int>(std::trunc((now.ToUnixSeconds() - first.ToUnixSeconds()) / 86'400.0));
  int engageDay = SDKPlayerPrefs::GetInt("engage_day", -1);
  // Counts the different days with a launch: launches on days 0, 0 and 3 give engage days 0, 0 and
  // 1. The default of -1 makes the first launch differ from day 0.
  if (SDKPlayerPrefs::GetInt("day_from_install", -1) != days) {
    ++engageDay;
    SDKPlayerPrefs::SetInt("engage_day", engageDay);
  }
  // Written after the comparison above, which needs the previous launch's value.
  SDKPlayerPrefs::SetInt("day_from_install", days);
  // All three as one user property.
  GameAnalytics::LogFirebaseUserProperty(
      "session_id",
      "ss" + std::to_string(session) + ":dfi" + std::to_string(days) + ":d" + std::to_string(engageDay));
  launchCounted_ = true;
}

}  // namespace lexitro
