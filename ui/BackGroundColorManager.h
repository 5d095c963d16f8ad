#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"

namespace lexitro {

// The full-screen picture behind the play screen: a new one, drawn at random, for every new level.
class BackGroundColorManager : public engine::Component {
 public:
  explicit BackGroundColorManager(std::vector<std::string> pictures = {}) : BgImgList(std::move(pictures)) {}

  std::vector<std::string> BgImgList;  // picture names, each equally likely; repeats allowed
  engine::Handle<engine::Image> img;   // the Image on this object

  void OnNextLevel(const std::any& param);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace lexitro
