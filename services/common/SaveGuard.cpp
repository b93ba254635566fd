/*
 * Runs two separate checks after each update: one retries unsaved writes at a limited rate, the
 * other shows a single toast once the store has counted a failed write. Start creates the system
 * and hands it to the engine, which owns it from then on.
 */
#include "services/common/SaveGuard.h"

#include "localization/TextFile.h"
#include "localization/XMLParser.h"
#include "platform/core/Log.h"
#include "platform/core/Store.h"
#include "platform/render/ArabicFix.h"
#include "services/common/ServiceUi.h"

namespace vurble {

namespace {
// The note of the interface texts that says progress cannot be saved.
constexpr int kCannotSaveEntry = 103;
constexpr double kRetryEvery = 1.0;  // seconds of real time
constexpr float kShownFor = 4.f;
}  // namespace

SaveGuard& SaveGuard::Start(Engine& e) {
  if (auto* s = e.GetSystem<SaveGuard>()) return *s;
  auto owned = std::make_unique<SaveGuard>(e);
  auto* s = owned.get();
  e.AddSystem(std::move(owned));
  return *s;
}

void SaveGuard::OnAfterUpdate(float) {
  if (Store::Unsaved() && engine_.realtimeSinceStartup >= nextTry_) {
    // Set before the retry, so a failing disk is tried once a second and not every frame. nextTry_
    // starts at 0, so the first retry need not wait.
    nextTry_ = engine_.realtimeSinceStartup + kRetryEvery;
    Store::Retry();
  }
  if (told_ || Store::FailedWrites() == 0) return;
  told_ = true;
  // With no language chosen, the English texts are used, from "Lokalizacija/EngleskiInterfejs"; a
  // missing entry falls back to the literal below.
  const std::string jezik = XMLParser::jezik.empty() ? std::string("Engleski") : XMLParser::jezik;
  std::string text = TextFile("Lokalizacija/" + jezik + "Interfejs")
                         .Entry(kCannotSaveEntry)
                         .value_or("Your progress cannot be saved");
  if (jezik == "Arapski") text = ArabicFix(text);
  Log::Warning("SaveGuard, the player is told that progress cannot be saved");
  ShowToast(engine_, text, "services/toast_failed.svg", kShownFor);
}

}  // namespace vurble
