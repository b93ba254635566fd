/*
 * Implements each ad kind on top of the local ad network. A load request sets the loading state
 * and passes LoadCallback to the network. HandleLoaded then stores the ad, marks it Loaded and,
 * for the full-screen kinds of the first network, connects the callbacks that later bring opened,
 * closed, failed and paid events. Those handlers turn events into state changes, the answer to
 * whoever asked for the show, and revenue reports. Banners differ: their view is created and
 * connected before it loads. The second network's ads stop at the loading state.
 */
#include "services/ads/AdObjects.h"

#include "platform/core/Log.h"
#include "services/analytics/Format.h"

namespace vurble {

using State = BaseAd::AdState;
using localads::Ad;
using localads::AdError;
using localads::AdFormat;
using localads::AdValue;
using localads::Network;

namespace {
float Now() {
  return static_cast<float>(E().realtimeSinceStartup);
}
// Takes the member by reference so that it is null afterwards. A null ad is accepted, which makes
// a second destroy harmless.
void DestroySdkAd(std::shared_ptr<Ad>& ad) {
  if (ad) ad->Destroy();
  ad.reset();
}
// Prints the value undivided, while AdsManager::OnAdPaid divides it by 1,000,000 before adding it
// to the earnings.
std::string PaidText(const AdValue& v) {
  return std::to_string(v.Value) + " " + v.CurrencyCode;
}
}  // namespace

// ---------------------------------------------------------------- interstitial

InterstitialAdObject::InterstitialAdObject(const vurble::GameAdInfo& info)
    : BaseAd(info), timeBetweenAds(info.timeBetweenAds) {}

void InterstitialAdObject::LoadAdImplementation() {
  // Set before the request, so that an answer arriving during the Load call would not be
  // overwritten by the loading state.
  SetAdState(State::InProcessOfLoading);
  Network::Get().Load(AdFormat::Interstitial, GameAdInfo.adUnitID, LoadCallback());
}

void InterstitialAdObject::HandleLoaded(std::shared_ptr<Ad> ad) {
  interstitialAd = std::move(ad);
  SetAdState(State::Loaded);
  // Must go through the member, because the move above has left the parameter empty.
  ConnectCallbacks(*interstitialAd);
}

void InterstitialAdObject::HandleLoadFailed(const AdError&) {
  SetAdState(State::NotLoaded);
}

void InterstitialAdObject::ShowAdImplementation() {
  // The comparison is strict. With timeBetweenAds 30 and the last ad noted at 100, a call at 130
  // is refused and one at 131 goes through.
  if (Now() - timeLastInterstitialShown > timeBetweenAds) {
    if (interstitialAd) ShowFullScreen(*interstitialAd);
  } else {
    Log::Error("Ad wont show, timeBetweenAds is less than: " + FormatNumber(timeBetweenAds));
  }
}

void InterstitialAdObject::HandleOpened() {
  SetAdState(State::PresentedToUser);
  timeLastInterstitialShown = Now();
  CallAdShownWithSuccessCallbackOnMainThread(true);
}

void InterstitialAdObject::HandleClosed() {
  SetAdState(State::Closed);
  // Noting the time again on closing makes the gap run from the end of the ad. Opened at 100 and
  // closed at 130 with a gap of 60, the next may show after 190, not 160.
  timeLastInterstitialShown = Now();
}

void InterstitialAdObject::HandleFailedToShow(const AdError& error) {
  Log::Error("Interstitial, ad failed to show with error: " + error.ToString());
  // Closed is the state on which AdsManager::OnAdStateChanged loads interstitials and rewarded
  // videos again, so a failed show is followed by a new load just like a dismissed ad. The shown
  // time is left alone, so a failure does not start a new waiting gap.
  SetAdState(State::Closed);
  CallAdShownWithSuccessCallbackOnMainThread(false);
}

void InterstitialAdObject::HandlePaid(const AdValue& value) {
  lastAdValue = value;
  // The adapter name is read from the ad while it is held. If the ad is already gone, the name
  // from the previous payment is reported.
  if (interstitialAd)
    mediationAdapterClassName = interstitialAd->GetResponseInfo().GetMediationAdapterClassName();
  ReportPaid(value, mediationAdapterClassName);
}

void InterstitialAdObject::DestroyAdImplementation() {
  SetAdState(State::Destroyed);
  DestroySdkAd(interstitialAd);
}

// ---------------------------------------------------------------- rewarded video

RewardedVideoAdObject::RewardedVideoAdObject(const vurble::GameAdInfo& info) : BaseAd(info) {}

void RewardedVideoAdObject::LoadAdImplementation() {
  Log::Info("LoadAdImplementation RewardedVideoAdObject ad");
  SetAdState(State::InProcessOfLoading);
  Network::Get().Load(AdFormat::Rewarded, GameAdInfo.adUnitID, LoadCallback());
}

void RewardedVideoAdObject::HandleLoaded(std::shared_ptr<Ad> ad) {
  rewardedAd = std::move(ad);
  SetAdState(State::Loaded);
  ConnectCallbacks(*rewardedAd);
}

void RewardedVideoAdObject::HandleLoadFailed(const AdError&) {
  SetAdState(State::NotLoaded);
}

// Unlike the interstitial there is no minimum gap here: a held ad is shown whenever it is asked
// for.
void RewardedVideoAdObject::ShowAdImplementation() {
  if (rewardedAd)
    ShowFullScreen(*rewardedAd);
  else
    Log::Error("HandleRewarded ad is not ready yet.");
}

void RewardedVideoAdObject::HandleOpened() {
  SetAdState(State::PresentedToUser);
  CallAdShownWithSuccessCallbackOnMainThread(true);
}

void RewardedVideoAdObject::HandleClosed() {
  // Closing says nothing about a reward; that comes separately through HandleReward.
  SetAdState(State::Closed);
}

void RewardedVideoAdObject::HandleFailedToShow(const AdError&) {
  SetAdState(State::Closed);
  CallAdShownWithSuccessCallbackOnMainThread(false);
}

void RewardedVideoAdObject::HandlePaid(const AdValue& value) {
  lastAdValue = value;
  if (rewardedAd)
    mediationAdapterClassName = rewardedAd->GetResponseInfo().GetMediationAdapterClassName();
  ReportPaid(value, mediationAdapterClassName);
}

// The reward's own contents are not used: ReportReward is called without them, so listeners learn
// only which placement earned it.
void RewardedVideoAdObject::HandleReward(const localads::Reward&) {
  Log::Error("HandleRewarded HandleUserEarnedReward");
  ReportReward();
}

void RewardedVideoAdObject::DestroyAdImplementation() {
  SetAdState(State::Destroyed);
  DestroySdkAd(rewardedAd);
}

// ---------------------------------------------------------------- app open

AppOpenAdObject::AppOpenAdObject(const vurble::GameAdInfo& info) : BaseAd(info) {}

void AppOpenAdObject::LoadAdImplementation() {
  SetAdState(State::InProcessOfLoading);
  Network::Get().Load(AdFormat::AppOpen, GameAdInfo.adUnitID, LoadCallback());
}

void AppOpenAdObject::HandleLoaded(std::shared_ptr<Ad> ad) {
  appOpenAd = std::move(ad);
  // Reads the response through the member, as the parameter was emptied by the move.
  Log::Info("App open ad loaded with response : " + appOpenAd->GetResponseInfo().ToString());
  SetAdState(State::Loaded);
  ConnectCallbacks(*appOpenAd);
}

// The state stays InProcessOfLoading, as it always has for this kind.
void AppOpenAdObject::HandleLoadFailed(const AdError& error) {
  Log::Error("app open ad failed to load an ad with error : " + error.ToString());
}

void AppOpenAdObject::ShowAdImplementation() {
  // Holding the ad is not enough for this kind: the ad itself is also asked whether it can still
  // be shown.
  if (appOpenAd && appOpenAd->CanShowAd()) {
    Log::Info("Showing app open ad.");
    ShowFullScreen(*appOpenAd);
  } else {
    Log::Error("App open ad is not ready yet.");
  }
}

void AppOpenAdObject::HandleOpened() {
  Log::Info("App open ad full screen content opened.");
  SetAdState(State::PresentedToUser);
  CallAdShownWithSuccessCallbackOnMainThread(true);
}

void AppOpenAdObject::HandleClosed() {
  Log::Info("App open ad full screen content closed.");
  SetAdState(State::Closed);
}

void AppOpenAdObject::HandleFailedToShow(const AdError& error) {
  Log::Error("App open ad failed to open full screen content with error : " + error.ToString());
  // AdsManager does not reload app-open ads on Closed; for this kind the state change only clears
  // its appOpenPresented flag.
  SetAdState(State::Closed);
  CallAdShownWithSuccessCallbackOnMainThread(false);
}

void AppOpenAdObject::HandlePaid(const AdValue& value) {
  Log::Info("App open ad paid " + PaidText(value) + ".");
  lastAdValue = value;
  if (appOpenAd)
    mediationAdapterClassName = appOpenAd->GetResponseInfo().GetMediationAdapterClassName();
  ReportPaid(value, mediationAdapterClassName);
}

void AppOpenAdObject::DestroyAdImplementation() {
  SetAdState(State::Destroyed);
  DestroySdkAd(appOpenAd);
}

// ---------------------------------------------------------------- banner

BannerAdObject::BannerAdObject(const vurble::GameAdInfo& info)
    : BaseAd(info), bannerType(info.adType) {}

void BannerAdObject::LoadAdImplementation() {
  SetAdState(State::InProcessOfLoading);
  auto size = bannerType == vurble::GameAdInfo::AdType::AdaptiveBanner
                  ? localads::BannerSize::AdaptiveFullWidth
                  : localads::BannerSize::Standard;
  // The view exists from the request on, so it can be connected before LoadBanner and no load
  // result is missed. It is hidden straight away and stays so until ShowAdImplementation.
  bannerView = Network::Get().CreateBanner(GameAdInfo.adUnitID, size, localads::AdPosition::Bottom);
  ConnectCallbacks(*bannerView);
  bannerView->LoadBanner();
  bannerView->Hide();
}

// The parameter serves only the log line, since bannerView was already stored when the load was
// requested.
void BannerAdObject::HandleLoaded(std::shared_ptr<Ad> ad) {
  Log::Info("Banner view loaded an ad with response : " + ad->GetResponseInfo().ToString());
  SetAdState(State::Loaded);
}

void BannerAdObject::HandleLoadFailed(const AdError& error) {
  SetAdState(State::NotLoaded);
  Log::Error("Banner view failed to load an ad with error : " + error.ToString());
}

void BannerAdObject::ShowAdImplementation() {
  if (bannerView) bannerView->Show();
  // Success is reported here because the banner's HandleOpened only logs and would never answer
  // the caller.
  CallAdShownWithSuccessCallbackOnMainThread(true);
}

void BannerAdObject::HideAdImplementation() {
  if (bannerView) bannerView->Hide();
}

// Opening and closing leave the ad state untouched, so a banner does not pass through
// PresentedToUser or Closed as the full-screen kinds do.
void BannerAdObject::HandleOpened() {
  Log::Info("Banner view full screen content opened.");
}
void BannerAdObject::HandleClosed() {
  Log::Info("Banner view full screen content closed.");
}
void BannerAdObject::HandleImpression() {
  Log::Info("Banner view recorded an impression.");
}
void BannerAdObject::HandleClicked() {
  Log::Info("Banner view was clicked.");
}

void BannerAdObject::HandlePaid(const AdValue& value) {
  Log::Info("Banner view paid " + PaidText(value) + ".");
  if (bannerView)
    mediationAdapterClassName = bannerView->GetResponseInfo().GetMediationAdapterClassName();
  ReportPaid(value, mediationAdapterClassName);
}

void BannerAdObject::DestroyAdImplementation() {
  SetAdState(State::Destroyed);
  DestroySdkAd(bannerView);
}

// ---------------------------------------------------------------- second network

void SecondNetworkAdObject::LoadAdImplementation() {
  SetAdState(State::InProcessOfLoading);
  // The format follows the placement's adType, not the C++ subclass; anything other than the
  // rewarded type is requested as an interstitial.
  auto format = GameAdInfo.adType == vurble::GameAdInfo::AdType::SecondNetworkRewardedVideo
                    ? AdFormat::Rewarded
                    : AdFormat::Interstitial;
  Network::Get().Load(format, GameAdInfo.adUnitID, LoadCallback());
}

void SecondNetworkAdObject::HandleLoaded(std::shared_ptr<Ad> ad) {
  // The ad is kept only so that it can be destroyed later. No callbacks are connected to it.
  ad_ = std::move(ad);
  SetAdState(State::Loaded);
}

void SecondNetworkAdObject::HandleLoadFailed(const AdError&) {
  SetAdState(State::NotLoaded);
}

void SecondNetworkAdObject::DestroyAdImplementation() {
  SetAdState(State::Destroyed);
  DestroySdkAd(ad_);
}

}  // namespace vurble
