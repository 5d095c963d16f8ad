/*
 * Asks the operating system whether a network interface is usable, and holds the process-wide
 * device behind a mutex that lookups and replacements share.
 */
#include "engine/Device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <mutex>

namespace engine {

bool SystemDevice::HasNetwork() const {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (const ifaddrs* entry = list; entry && !up; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    // An interface counts only with an address as well, since the system can list entries whose
    // ifa_addr is null.
    up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) && entry->ifa_addr;
  }
  freeifaddrs(list);
  return up;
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
