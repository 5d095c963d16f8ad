#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/DateTime.h"

namespace lexitro {

// The maker's account and attribution identifiers. Its booleans are plain 1/0 integers whose
// reads write nothing; the two strings without a default read as nullopt while absent.
class TamberPlayerPrefs {
 public:
  // Cached: reads the store while the cache is -1.
  static int PlayerId();  // default -1
  // Writes the store and the cache, then tells the player-id listener (the audience settings).
  static void SetPlayerId(int value);
  // The one listener called after every SetPlayerId with the new id; empty to remove.
  static void SetPlayerIdListener(std::function<void(int)> listener);
  // Forgets the cached id, e.g. after another store was installed.
  static void ResetCache();

  static std::optional<std::string> PlayerName();  // default none
  static void SetPlayerName(const std::string& value);
  static std::string DeviceId();  // default ""
  static void SetDeviceId(const std::string& value);
  static std::optional<std::string> AdvertisingId();  // default none
  static void SetAdvertisingId(const std::string& value);
  static std::string LoginToken();  // default ""
  static void SetLoginToken(const std::string& value);
  static bool FbLoggedIn();  // default false
  static void SetFbLoggedIn(bool value);
  static std::string AvatarUrl();  // default ""
  static void SetAvatarUrl(const std::string& value);
  static std::string FromCampaignSource();  // default "Default"
  static void SetFromCampaignSource(const std::string& value);
  static std::string FromNetworkSource();  // default "Default"
  static void SetFromNetworkSource(const std::string& value);
  static std::string ReferralDynamicLink();  // default ""
  static void SetReferralDynamicLink(const std::string& value);
  static bool ReferralEventConfigured();  // default false
  static void SetReferralEventConfigured(bool value);
  static bool ReferralReported();  // default false
  static void SetReferralReported(bool value);
  static engine::DateTime FirstOpen();  // default: the smallest date-time
  static void SetFirstOpen(const engine::DateTime& value);
  static bool FcmTokenReported();  // default false
  static void SetFcmTokenReported(bool value);
  static std::string FcmToken();  // default ""
  static void SetFcmToken(const std::string& value);
};

}  // namespace lexitro
