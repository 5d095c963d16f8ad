#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

namespace lexitro {

// The big word of the congratulations card: one drawn each time the card shows, kept while it is up,
// so it reads as a word rather than a flicker.
class CongratulationsWords : public engine::Component {
 public:
  std::array<std::string, 5> congrats{"GREAT", "INCREDIBLE", "AMAZING", "UNBELIEVABLE", "DAZZLING"};
  engine::Handle<engine::Text> congratsText;

 protected:
  void OnEnable() override;
};

}  // namespace lexitro
