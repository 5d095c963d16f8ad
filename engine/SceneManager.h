#pragma once

#include <string>

#include "engine/Application.h"

namespace engine {

// A load in progress. Our scenes are built in one go, so a known scene is at 0.9 (loaded, waiting
// for activation) as soon as the load starts; an unknown one stays at 0 and never activates.
class SceneLoad {
 public:
  SceneLoad() = default;
  SceneLoad(std::string name, bool known) : name_(std::move(name)), known_(known) {}

  float Progress() const { return known_ ? (activated_ ? 1.0f : 0.9f) : 0.0f; }
  // Replaces the current scene at the end of this frame.
  void AllowSceneActivation();

 private:
  std::string name_;
  bool known_ = false;
  bool activated_ = false;
};

// Scenes by name, as the game refers to them ("MyScene"). app/ registers the builders.
class SceneManager {
 public:
  static void Register(const std::string& name, Application::SceneBuilder builder);
  static bool Exists(const std::string& name);
  // Replaces the current scene of Application::Current(); false for an unknown name.
  static bool LoadScene(const std::string& name);
  static SceneLoad LoadSceneAsync(const std::string& name);
};

}  // namespace engine
