#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "app/Driver.h"
#include "engine/Math.h"

namespace lexitro {

class GameManager;

// How many entries the driver keeps of each record it answers from (logs, ad results, events): the
// newest, with a count of the older ones dropped.
constexpr std::size_t kDriverBufferEntries = 10000;

// A command that cannot be carried out; its message becomes the answer's "error".
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A finite number, or a command error naming what it was for.
double NumberArg(const std::string& text, const char* what);
Driver::Json RectJson(const engine::Rect& r);
Driver::Json ColorJson(engine::Color c);
// The game controller of the loaded main scene; a command error before the play screen exists.
GameManager& RunningGame();

}  // namespace lexitro
