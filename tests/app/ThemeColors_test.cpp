#include "app/ThemeColors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/UiFactory.h"
#include "engine/Button.h"
#include "engine/Contrast.h"
#include "tests/support/ColorText.h"

namespace lexitro {
namespace {

using engine::Color;
using test::Describe;
using engine::ColorRole;
using engine::ContrastRatio;
using engine::Lightness;

constexpr ThemeSettings kLight{false, false};
constexpr ThemeSettings kDark{true, false};
constexpr ThemeSettings kLightColourBlind{false, true};
constexpr ThemeSettings kDarkColourBlind{true, true};

const char* Name(ThemeSettings t) {
  if (t.dark) return t.highContrast ? "dark colour-blind" : "dark";
  return t.highContrast ? "light colour-blind" : "light";
}

// The colour-blind palettes: white bold letters read on every mark, and right place and elsewhere
// differ in lightness, not only in hue. The default palette keeps the marks it always had.
TEST(ThemeColors, EveryMarkOfEveryPaletteAgainstWhite) {
  struct PaletteCase {
    ThemeSettings theme;
    double minContrast;   // white bold letters on each mark
    double minLightness;  // between right place and elsewhere, CIE L*
  };
  const PaletteCase cases[] = {
      {kLightColourBlind, 3.0, 15.0},
      {kDarkColourBlind, 3.0, 15.0},
  };
  for (const PaletteCase& c : cases) {
    SCOPED_TRACE(Name(c.theme));
    const MarkColors marks = MarkPalette(c.theme);
    for (Color mark : {marks.correct, marks.wrongLocation, marks.incorrect}) {
      EXPECT_GE(ContrastRatio(Color::White(), mark), c.minContrast) << Describe(mark);
    }
    EXPECT_GE(std::abs(Lightness(marks.correct) - Lightness(marks.wrongLocation)), c.minLightness);
    EXPECT_NE(marks.correct, Palette::Green) << "the hues change";
    EXPECT_NE(marks.wrongLocation, Palette::Yellow);
  }
  const MarkColors standard = MarkPalette(kLight);
  EXPECT_EQ(standard.correct, Palette::Green);
  EXPECT_EQ(standard.wrongLocation, Palette::Yellow);
  EXPECT_EQ(standard.incorrect, Palette::Grey);
  EXPECT_EQ(MarkPalette(kDark).correct, Palette::Green) << "the dark theme keeps the default marks' hues";
  EXPECT_EQ(MarkPalette(kDark).wrongLocation, Palette::Yellow);
}

// Texts as they sit on the screens (foreground on background), in every look: body text reads at
// 4.5:1, large bold text (titles, letters on keys and tiles, button captions) at 3:1. A button's face
// is drawn times its tint: darker while pressed, and half see-through over what is under it while it
// takes no press (a hint item during an item's sequence), while its word is not tinted at all.
TEST(ThemeColors, TextsReadOnTheirBackgroundsAtRestPressedAndDisabled) {
  const Color white = Color::White();
  const engine::Button button;
  const Color pressed = button.pressedTint;
  const Color disabled = button.disabledTint;
  struct Pair {
    const char* where;
    Color text;
    Color background;
    double min;
    Color tint = Color::White();    // the button's tint on the background
    Color under = Palette::Paper;  // what a see-through background lies on
  };
  const Pair pairs[] = {
      {"ink on a card", Palette::Ink, white, 4.5},
      {"ink on the background", Palette::Ink, Palette::Paper, 4.5},
      {"muted on a card", Palette::Muted, white, 4.5},
      {"muted on the background", Palette::Muted, Palette::Paper, 4.5},
      {"the score label on its chip", Palette::MutedPale, white, 4.5},
      {"the ad's muted text", {90, 98, 116, 255}, white, 4.5},
      {"a key's label", Palette::Ink, Palette::KeyFace, 4.5},
      {"a key's label, pressed", Palette::Ink, Palette::KeyFace, 4.5, pressed},
      {"a typed cell", Palette::Ink, white, 4.5},
      {"the submit button before a full row", white, Palette::SubmitRest, 3.0},
      {"the submit button before a full row, pressed", white, Palette::SubmitRest, 3.0, pressed},
      {"an item's price", Palette::Ink, white, 4.5},
      {"an item's price, pressed", Palette::Ink, white, 4.5, pressed},
      {"an item's price while the item takes no press", Palette::Ink, white, 4.5, disabled},
      {"the how-to-play button, pressed", Palette::Ink, Palette::Paper, 3.0, pressed},
      {"an absent mark", white, Palette::Grey, 4.5},
      {"the solved word", Palette::GreenDeep, white, 3.0},
      {"the part-of-speech tag", Palette::TagInk, Palette::TagFill, 4.5},
      {"white on the toast", white, Palette::Toast, 4.5},
      {"mist on the home screen", Palette::Mist, Palette::Night, 4.5},
  };
  for (ThemeSettings theme : {kLight, kLightColourBlind, kDark, kDarkColourBlind}) {
    for (const Pair& p : pairs) {
      const Color text = ThemedColor(theme, ColorRole::Text, p.text);
      const Color face = ThemedColor(theme, ColorRole::Fill, p.background);
      const Color under = ThemedColor(theme, ColorRole::Background, p.under);
      const auto channel = [&](std::uint8_t f, std::uint8_t t, std::uint8_t u) {
        const double tinted = f * (t / 255.0);
        const double a = (p.background.a / 255.0) * (p.tint.a / 255.0);
        return static_cast<std::uint8_t>(std::lround(tinted * a + u * (1 - a)));
      };
      const Color back{channel(face.r, p.tint.r, under.r), channel(face.g, p.tint.g, under.g),
                       channel(face.b, p.tint.b, under.b), 255};
      EXPECT_GE(ContrastRatio(text, back), p.min) << Name(theme) << ": " << p.where << " " << Describe(text)
                                                  << " on " << Describe(back);
    }
  }
}

// The dark theme darkens surfaces and lightens ink, but leaves what is dark already, accents, glass
// and shadows; a light colour used as text (white on a button) stays light.
TEST(ThemeColors, DarkMapsSurfacesAndInkButLeavesGlassShadowsAndAccents) {
  const auto fill = [](Color c) { return ThemedColor(kDark, ColorRole::Fill, c); };
  EXPECT_LT(Lightness(fill(Color::White())), 20);
  EXPECT_LT(Lightness(fill(Palette::Paper)), Lightness(fill(Color::White()))) << "the background under the cards";
  EXPECT_LT(Lightness(ThemedColor(kDark, ColorRole::Background, Palette::Paper)), 15);
  EXPECT_GT(Lightness(ThemedColor(kDark, ColorRole::Text, Palette::Ink)), 90);
  EXPECT_EQ(ThemedColor(kDark, ColorRole::Text, Color::White()), Color::White());
  EXPECT_EQ(fill(Palette::Night), Palette::Night) << "the home screen is dark already";
  EXPECT_EQ(ThemedColor(kDark, ColorRole::Background, Palette::Night), Palette::Night);
  EXPECT_EQ(fill(Palette::Green), Palette::Green);
  EXPECT_EQ(fill(Palette::ShopBlue), Palette::ShopBlue);
  EXPECT_EQ(fill(Palette::Dim), Palette::Dim);
  const Color glass{255, 255, 255, 38};
  EXPECT_EQ(fill(glass), glass);
  const Color shadow{27, 34, 51, 28};
  EXPECT_EQ(fill(shadow), shadow);
  const Color half{33, 37, 48, 128};
  EXPECT_EQ(ThemedColor(kDark, ColorRole::Text, half).a, 128) << "a fading text keeps its opacity";
  EXPECT_EQ(ThemedColor(kDark, ColorRole::Picture, Color::White(), "icon_coin"), Color::White());
  EXPECT_LT(Lightness(ThemedColor(kDark, ColorRole::Picture, Color::White(), "bg_2")), 20);
  EXPECT_EQ(ThemedColor(kDark, ColorRole::Tint, Color::White()), Color::White()) << "confetti keeps its colours";
  EXPECT_EQ(ThemedColor(kDark, ColorRole::Fill, Color::White(), {}, {48, 8}), Color::White()) << "a cross's arm";
  EXPECT_EQ(ThemedColor(kDark, ColorRole::Fill, Color::White(), {}, {74, 74}), Color::White()) << "a switch's knob";
  EXPECT_EQ(ThemedColor(kDark, ColorRole::Fill, Color::White(), {}, {110, 110}), fill(Color::White())) << "an item's face";
  EXPECT_EQ(ThemedColor(kDark, ColorRole::Fill, Color::White(), {}, {900, 260}), fill(Color::White())) << "a card";
  // The default look changes nothing, whatever the colour.
  for (Color c : {Color::White(), Palette::Paper, Palette::Ink, Palette::Green, Palette::Yellow, Color{1, 2, 3, 4}}) {
    EXPECT_EQ(ThemedColor(kLight, ColorRole::Fill, c), c);
    EXPECT_EQ(ThemedColor(kLight, ColorRole::Text, c), c);
  }
  EXPECT_FALSE(static_cast<bool>(ThemeFilter(kLight))) << "no filter at all: the light screens stay byte for byte";
}

// A colour tween between two themed colours (a key turning from its face to its mark) is themed at
// every step, not only at its ends.
TEST(ThemeColors, ColoursOnTheWayBetweenTwoKnownOnesAreMappedInProportion) {
  const Color face{211, 214, 222, 255};
  const Color mark = Palette::Green;
  const Color halfway{129, 218, 184, 255};
  for (ThemeSettings theme : {kDark, kLightColourBlind, kDarkColourBlind}) {
    SCOPED_TRACE(Name(theme));
    const Color a = ThemedColor(theme, ColorRole::Fill, face);
    const Color b = ThemedColor(theme, ColorRole::Fill, mark);
    const Color mid = ThemedColor(theme, ColorRole::Fill, halfway);
    EXPECT_NEAR(mid.r, (a.r + b.r) / 2.0, 1.5) << Describe(mid);
    EXPECT_NEAR(mid.g, (a.g + b.g) / 2.0, 1.5);
    EXPECT_NEAR(mid.b, (a.b + b.b) / 2.0, 1.5);
  }
  const Color unrelated{10, 200, 30, 255};
  EXPECT_EQ(ThemedColor(kDark, ColorRole::Fill, unrelated), unrelated);
  const engine::ColorFilter filter = ThemeFilter(kDark);
  ASSERT_TRUE(static_cast<bool>(filter));
  EXPECT_EQ(filter(ColorRole::Fill, halfway, {}, {100, 100}), ThemedColor(kDark, ColorRole::Fill, halfway));
  EXPECT_EQ(filter(ColorRole::Fill, halfway, {}, {100, 100}), ThemedColor(kDark, ColorRole::Fill, halfway))
      << "remembered alike";
  // Remembered apart: a white card and a white stroke are different answers for the same colour.
  EXPECT_EQ(filter(ColorRole::Fill, Color::White(), {}, {900, 260}), ThemedColor(kDark, ColorRole::Fill, Color::White()));
  EXPECT_EQ(filter(ColorRole::Fill, Color::White(), {}, {48, 8}), Color::White());
}

}  // namespace
}  // namespace lexitro
