#pragma once

#include "core/CurrentProvider.h"

namespace lexitro {

// The panel shown when a level's last row is lost (ui/RoundOver provides it).
class RoundOverPanel : public CurrentProvider<RoundOverPanel> {
 public:
  virtual ~RoundOverPanel() = default;
  virtual void ShowPanel() = 0;
};

}  // namespace lexitro
