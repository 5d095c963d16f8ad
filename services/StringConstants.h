#pragma once

namespace lexitro {

// Keys of the remote configuration and of the advertising entries in the preference store.
struct StringConstants {
  // Remote keys, in the order of the defaults table.
  static constexpr const char* ADS_CONFIG = "ads_config";
  static constexpr const char* CHECK_LEVEL_INTERNET_CONNECT = "check_level_internet_connect";
  static constexpr const char* ENABLE_SERVER_ANALYTICS = "enable_server_analytics";
  static constexpr const char* ENABLE_SPLASH_ADS = "enable_splash_ads";
  static constexpr const char* ENABLE_FORCE_UPDATE = "enable_force_update";
  static constexpr const char* LATEST_VERSION = "latest_version";
  static constexpr const char* FORCE_UPDATE_TYPE = "force_update_type";
  static constexpr const char* UPDATE_MESSAGE = "update_message";
  static constexpr const char* KPI_THRESHOLD = "kpi_threshold";
  static constexpr const char* CHECKING_LEVEL_AMOUNT = "checking_level_amount";

  // Preference keys of the ad orchestration and its capping rules.
  static constexpr const char* INTERSTITIAL_LAST_SHOWN = "interstitial_last_shown";
  static constexpr const char* REWARDED_LAST_SHOWN = "rewarded_last_shown";
  static constexpr const char* INTERSTITIAL_CAN_SHOW_FROM_INSTALL = "interstitial_can_show_from_install";
  static constexpr const char* SHOWING_ADS = "ShowingAds";
};

}  // namespace lexitro
