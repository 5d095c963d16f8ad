/*
 * Registers the player with one POST and turns what comes back into a single success or failure
 * call. Report builds the body from the stored player name, the device and the two ids. Its
 * callback gives the body of a status 200 to ParseRegistrationAnswer, which accepts it whole or
 * not at all. A different status and an unusable body reach the finished callback in the same
 * form.
 */
#include "server/ReportPlayerTask.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "data/TamberPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/OutsideJson.h"
#include "server/RestClient.h"

namespace lexitro {
namespace {

using OrderedJson = nlohmann::ordered_json;

// A default-constructed value is JSON null, so an absent text stays in the body as a null member,
// while an empty one is sent as "".
OrderedJson TextOrNull(const std::optional<std::string>& text) {
  return text ? OrderedJson(*text) : OrderedJson();
}

}  // namespace

std::optional<RegisteredPlayer> ParseRegistrationAnswer(std::string_view body) {
  const auto json = engine::ParseOutsideJson(body);
  if (!json || !json->is_object()) return std::nullopt;
  // A missing member gives end(), so each iterator is compared with end() before it is
  // dereferenced.
  const auto id = json->find("playerId");
  const auto deviceId = json->find("deviceId");
  const auto name = json->find("name");
  // A JSON integer from 0 up is read as unsigned; -1 means "not registered" to the rest of the game,
  // so no negative id can be taken.
  if (id == json->end() || !id->is_number_unsigned() ||
      id->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
    // Refused here are, for example, 2147483648, one above the largest 32-bit int, and 12.0, which
    // parses as a floating-point number.
    return std::nullopt;
  }
  if (deviceId == json->end() || !deviceId->is_string() || name == json->end() || !name->is_string()) {
    return std::nullopt;
  }
  return RegisteredPlayer{id->get<int>(), deviceId->get<std::string>(), name->get<std::string>()};
}

std::string RegistrationBody(const std::optional<std::string>& advertisingId,
                             const std::optional<std::string>& name, const PlayerDevice& device,
                             const std::string& afid) {
  // The ordered type keeps the members as inserted; the plain json type would sort them by name.
  OrderedJson body = OrderedJson::object();
  body["advertisingId"] = TextOrNull(advertisingId);
  body["name"] = TextOrNull(name);
  body["dModel"] = device.model;
  body["dName"] = device.name;
  body["dIdentifier"] = device.identifier;
  body["dOs"] = device.os;
  body["dCpuCount"] = device.cpuCount;
  body["dMemory"] = device.memoryMb;
  body["dLanguage"] = device.language;
  body["afid"] = afid;
  // An indent of -1 gives one compact line. Invalid UTF-8, say in a device name, is replaced by
  // U+FFFD, where the default handler would throw.
  return body.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

ReportPlayerTask::ReportPlayerTask(PlayerDevice device, std::string afid, Finished finished)
    : device_(std::move(device)), afid_(std::move(afid)), finished_(std::move(finished)) {}

void ReportPlayerTask::Report(const std::optional<std::string>& advertisingId) {
  const std::string body = RegistrationBody(advertisingId, TamberPlayerPrefs::PlayerName(), device_, afid_);
  RestClient::SendPostRequest(
      "/v3/games/players", body,
      [finished = finished_](std::int64_t statusCode, const std::string& message, const std::string& data) {
        engine::Log::Debug("ReportPlayerTask " + std::to_string(statusCode) + " " + message);
        std::optional<RegisteredPlayer> player;
        if (statusCode == 200) {
          player = ParseRegistrationAnswer(data);
          if (!player) engine::Log::Warning("ReportPlayerTask: the answer is not a registration");
        }
        if (!finished) return;
        if (player) {
          finished(true, player->playerId, player->deviceId, player->name);
        } else {
          finished(false, -1, std::nullopt, std::nullopt);
        }
      });
}

}  // namespace lexitro
