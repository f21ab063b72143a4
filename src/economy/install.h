#pragma once

namespace rq {

/// Registers the item catalogue and the economy's components.
void InstallEconomy();

}  // namespace rq
