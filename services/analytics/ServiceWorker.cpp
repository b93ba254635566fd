/*
 * Collects delayed jobs on the main thread and hands the due ones to the worker as one batch per
 * frame. Schedule stamps a job with its due time and a sequence number. OnFrameEnd then moves the
 * due jobs out of the list, sorts them and runs them.
 */
#include "services/analytics/ServiceWorker.h"

#include <algorithm>
#include <memory>

#include "platform/core/Log.h"

namespace vurble {

ServiceWorker::ServiceWorker(Engine& e) : engine_(e) {}

ServiceWorker::~ServiceWorker() = default;

ServiceWorker& ServiceWorker::Get() {
  Engine& e = E();
  if (auto* w = e.GetSystem<ServiceWorker>()) return *w;
  auto w = std::make_unique<ServiceWorker>(e);
  ServiceWorker* raw = w.get();
  e.AddSystem(std::move(w));
  return *raw;
}

void ServiceWorker::Schedule(double delaySeconds, std::function<void()> job) {
  if (!engine_.IsMainThread()) {
    Log::Error("ServiceWorker: a job was scheduled from another thread; it is dropped");
    return;
  }
  jobs_.push_back(
      {engine_.realtimeSinceStartup + std::max(0.0, delaySeconds), ++seq_, std::move(job)});
}

void ServiceWorker::OnFrameEnd() {
  if (jobs_.empty()) return;
  // The tiny margin keeps a rounding error in the due time from holding a job back a frame.
  const double now = engine_.realtimeSinceStartup + 1e-9;
  std::vector<Job> due;
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = jobs_.erase(it);
    } else {
      ++it;
    }
  }
  if (due.empty()) return;
  // std::sort is not stable, so seq keeps two jobs with the same due time in the order they were
  // scheduled.
  std::sort(due.begin(), due.end(), [](const Job& a, const Job& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  std::vector<std::function<void()>> batch;
  for (auto& j : due) batch.push_back(std::move(j.fn));
  worker_.Run(std::move(batch));
}

}  // namespace vurble
