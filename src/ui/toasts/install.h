#pragma once

namespace rq {

/// Registers the toast presenters and their setting.
void InstallToasts();

}  // namespace rq
