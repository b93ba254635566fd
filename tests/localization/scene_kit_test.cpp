// The scene kit: a definition's defaults draw what the renderers draw by default (so a builder
// that moved onto the kit draws the same pixels), and the fields a definition sets arrive on the
// objects it makes: buttons' parts, their icons and layers, pictures' flips and tints, texts'
// boxes.
#include <gtest/gtest.h>

#include "localization/SceneKit.h"
#include "localization/UklopiTekst.h"
#include "platform/core/Collider.h"
#include "platform/render/Animation.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble {
namespace {

using testkit::HeadlessGame;

// The returned lambda keeps its own copy of build, so the registration stays valid after this call
// returns. The tests' builders capture local pointers by reference, so those locals are declared
// before the HeadlessGame and outlive it.
HeadlessGame::Registration Scene(std::function<void(Engine&)> build) {
  return [build](Engine& e) { e.RegisterScene(0, "T", build); };
}

// Passes a null object through as a null renderer, so a part that Find does not return fails the
// caller's ASSERT_TRUE instead of being dereferenced.
SpriteRenderer* Sprite(GameObject* go) {
  return go ? go->GetComponent<SpriteRenderer>() : nullptr;
}

// Kit objects are compared with plain ones built in the same scene, not with written-out numbers,
// so a default changed in a renderer must be matched in the kit.
TEST(SceneKit, DefaultsDrawAsTheRenderersDrawByDefault) {
  SpriteRenderer *fromKit = nullptr, *plain = nullptr;
  TextRenderer *kitText = nullptr, *plainText = nullptr;
  HeadlessGame g({}, Scene([&](Engine& e) {
                   // Only the name and picture are set, so every sprite field compared below comes
                   // from the kit's defaults. Designated initializers must follow the order in
                   // which the definition declares its fields.
                   fromKit = kit::Picture(nullptr, {.name = "A", .picture = "ui/dim.svg"});
                   // The same picture as the kit's object, so a difference in size cannot come
                   // from the art.
                   plain = e.CreateObject("B")->AddComponent<SpriteRenderer>("ui/dim.svg");
                   // A text in ink in the regular font, without outline, on the default layer.
                   kitText = kit::Text(nullptr, {.name = "C",
                                                 .text = "x",
                                                 .color = kit::kInk,
                                                 .outline = 0,
                                                 .font = "",
                                                 .layer = "Default"});
                   // Color, outline, font and layer are spelled out on the kit's side only; anchor
                   // and alignment are left to the defaults on both sides.
                   plainText = e.CreateObject("D")->AddComponent<TextRenderer>("x");
                 }));
  g.Start();
  // Stops the test if the builder left a pointer null, since each one is dereferenced below.
  ASSERT_TRUE(fromKit && plain && kitText && plainText);
  EXPECT_EQ(fromKit->size.x, plain->size.x);
  EXPECT_EQ(fromKit->size.y, plain->size.y);
  EXPECT_EQ(fromKit->pivot.x, plain->pivot.x);
  EXPECT_EQ(fromKit->pivot.y, plain->pivot.y);
  EXPECT_EQ(fromKit->sortingLayer, plain->sortingLayer);
  EXPECT_EQ(fromKit->sortingOrder, plain->sortingOrder);
  EXPECT_EQ(fromKit->color, plain->color);
  EXPECT_EQ(fromKit->flipX, plain->flipX);
  EXPECT_EQ(fromKit->flipY, plain->flipY);
  EXPECT_EQ(kitText->color, plainText->color);
  EXPECT_EQ(kitText->font, plainText->font);
  EXPECT_EQ(kitText->outlineWidth, plainText->outlineWidth);
  EXPECT_EQ(kitText->outlineColor, plainText->outlineColor);
  EXPECT_EQ(kitText->sortingLayer, plainText->sortingLayer);
  EXPECT_EQ(kitText->anchor, plainText->anchor);
  EXPECT_EQ(kitText->alignment, plainText->alignment);
  EXPECT_EQ(kitText->gameObject()->GetComponent<UklopiTekst>(), nullptr) << "no box, no fitting";
}

// Three buttons vary one thing each: own art and layer, a separate stem for part names, and no
// icon at all.
TEST(SceneKit, AButtonsPartsIconAndLayerComeFromItsDefinition) {
  GameObject *own = nullptr, *stem = nullptr, *plainIcon = nullptr;
  HeadlessGame g({}, Scene([&](Engine&) {
                   // An icon of a game's own art, on a layer of the game's.
                   own = kit::Button(nullptr, {.name = "OKDugme",
                                               .colour = "green",
                                               .iconPicture = "games/tictactoe/icon_ok.svg",
                                               .size = 1.3f,
                                               .layer = "ispred",
                                               .order = 105});
                   // Parts named after a stem of their own.
                   stem = kit::Button(nullptr, {.name = "DaljeDugme",
                                                .shape = kit::ButtonShape::Pill,
                                                .colour = "green",
                                                .icon = "next",
                                                .size = 2,
                                                .parts = "TutorialNext"});
                   plainIcon = kit::Button(nullptr, {.name = "PauzaDugme", .colour = "blue"});
                 }));
  g.Start();
  ASSERT_TRUE(own && stem && plainIcon);

  // Without .parts the button's own name is the stem, so OKDugme gives OKDugmeOsnova and
  // OKDugmeIkona.
  SpriteRenderer* base = Sprite(own->Find("OKDugmeOsnova"));
  SpriteRenderer* icon = Sprite(own->Find("OKDugmeIkona"));
  ASSERT_TRUE(base && icon);
  EXPECT_EQ(base->sortingLayer, "ispred");
  EXPECT_EQ(icon->sortingLayer, "ispred");
  // The definition's order goes to the base unchanged and the icon takes the next one: 105 gives
  // 105 and 106. Both share a layer, so this step alone puts the icon in front.
  EXPECT_EQ(base->sortingOrder, 105);
  EXPECT_EQ(icon->sortingOrder, 106) << "the icon over its base";
  EXPECT_NE(icon->gameObject()->name.find("Ikona"), std::string::npos);
  ASSERT_NE(own->GetComponent<Collider>(), nullptr);
  // No shape is named for this button, so the circle is the collider of the default shape.
  EXPECT_EQ(own->GetComponent<Collider>()->shape, ShapeKind::Circle);
  ASSERT_NE(own->GetComponent<Animation>(), nullptr);
  EXPECT_TRUE(own->GetComponent<Animation>()->HasClip("dugmeAnimacijaKlik")) << "shows a press";

  EXPECT_NE(stem->Find("TutorialNextOsnova"), nullptr);
  EXPECT_NE(stem->Find("TutorialNextIkona"), nullptr);
  // The stem replaces the button's name in its parts; a second set under the old name would fail
  // here.
  EXPECT_EQ(stem->Find("DaljeDugmeOsnova"), nullptr);
  ASSERT_NE(stem->GetComponent<Collider>(), nullptr);
  // The Pill shape brings a box collider, unlike the default button above.
  EXPECT_EQ(stem->GetComponent<Collider>()->shape, ShapeKind::Box);

  // Leaving out both icon and iconPicture drops only the icon; the base is still made.
  EXPECT_NE(plainIcon->Find("PauzaDugmeOsnova"), nullptr);
  EXPECT_EQ(plainIcon->Find("PauzaDugmeIkona"), nullptr) << "no icon asked, none drawn";
}

TEST(SceneKit, APicturesFlipsTintAndPivotAndATextsBoxArrive) {
  SpriteRenderer* row = nullptr;
  TextRenderer* fitted = nullptr;
  HeadlessGame g({}, Scene([&](Engine&) {
                   row = kit::Picture(nullptr, {.name = "Dole",
                                                .picture = "ui/dim.svg",
                                                .pos = {0, -3, 0},
                                                .size = {5, 1.3f},
                                                .pivot = {0.5f, 1},
                                                .order = 6,
                                                .color = Color::Hex(0x2771A5),
                                                .flipX = true,
                                                .flipY = true});
                   fitted = kit::Text(nullptr, {.name = "Naslov",
                                                .text = "Game Over",
                                                .size = 0.62f,
                                                .box = {3.3f, 0.75f},
                                                .twoLines = true});
                 }));
  g.Start();
  ASSERT_TRUE(row && fitted);
  EXPECT_TRUE(row->flipX);
  EXPECT_TRUE(row->flipY);
  EXPECT_EQ(row->color, Color::Hex(0x2771A5));
  // The kit must pass the pivot on as given; a y of 1 differs from the x of 0.5, so swapped axes
  // would show.
  EXPECT_EQ(row->pivot.y, 1);
  EXPECT_EQ(row->size.x, 5);
  EXPECT_EQ(row->sortingOrder, 6);
  EXPECT_EQ(row->gameObject()->localPosition.y, -3);

  // The counterpart of the first test, where a text without a box gets no UklopiTekst.
  auto* f = fitted->gameObject()->GetComponent<UklopiTekst>();
  ASSERT_NE(f, nullptr) << "a text with a box keeps inside it";
  // Exact float comparison works because the same literals are expected to arrive without
  // arithmetic; scaling them on the way would break it.
  EXPECT_EQ(f->sirina, 3.3f);
  EXPECT_EQ(f->visina, 0.75f);
  // The base size must still be the definition's 0.62 after the scene has started, whatever size
  // the fitting chooses for drawing.
  EXPECT_EQ(f->osnovnaVelicina, 0.62f);
  EXPECT_TRUE(f->dveLinije);
  // The definition names no layer, so this is the kit's own default for texts, which is why the
  // first test has to ask for "Default".
  EXPECT_EQ(fitted->sortingLayer, kit::kMenuTextLayer);
}

}  // namespace
}  // namespace vurble
