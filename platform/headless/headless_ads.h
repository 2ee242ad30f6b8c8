// The advertising SDK of the headless runner: deterministic, no network. Every call that
// initialises, creates, destroys, loads or shows is written as an "@ads" line; an interstitial
// becomes loaded only when the script says `ads loaded`.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/ads_sdk.h"

namespace engcalc {

class HeadlessAds final : public AdsSdk {
 public:
  explicit HeadlessAds(std::function<void(const std::string&)> line) : line_(std::move(line)) {}

  void Initialise(std::function<void(int status)> completed) override;
  Handle CreateBanner(std::string_view adUnitId, BannerSize size, Position position) override;
  void DestroyBanner(Handle banner) override;
  Handle CreateInterstitial(std::string_view adUnitId) override;
  Request BuildRequest() override { return {}; }
  void LoadBanner(Handle banner, const Request& request) override;
  void LoadInterstitial(Handle interstitial, const Request& request) override;
  bool IsLoaded(Handle interstitial) override;
  void ShowInterstitial(Handle interstitial) override;

  // The newest interstitial finishes loading; false when none has been asked to load.
  bool FinishLoading();

 private:
  std::function<void(const std::string&)> line_;
  Handle next_ = 1;
  Handle newestInterstitial_ = 0;
  std::map<Handle, bool> loading_;  // interstitials asked to load -> loaded flag
};

}  // namespace engcalc
