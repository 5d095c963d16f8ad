/*
 * Gathers the device description that a registration sends. BasicPlayerDevice reads the host facts
 * once, adds the host name, and gets its two derived values from the functions above it.
 * InstallIdentifier supplies an id that lasts across runs, and LanguageEnglishName turns the
 * locale setting into a word by table lookup.
 */
#include "server/PlayerDevice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "data/SDKPlayerPrefs.h"
#include "engine/HostFacts.h"
#include "engine/HostName.h"
#include "engine/Random.h"

namespace lexitro {
namespace {
constexpr const char* kInstallIdentifier = "tamber_install_identifier";

// Codes must be in lower case, as the lookup compares them with a lowered code. The declared size
// has to grow with the rows, or the table does not compile.
constexpr std::array<std::pair<std::string_view, std::string_view>, 41> kLanguages = {{
    {"af", "Afrikaans"},  {"ar", "Arabic"},  {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},   {"zh", "Chinese"},    {"da", "Danish"},
    {"de", "German"},     {"el", "Greek"},   {"en", "English"},    {"es", "Spanish"},
    {"et", "Estonian"},   {"eu", "Basque"},  {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},  {"hu", "Hungarian"},  {"id", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"}, {"nb", "Norwegian"},  {"nl", "Dutch"},
    {"no", "Norwegian"},  {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sk", "Slovak"},  {"sl", "Slovenian"},  {"sr", "Serbo-Croatian"},
    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
}};

}  // namespace

std::string LanguageEnglishName(const std::string& locale) {
  // "ll_CC.codeset@modifier": only the language part counts.
  std::string code = locale.substr(0, locale.find_first_of("_.@-"));
  // A locale without a separator is kept whole, since npos lets substr run to the end. "PT-BR" is
  // cut to "PT", lowered to "pt" and found as "Portuguese". The bytes are taken as unsigned char
  // because tolower is undefined for most negative values.
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (code.empty() || code == "c" || code == "posix") return "English";
  for (const auto& [iso, name] : kLanguages) {
    if (iso == code) return std::string(name);
  }
  return "Unknown";
}

std::string InstallIdentifier() {
  std::string id = SDKPlayerPrefs::GetString(kInstallIdentifier, "");
  if (id.empty()) {
    id = engine::GetRandom().NewGuid().ToString();
    // Stored before it is returned, so that later calls read back the id that a registration has
    // sent.
    SDKPlayerPrefs::SetString(kInstallIdentifier, id);
  }
  return id;
}

PlayerDevice BasicPlayerDevice() {
  const engine::HostFacts facts = engine::ReadHostFacts();
  PlayerDevice device;
  device.model = facts.model;
  device.name = engine::HostName();
  device.identifier = InstallIdentifier();
  device.os = facts.os;
  device.cpuCount = facts.cpuCount;
  device.memoryMb = facts.memoryMb;
  device.language = LanguageEnglishName(facts.language);
  return device;
}

}  // namespace lexitro
