#pragma once
// Builds the pet room's settings, contact, how-to and rating screens and the room's text
// loader. The room's builder calls BuildSettingsScreens and puts the returned screens into the
// room's screen switcher (index 1 settings, 2 contact, 3 how-to); the rating screens are shown
// by whoever opens the rating prompt. See localization/README.md.
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"

namespace vurble {

class XMLParser;

struct SettingsScreens {
  GameObject* settings = nullptr;  // "SettingsEkran", room screen 1
  GameObject* contact = nullptr;   // "ContactEkran", room screen 2
  GameObject* howTo = nullptr;     // "HowToEkran", room screen 3
  GameObject* rate1 = nullptr;     // "Rate1Ekran"
  GameObject* rate2 = nullptr;     // "Rate2Ekran"
  XMLParser* texts = nullptr;      // the room's text loader, on the object "XMLParser"
};

// The room's text loader: the one on the object "XMLParser", created (with the language key
// J aid) if the scene has none yet. Other builders of the room put their texts into its slots:
//   RoomTexts(e)->SetSlot(45, text);
XMLParser* RoomTexts(Engine& e);

// Creates the screens under `parent` (all of them inactive). `hud` is the camera that draws
// them and reads their touches; null takes the main camera when the screens start.
SettingsScreens BuildSettingsScreens(Engine& e, GameObject* parent, Camera* hud = nullptr);

}  // namespace vurble
