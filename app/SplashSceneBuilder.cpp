#include "app/MainScenePreload.h"
#include "app/Scenes.h"
#include "app/Theme.h"
#include "app/UiFactory.h"
#include "engine/Scene.h"
#include "ui/SplashScene.h"

namespace lexitro {

void BuildSplashScene(engine::Scene& scene) {
  // While the splash shows, so that the play screen's first frame has nothing left to load.
  PreloadMainScene();

  scene.clearColor = Palette::Night;
  engine::GameObject* root = scene.CreateObject("Splash");
  root->transform().Stretch();
  root->AddComponent<engine::Image>()->SetColor(Palette::Night);

  // The name as a row of marked tiles, the way a solved row looks.
  MakeTileWord(root, "Tiles", "LEXITRO", TitleMarks(), 104, {0.5f, 0.5f}, {0, 300});

  MakeLabel(root, "Title", "Lexitro", 132, true, engine::Color::White(), {0.5f, 0.5f}, {1000, 170}, {0, 120});
  MakeLabel(root, "Subtitle", "Fun Word Puzzle", 56, false, Palette::Mist, {0.5f, 0.5f}, {1000, 80}, {0, 10});

  engine::Image* track =
      MakePanel(root, "LoadingBarBack", Palette::GlassTrack, {0.5f, 0.22f}, {640, 28}, {}, 14);
  engine::Image* bar = MakePanel(&track->gameObject(), "LoadingBar", Palette::Green, {0, 0.5f}, {640, 28}, {}, 14);

  auto* splash = root->AddComponent<SplashScene>();
  splash->slideBar = bar;
  splash->sceneMain = kMainSceneName;
  ApplyTheme(scene, StoredTheme());
}

}  // namespace lexitro
