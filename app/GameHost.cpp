#include "app/GameHost.h"

#include "app/Scenes.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace lexitro {

GameHost::GameHost(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {
  RegisterScenes();
  OpenStore();
}

GameHost::~GameHost() {
  app_.reset();
  engine::SetPrefs(nullptr);
}

void GameHost::OpenStore() {
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  if (ec) engine::Log::Error("Cannot create the data folder " + dataDir_.string() + ": " + ec.message());
  store_ = std::make_shared<engine::SqlitePrefStore>(dataDir_ / engine::kPrefsFileName);
  engine::SetPrefs(store_);
}

void GameHost::Start() {
  app_ = std::make_unique<engine::Application>();
  app_->LoadScene(BuildSplashScene);
}

void GameHost::Abandon() {
  if (app_) {
    app_->Abandon();
    app_.reset();
  }
  engine::SetPrefs(nullptr);
  store_.reset();
}

}  // namespace lexitro
