/*
 * Runs queued programs one at a time on a single worker thread, which the first accepted Start
 * creates and the destructor joins. The mutex guards the queue, the quit flag and both counters,
 * and the condition variable signals new work as well as quitting. A program that cannot be
 * started still counts as finished.
 */
#include "platform/core/HelperPrograms.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "platform/core/Log.h"

extern char** environ;

namespace vurble {

namespace {
[[maybe_unused]] std::string Seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", s);
  return buf;
}
}  // namespace

HelperPrograms::HelperPrograms(double limitSeconds) : limit_(limitSeconds) {}

HelperPrograms::~HelperPrograms() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so the worker cannot miss it between testing its condition and going to
    // sleep. The lock is released before the join, because the worker needs it to end.
    quit_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void HelperPrograms::Start(std::vector<std::string> args) {
  if (args.empty()) return;
#ifdef __EMSCRIPTEN__
  // A web page starts no other programs.
  Log::Warning("helper program " + args[0] + " cannot run in a web page");
  std::lock_guard lock(mutex_);
  // Counted as finished, just as Loop counts a program that fails to start.
  ++finished_;
  return;
#endif
  {
    std::lock_guard lock(mutex_);
    if (quit_) return;
    queue_.push_back(std::move(args));
    // Created under the lock, so two simultaneous first calls cannot both make a thread.
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  }
  wake_.notify_all();
}

int HelperPrograms::finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}
int HelperPrograms::stopped() const {
  std::lock_guard lock(mutex_);
  return stopped_;
}

void HelperPrograms::Loop() {
#ifndef __EMSCRIPTEN__
  using Clock = std::chrono::steady_clock;
  while (true) {
    std::vector<std::string> args;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
      if (quit_) return;
      // Taken out of the queue so the lock is free while the program runs, and Start and the
      // counters need not wait for it.
      args = std::move(queue_.front());
      queue_.pop_front();
    }
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must stay unchanged until the spawn; the
    // list has to end in a null pointer.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
      Log::Warning("helper program " + args[0] + " could not be started");
      std::lock_guard lock(mutex_);
      ++finished_;
      continue;
    }
    const auto deadline = Clock::now() + std::chrono::duration<double>(limit_);
    bool ended = false, quit = false;
    while (!ended) {
      int status = 0;
      // With WNOHANG this returns 0 while the program still runs. Checks come about 20 ms apart,
      // so a program that ends after 50 ms is noticed at around 60 ms.
      if (waitpid(pid, &status, WNOHANG) == pid) {
        ended = true;
        break;
      }
      std::unique_lock lock(mutex_);
      // Woken early only to quit.
      wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return quit_; });
      quit = quit_;
      if (quit || Clock::now() >= deadline) break;
    }
    if (!ended) {
      kill(pid, SIGKILL);
      // Collects the killed program's exit status, without which it would remain as a zombie
      // process.
      waitpid(pid, nullptr, 0);
      if (!quit)
        Log::Warning("helper program " + args[0] + " did not finish within " + Seconds(limit_) +
                     " s and was stopped");
    }
    std::lock_guard lock(mutex_);
    ++finished_;
    if (!ended) ++stopped_;
    if (quit) return;
  }
#endif
}

}  // namespace vurble
