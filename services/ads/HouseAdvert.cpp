/*
 * Builds an advert as a tree of objects under one root placed far from the scenes, then drives it
 * frame by frame until it closes. Open hands the advert its network and ad and creates the parts;
 * FitCamera, called last, places those that follow the screen edges. Update animates, reads taps
 * and the back key, and reports clicks to the network. The ways of closing meet in Close, which
 * informs the network before it destroys the tree.
 */
#include "services/ads/HouseAdvert.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/ads/LocalAdNetwork.h"

namespace vurble {

const HouseAdvert::Creative HouseAdvert::kCreatives[] = {
    {"ads/house_flappy.svg", "Flappy", 0x7CC4FF},
    {"ads/house_spikes.svg", "Spikes", 0x5B3F8C},
    {"ads/house_jump.svg", "Jump", 0x6FD8CC},
};
const int HouseAdvert::kCreativeCount = sizeof(kCreatives) / sizeof(kCreatives[0]);

namespace {
// Far from every scene's cameras, so only the advert's own camera sees it.
constexpr Vec3 kPlace{4000, 4000, 0};
constexpr float kWidth = 5.625f, kHeight = 10;  // the 9:16 picture, in world units

SpriteRenderer* Picture(GameObject* go, const char* path, Vec2 size, int order) {
  auto* s = go->AddComponent<SpriteRenderer>(path);
  s->size = size;
  s->sortingLayer = HouseAdvert::kSortingLayer;
  s->sortingOrder = order;
  return s;
}
}  // namespace

GameObject* HouseAdvert::Open(Engine& e, localads::Network& network,
                              std::shared_ptr<localads::Ad> ad, int pick) {
  if (!SortingLayers::Has(kSortingLayer)) SortingLayers::Add(kSortingLayer);
  GameObject* root = e.CreateObject("HouseAdvert");
  root->localPosition = kPlace;
  e.DontDestroyOnLoad(root);
  auto* advert = root->AddComponent<HouseAdvert>();
  advert->network_ = &network;
  advert->ad_ = std::move(ad);
  // The double modulo keeps the index in range for negative picks too: with three creatives, 7
  // gives 1 and -1 gives 2.
  advert->creative_ = ((pick % kCreativeCount) + kCreativeCount) % kCreativeCount;
  advert->openedAt_ = e.realtimeSinceStartup;
  const Creative& c = kCreatives[advert->creative_];

  GameObject* cam = e.CreateObject("HouseAdvertKamera", root);
  cam->localPosition = {0, 0, -10};
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = kHeight / 2;
  camera->depth = 1000;
  camera->backgroundColor = Color::Hex(c.background);
  // The camera draws only the advert's layer, so a visible part has to be put on kSortingLayer;
  // Picture does it for sprites, and the title sets it itself.
  camera->layers = {kSortingLayer};
  advert->camera_ = camera;

  GameObject* body = e.CreateObject("HouseAdvertSlika", root);
  Picture(body, c.picture, {kWidth, kHeight}, 0);
  // The box covers the whole picture, so a tap on the hero, title or play button, which get no
  // collider of their own, still hits the advert.
  Collider::Box(body, {kWidth, kHeight});

  GameObject* hero = e.CreateObject("HouseAdvertJunak", root);
  hero->localPosition = {0, 0.35f, -0.2f};
  std::string heroPicture = std::string(c.picture);
  // Puts the suffix before a four-character extension: ads/house_jump.svg becomes
  // ads/house_jump_hero.svg. A path with a longer or shorter extension would be split in the wrong
  // place.
  heroPicture.insert(heroPicture.size() - 4, "_hero");
  Picture(hero, heroPicture.c_str(), {2.6f, 2.6f}, 2);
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
  t->sortingOrder = 5;

  GameObject* play = e.CreateObject("HouseAdvertIgraj", root);
  play->localPosition = {0, -3.35f, -0.3f};
  Picture(play, "ads/play_button.svg", {2.9f, 1.2f}, 5);

  GameObject* timer = e.CreateObject("HouseAdvertVreme", root);
  auto* bar = Picture(timer, "ads/timer_bar.svg", {kWidth, 0.18f}, 6);
  // With the pivot at the left edge, scaling x in Update shrinks the bar from the right.
  bar->pivot = {0, 0.5f};
  advert->timer_ = timer;

  GameObject* badge = e.CreateObject("HouseAdvertOznaka", root);
  Picture(badge, "ads/badge.svg", {0.83f, 0.56f}, 8);
  advert->badge_ = badge;

  GameObject* close = e.CreateObject("AdCloseDugme", root);
  Picture(close, "ads/close.svg", {0.8f, 0.8f}, 8);
  Collider::Circle(close, 0.5f);
  advert->close_ = close;
  advert->FitCamera();

  Log::Info(std::string("house advert up: ") + c.title);
  return root;
}

// The picture fills the screen: a taller screen crops its sides, a wider one shows the colours
// that continue it. The close button, the badge and the time bar keep to the visible corners.
void HouseAdvert::FitCamera() {
  Engine& e = E();
  if (!camera_ || e.screenWidth <= 0 || e.screenHeight <= 0) return;
  const float aspect = static_cast<float>(e.screenWidth) / static_cast<float>(e.screenHeight);
  camera_->orthographicSize = kHeight / 2;
  // A 1080 by 2400 screen has aspect 0.45 and shows 2.25 units each side of the centre; at 1920 by
  // 1080 the picture's own 2.8125 is the limit.
  const float halfW = std::min(kWidth / 2, kHeight / 2 * aspect), halfH = kHeight / 2;
  if (close_) close_->localPosition = {halfW - 0.55f, halfH - 0.6f, -1};
  if (badge_) badge_->localPosition = {-halfW + 0.62f, halfH - 0.5f, -0.3f};
  if (timer_) {
    timer_->localPosition = {-halfW, -halfH + 0.09f, -0.3f};
    if (auto* bar = timer_->GetComponent<SpriteRenderer>()) bar->size = {2 * halfW, 0.18f};
  }
}

double HouseAdvert::shownSeconds() const {
  return E().realtimeSinceStartup - openedAt_;
}

void HouseAdvert::Update() {
  if (closed_) return;
  Engine& e = E();
  // The advert takes all input: it reads the raw state, the game's reads see nothing.
  e.input.captured = true;
  const InputState& in = e.input;
  const double shown = shownSeconds();
  FitCamera();

  if (hero_) {
    float bob = std::sin(static_cast<float>(shown) * 3.2f) * 0.12f;
    // The centre 0.35 repeats the height set in Open, so change both together.
    hero_->localPosition.y = 0.35f + bob;
  }
  // After 2 of the 5 seconds the scale is 0.6; the lower bound stops a late frame from turning it
  // negative.
  if (timer_)
    timer_->localScale.x = std::max(0.f, 1.f - static_cast<float>(shown / kAutoCloseSeconds));

  if (in.down[static_cast<int>(Key::Back)]) {
    Close(false);
    return;
  }
  const std::string& b = tap_.Read(camera_, in.pointerDown, in.pointerUp, in.pointer);
  if (b == "AdCloseDugme") {
    Close(false);
    return;
  }
  if (!b.empty() && network_ && ad_) network_->AdvertClicked(ad_);
  // The small tolerance lets a time rounded to just under 5 close on this frame. Only this path
  // reports the advert as watched to the end, which a rewarded ad needs for its reward.
  if (shown >= kAutoCloseSeconds - 1e-9) Close(true);
}

void HouseAdvert::Close(bool watchedToEnd) {
  if (closed_) return;
  // Set first, so a second call does nothing and the network hears of one close per advert.
  closed_ = true;
  Log::Info(std::string("house advert closed: ") + kCreatives[creative_].title);
  if (network_ && ad_) network_->AdvertClosed(ad_, watchedToEnd);
  E().Destroy(gameObject());
}

void HouseAdvert::DumpInfo(std::string& out) const {
  out += std::string(" advert: ") + kCreatives[creative_].title;
}

}  // namespace vurble
