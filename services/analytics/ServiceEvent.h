#pragma once
// A multicast event of the services: handlers subscribed by id, raised in subscription order.
#include <functional>
#include <utility>
#include <vector>

namespace vurble {

template <class... Args>
class ServiceEvent {
 public:
  using Handler = std::function<void(Args...)>;
  int Subscribe(Handler h) {
    handlers_.push_back({++lastId_, std::move(h)});
    return lastId_;
  }
  void Unsubscribe(int id) {
    std::erase_if(handlers_, [id](const auto& p) { return p.first == id; });
  }
  void Clear() { handlers_.clear(); }
  size_t size() const { return handlers_.size(); }
  // Handlers may (un)subscribe while the event is raised; the raise works on a copy.
  void Invoke(Args... args) const {
    auto copy = handlers_;
    for (auto& [id, h] : copy) h(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastId_ = 0;
};

}  // namespace vurble
