#pragma once

#include "engine/Button.h"

namespace engine {
class Scene;
}

namespace lexitro {

class ShareSheet;
class UserProfile;

// "Profile": the full-screen profile (resting off-screen at -1500) with the all-time statistics, the
// share button and the first share's reward note; opened by `openButton`.
UserProfile* BuildProfile(engine::Scene& scene, engine::Button* openButton);
// "ShareSheet": the in-game share sheet, the scene's share service; built last, in front of the
// panels that share.
ShareSheet* BuildShareSheet(engine::Scene& scene);

}  // namespace lexitro
