#include "engine/sdl/SdlTextCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// A software renderer on a small surface: all the text cache needs, and no display.
class TextCache : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(TextCache, ReusesTexturesAndStaysBounded) {
  SdlTextCache cache(renderer);
  const SdlTextCache::Texture first = cache.Get("HELLO", true, 40, 0, TextAlign::Center);
  ASSERT_NE(first.texture, nullptr);
  EXPECT_GT(first.width, first.height);
  const SdlTextCache::Texture again = cache.Get("HELLO", true, 40, 0, TextAlign::Center);
  EXPECT_EQ(again.texture, first.texture);
  EXPECT_NE(cache.Get("HELLO", false, 40, 0, TextAlign::Center).texture, first.texture) << "regular face";
  const SdlTextCache::Texture larger = cache.Get("HELLO", true, 80, 0, TextAlign::Center);
  EXPECT_GT(larger.height, first.height * 3 / 2) << "a font opened at the new size";
  EXPECT_EQ(cache.TextureCount(), 3u);

  for (int i = 0; i < 2000; ++i) cache.Get("score " + std::to_string(i), false, 20, 0, TextAlign::Left);
  EXPECT_LE(cache.TextureCount(), 512u);
  EXPECT_GT(cache.TextureCount(), 100u);
}

TEST_F(TextCache, NothingToDrawGivesNoTexture) {
  SdlTextCache cache(renderer);
  EXPECT_EQ(cache.Get("", false, 40, 0, TextAlign::Center).texture, nullptr);
  EXPECT_EQ(cache.Get("A", false, 0, 0, TextAlign::Center).texture, nullptr);
  EXPECT_EQ(cache.Measure("", false, 40).x, 0);
  EXPECT_GT(cache.Measure("", false, 40).y, 40) << "an empty line still has a height";
}

TEST_F(TextCache, NewlinesBreakLinesEvenWithoutWrapping) {
  SdlTextCache cache(renderer);
  const SdlTextCache::Texture one = cache.Get("ONE", false, 30, 0, TextAlign::Center);
  const SdlTextCache::Texture two = cache.Get("ONE\nTWO", false, 30, 0, TextAlign::Center);
  ASSERT_NE(one.texture, nullptr);
  ASSERT_NE(two.texture, nullptr);
  EXPECT_GE(two.height, 2 * one.height - 2);
}

}  // namespace
}  // namespace engine
