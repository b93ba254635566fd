/*
 * Plays the ad network inside the game. Loads settle their outcome at the call and deliver it
 * later as a ServiceWorker job. An Ad passes its show calls to the Network, which either queues a
 * failure or opens a HouseAdvert and queues the opened, impression and paid callbacks; the advert
 * reports clicks and its closing back here. Ad callbacks therefore run on the worker, and
 * receivers must move to their own thread. OnFrameEnd has to run every frame, because it holds the
 * game's input during an advert and releases it afterwards.
 */
#include "services/ads/LocalAdNetwork.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/runner/Flags.h"
#include "services/ads/HouseAdvert.h"
#include "services/analytics/ServiceWorker.h"

namespace vurble::localads {

const char* FormatName(AdFormat f) {
  switch (f) {
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::AppOpen:
      return "app open";
    case AdFormat::Banner:
      return "banner";
  }
  return "?";
}

const char* RatingName(MaxAdContentRating r) {
  switch (r) {
    case MaxAdContentRating::Unspecified:
      return "Unspecified";
    case MaxAdContentRating::G:
      return "G";
    case MaxAdContentRating::PG:
      return "PG";
    case MaxAdContentRating::T:
      return "T";
    case MaxAdContentRating::MA:
      return "MA";
  }
  return "?";
}

const char* PrecisionName(PrecisionType p) {
  switch (p) {
    case PrecisionType::Unknown:
      return "Unknown";
    case PrecisionType::Estimated:
      return "Estimated";
    case PrecisionType::PublisherProvided:
      return "PublisherProvided";
    case PrecisionType::Precise:
      return "Precise";
  }
  return "?";
}

// Gives the number of test devices, not their ids.
std::string RequestConfiguration::Describe() const {
  const char* child = tagForChildDirectedTreatment == TagForChildDirectedTreatment::True ? "True"
                      : tagForChildDirectedTreatment == TagForChildDirectedTreatment::False
                          ? "False"
                          : "Unspecified";
  return std::string("childDirected=") + child + " maxRating=" + RatingName(maxAdContentRating) +
         " testDevices=" + std::to_string(TestDeviceIds.size());
}

std::string AdError::ToString() const {
  return "Code: " + std::to_string(code) + ", Message: " + message;
}

std::string ResponseInfo::ToString() const {
  return "{ ResponseId: " + responseId + ", MediationAdapterClassName: " + adapterClassName + " }";
}

// ---------------------------------------------------------------- Ad

Ad::Ad(Network& n, AdFormat format, std::string adUnitId, int serial)
    : network_(n), format_(format), adUnitId_(std::move(adUnitId)) {
  // Loads and banners draw from one serial counter, so ids do not repeat within a network: serial
  // 7 becomes "house-7".
  response_.responseId = "house-" + std::to_string(serial);
  response_.adapterClassName = kHouseAdapterClassName;
}

// The ad must be owned by a shared_ptr, as Load and CreateBanner make it, because the queued jobs
// share ownership of it.
void Ad::Show() {
  if (format_ == AdFormat::Banner)
    network_.ShowBanner(shared_from_this());
  else
    network_.ShowFullScreen(shared_from_this());
}

void Ad::LoadBanner() {
  network_.LoadBanner(shared_from_this());
}

void Ad::Hide() {
  visible_ = false;
}

void Ad::Destroy() {
  // Only marks the ad. Jobs already queued through Fire see the mark when they run and skip the
  // callback.
  destroyed_ = true;
  visible_ = false;
}

bool Ad::CanShowAd() const {
  // An ad can be shown once; a new show needs a new load. This looks at the ad alone, so a show
  // can still be refused because another advert is up.
  return loaded_ && !shown_ && !destroyed_;
}

// ---------------------------------------------------------------- Network

namespace {
[[maybe_unused]] const bool kFlags = RegisterFlags({
    {"--ad-fill", true, "chance 0..1 that an ad load fills (default 1)"},
    {"--ad-load-seconds", true, "seconds an ad load takes (default 0.5)"},
    {"--ad-fail-show", false, "every ad show fails"},
});

double FlagNumber(Engine& e, const char* flag, double def, double lo, double hi) {
  if (!e.HasFlag(flag)) return def;
  std::string text = e.Flag(flag);
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // The whole text must be a number in range: "0.5s" and an empty value fall back to the default.
  // The range test is written as a negation so that NaN, which fails every comparison, is rejected
  // as well.
  if (text.empty() || end == text.c_str() || *end != '\0' || !(v >= lo && v <= hi)) {
    Log::Error(std::string("local ad network: ") + flag + " wants a number from " +
               std::to_string(lo) + " to " + std::to_string(hi) + ", not \"" + text + "\"; using " +
               std::to_string(def));
    return def;
  }
  return v;
}
}  // namespace

Network::Network(Engine& e) : engine_(e) {
  fill = FlagNumber(e, "--ad-fill", 1.0, 0.0, 1.0);
  loadSeconds = FlagNumber(e, "--ad-load-seconds", 0.5, 0.0, 86400.0);
  failShow = e.HasFlag("--ad-fail-show");
  // The same --seed repeats the same sequence of fills and creative picks. Text that is not a
  // number reads as 0.
  rng_.seed(static_cast<unsigned>(std::strtoul(e.Flag("--seed", "1").c_str(), nullptr, 10)) ^
            0xAD5EEDu);
}

Network::~Network() = default;

Network& Network::Get() {
  Engine& e = E();
  if (auto* n = e.GetSystem<Network>()) return *n;
  ServiceWorker::Get();  // the worker goes first, so it outlives the network's jobs
  auto n = std::make_unique<Network>(e);
  // Taken before the move, which leaves the unique_ptr empty; from then on the engine owns the
  // network.
  Network* raw = n.get();
  e.AddSystem(std::move(n));
  return *raw;
}

void Network::Initialize(std::function<void()> onComplete) {
  ServiceWorker::Get().Schedule(0, [this, onComplete] {
    // Set before the callback, so code run by onComplete already finds the network initialized.
    initialized_ = true;
    if (onComplete) onComplete();
  });
}

bool Network::Fills() {
  // The two extremes return without drawing a number, so they do not advance the sequence that
  // also picks creatives. In between, a fill of 0.3 accepts a draw of 0.29 and refuses 0.3.
  if (fill >= 1) return true;
  if (fill <= 0) return false;
  return std::uniform_real_distribution<double>(0, 1)(rng_) < fill;
}

namespace {
// The diagnostics keep the most recent entries only.
template <class T>
void Keep(std::vector<T>& v, T item) {
  // Drops the older half in one go, so the erase cost falls on one call in 256; at 512 entries the
  // list goes to 256 and then 257.
  if (v.size() >= 512) v.erase(v.begin(), v.begin() + 256);
  v.push_back(std::move(item));
}
}  // namespace

// The outcome is decided here and only its delivery waits for loadSeconds, so changing the fill
// rate meanwhile does not affect this load. An empty id fails before the fill draw. The request
// configuration is recorded as it stands at the call.
void Network::Load(AdFormat format, const std::string& adUnitId, LoadCallback callback) {
  Keep(loadRequests_, config_);
  auto ad = std::make_shared<Ad>(*this, format, adUnitId, ++serial_);
  std::optional<AdError> error;
  if (adUnitId.empty())
    error = AdError{1, "Invalid request: the ad unit id is empty."};
  else if (!Fills())
    error = AdError{3, "No fill."};
  ServiceWorker::Get().Schedule(loadSeconds, [this, ad, error, callback, adUnitId] {
    Keep(fired_, Fired{adUnitId, error ? "load failed" : "loaded", std::this_thread::get_id()});
    if (error) {
      callback(nullptr, error);
    } else {
      // Set before the callback, which may want to show the ad straight away. On failure the
      // callback gets null and the ad object is dropped.
      ad->loaded_ = true;
      callback(ad, std::nullopt);
    }
  });
}

// Returns the banner unloaded, which gives the caller time to connect its callbacks before
// LoadBanner. The position is ignored.
std::shared_ptr<Ad> Network::CreateBanner(const std::string& adUnitId, BannerSize size,
                                          AdPosition) {
  auto ad = std::make_shared<Ad>(*this, AdFormat::Banner, adUnitId, ++serial_);
  ad->bannerSize = size;
  return ad;
}

void Network::LoadBanner(const std::shared_ptr<Ad>& ad) {
  Keep(loadRequests_, config_);
  // Unlike Load, an empty id is not told apart here: it ends as the same "No fill." error.
  bool fills = !ad->adUnitId().empty() && Fills();
  Fire(
      ad, fills ? "banner loaded" : "banner load failed",
      [fills](Ad& a) {
        if (fills) {
          a.loaded_ = true;
          if (a.OnBannerAdLoaded) a.OnBannerAdLoaded();
        } else if (a.OnBannerAdLoadFailed) {
          a.OnBannerAdLoadFailed(AdError{3, "No fill."});
        }
      },
      loadSeconds);
}

void Network::ShowBanner(const std::shared_ptr<Ad>& ad) {
  // A banner that is not ready is ignored without a callback.
  if (ad->destroyed_ || !ad->loaded_) return;
  ad->visible_ = true;
  // The impression and the payment come once per banner, so hiding it and showing it again does
  // not pay twice.
  if (ad->paidOnce_) return;
  ad->paidOnce_ = true;
  AdValue value{paidMicros, "USD", precision};
  Fire(ad, "impression", [](Ad& a) {
    if (a.OnAdImpressionRecorded) a.OnAdImpressionRecorded();
  });
  Fire(ad, "paid", [value](Ad& a) {
    if (a.OnAdPaid) a.OnAdPaid(value);
  });
}

void Network::ShowFullScreen(const std::shared_ptr<Ad>& ad) {
  // The first matching reason wins, so showing the ad that is already on screen reports "already
  // been shown", not "another ad". A refusal leaves shown_ as it was, so an ad refused because
  // another was up can be tried again later.
  std::optional<AdError> error;
  if (ad->destroyed_)
    error = AdError{4, "The ad has been destroyed."};
  else if (!ad->loaded_)
    error = AdError{4, "The ad is not ready to be shown."};
  else if (ad->shown_)
    error = AdError{1, "The ad has already been shown."};
  else if (advert_)
    error = AdError{3, "Another full-screen ad is already showing."};
  else if (failShow)
    error = AdError{0, "Internal error: the house advert could not be presented."};
  if (error) {
    Fire(ad, "failed to show", [e = *error](Ad& a) {
      if (a.OnAdFullScreenContentFailed) a.OnAdFullScreenContentFailed(e);
    });
    return;
  }
  ad->shown_ = true;
  // The advert reduces the number to a creative: 742 modulo 3 is 1, Spikes.
  advert_ = HouseAdvert::Open(engine_, *this, ad, static_cast<int>(rng_() % 1000));
  // The advert captures input in its own Update, which has not run yet; without this, the rest of
  // the current frame could still react to the press that opened it.
  engine_.input.captured = true;
  AdValue value{paidMicros, "USD", precision};
  Fire(ad, "opened", [](Ad& a) {
    if (a.OnAdFullScreenContentOpened) a.OnAdFullScreenContentOpened();
  });
  Fire(ad, "impression", [](Ad& a) {
    if (a.OnAdImpressionRecorded) a.OnAdImpressionRecorded();
  });
  Fire(ad, "paid", [value](Ad& a) {
    if (a.OnAdPaid) a.OnAdPaid(value);
  });
}

void Network::AdvertClosed(const std::shared_ptr<Ad>& ad, bool watchedToEnd) {
  // Queued ahead of the closed callback, so the reward is not left until after the ad has ended.
  // Closing early gives none.
  if (ad->format() == AdFormat::Rewarded && watchedToEnd)
    Fire(ad, "reward", [](Ad& a) {
      if (a.OnUserEarnedReward) a.OnUserEarnedReward(Reward{"coins", 1});
    });
  Fire(ad, "closed", [](Ad& a) {
    if (a.OnAdFullScreenContentClosed) a.OnAdFullScreenContentClosed();
  });
}

void Network::AdvertClicked(const std::shared_ptr<Ad>& ad) {
  Fire(ad, "clicked", [](Ad& a) {
    if (a.OnAdClicked) a.OnAdClicked();
  });
}

HouseAdvert* Network::advertOnScreen() const {
  return advert_ ? advert_->GetComponent<HouseAdvert>() : nullptr;
}

// The job shares ownership, so the ad survives until it runs. The entry is recorded even for a
// destroyed ad, but the callback is then skipped, since the check is made at delivery.
void Network::Fire(const std::shared_ptr<Ad>& ad, std::string name, std::function<void(Ad&)> fn,
                   double delay) {
  ServiceWorker::Get().Schedule(delay, [this, ad, name = std::move(name), fn = std::move(fn)] {
    Keep(fired_, Fired{ad->adUnitId(), name, std::this_thread::get_id()});
    if (!ad->destroyed_) fn(*ad);
  });
}

void Network::OnFrameEnd() {
  // The advert takes all input while it is up, to the end of the frame it closes in, and for a
  // moment after (kAfterAdvertGuard).
  if (advert_ && !advert_->destroyed()) {
    // Remembers the advert so that the first frame without it starts the guard below, once per
    // advert.
    advertWasUp_ = true;
    return;
  }
  const double now = engine_.realtimeSinceStartup;
  if (advertWasUp_) {
    advertWasUp_ = false;
    guardUntil_ = now + kAfterAdvertGuard;
    engine_.input.IgnorePressesFor(kAfterAdvertGuard);
  }
  if (guardUntil_ <= 0) return;  // the capture is not ours (another overlay may hold it)
  // A pointer still held when the time is up extends the capture, so letting go of it does not act
  // on the game underneath.
  if (now < guardUntil_ || engine_.input.pointerHeld) {
    engine_.input.captured = true;
    return;
  }
  // Zero means no guard is running, which makes later frames return above and leave the capture
  // flag alone.
  guardUntil_ = 0;
  engine_.input.captured = false;
}

}  // namespace vurble::localads
