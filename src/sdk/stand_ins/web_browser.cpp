#ifdef __EMSCRIPTEN__

#include <emscripten/emscripten.h>

#include "base/immortal.h"
#include "base/log.h"
#include "sdk/browser.h"

namespace rq {
namespace {

/// A new tab of the browser that runs the game. An address without a scheme is a page of the site, which carries the
/// assets' pages beside the game. Opening is only refused when the browser blocks the tab.
class PageBrowser final : public Browser {
 public:
  void Open(const std::string& address, std::function<void()> onFailure) override {
    if (address.empty()) return;
    Log::Info("[Browser] open {}", address);
    // The tab gets no hold on this page: a page that it shows could otherwise navigate the game away.
    const int opened = MAIN_THREAD_EM_ASM_INT(
        {
          const tab = window.open(UTF8ToString($0), "_blank");
          if (!tab) return 0;
          tab.opener = null;
          return 1;
        },
        address.c_str());
    if (opened) return;
    Log::Warning("The browser blocked the tab for {}", address);
    if (onFailure) onFailure();
  }
};

}  // namespace

Browser& Browser::Instance() { return Immortal<PageBrowser>(); }

}  // namespace rq

#endif
