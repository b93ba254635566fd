/*
 * Stores the next language's name before calling PromeniJezik, and wraps at the end of the list:
 * from the default -1 the first release of J gives 0, "Engleski".
 */
#include "localization/PromenaJezika.h"

#include "localization/LocalizationKeys.h"
#include "platform/core/Input.h"
#include "platform/core/Store.h"

namespace vurble {

void PromenaJezika::Update() {
  if (!Input::GetKeyUp('j') || ImenaLok.empty()) return;
  BrojJezik = (BrojJezik + 1) % static_cast<int>(ImenaLok.size());
  Store::SetString(keys::Jezik, ImenaLok[BrojJezik]);
  if (auto* p = JezikSkripta.get()) p->PromeniJezik();
}

}  // namespace vurble
