#pragma once

#include <functional>

/// The pool of background threads. Work given to it must not touch the scene, a `Ref` or an `Event`.
///
/// The pool lasts as long as the process, and a job that never ends, such as a write to a disk that has stalled, does
/// not keep the process from ending.
namespace Engine::Workers {

/// Queues the job and returns. An exception in it is logged.
void Run(std::function<void()> job);

/// Calls `body` with every index below `count`, on the pool and on this thread, and returns when all are done.
/// The first exception is passed on to the caller.
void ForEach(int count, const std::function<void(int)>& body);

/// Returns once every queued job has finished.
void WaitUntilIdle();
/// The same, for at most so many seconds; false when a job was still running then.
bool WaitUntilIdle(double maxSeconds);

}  // namespace Engine::Workers
