#include "ui/SplashScene.h"

#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace lexitro {

void SplashScene::Awake() { engine::Time::Current().targetFrameRate = 30; }

void SplashScene::Start() { StartRoutine(LoadRoutine()); }

void SplashScene::LoadScene() { StartRoutine(LoadRoutine()); }

void SplashScene::SetFraction(float fraction, float fullWidth) {
  if (engine::Image* bar = slideBar.Get()) {
    engine::RectTransform& rect = bar->transform();
    rect.SetSizeDelta({fraction * fullWidth, rect.sizeDelta().y});
  }
}

engine::Routine SplashScene::LoadRoutine() {
  // The bar's full width is its width as laid out.
  sceneLoading = true;
  const float fullWidth = slideBar ? slideBar->transform().sizeDelta().x : 0.0f;

  // Fill in steps to just over 70 %, whatever the loader is doing.
  float fraction = 0.05f;
  SetFraction(fraction, fullWidth);
  while (fraction < 0.7f) {
    fraction += 0.02f;
    SetFraction(fraction, fullWidth);
    co_await engine::Wait(0.05f);
  }

  // Load with activation held back; the bar shows full while the loader works.
  engine::SceneLoad load = engine::SceneManager::LoadSceneAsync(sceneMain);
  char progress[16];
  std::snprintf(progress, sizeof progress, "%g", static_cast<double>(load.Progress()));
  engine::Log::Debug(std::string("Progress :") + progress);
  while (load.Progress() < 0.9f) {
    SetFraction(1.0f, fullWidth);
    co_await engine::NextFrame();
  }

  // Activate the loaded scene; the splash counts as loading a second longer.
  load.AllowSceneActivation();
  StartRoutine(DelayLoadCanvas());
}

engine::Routine SplashScene::DelayLoadCanvas() {
  co_await engine::WaitRealtime(1.0f);
  sceneLoading = false;
}

}  // namespace lexitro
