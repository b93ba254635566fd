#pragma once
// Our local ad network, standing in for the mediation SDK. It serves house adverts for the
// game's own mini-games. Loads complete on the service worker thread after a delay; every ad
// callback (opened, closed, failed to show, impression, clicked, paid, reward) is fired from the
// worker thread, so the ad layer has to hand it to the main thread before touching the game.
// A shown full-screen ad is the house advert (HouseAdvert.h), drawn over the game.
//
// Settings come from the runner flags: --ad-fill R (chance 0..1 that a load fills, default 1),
// --ad-load-seconds S (default 0.5), --ad-fail-show (every show fails).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "services/common/ServiceUi.h"

namespace vurble {
class HouseAdvert;
}

namespace vurble::localads {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };
enum class BannerSize { Standard, AdaptiveFullWidth };
enum class AdPosition { Bottom };
enum class MaxAdContentRating { Unspecified, G, PG, T, MA };
enum class TagForChildDirectedTreatment { Unspecified, False, True };
enum class PrecisionType { Unknown, Estimated, PublisherProvided, Precise };

const char* FormatName(AdFormat f);
const char* RatingName(MaxAdContentRating r);
const char* PrecisionName(PrecisionType p);

struct RequestConfiguration {
  std::vector<std::string> TestDeviceIds;
  TagForChildDirectedTreatment tagForChildDirectedTreatment =
      TagForChildDirectedTreatment::Unspecified;
  MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
  std::string Describe() const;
};

struct AdError {
  int code = 0;
  std::string message;
  std::string ToString() const;
};

// A paid event: the value in micros of the currency.
struct AdValue {
  int64_t Value = 0;
  std::string CurrencyCode;
  PrecisionType Precision = PrecisionType::Unknown;
};

struct Reward {
  std::string Type;
  double Amount = 0;
};

struct ResponseInfo {
  std::string responseId;
  std::string adapterClassName;
  std::string GetMediationAdapterClassName() const { return adapterClassName; }
  std::string ToString() const;
};

// The mediation adapter that serves our house adverts.
inline constexpr const char* kHouseAdapterClassName = "vurble.ads.mediation.HouseAdvertAdapter";

class Network;

// One ad of the network. Its callbacks are fired on the worker thread; everything else is called
// on the main thread.
class Ad : public std::enable_shared_from_this<Ad> {
 public:
  Ad(Network& n, AdFormat format, std::string adUnitId, int serial);

  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdError&)> OnAdFullScreenContentFailed;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void(const AdValue&)> OnAdPaid;
  std::function<void(const Reward&)> OnUserEarnedReward;  // rewarded ads
  std::function<void()> OnBannerAdLoaded;                 // banners
  std::function<void(const AdError&)> OnBannerAdLoadFailed;

  // Full-screen formats: shows the house advert (once per ad).
  void Show();
  // Banners: load into the view, make it visible, hide it.
  void LoadBanner();
  void Hide();
  void Destroy();
  bool CanShowAd() const;  // app-open: loaded, not yet shown, not destroyed
  ResponseInfo GetResponseInfo() const { return response_; }

  AdFormat format() const { return format_; }
  const std::string& adUnitId() const { return adUnitId_; }
  bool destroyed() const { return destroyed_; }
  bool shown() const { return shown_; }
  bool visible() const { return visible_; }  // banners
  BannerSize bannerSize = BannerSize::Standard;

 private:
  friend class Network;
  Network& network_;
  AdFormat format_;
  std::string adUnitId_;
  ResponseInfo response_;
  bool loaded_ = false, shown_ = false, destroyed_ = false, visible_ = false, paidOnce_ = false;
};

class Network : public System {
 public:
  explicit Network(Engine& e);
  ~Network() override;
  // The network of the running engine, installed on first use.
  static Network& Get();

  void SetRequestConfiguration(const RequestConfiguration& c) { config_ = c; }
  const RequestConfiguration& requestConfiguration() const { return config_; }
  void Initialize(std::function<void()> onComplete);
  bool initialized() const { return initialized_; }

  // Loads a full-screen ad; the callback comes on the worker thread with the ad or an error.
  using LoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;
  void Load(AdFormat format, const std::string& adUnitId, LoadCallback callback);
  // A banner view at the given position; load it with Ad::LoadBanner.
  std::shared_ptr<Ad> CreateBanner(const std::string& adUnitId, BannerSize size, AdPosition pos);

  // Settings; the flags set them, tests may change them.
  double fill = 1;
  double loadSeconds = 0.5;
  bool failShow = false;
  int64_t paidMicros = 4500;  // value of one impression
  PrecisionType precision = PrecisionType::Estimated;

  // The callbacks fired, with the thread each was fired on (diagnostics and tests; the most
  // recent few hundred).
  struct Fired {
    std::string adUnitId;
    std::string callback;
    std::thread::id thread;
  };
  const std::vector<Fired>& fired() const { return fired_; }
  // The request configuration each load was made with.
  const std::vector<RequestConfiguration>& loadRequests() const { return loadRequests_; }
  HouseAdvert* advertOnScreen() const;

  void OnFrameEnd() override;

  // Used by Ad and HouseAdvert.
  void ShowFullScreen(const std::shared_ptr<Ad>& ad);
  void AdvertClosed(const std::shared_ptr<Ad>& ad, bool watchedToEnd);
  void AdvertClicked(const std::shared_ptr<Ad>& ad);
  void LoadBanner(const std::shared_ptr<Ad>& ad);
  void ShowBanner(const std::shared_ptr<Ad>& ad);

 private:
  // Runs fn on the worker thread at the end of this frame (or after delay), recording it.
  void Fire(const std::shared_ptr<Ad>& ad, std::string name, std::function<void(Ad&)> fn,
            double delay = 0);
  bool Fills();

  Engine& engine_;
  RequestConfiguration config_;
  bool initialized_ = false;
  int serial_ = 0;
  std::mt19937 rng_;
  std::vector<Fired> fired_;
  std::vector<RequestConfiguration> loadRequests_;
  Ref<GameObject> advert_;
  bool advertWasUp_ = false;
  double guardUntil_ = 0;  // real time until which the game still hears no input
};

// After a full-screen advert goes away the game hears no input for this long, nor a press that
// began while it was up, until its release: a tap meant for the advert's close button must not
// land on what lies under it.
inline constexpr double kAfterAdvertGuard = kAfterAdvertSeconds;

}  // namespace vurble::localads
