#pragma once
// Keeps the player's progress on its way to the disk. Every second of real time a write the
// settings store could not make (a full disk, an I/O error, a store that could only be read) is
// tried again, until it is saved or the game ends; the first time one fails in a run, the player
// is told once, in the game's language, that progress cannot be saved. The values go on being
// used from memory meanwhile (Store.h).
//
//   SaveGuard::Start(E());  // by the games-service object when it wakes; once is enough
#include "platform/core/Engine.h"

namespace vurble {

class SaveGuard : public System {
 public:
  explicit SaveGuard(Engine& e) : engine_(e) {}
  // The guard of the running engine, started on first use.
  static SaveGuard& Start(Engine& e);
  bool told() const { return told_; }

  void OnAfterUpdate(float dt) override;

 private:
  Engine& engine_;
  double nextTry_ = 0;
  bool told_ = false;
};

}  // namespace vurble
