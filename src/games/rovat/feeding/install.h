#pragma once

namespace rq {

/// Registers the feeding mode's components and tables.
void InstallRovatFeeding();

}  // namespace rq
