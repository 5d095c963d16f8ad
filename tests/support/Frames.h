#pragma once

// One frame at 60 fps, the step the tests advance time by.
inline constexpr double kFrame = 1.0 / 60;
