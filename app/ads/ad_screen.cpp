#include "app/ads/ad_screen.h"

#include "app/settings.h"

namespace engcalc {

void AdScreen::Bind(Binder& binder) { binder.Operation("ShowInterstitial", [this] { ShowInterstitial(); }); }

void AdScreen::Start() {
  services().Ads().Initialise([](int) {});
  RequestInterstitial();
}

void AdScreen::RequestInterstitial() {
  AdsSdk& ads = services().Ads();
  interstitial = ads.CreateInterstitial(settings::InterstitialAdUnitId);
  const AdsSdk::Request request = ads.BuildRequest();
  ads.LoadInterstitial(interstitial, request);
}

void AdScreen::ShowInterstitial() {
  AdsSdk& ads = services().Ads();
  if (ads.IsLoaded(interstitial)) {
    ads.ShowInterstitial(interstitial);
    return;
  }
  services().Log("NOT Loaded Interstitial");
  RequestInterstitial();
}

}  // namespace engcalc
