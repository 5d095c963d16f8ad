/*
 * Decides from the operating system's interface list whether the machine is online, and keeps the
 * process-wide device in one slot.
 */
#include "engine/Device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <utility>

#include "engine/Injectable.h"

namespace engine {

bool SystemDevice::HasNetwork() const {
  ifaddrs* list = nullptr;
  // A list that cannot be read counts as offline.
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (const ifaddrs* entry = list; entry && !up; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    // Interfaces listed without an address do not count.
    up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) && entry->ifa_addr;
  }
  // The loop ends through its condition rather than a return, so the list is freed on each path
  // that obtained it.
  freeifaddrs(list);
  return up;
}

namespace {
Injectable<Device, SystemDevice>& DeviceSlot() {
  static Injectable<Device, SystemDevice> slot;
  return slot;
}
}  // namespace

Device& GetDevice() { return DeviceSlot().Get(); }

void SetDevice(std::shared_ptr<Device> device) { DeviceSlot().Set(std::move(device)); }

}  // namespace engine
