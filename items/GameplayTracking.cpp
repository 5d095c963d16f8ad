#include "items/GameplayTracking.h"

#include <string>
#include <vector>

#include "data/UserData.h"
#include "data/UserStats.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "services/GameAnalytics.h"
#include "vocab/Const.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {

float Now() { return static_cast<float>(engine::Time::Current().realtimeSinceStartup); }

struct Registration {
  EventID id;
  void (GameplayTracking::*handler)(const std::any&);
};

// OnEnable and OnDisable both walk this table, so a row added here is registered and removed with
// no other change.
constexpr Registration kRegistrations[] = {
    {EventID::LoadLevel, &GameplayTracking::InitParam},
    {EventID::TargetButton, &GameplayTracking::UseTarget},
    {EventID::SearchButton, &GameplayTracking::UseSearch},
    {EventID::SkipButton, &GameplayTracking::UseSkip},
    {EventID::SubmitWord, &GameplayTracking::SubmitWord},
    {EventID::WinLevel, &GameplayTracking::LogWin},
    {EventID::LoseLevel, &GameplayTracking::LogLose},
    {EventID::SkipLevel, &GameplayTracking::LogSkip},
};

}  // namespace

void GameplayTracking::OnEnable() {
  for (const Registration& r : kRegistrations) {
    SingletonObject::Instance().RegisterListener(r.id, Listener::Of(this, r.handler));
  }
}

void GameplayTracking::OnDisable() {
  for (const Registration& r : kRegistrations) {
    SingletonObject::Instance().RemoveListener(r.id, Listener::Of(this, r.handler));
  }
}

void GameplayTracking::InitParam(const std::any& param) {
  // Whether the level is a restored one.
  const bool* flag = std::any_cast<bool>(&param);
  const bool restored = flag != nullptr && *flag;
  // Log it and begin the record.
  engine::Log::Debug(std::string("load user tracking ") + (restored ? "True" : "False"));
  Begin(restored);
}

void GameplayTracking::Begin(bool restored) {
  // A fresh record, or the saved one.
  _userParam = UserAnalyticParam{};
  // A level that is not restored starts blank, and the save at the end of Begin then replaces the
  // stored record.
  if (restored) _userParam.Load();
  // The level as it is now: number, answer, difficulty, rating.
  UserParam& p = _userParam.structParam;
  p.currentLevel = UserData::CurrentLevel();
  p.keyWord = UserData::CurrentWord();
  p.difficult = UserData::CurrentDifficult();
  p.elo = UserStats::PlayerElo();
  // The play timer; a restored level goes on from its stored time.
  timePlay = Now();
  // Must be read before SetUserParam below, which overwrites p.timePlay.
  timeBuffer = restored ? p.timePlay : 0.0f;
  begun_ = true;
  // Store the record.
  SetUserParam();
}

void GameplayTracking::EnsureBegun() {
  if (!begun_) Begin(true);
}

void GameplayTracking::UseTarget(const std::any&) {
  EnsureBegun();
  _userParam.structParam.targetUsed += 1;
  SetUserParam();
}

void GameplayTracking::UseSearch(const std::any&) {
  EnsureBegun();
  _userParam.structParam.searchUsed += 1;
  SetUserParam();
}

void GameplayTracking::UseSkip(const std::any&) {
  EnsureBegun();
  _userParam.structParam.skipUsed += 1;
  SetUserParam();
}

void GameplayTracking::SubmitWord(const std::any& param) {
  const auto* values = std::any_cast<std::vector<int>>(&param);
  if (values == nullptr || values->size() < 2 || (*values)[1] < 0 || (*values)[1] >= Const::AMOUNT_OF_ROWS) {
    engine::Log::Warning("GameplayTracking: SubmitWord carries no [correct, row]");
    return;
  }
  EnsureBegun();
  const int correct = (*values)[0];
  const int row = (*values)[1];
  UserParam& p = _userParam.structParam;
  // This row's number and its letters in place.
  p.guessLine = row + 1;
  int* const lines[] = {&p.guessRightLine1, &p.guessRightLine2, &p.guessRightLine3,
                        &p.guessRightLine4, &p.guessRightLine5, &p.guessRightLine6};
  *lines[row] = correct;
  // Store the record.
  SetUserParam();
}

// The level flow reports a loss before it advances the level and a win or a skip after, so the
// number handed over is the next level's for those two; the record keeps the level played.
void GameplayTracking::LogWin(const std::any&) {
  EnsureBegun();
  // Brings the time up to this moment, so that the report covers the wait since the last change.
  SetUserParam();
  GameAnalytics::LogGamePlayData(UserData::CurrentLevel(), GAMEPLAY_STATE::WIN, &_userParam);
}

void GameplayTracking::LogLose(const std::any&) {
  EnsureBegun();
  SetUserParam();
  GameAnalytics::LogGamePlayData(UserData::CurrentLevel(), GAMEPLAY_STATE::LOSE, &_userParam);
}

void GameplayTracking::LogSkip(const std::any&) {
  EnsureBegun();
  SetUserParam();
  GameAnalytics::LogGamePlayData(UserData::CurrentLevel(), GAMEPLAY_STATE::SKIP, &_userParam);
}

void GameplayTracking::SetUserParam() {
  // Time from earlier runs plus time since Begin: with timeBuffer 40, timePlay 100 and a clock at
  // 130, the record gets 70. The component's timePlay is a starting time; the record's is a
  // duration.
  _userParam.structParam.timePlay = Now() + timeBuffer - timePlay;
  _userParam.Save();
}

}  // namespace lexitro
