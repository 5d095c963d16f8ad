#include "server/AudienceManager.h"

#include <string>
#include <utility>

#include "data/SDKPlayerPrefs.h"
#include "data/TamberPlayerPrefs.h"
#include "engine/Log.h"
#include "server/RestClient.h"

namespace lexitro {
namespace {

AudienceManager::Applier g_applier;

void OnAnswer(std::int64_t statusCode, const std::string& message, const std::string& data) {
  // The answer as it came, for the log.
  engine::Log::Debug("----Load Audience " + std::to_string(statusCode) + " " + message + " " + data);
  // A successful answer is read and applied.
  if (statusCode != 200) return;
  const AudienceAnswer answer = ParseAudienceAnswer(data);
  // Problems are logged before the readable check, so an answer that is then dropped still leaves
  // its reasons in the log.
  for (const std::string& problem : answer.problems) engine::Log::Warning(problem);
  if (!answer.readable) return;
  engine::Log::Debug(answer.interstitialsText);
  if (g_applier) g_applier(answer);
}

}  // namespace

void AudienceManager::LoadAudienceDataFromServer() {
  RestClient::SendGetRequest("/v4/games/players/audiencewelfare",
                             {{"playerId", std::to_string(TamberPlayerPrefs::PlayerId())}}, OnAnswer);
}

void AudienceManager::SetApplier(Applier applier) { g_applier = std::move(applier); }

void AudienceManager::ListenForNewPlayers() {
  TamberPlayerPrefs::SetPlayerIdListener([](int) { LoadAudienceDataFromServer(); });
}

int AudienceManager::GetSplashFromFirstOpen() { return SDKPlayerPrefs::GetInt("askjvcvo_splash", 0); }

void AudienceManager::SetSplashFromFirstOpen(int value) { SDKPlayerPrefs::SetInt("askjvcvo_splash", value); }

void AudienceManager::Reset() {
  g_applier = nullptr;
  TamberPlayerPrefs::SetPlayerIdListener(nullptr);
}

}  // namespace lexitro
