#include "platform/web/web_ads.h"

#include <emscripten.h>

#include <string>

// The page's side of the SDK (site/app.js, object `ads`).
EM_JS(void, engcalc_js_ads_create_banner, (int banner, const char* unit), {
  Module.page.ads.createBanner(banner, UTF8ToString(unit));
});
EM_JS(void, engcalc_js_ads_destroy_banner, (int banner), { Module.page.ads.destroyBanner(banner); });
EM_JS(void, engcalc_js_ads_load_banner, (int banner), { Module.page.ads.loadBanner(banner); });
EM_JS(void, engcalc_js_ads_load_interstitial, (int interstitial), {
  Module.page.ads.loadInterstitial(interstitial);
});
EM_JS(void, engcalc_js_ads_show_interstitial, (int interstitial), {
  Module.page.ads.showInterstitial(interstitial);
});

namespace engcalc {

void WebAds::Initialise(std::function<void(int status)> completed) {
  if (completed) completed(0);
}

AdsSdk::Handle WebAds::CreateBanner(std::string_view adUnitId, BannerSize, Position) {
  const Handle banner = next_++;
  engcalc_js_ads_create_banner(banner, std::string(adUnitId).c_str());
  return banner;
}

void WebAds::DestroyBanner(Handle banner) { engcalc_js_ads_destroy_banner(banner); }

AdsSdk::Handle WebAds::CreateInterstitial(std::string_view) { return next_++; }

void WebAds::LoadBanner(Handle banner, const Request&) { engcalc_js_ads_load_banner(banner); }

void WebAds::LoadInterstitial(Handle interstitial, const Request&) {
  engcalc_js_ads_load_interstitial(interstitial);
}

void WebAds::ShowInterstitial(Handle interstitial) { engcalc_js_ads_show_interstitial(interstitial); }

}  // namespace engcalc
