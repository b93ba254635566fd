#pragma once
// A thread that runs batches of jobs while the caller waits for them: callbacks that have to come
// from another thread do, yet land at the same point of the frame in every run. A build without
// threads (the web page's when it is not cross-origin isolated) runs the batch on the calling
// thread instead.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vurble {

class WorkerThread {
 public:
  // Whether this build can start threads at all.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  static constexpr bool kAvailable = false;
#else
  static constexpr bool kAvailable = true;
#endif

  WorkerThread();
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Runs the jobs in order on the worker; returns when all of them have run.
  void Run(std::vector<std::function<void()>> batch);
  // The worker's thread (the caller's in a build without threads).
  std::thread::id id() const;
  bool OnWorker() const {
    return std::this_thread::get_id() == id();
  }

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<std::function<void()>> batch_;
  bool hasWork_ = false, done_ = false, stop_ = false;
  std::thread thread_;
};

}  // namespace vurble
