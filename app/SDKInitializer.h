#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace lexitro {

enum class ThirdPartySDK {
  FB_SDK = 0,
  FIREBASE = 1,
  APPSFLYER = 2,
  CVX_SERVICES = 3,
  TAMBER_ADS_SERVICES = 4
};

// Data of the attribution SDK, in the order they came.
using AttributionData = std::vector<std::pair<std::string, std::string>>;

// Starts the outside services in their fixed order when the main scene starts, counts the launch,
// and receives the attribution data, deep links and push tokens of the run.
class SDKInitializer : public engine::Component {
 public:
  static constexpr const char* MEDIA_SOURCE = "media_source";
  static constexpr const char* CAMPAIGN_SOURCE = "campaign_id";
  static constexpr float kFirstWait = 0.2f;
  static constexpr float kStepWait = 0.5f;

  static SDKInitializer* instance();
  static bool isAFinitialized();

  bool getConversionData = true;
  bool isFirebaseInitialized() const { return isFirebaseInitialized_; }
  // How many steps have run this launch, and whether the launch was counted.
  int stepsRun() const { return stepsRun_; }
  bool launchCounted() const { return launchCounted_; }
  // Replaces a step's action (tests make one throw); before Start, or later for a step not yet run.
  void SetStepAction(ThirdPartySDK step, std::function<void()> action);

  void onConversionDataSuccess(const AttributionData& conversionData);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const AttributionData& attributionData);
  void onAppOpenAttributionFailure(const std::string& error);
  void OnDeepLinkReceived(const std::string& url);
  void OnTokenReceived(const std::string& token);

  static bool checkGetSourceDone();
  // Resets the launch's static state (a new process).
  static void ResetStatics();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void InitFirebase();
  void InitAppsFlyer();
  void CountLaunch();
  engine::Routine RunSteps();

  std::vector<std::pair<ThirdPartySDK, std::function<void()>>> sdkInitDic_;
  std::map<ThirdPartySDK, std::function<void()>> replaced_;
  bool isFirebaseInitialized_ = false;
  int stepsRun_ = 0;
  bool launchCounted_ = false;
};

}  // namespace lexitro
