#pragma once

namespace rq {

/// Registers what Quendle's three games share.
void InstallQuendleCommon();

}  // namespace rq
