#pragma once

namespace lexitro {

// Game-wide constants.
struct Const {
  static constexpr int WORD_LENGTH = 5;
  static constexpr int AMOUNT_OF_ROWS = 6;
  static constexpr int AMOUNT_OF_CELLS = WORD_LENGTH * AMOUNT_OF_ROWS;  // the board, row by row: cell 5r + p
  static constexpr int LAST_POSITION_IN_ROW = WORD_LENGTH - 1;

  // The levels the game treats apart: two tutorials, level 3 whose result chooses the schedule of
  // levels 4 to 20, then answers drawn by the player's rating, which starts again at level 21.
  static constexpr int TYPING_TUTORIAL_LEVEL = 1;
  static constexpr int HOW_TO_PLAY_LEVEL = 2;
  static constexpr int PLACEMENT_LEVEL = 3;
  static constexpr int FIRST_SCHEDULED_LEVEL = 4;
  static constexpr int LAST_SCHEDULED_LEVEL = 20;
  static constexpr int FIRST_RATED_LEVEL = 21;
  static constexpr int DEFAULT_ELO = 34;  // the rating of a new player, and again at FIRST_RATED_LEVEL
  static constexpr int MAX_ELO = 100;     // ratings are kept within 0..MAX_ELO

  static constexpr char KEY_SPLIT_DATA = '|';
  static constexpr int FPS = 60;
  static constexpr float PANEL_SLIDE_SPEED = 0.3f;  // seconds a panel takes to slide or fade
  static constexpr int WEAK_VIBRATE_INTENSITY = 20;
  static constexpr int STRONG_VIBRATE_INTENSITY = 90;
  static constexpr const char* TUTORIAL_SORTING_LAYER_NAME = "Tutorial";
};

}  // namespace lexitro
