#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"

namespace lexitro {

// Gives the congratulations card a fresh picture each time the congratulations are shown.
class CongratulationPanelManager : public engine::Component {
 public:
  engine::Handle<engine::Image> img;
  std::vector<std::string> congratPanelSpriteList;  // picture names, each equally likely

  void OnShowCongrat(const std::any& param);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace lexitro
