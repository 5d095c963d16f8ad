#pragma once

#include <memory>

namespace engine {

// Base of everything in a scene that can be destroyed while others still refer to it. Its life token
// expires in the destructor, which is how a Handle learns that the object is gone.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  const std::shared_ptr<const bool>& LifeToken() const { return life_; }

 private:
  std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

}  // namespace engine
