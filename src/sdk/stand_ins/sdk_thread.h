#pragma once

#include <functional>

/// The thread on which the stand-ins call back. It keeps time by the engine's real-time clock.
namespace rq::SdkThread {

/// Joins the frame loop. Until then nothing that is posted runs.
void Install();

/// Runs `job` on the thread after the stand-ins' latency and `extraSeconds` more. Jobs that are due together run in
/// the order posted. Any thread may call it.
void Post(std::function<void()> job, double extraSeconds = 0);

}  // namespace rq::SdkThread
