#pragma once

namespace rq {

/// Registers windows, their animations and their manager.
void InstallWindows();

}  // namespace rq
