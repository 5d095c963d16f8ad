#pragma once

namespace lexitro {

inline constexpr int kFirstShareReward = 200;

// Pays the first share's 200 coins to both coin figures and marks it paid, in one stored group so a
// kill in between neither loses nor repeats it. False, paying nothing, once it has been paid.
bool PayFirstShareReward();

}  // namespace lexitro
