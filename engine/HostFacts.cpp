/*
 * Collects machine facts from uname, a sysfs file, the C++ runtime, sysconf and the environment
 * into one struct. A source that fails leaves its field at the default or at an earlier value, so
 * the caller gets no separate failure signal.
 */
#include "engine/HostFacts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace engine {
namespace {

std::string FirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

std::string LocaleSetting() {
  // The order the C library itself uses for messages.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, and the next name is tried.
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace

HostFacts ReadHostFacts() {
  HostFacts facts;
  utsname names{};
  if (uname(&names) == 0) {
    facts.os = std::string(names.sysname) + " " + names.release;
    facts.model = names.machine;
  }
  // Virtual machines and containers often fill this with a placeholder or leave it unreadable.
  const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  if (!product.empty()) facts.model = product;
  // hardware_concurrency may return 0 when the count is unknown.
  facts.cpuCount = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0) {
    // Widened first so that a 32-bit long cannot overflow: 4194304 pages of 4096 bytes give 16384.
    facts.memoryMb = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
  }
  facts.language = LocaleSetting();
  return facts;
}

}  // namespace engine
