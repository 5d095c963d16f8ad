#pragma once

#include <atomic>
#include <memory>

namespace engine {

// Network reachability, with a setting that forces the device offline (for tests, the driver and a
// player who wants to play without a network). The device's other facts are in HostFacts.h.
class Device {
 public:
  virtual ~Device() = default;

  // Whether the device has a network at all (not whether a given server answers).
  bool IsNetworkReachable() const { return !forcedOffline_.load() && HasNetwork(); }
  void SetForcedOffline(bool offline) { forcedOffline_.store(offline); }
  bool forcedOffline() const { return forcedOffline_.load(); }

 protected:
  virtual bool HasNetwork() const = 0;

 private:
  std::atomic<bool> forcedOffline_{false};
};

// This machine: online when a network interface other than the loopback is up and running.
class SystemDevice final : public Device {
 protected:
  bool HasNetwork() const override;
};

// Always online unless forced offline: the driver and the tests, which must not depend on the
// machine's network.
class FixedDevice final : public Device {
 protected:
  bool HasNetwork() const override { return true; }
};

Device& GetDevice();
// nullptr restores the machine's own device.
void SetDevice(std::shared_ptr<Device> device);

}  // namespace engine
