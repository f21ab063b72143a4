#pragma once

namespace rq {

/// Registers the developer panel.
void InstallCheats();

}  // namespace rq
