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
// Makes both scenes loadable by name.
void RegisterScenes();

}  // namespace lexitro
