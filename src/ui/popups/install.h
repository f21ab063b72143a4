#pragma once

namespace rq {

/// Registers the popups that the mini-games share.
void InstallPopups();

}  // namespace rq
