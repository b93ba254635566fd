/*
 * Runs a listening cycle that begins when the object is enabled and ends when it switches itself
 * off. OnEnable has the microphone open its window, and the verdict comes back through
 * ProverioSlushanje, which starts either a recording or the bored routine. Pushtam then keeps the
 * mouth moving for the length of the speech. Both routines finish in PrekiniSlushanje, whose
 * deactivation leads to OnDisable, where the pet controller is told.
 */
#include "room/listen/SlushanjeISmaranje.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/render/Animator.h"
#include "room/listen/ListenMessages.h"
#include "room/listen/MicControlC.h"
#include "shell/ShellMessages.h"

namespace vurble {

bool SlushanjeISmaranje::snima = false;

namespace {
[[maybe_unused]] const bool kReset =
    StaticReset::Add("SlushanjeISmaranje", [] { SlushanjeISmaranje::snima = false; });
}  // namespace

SlushanjeISmaranje::SlushanjeISmaranje() {
  On(msg::ProverioSlushanje, [this](int c) { ProverioSlushanje(c != 0); });
  On(msg::Pushtam, [this](float t) { Pushtam(t); });
  On(msg::PrekiniSlushanje, [this] { PrekiniSlushanje(); });
}

void SlushanjeISmaranje::Awake() {
  if (!MikrofonSkripta) MikrofonSkripta = gameObject()->GetComponent<MicControlC>();
  if (!MikrofonSkripta) Log::Error("SlushanjeISmaranje, no MicControlC on " + gameObject()->name);
}

void SlushanjeISmaranje::OnEnable() {
  snima = false;
  if (MikrofonSkripta) MikrofonSkripta->ProveriSlushanje();
}

void SlushanjeISmaranje::OnDisable() {
  // The mouth closes with the sound: nothing keeps it open once the object is off.
  if (Prica) {
    Prica = false;
    drugipom = 0;
    if (MackaAnimator) MackaAnimator->SetFloat("PricanjeFloat", 0);
  }
  if (Udaranje && Udaranje->activeInHierarchy())
    E().SendMessage(Udaranje.get(), msg::UgashenoSnimanje);
}

void SlushanjeISmaranje::OnApplicationPause(bool) {
  PrekiniSlushanje();
}

void SlushanjeISmaranje::PrekiniSlushanje() {
  if (gameObject()) gameObject()->SetActive(false);
}

void SlushanjeISmaranje::ProverioSlushanje(bool cuo) {
  if (!cuo) {
    StartRoutine("PustiSmaranje", PustiSmaranje());
    return;
  }
  if (MikrofonSkripta) MikrofonSkripta->Snimaj();
  snima = true;
  if (MackaAnimator) MackaAnimator->SetTrigger("PocniSlushanje");
}

void SlushanjeISmaranje::Pushtam(float time) {
  StartRoutine("CekajGovor", CekajGovor(time));
}

Routine SlushanjeISmaranje::CekajGovor(float time) {
  Prica = true;
  if (MackaAnimator) MackaAnimator->SetTrigger("Pricanje");
  // Prica stays true for this wait, and Update moves the mouth only during it.
  co_await Wait(time);
  Prica = false;
  if (MackaAnimator) MackaAnimator->SetFloat("PricanjeFloat", 0);
  PrekiniSlushanje();
}

Routine SlushanjeISmaranje::PustiSmaranje() {
  if (MackaAnimator) MackaAnimator->SetTrigger("Spava");
  co_await Wait(0.3);
  E().SendMessage(obj::ZvuciSve, msg::PustiZvuk, 13);
  co_await Wait(1.4);
  if (SpavanjeZ) SpavanjeZ->SetActive(false);
  PrekiniSlushanje();
}

void SlushanjeISmaranje::PrekiniSmaranje() {
  // The routine has to stop first: its last step switches the object off, which would cut short
  // the recording started below.
  StopRoutine("PustiSmaranje");
  if (SpavanjeZ) SpavanjeZ->SetActive(false);
  E().SendMessage(obj::ZvuciSve, msg::ZaustaviZvuk, 13);
  ProverioSlushanje(true);
}

void SlushanjeISmaranje::Update() {
  if (!Prica) return;
  count = 0;
  AudioListener::GetSpectrumData(samples.data(), static_cast<int>(samples.size()), 0);
  for (int i = 0; i < 8; ++i) {
    const int bins = 2 << i;  // 2, 4, ..., 256
    float sum = 0;
    for (int j = 0; j < bins; ++j) {
      // count runs on across the bands, so the eight of them cover bins 0 to 509. Band 0 is (s0*1
      // + s1*2) / 2 * 10, and band 1 weights its bins 3 to 6 and divides by 6.
      sum += samples[static_cast<size_t>(count)] * static_cast<float>(count + 1);
      ++count;
    }
    const float value = sum / static_cast<float>(count) * 10.f;
    diff = std::clamp(value - curValues[static_cast<size_t>(i)], 0.f, 4.f);
    curValues[static_cast<size_t>(i)] = value;
  }
  pom = (curValues[0] + curValues[1] + curValues[2]) * OtvaranjeUsta;
  // Averaging with the previous opening smooths the jaw: from 0, a steady pom of 0.6 gives 0.3,
  // then 0.45. The cap is 0.8.
  drugipom = std::clamp((drugipom + pom) / 2.f, 0.f, 0.8f);
  if (MackaAnimator) MackaAnimator->SetFloat("PricanjeFloat", drugipom);
}

}  // namespace vurble
