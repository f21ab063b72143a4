// The desktop's; a browser's build has its own beside this.
#ifndef __EMSCRIPTEN__

#include <cctype>

#include "base/immortal.h"
#include "base/log.h"
#include "engine/assets/asset_files.h"
#include "sdk/browser.h"
#include "sdk/stand_ins/detached_program.h"
#include "sdk/stand_ins/display.h"

namespace rq {
namespace {

/// The desktop's own way of opening an address in the browser that its user chose.
constexpr const char* kOpener = "xdg-open";

std::string FileAddress(const std::filesystem::path& file) {
  std::string address = "file://";
  for (const unsigned char letter : std::filesystem::absolute(file).lexically_normal().string()) {
    const bool isPlain = std::isalnum(letter) || std::string_view("/-_.~").find(letter) != std::string_view::npos;
    address += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
  }
  return address;
}

/// The desktop's own browser, through its opener. Without a display nothing is started.
class SystemBrowser final : public Browser {
 public:
  void Open(const std::string& address, std::function<void()> onFailure) override {
    if (address.empty()) return;
    if (address.find("://") != std::string::npos) return Launch(address, std::move(onFailure));
    const auto page = AssetFiles::Locate(address);
    if (!page) return Log::Error("There is no page {} among the assets", address);
    Launch(FileAddress(*page), std::move(onFailure));
  }

 private:
  static void Launch(const std::string& url, std::function<void()> onFailure) {
    Log::Info("[Browser] open {}", url);
    auto onEnd = [url, onFailure = std::move(onFailure)](bool shown) {
      if (shown) return;
      Log::Warning("No browser showed {}", url);
      if (onFailure) onFailure();
    };
    // The opener ends once a browser has the page, or at once when it finds none. One that runs a browser itself
    // waits for it to close, which is why the game does not.
    if (HasDisplay()) return RunDetached(kOpener, url, std::move(onEnd));
    onEnd(false);
  }
};

}  // namespace

Browser& Browser::Instance() { return Immortal<SystemBrowser>(); }

}  // namespace rq

#endif
