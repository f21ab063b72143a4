#pragma once

namespace rq {

/// Registers the tab view and its modules.
void InstallTabs();

}  // namespace rq
