#include "app/Scenes.h"
#include "app/UiFactory.h"
#include "core/Const.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace lexitro {

void BuildMainScene(engine::Scene& scene) {
  scene.clearColor = Palette::Paper;
  engine::GameObject* root = scene.CreateObject("Main");
  root->transform().Stretch();
  root->AddComponent<engine::Image>()->SetColor(Palette::Paper);

  // The play screen is a placeholder board until the level flow fills it.
  engine::GameObject* play = root->CreateChild("PlayScreen");
  play->transform().Stretch();
  MakeLabel(play, "Title", "LEXITRO", 84, true, Palette::Ink, {0.5f, 1}, {1000, 120}, {0, -130});

  const float cell = 168, gap = 16;
  const float width = Const::WORD_LENGTH * cell + (Const::WORD_LENGTH - 1) * gap;
  const float height = Const::AMOUNT_OF_ROWS * cell + (Const::AMOUNT_OF_ROWS - 1) * gap;
  engine::GameObject* board = MakeObject(play, "Board", {0.5f, 1}, {width, height}, {0, -300});
  for (int r = 0; r < Const::AMOUNT_OF_ROWS; ++r) {
    for (int p = 0; p < Const::WORD_LENGTH; ++p) {
      const float x = -width / 2 + cell / 2 + static_cast<float>(p) * (cell + gap);
      const float y = height / 2 - cell / 2 - static_cast<float>(r) * (cell + gap);
      engine::Image* c = MakePanel(board, "Cell_" + std::to_string(r * Const::WORD_LENGTH + p),
                                   engine::Color::White(), {0.5f, 0.5f}, {cell, cell}, {x, y}, 20);
      c->SetOutline(Palette::CellLine, 5);
    }
  }
}

void RegisterScenes() {
  engine::SceneManager::Register(kSplashSceneName, BuildSplashScene);
  engine::SceneManager::Register(kMainSceneName, BuildMainScene);
}

}  // namespace lexitro
