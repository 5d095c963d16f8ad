#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace engine {

// The facts about the device that the game reports.
struct DeviceFacts {
  std::string platform;  // "desktop" here; a phone build names its platform
  std::string model;     // e.g. "Desktop x86_64"
  std::string name;      // the user-visible name (the host name)
  std::string os;        // operating system name and version, e.g. "Linux 6.1.0"
  std::string language;  // the system language as an English name, e.g. "English"
};

// The device services other than drawing and sound: network reachability (with a setting that
// forces the device offline, for tests and for a player who wants to play without ads) and facts.
class Device {
 public:
  virtual ~Device() = default;

  // Whether the device has a network at all (not whether a given server answers).
  bool IsNetworkReachable() const { return !forcedOffline_.load() && HasNetwork(); }
  void SetForcedOffline(bool offline) { forcedOffline_.store(offline); }
  bool forcedOffline() const { return forcedOffline_.load(); }

  virtual DeviceFacts Facts() const = 0;

 protected:
  virtual bool HasNetwork() const = 0;

 private:
  std::atomic<bool> forcedOffline_{false};
};

// This machine: online when a network interface other than the loopback is up and running.
class SystemDevice final : public Device {
 public:
  DeviceFacts Facts() const override;

 protected:
  bool HasNetwork() const override;
};

// A device with fixed facts that is always online unless forced offline: the driver and the tests,
// which must not depend on the machine's network.
class FixedDevice final : public Device {
 public:
  explicit FixedDevice(DeviceFacts facts = DefaultFacts()) : facts_(std::move(facts)) {}
  DeviceFacts Facts() const override { return facts_; }
  static DeviceFacts DefaultFacts();

 protected:
  bool HasNetwork() const override { return true; }

 private:
  DeviceFacts facts_;
};

// The English name of a language code such as "en_US.UTF-8" or "vi"; "Unknown" for others.
std::string LanguageName(const std::string& localeCode);

Device& GetDevice();
// nullptr restores the machine's own device.
void SetDevice(std::shared_ptr<Device> device);

}  // namespace engine
