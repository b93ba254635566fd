#pragma once
// Other programs the game hands something to (a desktop notification), run off the calling
// thread: Start returns at once, each program gets a time limit and is stopped when it runs
// past it, so no frame ever waits for one. Programs still running when the object goes are
// stopped. Arguments go to the program itself; no shell is involved.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vurble {

class HelperPrograms {
 public:
  explicit HelperPrograms(double limitSeconds = 5.0);
  ~HelperPrograms();
  HelperPrograms(const HelperPrograms&) = delete;
  HelperPrograms& operator=(const HelperPrograms&) = delete;

  // Queues the program (args[0], looked up on PATH) to run with its arguments.
  void Start(std::vector<std::string> args);
  // Programs that have ended so far, by themselves or stopped at their limit.
  int finished() const;
  int stopped() const;  // of those, the ones stopped at the limit

 private:
  void Loop();
  const double limit_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::vector<std::string>> queue_;
  bool quit_ = false;
  int finished_ = 0, stopped_ = 0;
  std::thread thread_;
};

}  // namespace vurble
