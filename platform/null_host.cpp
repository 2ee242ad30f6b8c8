#include "platform/null_host.h"

#include <algorithm>
#include <iterator>

namespace engcalc {

void NullAds::Line(const std::string& text) {
  if (sink_) sink_("@ads " + text);
}

void NullAds::Initialise(std::function<void(int status)> completed) {
  Line("initialise");
  if (completed) completed(0);
}

AdsSdk::Handle NullAds::CreateBanner(std::string_view adUnitId, BannerSize, Position) {
  const Handle banner = next_++;
  Line("create banner " + std::to_string(banner) + " " + std::string(adUnitId) + " standard bottom");
  return banner;
}

void NullAds::DestroyBanner(Handle banner) { Line("destroy banner " + std::to_string(banner)); }

AdsSdk::Handle NullAds::CreateInterstitial(std::string_view adUnitId) {
  newest_ = next_++;
  asked_ = loaded_ = false;
  Line("create interstitial " + std::to_string(newest_) + " " + std::string(adUnitId));
  return newest_;
}

void NullAds::LoadBanner(Handle banner, const Request&) { Line("load banner " + std::to_string(banner)); }

void NullAds::LoadInterstitial(Handle interstitial, const Request&) {
  if (interstitial == newest_) {
    asked_ = true;
    loaded_ = false;
  }
  Line("load interstitial " + std::to_string(interstitial));
}

bool NullAds::IsLoaded(Handle interstitial) { return interstitial == newest_ && asked_ && loaded_; }

void NullAds::ShowInterstitial(Handle interstitial) {
  Line("show interstitial " + std::to_string(interstitial));
  if (interstitial == newest_) asked_ = loaded_ = false;  // a shown advert is used up
}

bool NullAds::FinishLoading() {
  if (!asked_) return false;
  loaded_ = true;
  return true;
}

void NullHost::Emit(std::string_view prefix, std::string_view text) {
  if (!sink_) return;
  std::string line(prefix);
  line += text;
  sink_(line);
}

void NullHost::Quit() {
  quit = true;
  Emit("@quit", {});
}

void NullHost::OpenUrl(std::string_view url) { Emit("@url ", url); }

void NullHost::Log(std::string_view line) { Emit("@log ", line); }

void NullHost::ParseFailed(const ParseError& error, std::string_view where) {
  ++parseFailures;
  const char* kind = error.kind == ParseError::Kind::Format ? "format" : "overflow";
  Emit("@error ", std::string(kind) + " " + std::string(where) + " " + QuoteText(error.text));
}

std::string QuoteText(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    const auto* escape = std::find_if(std::begin(kTextEscapes), std::end(kTextEscapes),
                                      [c](const std::pair<char, char>& e) { return e.second == c; });
    if (escape != std::end(kTextEscapes)) {
      quoted += '\\';
      quoted += escape->first;
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  return quoted;
}

}  // namespace engcalc
