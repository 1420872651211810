#pragma once

#include <functional>

/// The pool of background threads. Work given to it must not touch the scene, a `Ref` or an `Event`.
namespace Engine::Workers {

/// Queues the job and returns. An exception in it is logged.
void Run(std::function<void()> job);

/// Calls `body` with every index below `count`, on the pool and on this thread, and returns when all are done.
/// The first exception is passed on to the caller.
void ForEach(int count, const std::function<void(int)>& body);

/// Returns once every queued job has finished.
void WaitUntilIdle();

}  // namespace Engine::Workers
