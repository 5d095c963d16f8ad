#pragma once

#include <any>

#include "data/UserAnalyticParam.h"
#include "engine/Component.h"

namespace lexitro {

// Keeps the tracking record of the level being played from the bus's events: saved after every
// change, carried on when a half-played board is restored, and reported when the level ends.
class GameplayTracking : public engine::Component {
 public:
  float timePlay = 0.0f;    // seconds, real-time clock, when this run set the level up
  float timeBuffer = 0.0f;  // seconds already spent on the level in earlier runs

  const UserParam& record() const { return _userParam.structParam; }

  // The parameter: whether a half-played board was restored.
  void InitParam(const std::any& param);
  void UseTarget(const std::any& param = {});
  void UseSearch(const std::any& param = {});
  void UseSkip(const std::any& param = {});
  // The parameter: [letters found in place, row index 0..5].
  void SubmitWord(const std::any& param);
  void LogWin(const std::any& param = {});
  void LogLose(const std::any& param = {});
  void LogSkip(const std::any& param = {});

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Sets up the record: a fresh one, or the saved one carried on.
  void Begin(bool restored);
  // An event before this run's first level load (the launch resolving a saved board) belongs to
  // the saved record: carry it on instead of writing a blank one over it.
  void EnsureBegun();
  void SetUserParam();

  UserAnalyticParam _userParam;
  bool begun_ = false;
};

}  // namespace lexitro
