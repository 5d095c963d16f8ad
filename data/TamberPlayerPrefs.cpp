/*
 * Keeps account and attribution values in the preference store, one key for each. Most accessors
 * pass straight through to SDKPlayerPrefs, so they see the store as it is at that moment. The
 * player id is the exception: it is also held in a process-wide variable, and setting it calls one
 * registered listener. Whoever replaces the store has to call ResetCache, or the id of the old
 * store stays in use.
 */
#include "data/TamberPlayerPrefs.h"

#include <utility>

#include "data/SDKPlayerPrefs.h"

namespace lexitro {
namespace {

using P = SDKPlayerPrefs;

// Values are found again only by these exact texts, so changing one cuts off what is already saved
// under it. Three keys do not start with "tamber_" and have to stay that way for the same reason.
constexpr const char* kPlayerId = "tamber_player_id";
constexpr const char* kPlayerName = "tamber_player_name";
constexpr const char* kDeviceId = "tamber_device_id";
constexpr const char* kAdvertisingId = "tamber_advertising_id";
constexpr const char* kLoginToken = "login_token";
constexpr const char* kFbLoggedIn = "tamber_fb_logged_in";
constexpr const char* kAvatarUrl = "tamber_avatar_url";
constexpr const char* kCampaignSource = "from_campaign_source";
constexpr const char* kNetworkSource = "from_network_source";
constexpr const char* kReferralLink = "tamber_referral_dynamic_link";
constexpr const char* kReferralConfigured = "tamber_referral_event_configured";
constexpr const char* kReferralReported = "tamber_referral_reported";
constexpr const char* kFirstOpen = "tamber_first_open";
constexpr const char* kFcmTokenReported = "tamber_fcm_token_reported";
constexpr const char* kFcmToken = "tamber_fcm_token";

// -1 means that nothing is cached, and it is also the default for an absent id. While no id is
// stored, each PlayerId call therefore asks the store again; once 7 has been read, it comes from
// memory.
int g_cachedPlayerId = -1;
std::function<void(int)> g_playerIdListener;

// Unlike GetBoolean, an absent key stays absent.
bool PlainBool(const char* key, bool fallback) { return P::GetInt(key, fallback ? 1 : 0) == 1; }

// Keeps "never set" apart from "set to an empty text": the first gives nullopt, the second an
// empty string.
std::optional<std::string> Nullable(const char* key) {
  if (!P::HasKey(key)) return std::nullopt;
  return P::GetString(key, "");
}

}  // namespace

int TamberPlayerPrefs::PlayerId() {
  if (g_cachedPlayerId == -1) g_cachedPlayerId = P::GetInt(kPlayerId, -1);
  return g_cachedPlayerId;
}

// The listener runs inside this call, even if the id has not changed. Cache and store are written
// first, so a listener that calls PlayerId gets the new id.
void TamberPlayerPrefs::SetPlayerId(int value) {
  g_cachedPlayerId = value;
  P::SetInt(kPlayerId, value);
  if (g_playerIdListener) g_playerIdListener(value);
}

// Replaces the earlier listener and does not call the new one, so a caller that needs the current
// id must read it itself.
void TamberPlayerPrefs::SetPlayerIdListener(std::function<void(int)> listener) {
  g_playerIdListener = std::move(listener);
}

// Touches neither the store nor the listener; the next PlayerId call does the reading.
void TamberPlayerPrefs::ResetCache() { g_cachedPlayerId = -1; }

std::optional<std::string> TamberPlayerPrefs::PlayerName() { return Nullable(kPlayerName); }
void TamberPlayerPrefs::SetPlayerName(const std::string& value) { P::SetString(kPlayerName, value); }
std::string TamberPlayerPrefs::DeviceId() { return P::GetString(kDeviceId, ""); }
void TamberPlayerPrefs::SetDeviceId(const std::string& value) { P::SetString(kDeviceId, value); }
std::optional<std::string> TamberPlayerPrefs::AdvertisingId() { return Nullable(kAdvertisingId); }
void TamberPlayerPrefs::SetAdvertisingId(const std::string& value) { P::SetString(kAdvertisingId, value); }
std::string TamberPlayerPrefs::LoginToken() { return P::GetString(kLoginToken, ""); }
void TamberPlayerPrefs::SetLoginToken(const std::string& value) { P::SetString(kLoginToken, value); }
bool TamberPlayerPrefs::FbLoggedIn() { return PlainBool(kFbLoggedIn, false); }
// Writes the same 1 or 0 that PlainBool reads back, so this flag's key appears in the store only
// once it has been set.
void TamberPlayerPrefs::SetFbLoggedIn(bool value) { P::SetBoolean(kFbLoggedIn, value); }
std::string TamberPlayerPrefs::AvatarUrl() { return P::GetString(kAvatarUrl, ""); }
void TamberPlayerPrefs::SetAvatarUrl(const std::string& value) { P::SetString(kAvatarUrl, value); }
// An absent source reads the same as a stored "Default", so callers cannot tell the two apart.
std::string TamberPlayerPrefs::FromCampaignSource() { return P::GetString(kCampaignSource, "Default"); }
void TamberPlayerPrefs::SetFromCampaignSource(const std::string& value) {
  P::SetString(kCampaignSource, value);
}
std::string TamberPlayerPrefs::FromNetworkSource() { return P::GetString(kNetworkSource, "Default"); }
void TamberPlayerPrefs::SetFromNetworkSource(const std::string& value) {
  P::SetString(kNetworkSource, value);
}
std::string TamberPlayerPrefs::ReferralDynamicLink() { return P::GetString(kReferralLink, ""); }
void TamberPlayerPrefs::SetReferralDynamicLink(const std::string& value) {
  P::SetString(kReferralLink, value);
}
bool TamberPlayerPrefs::ReferralEventConfigured() { return PlainBool(kReferralConfigured, false); }
void TamberPlayerPrefs::SetReferralEventConfigured(bool value) { P::SetBoolean(kReferralConfigured, value); }
bool TamberPlayerPrefs::ReferralReported() { return PlainBool(kReferralReported, false); }
void TamberPlayerPrefs::SetReferralReported(bool value) { P::SetBoolean(kReferralReported, value); }
// Unreadable text also gives the smallest date-time, with a warning in the log, so that value
// means no usable first open.
engine::DateTime TamberPlayerPrefs::FirstOpen() { return P::GetDateTime(kFirstOpen, engine::DateTime{}); }
void TamberPlayerPrefs::SetFirstOpen(const engine::DateTime& value) { P::SetDateTime(kFirstOpen, value); }
bool TamberPlayerPrefs::FcmTokenReported() { return PlainBool(kFcmTokenReported, false); }
void TamberPlayerPrefs::SetFcmTokenReported(bool value) { P::SetBoolean(kFcmTokenReported, value); }
std::string TamberPlayerPrefs::FcmToken() { return P::GetString(kFcmToken, ""); }
void TamberPlayerPrefs::SetFcmToken(const std::string& value) { P::SetString(kFcmToken, value); }

}  // namespace lexitro
