#include "app/ThemeColors.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/UiFactory.h"
#include "engine/Contrast.h"

namespace lexitro {
namespace {

using engine::Color;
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

std::string Describe(Color c) {
  std::ostringstream out;
  out << '(' << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ')';
  return out.str();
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

// Texts as they sit on the light screens (foreground on background), drawn dark: body text reads at
// 4.5:1, large bold text (titles, letters on keys and tiles, button captions) at 3:1.
TEST(ThemeColors, DarkTextsReadOnTheirBackgrounds) {
  struct Pair {
    const char* where;
    Color text;
    Color background;
    double min;
  };
  const Color white = Color::White();
  const Color keyFace{211, 214, 222, 255};
  const Color submitRest{172, 172, 172, 255};
  const Pair pairs[] = {
      {"ink on a card", Palette::Ink, white, 4.5},
      {"ink on the background", Palette::Ink, Palette::Paper, 4.5},
      {"muted on a card", Palette::Muted, white, 4.5},
      {"muted on the background", Palette::Muted, Palette::Paper, 4.5},
      {"the score label", {120, 128, 146, 255}, white, 4.5},
      {"the ad's muted text", {120, 128, 146, 255}, white, 4.5},
      {"a key's label", Palette::Ink, keyFace, 4.5},
      {"a typed cell", Palette::Ink, white, 4.5},
      {"the submit button at rest", white, submitRest, 4.5},
      {"an absent mark", white, Palette::Grey, 4.5},
      {"the solved word", {20, 170, 112, 255}, white, 3.0},
      {"white on the toast", white, {27, 34, 51, 250}, 4.5},
      {"mist on the home screen", Palette::Mist, Palette::Night, 4.5},
  };
  for (ThemeSettings theme : {kDark, kDarkColourBlind}) {
    for (const Pair& p : pairs) {
      const Color text = ThemedColor(theme, ColorRole::Text, p.text);
      const Color back = ThemedColor(theme, ColorRole::Fill, p.background);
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
