#include "engine/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>

namespace engine {

bool SystemDevice::HasNetwork() const {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (const ifaddrs* entry = list; entry && !up; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) && entry->ifa_addr;
  }
  freeifaddrs(list);
  return up;
}

DeviceFacts SystemDevice::Facts() const {
  DeviceFacts facts;
  facts.platform = "desktop";
  utsname system{};
  if (uname(&system) == 0) {
    facts.model = std::string("Desktop ") + system.machine;
    facts.os = std::string(system.sysname) + " " + system.release;
  }
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0) facts.name = host;
  const char* locale = std::getenv("LC_ALL");
  if (!locale || !*locale) locale = std::getenv("LANG");
  facts.language = LanguageName(locale ? locale : "");
  return facts;
}

DeviceFacts FixedDevice::DefaultFacts() {
  return DeviceFacts{"desktop", "Desktop x86_64", "lexitro-test", "Linux", "English"};
}

std::string LanguageName(const std::string& localeCode) {
  static const std::map<std::string, std::string> names{
      {"en", "English"}, {"vi", "Vietnamese"}, {"fr", "French"},   {"de", "German"},  {"es", "Spanish"},
      {"pt", "Portuguese"}, {"it", "Italian"}, {"ru", "Russian"},  {"ja", "Japanese"}, {"ko", "Korean"},
      {"zh", "Chinese"},  {"nl", "Dutch"},     {"pl", "Polish"},   {"tr", "Turkish"}, {"id", "Indonesian"},
      {"th", "Thai"},     {"ar", "Arabic"},    {"hi", "Hindi"},    {"sv", "Swedish"}, {"C", "English"},
      {"POSIX", "English"}};
  std::string code;
  for (char c : localeCode) {
    if (c == '_' || c == '.' || c == '-' || c == '@') break;
    code += c;
  }
  if (code.size() == 2) {
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  const auto found = names.find(code);
  return found == names.end() ? "Unknown" : found->second;
}

namespace {
std::mutex g_mutex;
std::shared_ptr<Device>& Current() {
  static std::shared_ptr<Device> current = std::make_shared<SystemDevice>();
  return current;
}
}  // namespace

Device& GetDevice() {
  std::lock_guard lock(g_mutex);
  return *Current();
}

void SetDevice(std::shared_ptr<Device> device) {
  std::lock_guard lock(g_mutex);
  Current() = device ? std::move(device) : std::make_shared<SystemDevice>();
}

}  // namespace engine
