#include <cctype>

#include <SDL2/SDL.h>

#include "base/immortal.h"
#include "base/log.h"
#include "engine/assets/asset_files.h"
#include "sdk/browser.h"

namespace rq {
namespace {

std::string FileAddress(const std::filesystem::path& file) {
  std::string address = "file://";
  for (const unsigned char letter : std::filesystem::absolute(file).lexically_normal().string()) {
    const bool isPlain = std::isalnum(letter) || std::string_view("/-_.~").find(letter) != std::string_view::npos;
    address += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
  }
  return address;
}

bool HasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

/// The desktop's own browser. Without a display, the address only goes to the log.
class SystemBrowser final : public Browser {
 public:
  void Open(const std::string& address) override {
    if (address.empty()) return;
    if (address.find("://") != std::string::npos) return Launch(address);
    const auto page = AssetFiles::Locate(address);
    if (!page) return Log::Error("There is no page {} among the assets", address);
    Launch(FileAddress(*page));
  }

 private:
  static void Launch(const std::string& url) {
    Log::Info("[Browser] open {}", url);
    if (HasDisplay() && SDL_OpenURL(url.c_str()) != 0) Log::Error("Cannot open {}: {}", url, SDL_GetError());
  }
};

}  // namespace

Browser& Browser::Instance() { return Immortal<SystemBrowser>(); }

}  // namespace rq
