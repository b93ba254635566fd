#pragma once
// The worker thread of the local service stand-ins (the ad network, analytics and remote
// configuration). Jobs fall due at a time on the engine's real-time clock; at the end of every
// frame the due jobs run on the worker thread, in order, while the main thread waits for them.
// Their callbacks therefore really come from another thread (and must be handed to the main
// thread before they touch the game), yet land on the same frame in every run.
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/WorkerThread.h"

namespace vurble {

class ServiceWorker : public System {
 public:
  explicit ServiceWorker(Engine& e);
  ~ServiceWorker() override;

  // The worker of the running engine, installed on first use.
  static ServiceWorker& Get();

  // Main thread: run the job on the worker once delaySeconds of real time have passed (0: at the
  // end of this frame).
  void Schedule(double delaySeconds, std::function<void()> job);
  size_t pendingJobs() const { return jobs_.size(); }
  std::thread::id threadId() const { return worker_.id(); }
  bool OnWorker() const { return worker_.OnWorker(); }

  void OnFrameEnd() override;

 private:
  struct Job {
    double due;
    uint64_t seq;
    std::function<void()> fn;
  };
  Engine& engine_;
  std::vector<Job> jobs_;  // main thread only
  uint64_t seq_ = 0;
  WorkerThread worker_;
};

}  // namespace vurble
