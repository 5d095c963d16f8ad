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
  MakeTileWord(root, "Tiles", {.letters = "LEXITRO", .marks = TitleMarks(), .tile = 104,
                               .anchor = Anchor::Centre, .position = {0, 300}});

  MakeLabel(root, "Title", {.text = "Lexitro", .size = 132, .bold = true, .color = engine::Color::White(),
                            .anchor = Anchor::Centre, .box = {1000, 170}, .position = {0, 120}});
  MakeLabel(root, "Subtitle", {.text = "Fun Word Puzzle", .size = 56, .color = Palette::Mist,
                               .anchor = Anchor::Centre, .box = {1000, 80}, .position = {0, 10}});

  engine::Image* track =
      MakePanel(root, "LoadingBarBack", {.color = Palette::GlassTrack, .anchor = {0.5f, 0.22f},
                                         .size = {640, 28}, .radius = 14});
  engine::Image* bar =
      MakePanel(&track->gameObject(), "LoadingBar", {.color = Palette::Green, .anchor = Anchor::Left,
                                                     .size = {640, 28}, .radius = 14});

  auto* splash = root->AddComponent<SplashScene>();
  splash->slideBar = bar;
  splash->sceneMain = kMainSceneName;
  ApplyTheme(scene, StoredTheme());
}

}  // namespace lexitro
