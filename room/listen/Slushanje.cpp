/*
 * Assembles the listening object: a looping audio source, the microphone component and the
 * component that runs the listening cycle, with the last two linked to each other.
 */
#include "room/listen/Slushanje.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/render/Animator.h"
#include "room/listen/MicControlC.h"
#include "room/listen/SlushanjeISmaranje.h"

namespace vurble {

void DodajSlushanje(GameObject* slushanje, GameObject* udaranje, Animator* mackaAnimator,
                    GameObject* spavanjeZ) {
  // A null target is logged before anything, the mixer included, is created. The other pointers
  // are stored unchecked, since SlushanjeISmaranje tests each one before it uses it.
  if (!slushanje) {
    Log::Error("listening: no listening object to set up");
    return;
  }
  auto mixer = AudioMixer::Create("MackaMixer");
  auto glas = mixer->AddGroup(
      "Pricanje",
      {.volumeParameter = "pricanjeAtten", .volumeDb = kSilentDb, .pitchSemitones = kGlasMacke});
  auto* izvor = slushanje->AddComponent<AudioSource>();
  izvor->SetOutputAudioMixerGroup(glas);
  izvor->SetLoop(true);

  auto* mic = slushanje->AddComponent<MicControlC>();
  mic->mixer = mixer;
  auto* s = slushanje->AddComponent<SlushanjeISmaranje>();
  s->SpavanjeZ = spavanjeZ;
  s->Udaranje = udaranje;
  s->MackaAnimator = mackaAnimator;
  s->MikrofonSkripta = mic;
  mic->SlushanjeSkripta = s;
}

}  // namespace vurble
