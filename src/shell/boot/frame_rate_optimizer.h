#pragma once

namespace rq::Norvo::Utilities::FrameRateOptimizer {

/// Sets the target frame rate to suit the display. A refresh rate of 0 is an error and changes nothing.
void Optimize();

/// The lowest common rate that the display's exceeds by at most 3, or else the display's own.
int CalculateAppropriateFrameRate();

}  // namespace rq::Norvo::Utilities::FrameRateOptimizer
