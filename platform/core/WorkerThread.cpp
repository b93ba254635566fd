/*
 * Hands each batch from the caller to one long-lived thread and back, using flags guarded by one
 * mutex and a shared condition variable.
 */
#include "platform/core/WorkerThread.h"

namespace vurble {

WorkerThread::WorkerThread() {
  if constexpr (kAvailable) thread_ = std::thread([this] { Loop(); });
}

WorkerThread::~WorkerThread() {
  if (!thread_.joinable()) return;
  {
    // Setting the flag under the mutex keeps the worker from missing the wake-up between testing
    // its condition and sleeping.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  cv_.notify_all();
  thread_.join();
}

std::thread::id WorkerThread::id() const {
  return thread_.joinable() ? thread_.get_id() : std::this_thread::get_id();
}

void WorkerThread::Run(std::vector<std::function<void()>> batch) {
  if (batch.empty()) return;
  if (!thread_.joinable()) {
    for (auto& fn : batch) fn();
    return;
  }
  std::unique_lock lock(mutex_);
  for (auto& fn : batch) batch_.push_back(std::move(fn));
  hasWork_ = true;
  // Cleared before waiting, or the true left by the previous batch would end the wait at once.
  done_ = false;
  cv_.notify_all();
  cv_.wait(lock, [this] { return done_; });
}

void WorkerThread::Loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    cv_.wait(lock, [this] { return hasWork_ || stop_; });
    if (stop_) return;
    std::vector<std::function<void()>> batch;
    batch.swap(batch_);
    hasWork_ = false;
    lock.unlock();
    for (auto& fn : batch) fn();
    lock.lock();
    done_ = true;
    cv_.notify_all();
  }
}

}  // namespace vurble
