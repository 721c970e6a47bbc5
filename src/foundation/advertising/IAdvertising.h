/*
 * Forwards each advertising request to services looked up in the host's container at the moment of
 * the call. IAdvertising carries both virtual calls and templates of the same names; the overrides
 * in CommonAdvertising bind the templates to the three service interfaces, while a caller can name
 * another service type directly. The templates walk the services in the order the container
 * returns them and stop at the first that qualifies. No list is kept between calls, so
 * availability can change between a query and the show request after it.
 */
#pragma once
// The host's advertising facade over the banner, interstitial and rewarded-video services registered in
// its container. The game registers none (it shows advertisements through the SDK), so in this game the
// facade answers "not available" and "no banner displayed".
#include "foundation/host/AppHost.h"
#include "foundation/logging/HostLogging.h"
#include "foundation/services/IServiceContainer.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace Quarnel::Foundation {

enum class InterstitialResult { NotAvailable = 0, Failed = 1, Succeeded = 2 };
// The numbers don't line up with InterstitialResult: 2 is Failed here and Succeeded there, so
// convert by name and not by value.
enum class RewardedVideoResult { NotAvailable = 0, NoConnection = 1, Failed = 2, Succeeded = 3 };
enum class BannerPosition { Bottom = 0, Top = 1 };
enum class AdvertisingModule { None = 0, Banner = 1, Interstitial = 2, RewardedVideo = 3 };

// About the banner, on the host's bus. Nothing publishes it in this game.
struct BannerStatusEvent {
  // Declared because the three-argument constructor suppresses the implicit default one.
  BannerStatusEvent() = default;
  BannerStatusEvent(glm::vec2 size, BannerPosition position, bool isDisplaying)
      : Size(size), Position(position), IsDisplaying(isDisplaying) {}
  glm::vec2 Size{0, 0};
  BannerPosition Position = BannerPosition::Bottom;
  bool IsDisplaying = false;
};

class IBannerService {
 public:
  virtual ~IBannerService() = default;
  virtual glm::vec2 BannerSize() const = 0;
  // The return type is qualified because inside this class the plain name means the method.
  virtual Foundation::BannerPosition BannerPosition() const = 0;
  virtual bool IsBannerDisplaying() const = 0;
  virtual bool IsBannerAvailable() const = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

class IInterstitialService {
 public:
  virtual ~IInterstitialService() = default;
  virtual bool IsInterstitialAvailable() const = 0;
  virtual void ShowInterstitial(std::function<void(InterstitialResult)> onResult) = 0;
};

class IRewardedVideoService {
 public:
  virtual ~IRewardedVideoService() = default;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(std::function<void(RewardedVideoResult)> onResult) = 0;
};

class IAdvertising {
 public:
  virtual ~IAdvertising() = default;
  virtual bool IsBannerAvailable() = 0;
  virtual bool IsInterstitialAvailable() = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual bool IsBannerDisplaying(glm::vec2& size, BannerPosition& position) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstitial(std::function<void(InterstitialResult)> onResult) = 0;
  virtual void ShowRewardedVideo(std::function<void(RewardedVideoResult)> onResult) = 0;

  // The twins over the services registered under a given type.
  template <class TBannerService>
  bool IsBannerAvailable() {
    for (const auto& s : Services<TBannerService>()) {
      if (s->IsBannerAvailable()) return true;
    }
    return false;
  }
  template <class TInterstitialService>
  bool IsInterstitialAvailable() {
    for (const auto& s : Services<TInterstitialService>()) {
      if (s->IsInterstitialAvailable()) return true;
    }
    return false;
  }
  template <class TRewardedVideoService>
  bool IsRewardedVideoAvailable() {
    for (const auto& s : Services<TRewardedVideoService>()) {
      if (s->IsRewardedVideoAvailable()) return true;
    }
    return false;
  }
  template <class TBannerService>
  bool IsBannerDisplaying(glm::vec2& size, BannerPosition& position) {
    // Both outputs are reset first, so a false result leaves {0, 0} and Bottom. If the first
    // service shows nothing and the second shows a 320 by 50 banner at the top, the result is true
    // with {320, 50} and Top.
    size = {0, 0};
    position = BannerPosition::Bottom;
    for (const auto& s : Services<TBannerService>()) {
      if (s->IsBannerDisplaying()) {
        size = s->BannerSize();
        position = s->BannerPosition();
        return true;
      }
    }
    return false;
  }
  template <class TBannerService>
  void ShowBanner() {
    HostLog(LoggingModules::Advertising, "[Foundation.Advertising] banner show requested");
    for (const auto& s : Services<TBannerService>()) {
      // At most one service gets the request. When none is available, nothing beyond the log line
      // happens and the caller isn't told.
      if (s->IsBannerAvailable()) {
        s->ShowBanner();
        return;
      }
    }
  }
  template <class TBannerService>
  void HideBanner() {
    HostLog(LoggingModules::Advertising, "[Foundation.Advertising] banner hide requested");
    for (const auto& s : Services<TBannerService>()) {
      if (s->IsBannerAvailable()) {
        s->HideBanner();
        return;
      }
    }
  }
  template <class TInterstitialService>
  void ShowInterstitial(std::function<void(InterstitialResult)> onResult) {
    HostLog(LoggingModules::Advertising, "[Foundation.Advertising] interstitial requested");
    for (const auto& s : Services<TInterstitialService>()) {
      if (s->IsInterstitialAvailable()) {
        // The callback is moved only on the path that returns, so the fallback after the loop
        // still holds it.
        s->ShowInterstitial(std::move(onResult));
        return;
      }
    }
    // Runs before this method returns, so a caller must be ready for its callback inside the call.
    // An empty callback is skipped, as calling it would throw std::bad_function_call.
    if (onResult) onResult(InterstitialResult::NotAvailable);
  }
  template <class TRewardedVideoService>
  void ShowRewardedVideo(std::function<void(RewardedVideoResult)> onResult) {
    HostLog(LoggingModules::Advertising, "[Foundation.Advertising] rewarded video requested");
    for (const auto& s : Services<TRewardedVideoService>()) {
      if (s->IsRewardedVideoAvailable()) {
        // Only the first available service is tried: a failure it reports doesn't lead to the next
        // one.
        s->ShowRewardedVideo(std::move(onResult));
        return;
      }
    }
    if (onResult) onResult(RewardedVideoResult::NotAvailable);
  }

 protected:
  // The returned vector shares ownership of the services, so they stay alive while a loop calls
  // into them. No result from the container becomes an empty list, which spares the callers a null
  // check.
  template <class T>
  static std::vector<std::shared_ptr<T>> Services() {
    auto found = AppHost::ServiceContainer()->GetServices<T>();
    return found ? std::move(*found) : std::vector<std::shared_ptr<T>>{};
  }
};

// The overrides hide the base templates of the same names, so the using declarations at the end
// bring them back for callers that hold this type. The template argument in each override picks
// the template rather than the pure virtual method of the same name.
class CommonAdvertising final : public IAdvertising {
 public:
  bool IsBannerAvailable() override { return IAdvertising::IsBannerAvailable<IBannerService>(); }
  bool IsInterstitialAvailable() override { return IAdvertising::IsInterstitialAvailable<IInterstitialService>(); }
  bool IsRewardedVideoAvailable() override { return IAdvertising::IsRewardedVideoAvailable<IRewardedVideoService>(); }
  bool IsBannerDisplaying(glm::vec2& size, BannerPosition& position) override {
    return IAdvertising::IsBannerDisplaying<IBannerService>(size, position);
  }
  void ShowBanner() override { IAdvertising::ShowBanner<IBannerService>(); }
  void HideBanner() override { IAdvertising::HideBanner<IBannerService>(); }
  void ShowInterstitial(std::function<void(InterstitialResult)> onResult) override {
    IAdvertising::ShowInterstitial<IInterstitialService>(std::move(onResult));
  }
  void ShowRewardedVideo(std::function<void(RewardedVideoResult)> onResult) override {
    IAdvertising::ShowRewardedVideo<IRewardedVideoService>(std::move(onResult));
  }
  using IAdvertising::HideBanner;
  using IAdvertising::IsBannerAvailable;
  using IAdvertising::IsBannerDisplaying;
  using IAdvertising::IsInterstitialAvailable;
  using IAdvertising::IsRewardedVideoAvailable;
  using IAdvertising::ShowBanner;
  using IAdvertising::ShowInterstitial;
  using IAdvertising::ShowRewardedVideo;
};

}  // namespace Quarnel::Foundation
