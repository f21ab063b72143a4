#pragma once

namespace rq {

/// Registers the progressor and its views.
void InstallProgress();

}  // namespace rq
