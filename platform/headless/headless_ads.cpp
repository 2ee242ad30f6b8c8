#include "platform/headless/headless_ads.h"

namespace engcalc {

void HeadlessAds::Initialise(std::function<void(int status)> completed) {
  line_("initialise");
  if (completed) completed(0);
}

AdsSdk::Handle HeadlessAds::CreateBanner(std::string_view adUnitId, BannerSize, Position) {
  const Handle banner = next_++;
  line_("create banner " + std::to_string(banner) + " " + std::string(adUnitId) + " standard bottom");
  return banner;
}

void HeadlessAds::DestroyBanner(Handle banner) { line_("destroy banner " + std::to_string(banner)); }

AdsSdk::Handle HeadlessAds::CreateInterstitial(std::string_view adUnitId) {
  const Handle interstitial = next_++;
  newestInterstitial_ = interstitial;
  line_("create interstitial " + std::to_string(interstitial) + " " + std::string(adUnitId));
  return interstitial;
}

void HeadlessAds::LoadBanner(Handle banner, const Request&) { line_("load banner " + std::to_string(banner)); }

void HeadlessAds::LoadInterstitial(Handle interstitial, const Request&) {
  loading_[interstitial] = false;
  line_("load interstitial " + std::to_string(interstitial));
}

bool HeadlessAds::IsLoaded(Handle interstitial) {
  const auto found = loading_.find(interstitial);
  return found != loading_.end() && found->second;
}

void HeadlessAds::ShowInterstitial(Handle interstitial) {
  line_("show interstitial " + std::to_string(interstitial));
  loading_.erase(interstitial);  // a shown advert is used up
}

bool HeadlessAds::FinishLoading() {
  const auto found = loading_.find(newestInterstitial_);
  if (found == loading_.end()) return false;
  found->second = true;
  return true;
}

}  // namespace engcalc
