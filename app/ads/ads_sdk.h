// The advertising SDK as the advert controllers use it, operation by operation. The platform
// supplies an implementation; controllers never learn which.
#pragma once

#include <functional>
#include <string_view>

#include "core/controller.h"

namespace engcalc {

class AdsSdk {
 public:
  // An advert object created through the SDK; 0 stands for none.
  using Handle = int;
  enum class BannerSize { Standard };
  enum class Position { Bottom };
  // An ad request; the app builds only empty ones (no keywords, targeting or extras).
  struct Request {};

  virtual ~AdsSdk() = default;
  virtual void Initialise(std::function<void(int status)> completed) = 0;
  virtual Handle CreateBanner(std::string_view adUnitId, BannerSize size, Position position) = 0;
  virtual void DestroyBanner(Handle banner) = 0;
  virtual Handle CreateInterstitial(std::string_view adUnitId) = 0;
  virtual Request BuildRequest() = 0;
  virtual void LoadBanner(Handle banner, const Request& request) = 0;
  virtual void LoadInterstitial(Handle interstitial, const Request& request) = 0;
  virtual bool IsLoaded(Handle interstitial) = 0;
  virtual void ShowInterstitial(Handle interstitial) = 0;
};

// The platform's SDK, initialised (its status is not used), or nullptr on a host without one.
inline AdsSdk* InitialisedAds(Platform& platform) {
  AdsSdk* ads = platform.Find<AdsSdk>();
  if (ads != nullptr) ads->Initialise([](int) {});
  return ads;
}

}  // namespace engcalc
