// The play screen's frames while the local mediation SDK takes 10 s over every load: each frame is
// stepped and drawn offscreen, and the slowest frames are compared with the typical one. Loads run
// on the real-time timers, so no frame should wait for them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ads/mediation/LocalMediationSdk.h"
#include "app/Driver.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/sdl/SdlOffscreenBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

// With the argument `default` the shipped configuration is kept, which starts no banner.
int main(int argc, char** argv) {
  const bool withBanner = !(argc > 1 && std::string(argv[1]) == "default");
  engine::Log::SetEnabled(false);
  const auto dir = std::filesystem::temp_directory_path() / "lexitro-ads-frame-bench";
  std::filesystem::remove_all(dir);
  {
    lexitro::Driver driver({dir, 1});
    // Only the working network, so the banner loads too (unless `default`).
    if (withBanner) driver.ExecuteLine("ads config {\"adNetworks\": [\"ironsource\"]}");
    for (const char* format : {"rewarded", "interstitial", "banner"}) {
      driver.ExecuteLine(std::string("ads loaddelay ") + format + " 10");
    }
    driver.ExecuteLine("pref set user_current_level int 5");
    driver.ExecuteLine("start");
    driver.ExecuteLine("advance 2.5");  // past the splash: the home screen, ads not yet started
    driver.ExecuteLine("click MainScreen/PlayButton");
    driver.ExecuteLine("advance 0.5");

    engine::Application& app = *driver.host().app();
    engine::SdlOffscreenBackend& backend = driver.backend();
    std::vector<double> frames;
    long bannerFrame = -1;  // the frame that first drew the banner
    // 1.2 s to the start of the ads, 10 s of loading, and a little after the loads have ended.
    for (int i = 0; i < 14 * 60; ++i) {
      const auto start = Clock::now();
      driver.Step();
      app.Render(backend.BeginFrame());
      backend.EndFrame();
      frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      const auto* sdk = driver.host().mediationSdk();
      if (bannerFrame < 0 && sdk && sdk->bannerShown()) bannerFrame = i;
    }
    const auto slowest = std::max_element(frames.begin(), frames.end());
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    std::printf("frames: %zu, each stepped and drawn\n", frames.size());
    std::printf("median frame: %.3f ms, 99th percentile: %.3f ms\n", sorted[sorted.size() / 2],
                sorted[sorted.size() * 99 / 100]);
    std::printf("slowest frame: %.3f ms (frame %ld, %.2f s after the play screen)\n", *slowest,
                static_cast<long>(slowest - frames.begin()), static_cast<double>(slowest - frames.begin()) / 60.0);
    // The first frame draws the play screen for the first time; the ones after it meet the loads.
    const auto slowestLater = std::max_element(frames.begin() + 1, frames.end());
    std::printf("slowest frame after the first: %.3f ms (%.2f s after the play screen)\n", *slowestLater,
                static_cast<double>(slowestLater - frames.begin()) / 60.0);
    if (bannerFrame >= 0) {
      std::printf("the banner's first frame: %.3f ms (%.2f s after the play screen)\n",
                  frames[static_cast<std::size_t>(bannerFrame)], static_cast<double>(bannerFrame) / 60.0);
    }
    const auto state = driver.ExecuteLine("state");
    std::printf("after: %s\n", (*state)["ads"].dump().c_str());
  }
  std::filesystem::remove_all(dir);
  return 0;
}
