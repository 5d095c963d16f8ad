#include "core/ProgressReset.h"

#include <string>

#include "engine/prefs/PrefStore.h"

namespace lexitro {
namespace {

constexpr KeyFate C = KeyFate::Clear;
constexpr KeyFate K = KeyFate::Keep;

// Cleared keys are all exact: the store cannot list its keys, so a reset deletes them by name.
constexpr StoredKey kKeys[] = {
    // Level, coins, items and the round (UserData).
    {"user_current_level", C},
    {"user_current_difficult", C},
    {"user_current_word", C},
    {"user_score_number", C},
    {"user_coin_number", C},
    {"user_total_coin", C},
    {"user_total_level", C},
    {"user_search_item_number", C},
    {"user_target_item_number", C},
    {"user_skip_item_number", C},
    {"user_quickSuggest", C},
    {"user_first_share", C},
    {"user_is_new_day", C},
    {"user_current_day", C},
    {"user_is_first_open", C},
    {"user_win_level_3", C},
    {"user_words_shown_in_day", C},
    {"user_item_help_search", C},
    {"user_item_help_target", C},
    {"user_item_help_skip", C},
    // The saved board.
    {"user_in_progress", C},
    {"user_loss_recorded", C},
    {"user_progress_hard_mode", C},
    {"user_progress_keyboards", C},
    {"user_progress_letters", C},
    {"user_progress_gameplay", C},
    // Statistics (UserStats).
    {"user_current_win_streak", C},
    {"user_current_lose_streak", C},
    {"user_best_streak", C},
    {"user_word_guess", C},
    {"user_round_word_guess", C},
    {"user_round_win_by_skip", C},
    {"user_win_rate", C},
    {"user_round_win_rate", C},
    {"user_average_guess", C},
    {"user_guess_distribution", C},
    {"user_round_guess_distribution", C},
    {"user_elo", C},
    // The tracking record.
    {"TrackingParam", C},
    // The daily word: its statistics and its board.
    {"daily_played", C},
    {"daily_wins", C},
    {"daily_streak", C},
    {"daily_best_streak", C},
    {"daily_distribution", C},
    {"daily_last_played", C},
    {"daily_last_won", C},
    {"daily_days", C},
    {"daily_board_day", C},
    {"daily_board_answer", C},
    {"daily_board_rows", C},
    {"daily_board_hard", C},

    // Settings.
    {"user_sound_setting", K},
    {"user_vibration_setting", K},
    {"user_hard_mode_setting", K},
    {"user_high_contrast", K},
    {"user_dark_theme", K},
    {"user_reduce_motion", K},
    {"user_larger_text", K},
    {"window_", K, true},
    // The rating is of the app, given once, not of this game's progress.
    {"user_has_rate", K},
    // The install's identity with the maker, and its attribution.
    {"tamber_", K, true},
    {"login_token", K},
    {"from_campaign_source", K},
    {"from_network_source", K},
    {"has_sent_conversionData", K},
    {"has_sent_facebook_deeplink", K},
    {"askjvcvo_splash", K},
    // The install's analytics: sessions, days since install, once-per-install stage reports and the
    // ad revenue carried between reports.
    {"session_id", K},
    {"first_run", K},
    {"first_open_time", K},
    {"engage_day", K},
    {"day_from_install", K},
    {"stage_", K, true},
    {"roas_ad_word_by_threshold", K},
    // Ad capping: a reset must not bring ads sooner.
    {"interstitial_last_shown", K},
    {"rewarded_last_shown", K},
    {"interstitial_can_show_from_install", K},
    {"ShowingAds", K},
    // The remote configuration and the store's own marks.
    {"remote_config_", K, true},
    {"save_damage_notice", K},
    {"prefs_salvaged_rows", K},
};

}  // namespace

std::span<const StoredKey> StoredKeys() { return kKeys; }

std::optional<KeyFate> FateOfKey(std::string_view key) {
  for (const StoredKey& entry : kKeys) {
    if (entry.prefix ? key.starts_with(entry.key) : key == entry.key) return entry.fate;
  }
  return std::nullopt;
}

void ClearProgress() {
  engine::PrefTransaction group;
  engine::PrefStore& prefs = engine::GetPrefs();
  for (const StoredKey& entry : kKeys) {
    if (entry.fate == KeyFate::Clear) prefs.DeleteKey(std::string(entry.key));
  }
}

}  // namespace lexitro
