#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

namespace lexitro {

// The big word of the congratulations card, drawn afresh every frame while the card shows.
class CongratulationsWords : public engine::Component {
 public:
  std::array<std::string, 5> congrats{"GREAT", "INCREDIBLE", "AMAZING", "UNBELIEVABLE", "DAZZLING"};
  engine::Handle<engine::Text> congratsText;

 protected:
  void Update() override;
};

}  // namespace lexitro
