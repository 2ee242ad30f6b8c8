// The null host: the runtime's host with no display and no network. engcalc, the tests, the
// benchmark and the fuzz driver all run the app on it. What the app asks of the platform goes
// to a sink as one "@" line each (@url, @log, @quit, @error, @ads), in order; the platform,
// the held key, the number format and the precision are plain fields the driver sets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime.h"

namespace engcalc {

// The advertising SDK of the null host: deterministic, no network, bounded state. An
// interstitial becomes loaded only when the driver says so (FinishLoading).
class NullAds final : public AdsSdk {
 public:
  using Sink = std::function<void(std::string_view line)>;
  explicit NullAds(const Sink& sink) : sink_(sink) {}

  void Initialise(std::function<void(int status)> completed) override;
  Handle CreateBanner(std::string_view adUnitId, BannerSize size, Position position) override;
  void DestroyBanner(Handle banner) override;
  Handle CreateInterstitial(std::string_view adUnitId) override;
  Request BuildRequest() override { return {}; }
  void LoadBanner(Handle banner, const Request& request) override;
  void LoadInterstitial(Handle interstitial, const Request& request) override;
  bool IsLoaded(Handle interstitial) override;
  void ShowInterstitial(Handle interstitial) override;

  // The newest interstitial finishes loading; false when it has not been asked to load (or
  // has been shown since).
  bool FinishLoading();

 private:
  void Line(const std::string& text);

  const Sink& sink_;
  Handle next_ = 1;
  // Only the newest interstitial can be asked about: each request replaces the one before.
  Handle newest_ = 0;
  bool asked_ = false;   // the newest was asked to load and is not shown yet
  bool loaded_ = false;  // ... and has finished loading
};

class NullHost final : public Host {
 public:
  using Sink = NullAds::Sink;
  explicit NullHost(Sink sink = {}) : sink_(std::move(sink)), ads_(sink_) {}
  NullHost(const NullHost&) = delete;
  NullHost& operator=(const NullHost&) = delete;

  bool IsAndroid() const override { return android; }
  bool KeyHeld(Key key) const override { return key == Key::Escape && escapeHeld; }
  void Quit() override;
  void OpenUrl(std::string_view url) override;
  void Log(std::string_view line) override;
  const NumberFormat& Format() const override { return *format; }
  Precision ResultPrecision() const override { return precision; }
  NullAds& Ads() override { return ads_; }
  void ParseFailed(const ParseError& error, std::string_view where) override;

  bool android = false;
  bool escapeHeld = false;
  const NumberFormat* format = &EnglishFormat();
  Precision precision = Precision::Standard;
  bool quit = false;          // the app has quit
  uint64_t parseFailures = 0;

 private:
  void Emit(std::string_view prefix, std::string_view text);

  Sink sink_;
  NullAds ads_;
};

// A text quoted as engcalc's `print` writes it: in double quotes, with " \ and the controls
// \t \n \r \v \f escaped.
std::string QuoteText(std::string_view text);

// The escapes of a quoted text: the character after the backslash, and the one it stands for.
inline constexpr std::pair<char, char> kTextEscapes[] = {{'"', '"'},  {'\\', '\\'}, {'t', '\t'}, {'n', '\n'},
                                                         {'r', '\r'}, {'v', '\v'},  {'f', '\f'}};

}  // namespace engcalc
