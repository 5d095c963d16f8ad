#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"

namespace lexitro {

// The splash: caps the frame rate, fills the loading bar in steps, then lets the main scene replace it.
class SplashScene : public engine::Component {
 public:
  bool sceneLoading = false;         // from the start of loading until 1 s after activation is allowed
  engine::Handle<engine::Image> slideBar;  // its width is the progress
  std::string sceneMain = "MyScene";

  // Starts the loading routine again; nothing in the game's own flow calls it.
  void LoadScene();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine LoadRoutine();
  engine::Routine DelayLoadCanvas();
  void SetFraction(float fraction, float fullWidth);
};

}  // namespace lexitro
