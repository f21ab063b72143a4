#pragma once

namespace rq {

/// Whether the game shows on a real display, and so has someone in front of it to see a browser or feel a motor.
bool HasDisplay();

}  // namespace rq
