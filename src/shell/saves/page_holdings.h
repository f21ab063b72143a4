#pragma once

namespace rq {

/// Lets the page read what the player holds, as `Module.holdings()`: `{"coin", "plus_coin", "minus_coin", "items":
/// {id: {"amount", "price"}}}`, the coins, the history's totals of coins earned and spent, and each offer of Rovat's
/// shop. Read between two frames, so what it gives is the state at the end of one. Read-only; only in a page.
void InstallPageHoldings();

}  // namespace rq
