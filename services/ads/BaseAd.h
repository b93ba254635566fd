#pragma once
// The ad objects: one per placement, each running a small state machine over the ad network's
// callbacks. The network calls back on its worker thread; every callback is handed to the main
// thread first, where the ad object changes its state and calls into the game.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "services/ads/GameAdInfo.h"
#include "services/ads/LocalAdNetwork.h"

namespace vurble {

class AdInterface {
 public:
  virtual ~AdInterface() = default;
  virtual void LoadAdImplementation() = 0;
  virtual void ShowAdImplementation() = 0;
  virtual void DestroyAdImplementation() = 0;
};

class AdaptiveBannerInterface {
 public:
  virtual ~AdaptiveBannerInterface() = default;
  virtual void HideAdImplementation() = 0;
};

class BaseAd : public AdInterface, public std::enable_shared_from_this<BaseAd> {
 public:
  enum class AdState {
    NotLoaded = 1,
    InProcessOfLoading = 2,
    Loaded = 3,
    Expired = 4,
    PresentedToUser = 5,
    Closed = 6,
    Destroyed = 7,
    Hiden = 8,
  };

  explicit BaseAd(const vurble::GameAdInfo& info);
  ~BaseAd() override = default;

  // A loaded ad older than this (seconds) is expired.
  static constexpr float AdExpirationTime = 3600;

  void CheckAdExpiration();
  void LoadAd();
  void ShowAd(std::function<void(bool)> adShownWithSuccess);
  void DestroyAd();
  bool IsAdLoaded() const { return _adState == AdState::Loaded; }
  void SetAdState(AdState state);
  void CallAdShownWithSuccessCallbackOnMainThread(bool success);

  // The network's callbacks, run on the main thread once handed over.
  virtual void HandleLoaded(std::shared_ptr<localads::Ad> ad) {}
  virtual void HandleLoadFailed(const localads::AdError& error) {}
  virtual void HandleOpened() {}
  virtual void HandleClosed() {}
  virtual void HandleFailedToShow(const localads::AdError& error) {}
  virtual void HandleImpression() {}
  virtual void HandleClicked() {}
  virtual void HandlePaid(const localads::AdValue& value) {}
  virtual void HandleReward(const localads::Reward& reward) {}

  AdState adState() const { return _adState; }
  // A full-screen ad of this object covers the game: from the moment the network is asked to
  // show it until its closed or failed-to-show callback reaches the main thread (or the ad is
  // destroyed).
  bool fullScreenShowing() const { return fullScreenShowing_; }
  float adLoadedTime() const { return _adLoadedTime; }
  const vurble::GameAdInfo& gameAdInfo() const { return GameAdInfo; }

 protected:
  // Raises the layer's paid event for a paid impression (on the main thread).
  void ReportPaid(const localads::AdValue& value, const std::string& adapterClassName);
  // Raises the layer's reward event (on the main thread).
  void ReportReward();

  // Connects every callback of a network ad: each is handed from the worker thread to the main
  // thread and runs there only if this ad object still exists.
  void ConnectCallbacks(localads::Ad& ad);
  // The load callback of a network load request, handed over the same way.
  localads::Network::LoadCallback LoadCallback();
  // Asks the network to show a full-screen ad of this object.
  void ShowFullScreen(localads::Ad& ad);

  float _adLoadedTime = 0;
  const vurble::GameAdInfo GameAdInfo;
  AdState _adState = AdState::NotLoaded;
  std::function<void(bool)> adShownWithSuccessCallback;

 private:
  bool fullScreenShowing_ = false;
};

const char* AdStateName(BaseAd::AdState s);

}  // namespace vurble
