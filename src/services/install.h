#pragma once

namespace rq {

/// Registers advertising, analytics, remote configuration and consent.
void InstallServices();

}  // namespace rq
