/*
 * Builds a JSON text of the player's coins, totals and shop items, and in an Emscripten build adds
 * a function to Module that parses it for the page. In other builds the installer is empty, so its
 * caller needs no condition of its own.
 */
#include "shell/saves/page_holdings.h"

#ifdef __EMSCRIPTEN__

#include <string>

#include <emscripten/emscripten.h>
#include <fmt/format.h>

#include "economy/items/inventory_di.h"
#include "economy/money/money_di.h"
#include "economy/player/ue_history.h"
#include "games/rovat/feeding/rovat_mission_item_table.h"

namespace rq {
namespace {

namespace UEHistory = Norvo::UserEventHistorySystem::UEHistory;
namespace UEHLibrary = Norvo::UserEventHistorySystem::UEHLibrary;

std::string Holdings() {
  std::string items;
  for (const auto& row : RovatFeeding::RovatMissionItemTable::Rows()) {
    // The comma goes before each entry but the first, as items is empty only then. Doubled braces
    // print a single one: id 7 with amount 2 and price 50 gives "7":{"amount":2,"price":50}.
    items += fmt::format("{}\"{}\":{{\"amount\":{},\"price\":{}}}", items.empty() ? "" : ",", row->id,
                         GameItemSystem::InventoryDI::GetAmount(row->id), row->price);
  }
  return fmt::format(R"({{"coin":{},"plus_coin":{},"minus_coin":{},"items":{{{}}}}})",
                     DataSystem::Money::MoneyDI::Coin().Amount().ToInt(),
                     UEHistory::GetTotalAmount(UEHLibrary::plus_coin),
                     UEHistory::GetTotalAmount(UEHLibrary::minus_coin), items);
}

}  // namespace

/// The page's thread runs the game, so a call from the page comes between two frames. The text lasts until the next.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rq_page_holdings() {
  static std::string text;
  text = Holdings();
  return text.c_str();
}

void InstallPageHoldings() {
  // Where there is no document, as under Node, Module.holdings is not set.
  EM_ASM({
    if (typeof document == "undefined") return;
    Module.holdings = function() { return JSON.parse(UTF8ToString(_rq_page_holdings())); };
  });
}

}  // namespace rq

#else

namespace rq {

void InstallPageHoldings() {}

}  // namespace rq

#endif
