#include "app/ads/ad_screen.h"

#include "app/settings.h"

namespace engcalc {

void AdScreen::Bind(Binder& binder) { binder.Operation("ShowInterstitial", [this] { ShowInterstitial(); }); }

// A host without an advertising SDK shows no interstitial.
void AdScreen::Start() {
  if (AdsSdk* ads = InitialisedAds(platform())) RequestInterstitial(*ads);
}

void AdScreen::RequestInterstitial(AdsSdk& ads) {
  interstitial = ads.CreateInterstitial(settings::InterstitialAdUnitId);
  const AdsSdk::Request request = ads.BuildRequest();
  ads.LoadInterstitial(interstitial, request);
}

void AdScreen::ShowInterstitial() {
  AdsSdk* ads = platform().Find<AdsSdk>();
  if (ads == nullptr) return;
  if (ads->IsLoaded(interstitial)) {
    ads->ShowInterstitial(interstitial);
    return;
  }
  platform().Log("NOT Loaded Interstitial");
  RequestInterstitial(*ads);
}

}  // namespace engcalc
