#pragma once

namespace engine {
class Scene;
}

namespace lexitro {

// Scene names, as the splash refers to the main scene.
inline constexpr const char* kSplashSceneName = "Splash";
inline constexpr const char* kMainSceneName = "MyScene";

void BuildSplashScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);
// Whether the main scene gets the developer panel (IngameEditor); off unless a program is started
// with --dev-panel, so that a release hands out no coins.
void SetDevPanelEnabled(bool enabled);
bool DevPanelEnabled();
// Makes both scenes loadable by name.
void RegisterScenes();

}  // namespace lexitro
