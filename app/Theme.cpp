/*
 * Keeps one remembered theme in step with what is drawn: a switch stores its setting, rereads both
 * settings and hands the pair to the running scene, where ApplyTheme swaps the colour filter.
 */
#include "app/Theme.h"

#include "data/UserData.h"
#include "engine/Application.h"
#include "engine/Scene.h"

namespace lexitro {
namespace {

ThemeSettings applied;

void ApplyToRunningScene(ThemeSettings theme) {
  engine::Application* app = engine::Application::Current();
  engine::Scene* scene = app ? app->scene() : nullptr;
  if (scene) {
    ApplyTheme(*scene, theme);
  } else {
    // With no application or scene there is nothing to redraw, so just the remembered theme
    // changes.
    applied = theme;
  }
}

}  // namespace

ThemeSettings StoredTheme() { return {UserData::DarkThemeSetting(), UserData::HighContrastSetting()}; }

ThemeSettings AppliedTheme() { return applied; }

void ApplyTheme(engine::Scene& scene, ThemeSettings theme) {
  applied = theme;
  scene.colorFilter = ThemeFilter(theme);
  scene.MarkDirty();
}

void SetDarkTheme(bool on) {
  UserData::SetDarkThemeSetting(on);
  ApplyToRunningScene(StoredTheme());
}

void SetHighContrast(bool on) {
  UserData::SetHighContrastSetting(on);
  ApplyToRunningScene(StoredTheme());
}

}  // namespace lexitro
