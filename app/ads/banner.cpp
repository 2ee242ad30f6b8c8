#include "app/ads/banner.h"

#include "app/settings.h"

namespace engcalc {

// A host without an advertising SDK shows no banner.
void Banner::Start() {
  if (AdsSdk* ads = InitialisedAds(platform())) RequestBanner(*ads);
}

void Banner::RequestBanner(AdsSdk& ads) {
  if (bannerView != 0) ads.DestroyBanner(bannerView);
  bannerView = ads.CreateBanner(settings::BannerAdUnitId, AdsSdk::BannerSize::Standard, AdsSdk::Position::Bottom);
  const AdsSdk::Request request = ads.BuildRequest();
  ads.LoadBanner(bannerView, request);
}

}  // namespace engcalc
