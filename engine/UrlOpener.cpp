/*
 * Sorts an address by its scheme and hands web and store addresses to the installed device. Open
 * classifies first, so a refused address does not reach Launch, and turns the device's yes or no
 * into an OpenResult. One process-wide shared pointer holds the device, at first one that fails
 * each launch; SetUrlOpener replaces it.
 */
#include "engine/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace engine {
namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() > prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(b)) == a;
         });
}

bool Clean(const std::string& url) {
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and would
    // count as control characters.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

class NoUrlOpener final : public UrlOpener {
 protected:
  bool Launch(const std::string&, AddressKind, std::string& why) override {
    why = "this device opens no addresses";
    return false;
  }
};

std::shared_ptr<UrlOpener>& Current() {
  static std::shared_ptr<UrlOpener> opener = std::make_shared<NoUrlOpener>();
  return opener;
}

}  // namespace

AddressKind ClassifyAddress(const std::string& url) {
  if (!Clean(url)) return AddressKind::Refused;
  if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) return AddressKind::Web;
  if (StartsWithNoCase(url, "market://")) return AddressKind::Store;
  return AddressKind::Refused;
}

OpenResult UrlOpener::Open(const std::string& url) {
  const AddressKind kind = ClassifyAddress(url);
  if (kind == AddressKind::Refused) {
    Log::Warning("open address: refused \"" + url + "\" (only http, https and market addresses are opened)");
    return OpenResult::Refused;
  }
  std::string why;
  if (!Launch(url, kind, why)) {
    Log::Warning("open address: cannot open " + url + ": " + why);
    return OpenResult::Failed;
  }
  return OpenResult::Opened;
}

std::vector<std::string> RecordingUrlOpener::TakeAddresses() {
  std::vector<std::string> taken;
  taken.swap(addresses_);
  return taken;
}

bool RecordingUrlOpener::Launch(const std::string& url, AddressKind kind, std::string& why) {
  addresses_.push_back(url);
  if (kind == AddressKind::Store) {
    why = kNoStoreApp;
    return false;
  }
  return true;
}

// The reference owns nothing: after SetUrlOpener installs another device it stays valid only if
// someone else shares the old one.
UrlOpener& GetUrlOpener() { return *Current(); }

void SetUrlOpener(std::shared_ptr<UrlOpener> opener) {
  Current() = opener ? std::move(opener) : std::make_shared<NoUrlOpener>();
}

}  // namespace engine
