#pragma once

namespace lexitro {

// Game-wide constants.
struct Const {
  static constexpr int WORD_LENGTH = 5;
  static constexpr int AMOUNT_OF_ROWS = 6;
  static constexpr char KEY_SPLIT_DATA = '|';
  static constexpr int FPS = 60;
  static constexpr float PANEL_SLIDE_SPEED = 0.3f;  // seconds a panel takes to slide or fade
  static constexpr int WEAK_VIBRATE_INTENSITY = 20;
  static constexpr int STRONG_VIBRATE_INTENSITY = 90;
  static constexpr const char* TUTORIAL_SORTING_LAYER_NAME = "Tutorial";
};

}  // namespace lexitro
