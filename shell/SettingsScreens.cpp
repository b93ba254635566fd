/*
 * Builds five pop-up screens of the room out of pictures, texts and touch areas, then hands each
 * screen's parts to the component that runs it. BuildSettingsScreens first gets the shared text
 * loader, and one Gradi helper carries it through the builder functions. Labels made with Slot go
 * into numbered slots of that loader, so their wording comes from there and not from this code.
 * Pressing a button is not handled here: a button is just a named picture with a collider. Rate2
 * has to be built before Rate1, which keeps a pointer to it, and the screens are switched off
 * last, once everything is connected.
 */
#include "shell/SettingsScreens.h"

#include <string>
#include <tuple>

#include "localization/PromenaJezika.h"
#include "localization/SceneKit.h"
#include "localization/UklopiTekst.h"
#include "localization/XMLParser.h"
#include "localization/uniqueLocalization.h"
#include "platform/core/Collider.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/common/ServiceUi.h"
#include "shell/InfoScreens.h"
#include "shell/RedOSamaru.h"
#include "shell/SettingsMenu.h"

namespace vurble {

namespace {

// Every picture and text here shares this one layer, so the order number alone decides what covers
// what: the veil is 0, the panel 1, and a button's label sits 2 above its button.
constexpr const char* kLayer = "ispred";

// Passed by reference through all the builder functions. Positions given to its methods are
// relative to the parent object, and a smaller z is nearer to the player, which is why touchable
// things stand at z -1 or less.
struct Gradi {
  Engine& e;
  XMLParser* xp;

  GameObject* Obj(GameObject* parent, const std::string& name, Vec3 pos = {}) {
    return kit::Empty(parent, name, pos);
  }
  SpriteRenderer* Spr(GameObject* parent, const std::string& name, const std::string& pic, Vec3 pos,
                      Vec2 size, int order) {
    // The picture name is given without its folder, so "panel" becomes "settings/panel". The names
    // flag_ plus a language and the app pictures go the same way and must exist in that folder
    // too.
    auto* s = kit::Picture(parent, {.name = name,
                                    .picture = "settings/" + pic,
                                    .pos = pos,
                                    .size = size,
                                    .layer = kLayer,
                                    .order = order});
    // The veil behind a screen covers the whole screen, the sides of a wide one too.
    if (pic == "dim") PokrijCeoPogled(s->gameObject());
    return s;
  }
  // A text in a box of w x h in the regular font; `svetao` draws it white with a dark outline
  // (on buttons and ribbons), otherwise dark ink.
  TextRenderer* Txt(GameObject* parent, const std::string& name, Vec3 pos, float size, float w,
                    float h, bool svetao, int order, bool levo = false, bool dve = false) {
    TextRenderer* t =
        kit::Text(parent, {.name = name,
                           .pos = pos,
                           .size = size,
                           .color = svetao ? Color::Hex(0xFFFFFF) : kit::kInk,
                           .outline = svetao ? 7.f : 0.f,
                           .font = "",
                           .layer = kLayer,
                           .order = order,
                           .anchor = levo ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter,
                           .alignment = levo ? TextAlignment::Left : TextAlignment::Center});
    return Uklopi(t, w, h, dve);
  }
  // A text like Txt's that is also registered with the loader under number i. No number is used
  // twice in this code, and HowTo takes 24 to 30 in a loop, so pick a free one for a new label.
  TextRenderer* Slot(int i, GameObject* parent, const std::string& name, Vec3 pos, float size,
                     float w, float h, bool svetao, int order, bool levo = false,
                     bool dve = false) {
    auto* t = Txt(parent, name, pos, size, w, h, svetao, order, levo, dve);
    xp->SetSlot(i, t);
    return t;
  }
  GameObject* Dugme(GameObject* parent, const std::string& name, const std::string& pic, Vec3 pos,
                    Vec2 size, int order, bool okruglo = false) {
    auto* s = Spr(parent, name, pic, pos, size, order);
    GameObject* go = s->gameObject();
    // The touch area is a little smaller than the picture, so neighbours do not steal presses at
    // their rims. A round button 0.85 wide gets a radius of 0.3825, about 90% of its half width; a
    // pill of 2.25 x 0.82 gets a box of about 2.14 x 0.66.
    if (okruglo)
      Collider::Circle(go, size.x * 0.45f);
    else
      Collider::Box(go, {size.x * 0.95f, size.y * 0.8f});
    return go;
  }
  // A pill button with its label from a slot of the room's loader.
  GameObject* Pill(GameObject* parent, const std::string& name, const std::string& pic, Vec3 pos,
                   Vec2 size, int order, int slot) {
    GameObject* b = Dugme(parent, name, pic, pos, size, order);
    // The label is a child of the button, so it moves and hides with it. For a pill of 2.25 x 0.82
    // the text is raised by 0.041 and fitted into 1.8 x 0.492, which leaves the rounded ends free.
    Slot(slot, b, name + "Tekst", {0, 0.05f * size.y, 0}, 0.36f, size.x - 0.45f, size.y * 0.6f,
         true, order + 2);
    return b;
  }
  // The close button at the panel's top right corner.
  void ZatvoriX(GameObject* root, int order) {
    // Shares the name xDugme with the red pill lower on the same screen, so a press looked up by
    // name cannot tell the two apart. Renaming one means changing the code that handles it as
    // well.
    Dugme(root, "xDugme", "close", {2.3f, 4.22f, -1}, {0.85f, 0.85f}, order, true);
  }
};

// A slider switch: holder (touch area), track, green and red marks, knob at x = +-0.2.
struct Klizac {
  // What NapraviKlizac hands back. The holder carries the collider, while the other three are
  // pictures under it that move or change with the switch.
  GameObject *holder, *knob, *zeleno, *crveno;
};
Klizac NapraviKlizac(Gradi& g, GameObject* parent, const std::string& name, Vec3 pos) {
  GameObject* h = g.Obj(parent, name, pos);
  // Sizes and places below are in the holder's units and come out 1.5 times as big: the track of
  // 0.85 is 1.275 wide on the panel, and the knob's 0.2 is 0.3 from the centre.
  h->localScale = {1.5f, 1.5f, 1};
  Collider::Box(h, {1.0f, 0.5f});
  g.Spr(h, "Staza", "slider_track", {0, 0, 0}, {0.85f, 0.36f}, 3);
  auto* z = g.Spr(h, "Zeleno", "mark_on", {-0.235f, 0.01f, 0}, {0.26f, 0.26f}, 4);
  auto* c = g.Spr(h, "Crveno", "mark_off", {0.235f, 0.01f, 0}, {0.26f, 0.26f}, 4);
  // Drawn over both marks, the knob hides the one on its own side. At x = 0.2 and 0.4 wide it
  // spans 0 to 0.4, covering the red mark (0.105 to 0.365) and leaving the green one in view.
  auto* k = g.Spr(h, "Klizac", "slider_knob", {0.2f, 0.01f, 0}, {0.4f, 0.4f}, 5);
  return {h, k->gameObject(), z->gameObject(), c->gameObject()};
}

// One row with a backing strip, an icon and a label, leaving its right end for a slider. With
// labelW 1.75 the text box runs from x = -1.58 to 0.17, well clear of the slider's track, which
// starts near 0.86.
void Red(Gradi& g, GameObject* root, const std::string& ikona, float y, int slot, float labelW) {
  g.Spr(root, "Red", "row", {0, y, 0}, {4.8f, 0.82f}, 2);
  g.Spr(root, "Ikona", ikona, {-2.0f, y + 0.02f, 0}, {0.58f, 0.58f}, 3);
  g.Slot(slot, root, "Natpis", {-1.58f, y, 0}, 0.34f, labelW, 0.6f, false, 6, true);
}

GameObject* Settings(Gradi& g, GameObject* parent, Camera* hud) {
  GameObject* root = g.Obj(parent, "SettingsEkran");
  g.Spr(root, "Zatamnjenje", "dim", {0, 0, 0}, {8, 14}, 0);
  g.Spr(root, "Panel", "panel", {0, 0, 0}, {5.4f, 9.3f}, 1);
  g.Slot(0, root, "Naslov", {0, 4.05f, 0}, 0.5f, 3.6f, 0.7f, true, 8);
  g.ZatvoriX(root, 8);

  // Language: the label, and the button with the flag and the language's own name.
  g.Slot(3, root, "JezikNatpis", {-2.25f, 2.62f, 0}, 0.36f, 1.5f, 0.6f, false, 6, true);
  GameObject* jezik = g.Dugme(root, "JezikDugme", "pill_blue", {0.78f, 2.62f, -1}, {2.9f, 1.0f}, 4);
  std::vector<Ref<GameObject>> ikonice;
  // The flags are stacked at one spot on the button, and the menu has to show just the current
  // one. They are collected in the order of JeziciPoRedu, the same list that fills SettingsMenu's
  // ImenaLok, so one index fits both; keep the two in step.
  for (const auto& ime : JeziciPoRedu()) {
    auto* f = g.Spr(jezik, "Zastava" + ime, "flag_" + ime, {-0.86f, 0.06f, 0}, {0.66f, 0.48f}, 6);
    ikonice.push_back(f->gameObject());
  }
  // The text is made larger by 1 / ks and its object shrunk by ks, so the two cancel: 0.4 /
  // 0.081618 is about 4.9, and the scale brings that back to 0.4. Change the factor here and both
  // follow.
  const float ks = 0.081618f;
  TextRenderer* imeJezika =
      g.Txt(jezik, "ImeJezika", {0.38f, 0.06f, 0}, 0.4f / ks, 1.6f, 0.55f, true, 7);
  imeJezika->gameObject()->localScale = {ks, ks, 1};

  Red(g, root, "ic_child", 1.72f, 5, 1.75f);
  Klizac child = NapraviKlizac(g, root, "ChildSliderHolder", {1.5f, 1.72f, -1});
  Red(g, root, "ic_slap", 0.86f, 6, 1.75f);
  Klizac slap = NapraviKlizac(g, root, "ViolenceSliderHolder", {1.5f, 0.86f, -1});

  g.Spr(root, "Ikona", "ic_account", {-2.0f, 0.06f, 0}, {0.58f, 0.58f}, 3);
  g.Slot(60, root, "NalogNatpis", {-1.58f, 0.06f, 0}, 0.34f, 3.7f, 0.55f, false, 6, true);
  // Sign in and sign out stand on exactly the same spot, since SettingsMenu shows only the one
  // that applies. Moving one means moving the other.
  GameObject* in = g.Pill(root, "SignInDugme", "pill_green", {0, -0.62f, -1}, {2.25f, 0.82f}, 4, 7);
  GameObject* out =
      g.Pill(root, "SignOutDugme", "pill_pink", {0, -0.62f, -1}, {2.25f, 0.82f}, 4, 8);
  g.Pill(root, "ContactDugme", "pill_orange", {-1.2f, -1.48f, -1}, {2.25f, 0.82f}, 4, 1);
  g.Pill(root, "HowToDugme", "pill_purple", {1.2f, -1.48f, -1}, {2.25f, 0.82f}, 4, 2);
  g.Pill(root, "PrivacyDugme", "pill_blue", {-1.2f, -2.34f, -1}, {2.25f, 0.82f}, 4, 9);
  g.Pill(root, "TutorialDugme", "pill_green", {1.2f, -2.34f, -1}, {2.25f, 0.82f}, 4, 11);
  GameObject* manage =
      g.Pill(root, "ManageDugme", "pill_purple", {0, -4.02f, -1}, {2.6f, 0.74f}, 4, 10);
  g.Pill(root, "xDugme", "pill_red", {0, -3.2f, -1}, {2.25f, 0.82f}, 4, 23);

  auto* m = root->AddComponent<SettingsMenu>();
  m->SignInDugme = in;
  m->SignOutDugme = out;
  m->HudCamera = hud;
  m->IkoniceJezici = ikonice;
  m->ImeJezika = imeJezika;
  m->JezikSkripta = g.xp;
  // The Slider fields get the knob, the part that moves, and not the holder with the collider. The
  // holder is known by its object name, ChildSliderHolder or ViolenceSliderHolder.
  m->SliderChild = child.knob;
  m->ZelenoChild = child.zeleno;
  m->CrvenoChild = child.crveno;
  m->SliderViolence = slap.knob;
  m->ZelenoViolence = slap.zeleno;
  m->CrvenoViolence = slap.crveno;
  m->manageObj = manage;
  // The language's name has no slot number, so the loader gets it through a field of its own. It
  // is the same text object that SettingsMenu holds as ImeJezika.
  g.xp->NaslovJezika = imeJezika;
  return root;
}

// The round buttons that hand the player over to the hub.
void Drustveno(Gradi& g, GameObject* parent, float y, float labelsY, int mailSlot, int rateSlot,
               int shareSlot, int order) {
  // The four arrays run in parallel: index i picks the place, name, picture and slot of one
  // button. The labels hang on the parent and not on the buttons, so labelsY is measured from the
  // parent's origin, like y.
  const float xs[3] = {-1.5f, 0, 1.5f};
  const char* names[3] = {"MailDugme", "RateDugme", "ShareDugme"};
  const char* pics[3] = {"btn_mail", "btn_rate", "btn_share"};
  const int slots[3] = {mailSlot, rateSlot, shareSlot};
  for (int i = 0; i < 3; ++i) {
    g.Dugme(parent, names[i], pics[i], {xs[i], y, -1}, {1.05f, 1.05f}, order, true);
    g.Slot(slots[i], parent, std::string(names[i]) + "Natpis", {xs[i], labelsY, 0}, 0.32f, 1.4f,
           0.45f, false, order + 2);
  }
}

// Sets up the contact screen from the top down: intro, hub buttons, the two follow buttons, the
// app icons and the closing pill. The icons have their own component, DownloadIcons, which
// ContactEkran reaches through Preuzimanja.
GameObject* Contact(Gradi& g, GameObject* parent, Camera* hud) {
  GameObject* root = g.Obj(parent, "ContactEkran");
  g.Spr(root, "Zatamnjenje", "dim", {0, 0, 0}, {8, 14}, 0);
  g.Spr(root, "Panel", "panel", {0, 0, 0}, {5.4f, 9.3f}, 1);
  g.Slot(33, root, "Naslov", {0, 4.05f, 0}, 0.5f, 3.6f, 0.7f, true, 8);
  g.ZatvoriX(root, 8);
  g.Slot(13, root, "Uvod", {0, 3.0f, 0}, 0.38f, 4.5f, 0.9f, false, 6, false, true);
  Drustveno(g, root, 1.9f, 1.08f, 12, 4, 14, 4);
  g.Slot(15, root, "PratiteNas", {0, 0.42f, 0}, 0.36f, 4.2f, 0.5f, false, 6);
  g.Dugme(root, "FacebookDugme", "btn_thumb", {-0.8f, -0.38f, -1}, {0.98f, 0.98f}, 4, true);
  g.Dugme(root, "TwitterDugme", "btn_bird", {0.8f, -0.38f, -1}, {0.98f, 0.98f}, 4, true);

  // The maker's other apps; the installed ones are hidden.
  GameObject* di = g.Obj(root, "DownloadIcons", {0, -1.98f, 0});
  g.Spr(di, "Pozadina", "row", {0, 0, 0}, {4.6f, 1.85f}, 2);
  // The texts in this box bypass the loader's slots. Each is listed here with a key and a number
  // instead, and both app labels use the same pair.
  auto* ul = di->AddComponent<uniqueLocalization>();
  TextRenderer* naslov = g.Txt(di, "Naslov", {0, 0.6f, 0}, 0.32f, 4.2f, 0.45f, false, 6);
  ul->texts.push_back({"download panel title", naslov, 104});
  auto* d = di->AddComponent<DownloadIcons>();
  const std::pair<const char*, const char*> apps[2] = {
      {"com.vurblegames.drums", "app_drums"}, {"com.vurblegames.stickers", "app_stickers"}};
  for (int i = 0; i < 2; ++i) {
    // A tap on an app opens its store page (behind the parental gate in child mode).
    auto* ic = g.Spr(di, std::string("Aplikacija") + std::to_string(i + 1) + "Dugme",
                     apps[i].second, {-0.8f + 1.6f * i, -0.05f, -1}, {0.78f, 0.78f}, 4);
    // The box is taller than the icon, reaching 0.6 below its centre where the picture ends at
    // 0.39, so a press on the upper part of the label counts as well.
    Collider::Box(ic->gameObject(), {0.9f, 1.2f});
    TextRenderer* free =
        g.Txt(ic->gameObject(), "Besplatno", {0, -0.56f, 0}, 0.28f, 1.4f, 0.36f, false, 6);
    ul->texts.push_back({"free label", free, 105});
    d->aplikacije.push_back({apps[i].first, ic->gameObject()});
  }
  g.Slot(57, root, "Hvala", {0, -3.28f, 0}, 0.36f, 4.4f, 0.5f, false, 6);
  g.Pill(root, "xDugme", "pill_red", {0, -4.06f, -1}, {2.1f, 0.74f}, 4, 21);
  auto* c = root->AddComponent<ContactEkran>();
  c->HudCamera = hud;
  c->Preuzimanja = d;
  return root;
}

// Layers a scrolling holder between a window and a frame. The frame picture at order 10 covers
// whatever content slides out of the window, so everything in the holder has to stay below that
// order.
GameObject* HowTo(Gradi& g, GameObject* parent, Camera* hud) {
  GameObject* root = g.Obj(parent, "HowToEkran");
  g.Spr(root, "Zatamnjenje", "dim", {0, 0, 0}, {8, 14}, 0);
  g.Spr(root, "Prozor", "window", {0, 0.15f, 0}, {4.9f, 6.2f}, 1);
  // A touch area without a picture, as big as the window. It lies behind the content's buttons at
  // z -1, so a press in the gaps between them still lands on something.
  GameObject* ceo = g.Obj(root, "CeoDialog", {0, 0.15f, 0});
  Collider::Box(ceo, {4.9f, 6.2f});
  g.Spr(root, "Okvir", "howto_frame", {0, 0, 0}, {5.63f, 10.0f}, 10);
  g.Slot(34, root, "Naslov", {0, 4.1f, 0}, 0.5f, 3.6f, 0.7f, true, 12);
  // Outside the window the frame takes the touches, so content scrolled under it is not hit;
  // the frame's own buttons stand in front of it.
  for (auto [name, y, h] :
       {std::tuple{"OkvirGore", 6.6f, 6.7f}, std::tuple{"OkvirDole", -6.2f, 6.5f}}) {
    // The two boxes meet the window's edges exactly: it spans y -2.95 to 3.25, the upper box
    // covers 3.25 to 9.95 and the lower one -9.45 to -2.95. At z -1.5 they are in front of the
    // content's buttons (-1) and behind the frame's own (-2). Resizing the window means
    // recomputing both.
    GameObject* b = g.Obj(root, name, {0, y, -1.5f});
    Collider::Box(b, {7.0f, h});
  }
  g.Dugme(root, "xDugme", "close", {2.3f, 4.22f, -2}, {0.85f, 0.85f}, 12, true);
  // "Let's play!" and "Close" on the frame under the window: always in reach, however the
  // content is scrolled.
  g.Pill(root, "xDugme", "pill_red", {-1.22f, -3.85f, -2}, {2.1f, 0.74f}, 12, 22);
  g.Pill(root, "DugmePlay", "pill_green", {1.22f, -3.85f, -2}, {2.3f, 0.78f}, 12, 31);

  // Puts the first row at 5.9 - 3.05 = 2.85, just under the window's top edge of 3.25. HowToEkran
  // gets the same value as granicaDole, so the start and the limit cannot drift apart.
  const float pocetak = -3.05f;  // the content's lowest local y: its top shows first
  GameObject* holder = g.Obj(root, "HolderSlider", {0, pocetak, 0});
  for (int i = 0; i < 7; ++i) {
    const float y = 5.9f - 0.66f * i;
    g.Spr(holder, "Tacka", "bullet", {-2.05f, y, 0}, {0.36f, 0.36f}, 3);
    // Rows 0 to 6 take slots 24 to 30. Each may fill a box 0.6 high, which fits the row spacing of
    // 0.66 without touching the next.
    TextRenderer* red = g.Slot(24 + i, holder, "Red" + std::to_string(i), {-1.75f, y, 0}, 0.32f,
                               3.95f, 0.6f, false, 5, true, true);
    if (24 + i == 27) red->gameObject()->AddComponent<RedOSamaru>();  // the slap row
  }
  GameObject* every = g.Obj(holder, "EveryHolder", {0, 1.55f, 0});
  (void)every;
  // Places under this holder add up with its own and the scroller's. The round buttons at -1.05
  // start at -1.05 + 0.2 - 3.05 = -3.9, below the window's edge at -2.95, so they come into view
  // only by scrolling.
  GameObject* dole = g.Obj(holder, "DoleHolder", {0, 0.2f, 0});
  g.Slot(56, dole, "Savet", {0, -0.1f, 0}, 0.34f, 4.4f, 0.5f, false, 5);
  const float xs[3] = {-1.5f, 0, 1.5f};
  const char* names[3] = {"MailDugme", "RateDugme", "ShareDugme"};
  const char* pics[3] = {"btn_mail", "btn_rate", "btn_share"};
  // The buttons repeat the names used on the contact screen, but their labels are separate text
  // objects and need slots of their own.
  const int slots[3] = {16, 20, 43};
  for (int i = 0; i < 3; ++i) {
    g.Dugme(dole, names[i], pics[i], {xs[i], -1.05f, -1}, {0.86f, 0.86f}, 3, true);
    g.Slot(slots[i], dole, std::string(names[i]) + "Natpis", {xs[i], -1.7f, 0}, 0.3f, 1.4f, 0.42f,
           false, 5);
  }
  g.Slot(17, dole, "PratiteNas", {0, -2.25f, 0}, 0.34f, 4.2f, 0.45f, false, 5);
  g.Dugme(dole, "FacebookDugme", "btn_thumb", {-0.75f, -2.92f, -1}, {0.8f, 0.8f}, 3, true);
  g.Dugme(dole, "TwitterDugme", "btn_bird", {0.75f, -2.92f, -1}, {0.8f, 0.8f}, 3, true);

  auto* h = root->AddComponent<HowToEkran>();
  h->HudCamera = hud;
  h->HolderSlider = holder;
  h->granicaDole = pocetak;
  h->EveryHolder = every;
  h->DoleHolder = dole;
  // At the window's lower edge, in front of the frame: there is more below.
  h->StrelicaDole =
      g.Spr(root, "StrelicaDole", "scroll_hint", {1.95f, -2.62f, -2}, {0.62f, 0.62f}, 13)
          ->gameObject();
  return root;
}

// The second rating screen is passed in because this one keeps it in EkranRate2, so it must
// already exist. The three arrays run in parallel from sad to happy, and the faces stand at x =
// -1.55, 0 and 1.55.
GameObject* Rate1(Gradi& g, GameObject* parent, Camera* hud, GameObject* rate2) {
  GameObject* root = g.Obj(parent, "Rate1Ekran");
  g.Spr(root, "Zatamnjenje", "dim", {0, 0, 0}, {8, 14}, 0);
  g.Spr(root, "Panel", "panel_small", {0, 0.55f, 0}, {5.3f, 4.9f}, 1);
  g.Slot(19, root, "Naslov", {0, 2.47f, 0}, 0.44f, 3.8f, 0.66f, true, 8);
  g.Slot(52, root, "Podnaslov", {0, 1.35f, 0}, 0.38f, 4.4f, 0.55f, false, 6);
  const char* names[3] = {"DugmeSad", "DugmeNormal", "DugmeHappy"};
  const char* pics[3] = {"face_sad", "face_normal", "face_happy"};
  const int slots[3] = {38, 39, 40};
  for (int i = 0; i < 3; ++i) {
    const float x = -1.55f + 1.55f * i;
    g.Dugme(root, names[i], pics[i], {x, 0.1f, -1}, {1.35f, 1.35f}, 4, true);
    g.Slot(slots[i], root, std::string(names[i]) + "Natpis", {x, -0.86f, 0}, 0.32f, 1.45f, 0.45f,
           false, 6);
  }
  auto* r = root->AddComponent<Rate1Ekran>();
  r->EkranRate2 = rate2;
  r->HUDCamera = hud;
  return root;
}

// Asks the yes or no question of the rating prompt. It knows nothing of Rate1Ekran; the link goes
// one way, from the first screen to this one.
GameObject* Rate2(Gradi& g, GameObject* parent, Camera* hud) {
  GameObject* root = g.Obj(parent, "Rate2Ekran");
  g.Spr(root, "Zatamnjenje", "dim", {0, 0, 0}, {8, 14}, 0);
  g.Spr(root, "Panel", "panel_small", {0, 0.2f, 0}, {5.3f, 5.68f}, 1);
  g.Spr(root, "Zvezde", "stars", {0, 2.5f, 0}, {3.3f, 0.76f}, 8);
  g.Slot(36, root, "Pitanje", {0, 1.3f, 0}, 0.42f, 4.5f, 0.95f, false, 6, false, true);
  g.Slot(42, root, "Trenutak", {0, 0.48f, 0}, 0.34f, 4.4f, 0.5f, false, 6);
  g.Pill(root, "YesDugme", "pill_green", {0, -0.45f, -1}, {2.8f, 0.9f}, 4, 35);
  g.Pill(root, "NoDugme", "pill_pink", {0, -1.45f, -1}, {2.4f, 0.8f}, 4, 41);
  auto* r = root->AddComponent<Rate2Ekran>();
  r->HUDCamera = hud;
  return root;
}

}  // namespace

// Inactive objects are searched too, so a loader that is switched off is found again instead of
// being doubled. Builders can therefore call this in any order and still fill the slots of one
// shared loader.
XMLParser* RoomTexts(Engine& e) {
  if (GameObject* go = e.FindIncludingInactive("XMLParser"))
    if (auto* p = go->GetComponent<XMLParser>()) return p;
  GameObject* go = e.CreateObject("XMLParser");
  auto* p = go->AddComponent<XMLParser>();
  // The list gets its full length at once, before the loader is handed out, because callers fill
  // slots by number and in no fixed order.
  p->Tekstovi.resize(XMLParser::kSlotova);
  go->AddComponent<PromenaJezika>()->JezikSkripta = p;
  return p;
}

SettingsScreens BuildSettingsScreens(Engine& e, GameObject* parent, Camera* hud) {
  Gradi g{e, RoomTexts(e)};
  SettingsScreens s;
  s.texts = g.xp;
  s.settings = Settings(g, parent, hud);
  s.contact = Contact(g, parent, hud);
  s.howTo = HowTo(g, parent, hud);
  s.rate2 = Rate2(g, parent, hud);
  s.rate1 = Rate1(g, parent, hud, s.rate2);
  // Done after the builders have filled in the components' fields, so by the time a screen is
  // switched on again its parts are in place. A new screen must be added to this list, or it
  // starts out visible over the room.
  for (GameObject* go : {s.settings, s.contact, s.howTo, s.rate1, s.rate2}) go->SetActive(false);
  return s;
}

}  // namespace vurble
