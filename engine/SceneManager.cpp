/*
 * Keeps a table from scene name to builder and hands the chosen builder to the current
 * Application. The asynchronous form only looks the name up; the load itself is requested by
 * AllowSceneActivation.
 */
#include "engine/SceneManager.h"

#include <map>
#include <mutex>

#include "engine/Log.h"

namespace engine {
namespace {

// Built on first use, so a Register call made during another file's static initialization still
// finds a constructed map.
std::map<std::string, Application::SceneBuilder>& Builders() {
  static std::map<std::string, Application::SceneBuilder> builders;
  return builders;
}

}  // namespace

void SceneManager::Register(const std::string& name, Application::SceneBuilder builder) {
  Builders()[name] = std::move(builder);
}

bool SceneManager::Exists(const std::string& name) { return Builders().count(name) != 0; }

bool SceneManager::LoadScene(const std::string& name) {
  auto it = Builders().find(name);
  Application* app = Application::Current();
  if (it == Builders().end() || !app) {
    Log::Error("Scene not found: " + name);
    return false;
  }
  app->LoadScene(it->second);
  return true;
}

SceneLoad SceneManager::LoadSceneAsync(const std::string& name) {
  const bool known = Exists(name);
  if (!known) Log::Error("Scene not found: " + name);
  return SceneLoad(name, known);
}

void SceneLoad::AllowSceneActivation() {
  // A failed LoadScene leaves activated_ false, so a later call tries again.
  if (!known_ || activated_) return;
  activated_ = SceneManager::LoadScene(name_);
}

}  // namespace engine
