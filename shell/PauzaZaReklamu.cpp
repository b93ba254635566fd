#include "shell/PauzaZaReklamu.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shell/ServiceLinks.h"

namespace vurble {

namespace {
// The scene's hold, when it has one (a scene load destroys the old one before the new wakes).
PauzaZaReklamu* aktivna = nullptr;
}  // namespace

void PauzaZaReklamu::Awake() {
  aktivna = this;
  E().holdGameTime = [] { return links::ReklamaNaEkranu(); };
}

void PauzaZaReklamu::Update() {
  const bool sada = links::ReklamaNaEkranu();
  if (sada == drzi_) return;
  drzi_ = sada;
  Log::Info(sada ? "PauzaZaReklamu, an advert covers the game: it waits"
                 : "PauzaZaReklamu, the advert closed: the game goes on");
}

void PauzaZaReklamu::OnDestroy() {
  if (aktivna != this) return;
  aktivna = nullptr;
  E().holdGameTime = nullptr;
}

GameObject* BuildAdvertPause(Engine& e) {
  GameObject* go = e.CreateObject("PauzaZaReklamu");
  go->AddComponent<PauzaZaReklamu>();
  return go;
}

}  // namespace vurble
