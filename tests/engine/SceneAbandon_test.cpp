/*
 * Runs an application for one frame with a component that logs its shutdown callbacks and a tween
 * still under way, then lets the application go out of scope, once as it is and once after
 * Abandon. The log must hold something in the first case and stay empty in the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TweenExtensions.h"

namespace engine {
namespace {

std::vector<std::string> g_calls;

class Noisy : public Component {
 protected:
  void OnDisable() override { g_calls.push_back("OnDisable"); }
  void OnDestroy() override { g_calls.push_back("OnDestroy"); }
};

// A killed process runs no shutdown work; an ordinary end of the application does.
TEST(SceneAbandonTest, AbandonRunsNoShutdownCallbacks) {
  for (bool abandon : {false, true}) {
    g_calls.clear();
    bool completed = false;
    {
      Application app;
      app.LoadScene([&](Scene& s) {
        GameObject* o = s.CreateObject("O");
        o->AddComponent<Noisy>();
        // Five seconds of tween against a single frame of 1/60 s: neither way of ending may report
        // it as completed.
        DOScale(o->transform(), 2.0f, 5.0f)->OnComplete([&] { completed = true; });
      });
      app.Step(1.0 / 60);
      if (abandon) app.Abandon();
    }
    EXPECT_EQ(g_calls.empty(), abandon) << "abandon=" << abandon;
    EXPECT_FALSE(completed);
  }
}

}  // namespace
}  // namespace engine
