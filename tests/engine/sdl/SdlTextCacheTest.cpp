/*
 * Renders strings through the text cache and checks the textures' identity, size and number
 * instead of their pixels. Each test makes its own cache on the fixture's renderer. The cache is a
 * local of the test body, so it is gone before TearDown destroys the renderer that its textures
 * belong to.
 */
#include "engine/sdl/SdlTextCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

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
  // The renderer draws into the surface, so it has to go first.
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
  // An equal pointer shows that the second call was answered with the stored texture, not with a
  // new one that looks the same.
  EXPECT_EQ(again.texture, first.texture);
  EXPECT_NE(cache.Get("HELLO", false, 40, 0, TextAlign::Center).texture, first.texture) << "regular face";
  const SdlTextCache::Texture larger = cache.Get("HELLO", true, 80, 0, TextAlign::Center);
  // Doubling the size should about double the height; asking for half as much again leaves room
  // for rounding but still rules out the old font.
  EXPECT_GT(larger.height, first.height * 3 / 2) << "a font opened at the new size";
  // The three are bold at 40, regular at 40 and bold at 80; the repeated request added none.
  EXPECT_EQ(cache.TextureCount(), 3u);

  // Each string is new, so the cache must drop textures to stay within 512. The lower bound shows
  // that it still keeps a good number of them.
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
  // The two pixels of slack allow for rounding in the line spacing.
  EXPECT_GE(two.height, 2 * one.height - 2);
}

// The shared text has CRLF breaks and emoji that DejaVu lacks: neither may draw as boxes.
TEST_F(TextCache, CarriageReturnsAndMissingGlyphsNeverDrawAsBoxes) {
  SdlTextCache cache(renderer);
  // Compares width and height together: a box drawn for a stray character would widen its line.
  const auto size = [&](const std::string& text) {
    const SdlTextCache::Texture t = cache.Get(text, false, 30, 0, TextAlign::Left);
    return std::pair{t.width, t.height};
  };
  EXPECT_EQ(size("ONE\r\nTWO"), size("ONE\nTWO"));
  EXPECT_EQ(size("A\xF4\x8F\xBF\xBD"), size("A")) << "U+10FFFD, in no font: left out";
  EXPECT_EQ(cache.Measure("A\xF4\x8F\xBF\xBD", false, 30).x, cache.Measure("A", false, 30).x);
  for (const char* symbol : {"\xF0\x9F\x94\xA4", "\xF0\x9F\x91\x91", "\xF0\x9F\x93\x8A"}) {
    SCOPED_TRACE(symbol);
    // A symbol that was left out would give the same width as "A " alone; the 10 extra pixels show
    // that something was drawn.
    EXPECT_GT(size(std::string("A ") + symbol).first, size("A ").first + 10) << "drawn from the symbol font";
    EXPECT_GT(cache.Measure(symbol, false, 30).x, 10);
  }
  // Wrapped like the plain path: a long line breaks at a space, an emoji line among them.
  const SdlTextCache::Texture wrapped =
      cache.Get("\xF0\x9F\x91\x91 one two three four five six seven", false, 30, 200, TextAlign::Left);
  ASSERT_NE(wrapped.texture, nullptr);
  EXPECT_LE(wrapped.width, 200);
  // Two line heights prove that the text was broken, not just cut off at 200 pixels.
  EXPECT_GE(wrapped.height, 2 * size("A").second);
}

}  // namespace
}  // namespace engine
