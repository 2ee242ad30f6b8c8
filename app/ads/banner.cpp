#include "app/ads/banner.h"

#include "app/settings.h"

namespace engcalc {

void Banner::Start() {
  services().Ads().Initialise([](int) {});
  RequestBanner();
}

void Banner::RequestBanner() {
  AdsSdk& ads = services().Ads();
  if (bannerView != 0) ads.DestroyBanner(bannerView);
  bannerView = ads.CreateBanner(settings::BannerAdUnitId, AdsSdk::BannerSize::Standard, AdsSdk::Position::Bottom);
  const AdsSdk::Request request = ads.BuildRequest();
  ads.LoadBanner(bannerView, request);
}

}  // namespace engcalc
