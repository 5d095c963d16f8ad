/*
 * Creates the scene's ad objects and ties the ads to the rest of the app. BuildAds fills the
 * controller from the build settings and hands it the candidate networks as child components; the
 * other two functions look up the controller or the installed SDK when they are needed.
 */
#include "app/AdsBuilder.h"

#include "ads/AdsController.h"
#include "ads/AppBackChecker.h"
#include "ads/IronSourceIntances.h"
#include "ads/MaxInstances.h"
#include "ads/MopubInstances.h"
#include "ads/mediation/LocalMediationSdk.h"
#include "app/SDKInitializer.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "services/BuildSettings.h"
#include "ui/MainMenu.h"

namespace lexitro {

void BuildAds(engine::Scene& scene) {
  const BuildSettings& settings = BuildSettings::Current();
  engine::GameObject* object = scene.CreateObject("AdsController");
  auto* ads = object->AddComponent<AdsController>();
  ads->dataSettingId = settings.sdk;
  // Any text other than an exact "SERVER_TAMBER" selects the remote configuration.
  ads->loadConfigMode =
      settings.adsMode == "SERVER_TAMBER" ? GettingConfigMethod::SERVER_TAMBER : GettingConfigMethod::REMOTE_CONFIG;
  ads->ShowBannerAfterInit = true;
  ads->baseadsList = {object->CreateChild("IronSourceIntances")->AddComponent<IronSourceIntances>(),
                      object->CreateChild("MaxInstances")->AddComponent<MaxInstances>(),
                      object->CreateChild("MopubInstances")->AddComponent<MopubInstances>()};

  scene.CreateObject("AppBackChecker")->AddComponent<AppBackChecker>();
  // Starts the outside services, the ad networks last.
  scene.CreateObject("SDKInitializer")->AddComponent<SDKInitializer>();
}

void RequestInterstitialOnReturnHome(MainMenu& menu) {
  menu.onReturnHome.AddListener([] {
    // The controller is looked up at each return home, not captured, so a missing one just means
    // no ad.
    if (AdsController* ads = AdsController::instance()) ads->ShowInterstitial([] {}, InterstitialPositionType::ReturnHome);
  });
}

mediation::LocalMediationSdk* LocalMediation() {
  // Gives nullptr both when no SDK is installed and when the installed one is of another class.
  return dynamic_cast<mediation::LocalMediationSdk*>(mediation::GetMediationSdk());
}

}  // namespace lexitro
