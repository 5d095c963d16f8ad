#pragma once

namespace engine {
class Scene;
}

namespace lexitro {

class MainMenu;

namespace mediation {
class LocalMediationSdk;
}

// The main scene's ad objects: "AdsController" with its candidate networks (ironsource, then the
// two placeholders), "AppBackChecker", and the stand-in that starts the networks 1.2 s after the
// scene starts.
void BuildAds(engine::Scene& scene);

// Each opening of the home screen asks for a ReturnHome interstitial; the home screen never waits.
void RequestInterstitialOnReturnHome(MainMenu& menu);

// The running local mediation SDK, or nullptr.
mediation::LocalMediationSdk* LocalMediation();

}  // namespace lexitro
