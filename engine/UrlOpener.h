#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// What an address is to the game: a web page, an app store page, or anything else (refused).
enum class AddressKind { Web, Store, Refused };

// http:// and https:// addresses are Web, market:// addresses Store; an address with a space or a
// control character, or with nothing after its scheme, is refused like any other scheme.
AddressKind ClassifyAddress(const std::string& url);

enum class OpenResult { Opened, Failed, Refused };

// Why a desktop cannot open a store address: no browser knows market:, and no store app is there.
inline constexpr const char* kNoStoreApp = "no app store on this device";

// The device's way of opening an address in the browser or the app store. Only web and store
// addresses are handed on; a refused or failed address is logged as a warning.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  OpenResult Open(const std::string& url);

 protected:
  // Receives only web and store addresses; false, with `why` set, when the device cannot open it.
  virtual bool Launch(const std::string& url, AddressKind kind, std::string& why) = 0;
};

// The driver's and the tests' device: opens nothing and keeps every address handed on. It answers
// as a desktop does: a web page opens, a store page does not (no store app there).
class RecordingUrlOpener final : public UrlOpener {
 public:
  // The addresses handed on since the previous call, oldest first.
  std::vector<std::string> TakeAddresses();

 protected:
  bool Launch(const std::string& url, AddressKind kind, std::string& why) override;

 private:
  std::vector<std::string> addresses_;
};

// Until a program installs one: a device that can open no address at all.
UrlOpener& GetUrlOpener();
// nullptr restores that device.
void SetUrlOpener(std::shared_ptr<UrlOpener> opener);

}  // namespace engine
