/*
 * Builds and runs the full-screen advert as one object tree under a root that survives scene
 * loads. Open creates the camera, backdrop, hero, title, Play button, time bar, badge and close
 * button, and keeps references to the parts that move or must be refitted. Update then runs each
 * frame: it captures input, refits the layout, animates, and reads the back key, taps and the
 * timeout. Every way out goes through Close, which tells the network once and destroys the root.
 * Clicks and the close go back to the network with the ad that Open was given.
 */
#include "services/ads/HouseAdvert.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/ads/LocalAdNetwork.h"

namespace vurble {

namespace {
using HP = HouseAdvert::HeroPart;
// The pet's head as the games draw it (around its centre), eyes at `oci` apart, mouth at `usta`.
#define VURBLE_GLAVA(ociL, ociD, ustaX)                                               \
  HP{"pet/ear_l.svg", {-0.82f, 0.52f}, {1.5f, 1.36f}, {0.76f, 0.184f}, 10},           \
      HP{"pet/ear_r.svg", {0.82f, 0.52f}, {1.5f, 1.36f}, {0.24f, 0.184f}, 10},        \
      HP{"pet/head.svg", {0, 0}, {2.64f, 2.62f}, {0.5f, 0.5f}, 11},                   \
      HP{"pet/eye_happy.svg", {ociL, -0.01f}, {0.56f, 0.68f}, {0.5f, 0.5f}, 12},      \
      HP{"pet/eye_happy.svg", {ociD, -0.01f}, {0.56f, 0.68f}, {0.5f, 0.5f}, 12}, HP { \
    "pet/mouth_laugh.svg", {ustaX, -0.77f}, {0.84f, 0.64f}, {0.5f, 0.531f}, 12        \
  }

// Flappy: the pet's head on wings.
const HP kFlappy[] = {
    {"games/arcade/flappy/wing.svg", {-0.95f, -0.25f}, {1.7f, 1.3f}, {0.92f, 0.3f}, 9},
    {"games/arcade/flappy/wing.svg", {0.95f, -0.25f}, {1.7f, 1.3f}, {0.08f, 0.3f}, 9, true},
    VURBLE_GLAVA(-0.45f, 0.45f, 0.f)};
// Spikes: the pet's head with fins, looking ahead.
const HP kSpikes[] = {
    {"games/spikes/tail_fin.svg", {-1.15f, -0.2f}, {1.2f, 1.3f}, {0.9f, 0.5f}, 8},
    {"games/spikes/fin.svg", {-0.1f, 1.05f}, {1.2f, 0.9f}, {0.3f, 0.1f}, 9},
    VURBLE_GLAVA(-0.3f, 0.6f, 0.15f),
    // The side fin a little further back than in the game, where it leaves the smile seen.
    {"games/spikes/fin.svg", {-0.8f, -0.5f}, {1.1f, 0.85f}, {0.2f, 0.5f}, 13}};
// Jump: the whole pet, feet on a platform.
const HP kJump[] = {{"games/jump/plat_obicna.svg", {0, -0.05f}, {2.6f, 0.62f}, {0.5f, 0.75f}, 7},
                    {"pet/tail.svg", {0.92f, 0.66f}, {1.8f, 2.2f}, {0.144f, 0.109f}, 8},
                    {"pet/foot_l.svg", {-0.52f, 0.16f}, {1.04f, 0.6f}, {0.519f, 0.5f}, 9},
                    {"pet/foot_r.svg", {0.52f, 0.16f}, {1.04f, 0.6f}, {0.481f, 0.5f}, 9},
                    {"pet/body.svg", {0, 0.14f}, {2.52f, 2.32f}, {0.5f, 0.043f}, 10},
                    {"pet/arm_l.svg", {-0.92f, 1.7f}, {0.8f, 1.16f}, {0.825f, 0.776f}, 11},
                    {"pet/arm_r.svg", {0.92f, 1.7f}, {0.8f, 1.16f}, {0.175f, 0.776f}, 11},
                    {"pet/ear_l.svg", {-0.82f, 3.45f}, {1.5f, 1.36f}, {0.76f, 0.184f}, 11},
                    {"pet/ear_r.svg", {0.82f, 3.45f}, {1.5f, 1.36f}, {0.24f, 0.184f}, 11},
                    {"pet/head.svg", {0, 1.8f}, {2.64f, 2.62f}, {0.5f, 0.069f}, 12},
                    {"pet/eye_happy.svg", {-0.45f, 2.92f}, {0.56f, 0.68f}, {0.5f, 0.5f}, 13},
                    {"pet/eye_happy.svg", {0.45f, 2.92f}, {0.56f, 0.68f}, {0.5f, 0.5f}, 13},
                    {"pet/mouth_laugh.svg", {0, 2.16f}, {0.84f, 0.64f}, {0.5f, 0.531f}, 13}};
#undef VURBLE_GLAVA

// Takes the length from the array's type, so the part counts in kCreatives follow the tables when
// a part is added. kFlappy gives 8: two wings and the six parts of the head macro.
template <size_t N>
constexpr int Count(const HP (&)[N]) {
  return static_cast<int>(N);
}

// The hook is static and would otherwise outlive a reset, along with whatever its function
// captured.
[[maybe_unused]] const bool kReset =
    StaticReset::Add("HouseAdvert", [] { HouseAdvert::otvoriIgru = nullptr; });
}  // namespace

// The last two values scale and place the hero. The Flappy and Spikes heroes are drawn around the
// head's centre, but Jump's origin is at the feet, so it is moved down: 0.35 - 1.2 puts its feet
// at about -0.85, which leaves room for the whole body under the title.
const HouseAdvert::Creative HouseAdvert::kCreatives[] = {
    {"ads/house_flappy.svg", "Flappy", 0x7CC4FF, kFlappy, Count(kFlappy), 0.78f, {0, 0}},
    {"ads/house_spikes.svg", "Spikes", 0x5B3F8C, kSpikes, Count(kSpikes), 0.85f, {0.15f, 0}},
    {"ads/house_jump.svg", "Jump", 0x6FD8CC, kJump, Count(kJump), 0.62f, {0, -1.2f}},
};
const int HouseAdvert::kCreativeCount = sizeof(kCreatives) / sizeof(kCreatives[0]);

namespace {
// Far from every scene's cameras, so only the advert's own camera sees it.
constexpr Vec3 kPlace{4000, 4000, 0};
constexpr float kWidth = 5.625f, kHeight = 10;  // the 9:16 picture, in world units
// This object name is also what the tap reader reports, so the created object, the isButton test
// and the comparison in Update must all use the same constant.
constexpr const char* kPlayButton = "HouseAdvertIgraj";

// Puts the picture on the advert's sorting layer, the only one its camera draws; a picture left on
// another layer would not show. Orders run from 0 for the backdrop through 7 to 13 for the hero
// parts to 30 and above for the title and controls.
SpriteRenderer* Picture(GameObject* go, const char* path, Vec2 size, int order) {
  auto* s = go->AddComponent<SpriteRenderer>(path);
  s->size = size;
  s->sortingLayer = HouseAdvert::kSortingLayer;
  s->sortingOrder = order;
  return s;
}
}  // namespace

// The advert shares ownership of the ad but keeps only a plain pointer to the network, which must
// therefore outlive it. The returned root is the handle by which the caller can tell whether the
// advert is still up.
GameObject* HouseAdvert::Open(Engine& e, localads::Network& network,
                              std::shared_ptr<localads::Ad> ad, int pick) {
  if (!SortingLayers::Has(kSortingLayer)) SortingLayers::Add(kSortingLayer);
  GameObject* root = e.CreateObject("HouseAdvert");
  root->localPosition = kPlace;
  e.DontDestroyOnLoad(root);
  auto* advert = root->AddComponent<HouseAdvert>();
  advert->network_ = &network;
  advert->ad_ = std::move(ad);
  // The second modulo keeps the index in range for a negative pick too: with three creatives, 7
  // gives 1, and -1 gives -1, then 2.
  advert->creative_ = ((pick % kCreativeCount) + kCreativeCount) % kCreativeCount;
  advert->openedAt_ = e.realtimeSinceStartup;
  advert->tap_.isButton = [](const std::string& n) { return n == kPlayButton; };
  const Creative& c = kCreatives[advert->creative_];

  GameObject* cam = e.CreateObject("HouseAdvertKamera", root);
  cam->localPosition = {0, 0, -10};
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = kHeight / 2;
  camera->depth = 1000;
  camera->backgroundColor = Color::Hex(c.background);
  camera->layers = {kSortingLayer};
  advert->camera_ = camera;

  GameObject* body = e.CreateObject("HouseAdvertSlika", root);
  Picture(body, c.picture, {kWidth, kHeight}, 0);
  // Covers the whole picture, so a tap beside the buttons still hits something and Update can
  // count it as a click.
  Collider::Box(body, {kWidth, kHeight});

  // The game's hero: our pet as the game shows it.
  GameObject* hero = e.CreateObject("HouseAdvertJunak", root);
  // The height 0.35 is also the middle of the bobbing in Update; change both together or the hero
  // jumps on the first frame.
  hero->localPosition = {0, 0.35f, -0.2f};
  // A separate level for the creative's offset and scale, so Update can overwrite the parent's y
  // without losing them.
  GameObject* telo = e.CreateObject("HouseAdvertJunakSlika", hero);
  telo->localPosition = {c.heroOffset.x, c.heroOffset.y, 0};
  telo->localScale = {c.heroScale, c.heroScale, 1};
  for (int i = 0; i < c.heroParts; ++i) {
    const HeroPart& d = c.hero[i];
    GameObject* deo = e.CreateObject("HouseAdvertJunak" + std::to_string(i), telo);
    deo->localPosition = {d.pos.x, d.pos.y, 0};
    auto* sp = Picture(deo, d.picture, d.size, d.order);
    sp->pivot = d.pivot;
    sp->flipX = d.flipX;
  }
  advert->hero_ = hero;

  GameObject* title = e.CreateObject("HouseAdvertNaslov", root);
  title->localPosition = {0, 3.05f, -0.3f};
  auto* t = title->AddComponent<TextRenderer>(c.title);
  t->font = Font::Get("NotoSansBold");
  t->size = 1.05f;
  t->color = Color::Hex(0xFFFFFF);
  t->outlineWidth = 7;
  t->outlineColor = Color::Hex(0x2B2140);
  t->sortingLayer = kSortingLayer;
  t->sortingOrder = 30;

  // The big Play button opens the game the advert shows.
  GameObject* play = e.CreateObject(kPlayButton, root);
  play->localPosition = {0, -3.35f, -0.3f};
  Picture(play, "ads/play_button.svg", {2.9f, 1.2f}, 30);
  Collider::Box(play, {2.9f, 1.2f});

  GameObject* timer = e.CreateObject("HouseAdvertVreme", root);
  auto* bar = Picture(timer, "ads/timer_bar.svg", {kWidth, 0.18f}, 31);
  // The pivot is on the left edge, so when Update shrinks the x scale the bar runs out towards the
  // left instead of its middle.
  bar->pivot = {0, 0.5f};
  advert->timer_ = timer;

  GameObject* badge = e.CreateObject("HouseAdvertOznaka", root);
  Picture(badge, "ads/badge.svg", {0.83f, 0.56f}, 32);
  advert->badge_ = badge;

  GameObject* close = e.CreateObject("AdCloseDugme", root);
  Picture(close, "ads/close.svg", {0.8f, 0.8f}, 32);
  // The touch circle is a little larger than the picture: radius 0.5 against a half-width of 0.4.
  Collider::Circle(close, 0.5f);
  advert->close_ = close;
  // Places the corner items now, so they are right even before the first Update.
  advert->FitCamera();

  Log::Info(std::string("house advert up: ") + c.title);
  return root;
}

// The picture fills the screen: a taller screen crops its sides, a wider one shows the colours
// that continue it. The close button, the badge and the time bar keep to the visible corners.
void HouseAdvert::FitCamera() {
  Engine& e = E();
  // A zero height would divide by zero below; with no usable size the previous layout stays.
  if (!camera_ || e.screenWidth <= 0 || e.screenHeight <= 0) return;
  const float aspect = static_cast<float>(e.screenWidth) / static_cast<float>(e.screenHeight);
  camera_->orthographicSize = kHeight / 2;
  // Half the visible width, but never beyond the picture. A 9:16 screen gives 5 * 0.5625 = 2.8125,
  // exactly half the picture; a 9:20 screen gives 2.25, so the close button sits at x = 1.7;
  // anything wider stays at 2.8125.
  const float halfW = std::min(kWidth / 2, kHeight / 2 * aspect), halfH = kHeight / 2;
  if (close_) close_->localPosition = {halfW - 0.55f, halfH - 0.6f, -1};
  if (badge_) badge_->localPosition = {-halfW + 0.62f, halfH - 0.5f, -0.3f};
  if (timer_) {
    timer_->localPosition = {-halfW, -halfH + 0.09f, -0.3f};
    // Only the full width is set here. The time left is in the x scale, so a change of screen size
    // does not disturb the countdown.
    if (auto* bar = timer_->GetComponent<SpriteRenderer>()) bar->size = {2 * halfW, 0.18f};
  }
}

double HouseAdvert::shownSeconds() const {
  return E().realtimeSinceStartup - openedAt_;
}

void HouseAdvert::Update() {
  // After closing, nothing more may capture input or report to the network.
  if (closed_) return;
  Engine& e = E();
  // The advert takes all input: it reads the raw state, the game's reads see nothing.
  e.input.captured = true;
  const InputState& in = e.input;
  const double shown = shownSeconds();
  FitCamera();

  if (hero_) {
    // Swings 0.12 either side of the rest height, one cycle in about two seconds.
    float bob = std::sin(static_cast<float>(shown) * 3.2f) * 0.12f;
    hero_->localPosition.y = 0.35f + bob;
  }
  // The share of time left: 0.6 after 2 s. The max stops the bar from turning negative, and so
  // mirrored, in a late frame.
  if (timer_)
    timer_->localScale.x = std::max(0.f, 1.f - static_cast<float>(shown / kAutoCloseSeconds));

  // Checked before taps, so the back key wins if both come in one frame. Leaving this way does not
  // count as watching to the end.
  if (in.down[static_cast<int>(Key::Back)]) {
    Close(false);
    return;
  }
  const std::string& b = tap_.Read(camera_, in.pointerDown, in.pointerUp, in.pointer);
  if (b == "AdCloseDugme") {
    Close(false);
    return;
  }
  // The click is reported before the close, while the ad is still open. The title is copied first
  // and the hook runs last, after the advert has been closed, since it may switch the game to
  // another scene.
  if (b == kPlayButton) {
    if (network_ && ad_) network_->AdvertClicked(ad_);
    const std::string igra = kCreatives[creative_].title;
    Log::Info("house advert: Play opens " + igra);
    Close(false);
    if (otvoriIgru) otvoriIgru(igra);
    return;
  }
  // A tap on anything else that was hit counts as a click but leaves the advert up.
  if (!b.empty() && network_ && ad_) network_->AdvertClicked(ad_);
  // The small tolerance keeps rounding in the time subtraction from delaying the close by a frame.
  // This is the only exit that passes true, which a rewarded ad needs for its reward.
  if (shown >= kAutoCloseSeconds - 1e-9) Close(true);
}

void HouseAdvert::Close(bool watchedToEnd) {
  // Makes closing a one-time step, so the network gets a single closed report per advert.
  if (closed_) return;
  closed_ = true;
  Log::Info(std::string("house advert closed: ") + kCreatives[creative_].title);
  if (network_ && ad_) network_->AdvertClosed(ad_, watchedToEnd);
  E().Destroy(gameObject());
}

void HouseAdvert::DumpInfo(std::string& out) const {
  out += std::string(" advert: ") + kCreatives[creative_].title;
}

}  // namespace vurble
