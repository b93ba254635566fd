/*
 * Builds scene objects from definitions: Empty makes the child object, and the other builders put
 * a component on it and copy the definition's fields over. Picture and Text are Empty followed by
 * PictureOn and TextOn, which also serve objects that already exist. Button combines these into a
 * base, an optional icon, a collider and the press animation, with its proportions derived from
 * one width or diameter.
 */
#include "localization/SceneKit.h"

#include "localization/UklopiTekst.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/render/Animation.h"
#include "platform/render/ButtonAnimation.h"
#include "platform/render/Sprite.h"

namespace vurble::kit {

GameObject* Empty(GameObject* parent, const std::string& name, Vec3 pos) {
  GameObject* g = Engine::Get().CreateObject(name, parent);
  g->localPosition = pos;
  return g;
}

SpriteRenderer* PictureOn(GameObject* go, const PictureDef& d) {
  auto* s = go->AddComponent<SpriteRenderer>(d.picture);
  s->size = d.size;
  s->pivot = d.pivot;
  s->sortingLayer = d.layer;
  s->sortingOrder = d.order;
  s->color = d.color;
  s->flipX = d.flipX;
  s->flipY = d.flipY;
  return s;
}

SpriteRenderer* Picture(GameObject* parent, const PictureDef& d) {
  return PictureOn(Empty(parent, d.name, d.pos), d);
}

GameObject* PictureObject(GameObject* parent, const PictureDef& d) {
  return Picture(parent, d)->gameObject();
}

GameObject* Button(GameObject* parent, const ButtonDef& d) {
  GameObject* b = Empty(parent, d.name, d.pos);
  // With parts "Pauza" the children are "PauzaOsnova" and "PauzaIkona" whatever the button itself
  // is called, so code that finds them by name survives a renamed button.
  const std::string& n = d.parts.empty() ? d.name : d.parts;
  switch (d.shape) {
    case ButtonShape::Round: {
      const float r = d.size;
      Picture(b, {.name = n + "Osnova",
                  .picture = "ui/base_round_" + d.colour + ".svg",
                  .size = {r, r},
                  .layer = d.layer,
                  .order = d.order});
      // When both are given, iconPicture wins over icon. The pill shapes read only icon.
      if (!d.icon.empty() || !d.iconPicture.empty())
        Picture(b, {.name = n + "Ikona",
                    .picture = d.iconPicture.empty() ? "ui/icon_" + d.icon + ".svg" : d.iconPicture,
                    .pos = {0, r * 0.03f, 0},
                    .size = {r * 0.78f, r * 0.78f},
                    .layer = d.layer,
                    .order = d.order + 1});
      // Slightly less than half the diameter: a button of size 0.95 passes about 0.447, against a
      // half width of 0.475.
      Collider::Circle(b, r * 0.47f);
      break;
    }
    case ButtonShape::Pill:
    case ButtonShape::LabelPill: {
      // The height follows from the width: 4.4 wide gives 1.8 high.
      const float w = d.size, h = PillHeight(w);
      const bool left = d.shape == ButtonShape::LabelPill;
      Picture(b, {.name = n + "Osnova",
                  .picture = "ui/base_pill_" + d.colour + ".svg",
                  .size = {w, h},
                  .layer = d.layer,
                  .order = d.order});
      // For a LabelPill 4.4 wide the icon is about 1.3 across and centred at x = -1.08, which
      // leaves about 0.47 between the pill's left end and the icon. A Pill of that width gets a
      // 1.71 icon in the middle.
      const float icon = left ? h * 0.72f : h * 0.95f;
      if (!d.icon.empty())
        Picture(b, {.name = n + "Ikona",
                    .picture = "ui/icon_" + d.icon + ".svg",
                    .pos = left ? Vec3{-w / 2 + h * 0.62f, h * 0.04f, 0} : Vec3{0, h * 0.06f, 0},
                    .size = {icon, icon},
                    .layer = d.layer,
                    .order = d.order + 1});
      Collider::Box(b, {w * 0.96f, h * 0.86f});
      break;
    }
    case ButtonShape::Picture:
      // The box sizes both the picture and the collider, so this shape needs one: with (0,0) the
      // picture would take the SVG's own size while the collider would still be given zero.
      PictureOn(b, {.picture = d.picture, .size = d.box, .layer = d.layer, .order = d.order});
      Collider::Box(b, d.box);
      break;
  }
  AddButtonAnimation(b);
  return b;
}

TextRenderer* TextOn(GameObject* go, const TextDef& d) {
  auto* t = go->AddComponent<TextRenderer>(d.text);
  // An empty font name keeps the font the renderer was created with.
  if (!d.font.empty()) t->font = Font::Get(d.font);
  t->size = d.size;
  t->color = d.color;
  t->outlineWidth = d.outline;
  t->outlineColor = d.outlineColor;
  t->sortingLayer = d.layer;
  t->sortingOrder = d.order;
  t->anchor = d.anchor;
  t->alignment = d.alignment;
  // The fit comes last, once the text, font and size it has to work with are set. A box with
  // either side at zero counts as no box.
  if (d.box.x > 0 && d.box.y > 0) Uklopi(t, d.box.x, d.box.y, d.twoLines);
  return t;
}

TextRenderer* Text(GameObject* parent, const TextDef& d) {
  return TextOn(Empty(parent, d.name, d.pos), d);
}

AudioSource* Sound(GameObject* parent, const SoundDef& d) {
  return Empty(parent, d.name)
      ->AddComponent<AudioSource>(SoundBank::Get(d.sound), d.loop, d.volume);
}

Camera* MainCamera(Engine& e, Vec3 pos, float size, Color background) {
  // Created without a parent, so pos is the camera's place in the world.
  GameObject* g = e.CreateObject("Main Camera");
  g->tag = "MainCamera";
  g->localPosition = pos;
  auto* cam = g->AddComponent<Camera>();
  cam->orthographicSize = size;
  cam->backgroundColor = background;
  return cam;
}

Animation* PlayClip(GameObject* go, const std::string& clips, const std::string& clip) {
  auto* a = go->AddComponent<Animation>();
  a->AddClipsFrom(clips);
  a->clip = clip;
  a->playAutomatically = true;
  return a;
}

}  // namespace vurble::kit
