#pragma once

namespace rq {

/// Registers the button groups.
void InstallGroups();

}  // namespace rq
