/*
 * Resolves the folder of shipped data on first use and keeps it in one mutex-guarded string, which
 * SetAssetDir can replace at any time.
 */
#include "engine/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace engine {
namespace {

std::mutex g_mutex;
std::string g_dir;

std::string FindAssetDir() {
  namespace fs = std::filesystem;
  if (const char* env = std::getenv("LEXITRO_ASSETS"); env && *env) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // For an executable /opt/game/bin/app this tries /opt/game/assets, then /opt/game/bin/assets.
    for (const fs::path& candidate : {exe.parent_path().parent_path() / "assets", exe.parent_path() / "assets"}) {
      if (fs::is_directory(candidate, ec)) return candidate.string();
    }
  }
#ifdef LEXITRO_BUILD_ASSET_DIR
  return LEXITRO_BUILD_ASSET_DIR;
#else
  return "assets";
#endif
}

}  // namespace

const std::string& AssetDir() {
  std::lock_guard lock(g_mutex);
  // Empty means not looked up yet, so setting an empty folder makes the next call search again.
  if (g_dir.empty()) g_dir = FindAssetDir();
  return g_dir;
}

std::string AssetPath(const std::string& relative) { return AssetDir() + "/" + relative; }

void SetAssetDir(const std::string& dir) {
  std::lock_guard lock(g_mutex);
  g_dir = dir;
}

}  // namespace engine
