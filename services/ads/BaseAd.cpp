/*
 * Holds the shared part of an ad object: its state, its expiry and its thread hand-over. LoadAd,
 * ShowAd and DestroyAd do the common bookkeeping and then call the subclass's Implementation
 * methods. The network's answers come back through LoadCallback and the callbacks set in
 * ConnectCallbacks, and reach the Handle methods on the main thread. Events leave through
 * AdsManager::Instance and are dropped while it is null. Both connecting methods use
 * weak_from_this, so a shared_ptr must already own the object when they run.
 */
#include "services/ads/BaseAd.h"

#include "platform/core/Log.h"
#include "services/ads/AdsManager.h"

namespace vurble {

const char* AdStateName(BaseAd::AdState s) {
  switch (s) {
    case BaseAd::AdState::NotLoaded:
      return "NotLoaded";
    case BaseAd::AdState::InProcessOfLoading:
      return "InProcessOfLoading";
    case BaseAd::AdState::Loaded:
      return "Loaded";
    case BaseAd::AdState::Expired:
      return "Expired";
    case BaseAd::AdState::PresentedToUser:
      return "PresentedToUser";
    case BaseAd::AdState::Closed:
      return "Closed";
    case BaseAd::AdState::Destroyed:
      return "Destroyed";
    case BaseAd::AdState::Hiden:
      return "Hiden";
  }
  return "?";
}

BaseAd::BaseAd(const vurble::GameAdInfo& info)
    : _adLoadedTime(static_cast<float>(E().realtimeSinceStartup)), GameAdInfo(info) {}

// Only a Loaded ad can expire, and only past the limit: loaded at 100 s, it is still good at 3700
// s and expired at 3701 s.
void BaseAd::CheckAdExpiration() {
  if (_adState == AdState::Loaded &&
      static_cast<float>(E().realtimeSinceStartup) - _adLoadedTime > AdExpirationTime)
    SetAdState(AdState::Expired);
}

void BaseAd::LoadAd() {
  // Must come before the early return below, or a stale ad would still count as Loaded and never
  // be replaced.
  CheckAdExpiration();
  if (_adState == AdState::InProcessOfLoading || _adState == AdState::Loaded) return;
  if (_adState == AdState::Closed || _adState == AdState::Expired) {
    fullScreenShowing_ = false;
    DestroyAdImplementation();
  }
  LoadAdImplementation();
}

void BaseAd::ShowAd(std::function<void(bool)> adShownWithSuccess) {
  // Stored before the implementation runs, so a show that fails at once already finds its
  // callback. A second ShowAd replaces the first one's callback.
  adShownWithSuccessCallback = std::move(adShownWithSuccess);
  ShowAdImplementation();
}

void BaseAd::DestroyAd() {
  fullScreenShowing_ = false;
  DestroyAdImplementation();
}

void BaseAd::SetAdState(AdState state) {
  // State and load time are written before the event, so a listener that reads this object sees
  // the new values.
  _adState = state;
  if (state == AdState::Loaded) _adLoadedTime = static_cast<float>(E().realtimeSinceStartup);
  if (AdsManager::Instance)
    AdsManager::Instance->AdStateChangedClassEvent.Invoke(GameAdInfo, state);
}

void BaseAd::CallAdShownWithSuccessCallbackOnMainThread(bool success) {
  // The callback is copied into the job, so the job stays valid if this object is gone or has a
  // new callback by then.
  auto run = [cb = adShownWithSuccessCallback, success] {
    if (cb) cb(success);
  };
  if (E().IsMainThread())
    run();
  else
    E().PostToMainThread(run);
}

void BaseAd::ReportPaid(const localads::AdValue& value, const std::string& adapterClassName) {
  if (AdsManager::Instance)
    AdsManager::Instance->adPaidEvent.Invoke(GameAdInfo, value, adapterClassName);
}

void BaseAd::ReportReward() {
  if (AdsManager::Instance) AdsManager::Instance->userReceivedReward.Invoke(GameAdInfo);
}

namespace {
template <class F>
void HandOff(const std::weak_ptr<BaseAd>& self, F fn) {
  E().PostToMainThread([self, fn]() mutable {
    // Checked when the job runs, not when it is posted; the locked pointer then keeps the object
    // alive during the call.
    if (auto s = self.lock()) fn(*s);
  });
}
}  // namespace

void BaseAd::ConnectCallbacks(localads::Ad& ad) {
  std::weak_ptr<BaseAd> w = weak_from_this();
  ad.OnAdFullScreenContentOpened = [w] { HandOff(w, [](BaseAd& a) { a.HandleOpened(); }); };
  ad.OnAdFullScreenContentClosed = [w] {
    HandOff(w, [](BaseAd& a) {
      // Cleared before the handler, so a handler that starts another show does not have its new
      // flag wiped.
      a.fullScreenShowing_ = false;
      a.HandleClosed();
    });
  };
  ad.OnAdFullScreenContentFailed = [w](const localads::AdError& e) {
    HandOff(w, [e](BaseAd& a) {
      a.fullScreenShowing_ = false;
      a.HandleFailedToShow(e);
    });
  };
  ad.OnAdImpressionRecorded = [w] { HandOff(w, [](BaseAd& a) { a.HandleImpression(); }); };
  ad.OnAdClicked = [w] { HandOff(w, [](BaseAd& a) { a.HandleClicked(); }); };
  ad.OnAdPaid = [w](const localads::AdValue& v) {
    HandOff(w, [v](BaseAd& a) { a.HandlePaid(v); });
  };
  ad.OnUserEarnedReward = [w](const localads::Reward& r) {
    HandOff(w, [r](BaseAd& a) { a.HandleReward(r); });
  };
  // The network ad stores this callback itself, so a strong pointer to it here would keep the ad
  // alive through its own member.
  ad.OnBannerAdLoaded = [w, ad = ad.weak_from_this()] {
    HandOff(w, [ad](BaseAd& a) {
      if (auto sdk = ad.lock()) a.HandleLoaded(sdk);
    });
  };
  ad.OnBannerAdLoadFailed = [w](const localads::AdError& e) {
    HandOff(w, [e](BaseAd& a) { a.HandleLoadFailed(e); });
  };
}

void BaseAd::ShowFullScreen(localads::Ad& ad) {
  fullScreenShowing_ = true;
  ad.Show();
}

localads::Network::LoadCallback BaseAd::LoadCallback() {
  std::weak_ptr<BaseAd> w = weak_from_this();
  return [w](std::shared_ptr<localads::Ad> ad, std::optional<localads::AdError> error) {
    HandOff(w, [ad, error](BaseAd& a) {
      // Success needs an ad and no error. When both are missing, the load still ends as a failure,
      // with code 3.
      if (ad && !error)
        a.HandleLoaded(ad);
      else
        a.HandleLoadFailed(error ? *error : localads::AdError{3, "No ad was returned."});
    });
  };
}

}  // namespace vurble
