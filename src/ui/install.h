#pragma once

namespace rq {

/// Registers the components and assets of the UI framework.
void InstallUi();

}  // namespace rq
