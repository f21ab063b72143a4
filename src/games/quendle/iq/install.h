#pragma once

namespace rq {

/// Registers the quiz's components and tables.
void InstallQuendleIq();

}  // namespace rq
