#include "app/ThemeColors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/UiFactory.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::ColorRole;

// The roles a table entry applies to.
enum Roles : unsigned { kBackground = 1, kFill = 2, kOutline = 4, kText = 8 };
constexpr unsigned kShapes = kFill | kOutline;
constexpr unsigned kAll = kBackground | kFill | kOutline | kText;

struct Entry {
  Color from;  // alpha ignored: only the colour is matched, and the opacity kept
  Color to;
  unsigned roles;
  std::uint8_t minAlpha = 0;    // fills more see-through than this are left alone
  std::uint8_t maxAlpha = 255;  // and, where a colour is told apart by its opacity, the more opaque ones
};

// Colour-blind marks: orange for the right place, blue for elsewhere, both dark enough for white
// bold letters and far apart in lightness. The game's green is its mark colour everywhere (buttons,
// loading bar), so it changes everywhere, with the deeper green drawn as its shade.
constexpr Color kOrange{235, 105, 0, 255};
constexpr Color kBlue{36, 94, 196, 255};
constexpr Color kOrangeDeep{178, 78, 0, 255};
constexpr Color kAdGreenDeep{24, 178, 114, 255};

const std::vector<Entry>& HighContrastTable() {
  static const std::vector<Entry> table = {
      {Palette::Green, kOrange, kAll},
      {Palette::Yellow, kBlue, kAll},
      {Palette::GreenDeep, kOrangeDeep, kAll},
      {kAdGreenDeep, kOrangeDeep, kAll},
      {Palette::Amber, kOrangeDeep, kAll},  // its badges' white words would not read beside the blue
  };
  return table;
}

// Dark theme: light surfaces become dark ones a step apart (background, cards, lines, keys), dark
// ink becomes light ink; the accents, the dark home and splash screens and the dims stay.
constexpr Color kDarkBackground{20, 23, 31, 255};
constexpr Color kDarkSurface{36, 40, 52, 255};
constexpr Color kDarkLine{58, 63, 78, 255};
constexpr Color kDarkKey{96, 102, 120, 255};
constexpr Color kDarkAbsent{58, 58, 62, 255};
constexpr Color kLightInk{236, 238, 243, 255};
constexpr Color kLightMuted{164, 171, 188, 255};
constexpr Color kDarkPictureTint{40, 43, 56, 255};

const std::vector<Entry>& DarkTable() {
  static const std::vector<Entry> table = {
      {Color::White(), kDarkSurface, kBackground | kFill, 128},
      {Palette::Paper, kDarkBackground, kBackground | kShapes, 128},
      {Palette::ChipLine, kDarkLine, kShapes, 128},
      {{218, 218, 218, 255}, {88, 93, 108, 255}, kShapes, 128},   // a switch's track when off
      {Palette::KeyFace, kDarkKey, kShapes, 128},
      {Palette::CellLine, kDarkKey, kShapes, 128},
      {Palette::SubmitRest, {84, 88, 100, 255}, kShapes, 128},
      {Palette::TypedOutline, {150, 157, 176, 255}, kShapes, 128},
      {Palette::Grey, kDarkAbsent, kShapes, 128},
      {{120, 124, 134, 255}, kDarkAbsent, kFill, 128},            // the house ad's absent tile
      {Palette::Ink, kLightInk, kShapes | kText},
      {Palette::Night, {66, 73, 92, 255}, kFill, 200, 254},       // the toast's pill; the opaque screens stay
      {Palette::Muted, kLightMuted, kText},
      {Palette::MutedPale, kLightMuted, kText},
      {kOrangeDeep, {250, 140, 60, 255}, kText},                  // the solved word, colour-blind
      {Palette::TagFill, {22, 62, 46, 255}, kFill},                // the part-of-speech tag
      {Palette::TagInk, {120, 230, 170, 255}, kText},
      {Palette::CardEdge, {78, 84, 102, 255}, kOutline},
  };
  return table;
}

// Colours that stay as they are but may be one end of a colour tween.
const std::vector<Color>& FixedColors() {
  static const std::vector<Color> colors = {Palette::Green, Palette::Yellow, Palette::Gold, Palette::ShopBlue,
                                            Palette::Night, Color::White(), {224, 56, 56, 255}};
  return colors;
}

unsigned RoleBit(ColorRole role) {
  switch (role) {
    case ColorRole::Background: return kBackground;
    case ColorRole::Fill: return kFill;
    case ColorRole::Outline: return kOutline;
    case ColorRole::Text: return kText;
    default: return 0;
  }
}

bool SameRgb(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

std::optional<Color> Lookup(const std::vector<Entry>& table, unsigned role, Color c) {
  for (const Entry& e : table) {
    if ((e.roles & role) == 0 || c.a < e.minAlpha || c.a > e.maxAlpha || !SameRgb(e.from, c)) continue;
    Color to = e.to;
    to.a = c.a;
    return to;
  }
  return std::nullopt;
}

// The table steps only; nullopt when neither table knows the colour.
std::optional<Color> Exact(ThemeSettings theme, unsigned role, Color c) {
  bool known = false;
  if (theme.highContrast) {
    if (auto swapped = Lookup(HighContrastTable(), role, c)) {
      c = *swapped;
      known = true;
    }
  }
  if (theme.dark) {
    if (auto dark = Lookup(DarkTable(), role, c)) {
      c = *dark;
      known = true;
    }
  }
  return known ? std::optional<Color>(c) : std::nullopt;
}

// Every colour the tables know, whichever steps are on: a tween from a key's face to a mark is
// themed in the colour-blind palette too, where only its mark end changes.
std::vector<Color> Endpoints(unsigned role) {
  std::vector<Color> ends = FixedColors();
  for (const std::vector<Entry>* table : {&HighContrastTable(), &DarkTable()}) {
    for (const Entry& e : *table) {
      if (e.roles & role) ends.push_back(e.from);
    }
  }
  return ends;
}

std::uint8_t MixChannel(std::uint8_t a, std::uint8_t b, double t) {
  return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

// `c` on the straight line between two known colours (within rounding): the same point between their
// themed colours.
std::optional<Color> Between(ThemeSettings theme, unsigned role, Color c) {
  const std::vector<Color> ends = Endpoints(role);
  for (Color end : ends) {
    if (SameRgb(end, c)) return std::nullopt;  // a known colour that this theme leaves alone
  }
  for (std::size_t i = 0; i < ends.size(); ++i) {
    for (std::size_t j = i + 1; j < ends.size(); ++j) {
      const Color a = ends[i], b = ends[j];
      const int d[3] = {b.r - a.r, b.g - a.g, b.b - a.b};
      const int from[3] = {a.r, a.g, a.b};
      const int at[3] = {c.r, c.g, c.b};
      int k = 0;
      for (int n = 1; n < 3; ++n) {
        if (std::abs(d[n]) > std::abs(d[k])) k = n;
      }
      if (std::abs(d[k]) < 16) continue;
      const double t = static_cast<double>(at[k] - from[k]) / d[k];
      if (t <= 0 || t >= 1) continue;
      bool on = true;
      for (int n = 0; n < 3 && on; ++n) on = std::abs(from[n] + d[n] * t - at[n]) <= 1.5;
      if (!on) continue;
      const Color ta = Exact(theme, role, a).value_or(a);
      const Color tb = Exact(theme, role, b).value_or(b);
      if (SameRgb(ta, a) && SameRgb(tb, b)) continue;  // neither end changes here
      return Color{MixChannel(ta.r, tb.r, t), MixChannel(ta.g, tb.g, t), MixChannel(ta.b, tb.b, t), c.a};
    }
  }
  return std::nullopt;
}

// Thin or small: a white mark on something rather than a surface.
bool Thin(engine::Vec2 size) {
  const float shorter = std::min(size.x, size.y);
  const float longer = std::max(size.x, size.y);
  return shorter > 0 && (shorter < kStrokeWidth || longer < kSmallShape);
}

}  // namespace

MarkColors MarkPalette(ThemeSettings theme) {
  return {ThemedColor(theme, ColorRole::Fill, Palette::Green), ThemedColor(theme, ColorRole::Fill, Palette::Yellow),
          ThemedColor(theme, ColorRole::Fill, Palette::Grey)};
}

Color ThemedColor(ThemeSettings theme, ColorRole role, Color color, std::string_view picture, engine::Vec2 size) {
  if (role == ColorRole::Picture) {
    // The play screen's light backgrounds, darkened by their tint.
    const bool background = picture.substr(0, 3) == "bg_";
    if (theme.dark && background && SameRgb(color, Color::White())) return {kDarkPictureTint.r, kDarkPictureTint.g, kDarkPictureTint.b, color.a};
    return color;
  }
  const unsigned bit = RoleBit(role);
  if (bit == 0) return color;  // tints and shadows
  if (bit == kFill && Thin(size) && SameRgb(color, Color::White())) return color;
  if (auto exact = Exact(theme, bit, color)) return *exact;
  if (bit == kBackground) return color;
  return Between(theme, bit, color).value_or(color);
}

engine::ColorFilter ThemeFilter(ThemeSettings theme) {
  if (theme == ThemeSettings{}) return {};
  // The same few colours come every frame; tween colours pass once each.
  auto memo = std::make_shared<std::unordered_map<std::uint64_t, Color>>();
  return [theme, memo](ColorRole role, Color color, std::string_view picture, engine::Vec2 size) {
    if (role == ColorRole::Picture) return ThemedColor(theme, role, color, picture);
    const bool thin = Thin(size);
    const std::uint64_t key = (static_cast<std::uint64_t>(thin) << 40) | (static_cast<std::uint64_t>(role) << 32) | (std::uint64_t{color.r} << 24) |
                              (std::uint64_t{color.g} << 16) | (std::uint64_t{color.b} << 8) | color.a;
    if (memo->size() > 4096) memo->clear();  // long tweens pass many colours; start over now and then
    auto [it, added] = memo->try_emplace(key);
    if (added) it->second = ThemedColor(theme, role, color, {}, thin ? engine::Vec2{1, 1} : engine::Vec2{});
    return it->second;
  };
}

}  // namespace lexitro
