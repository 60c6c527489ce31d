// Stand-in of the AppLovin MAX SDK: start, consent, the CMP window, banners, interstitials and rewarded ads.
// Every call is recorded in order; answers come on the main thread at the next frame unless a test drives them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/events/Event.h"

namespace AppLovinMax {

enum class ConsentFlowUserGeography { Unknown = 0, Gdpr = 1, Other = 2 };

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

const char* BannerPositionName(BannerPosition position);
const char* GeographyName(ConsentFlowUserGeography geography);

struct WaterfallInfo {
    std::optional<std::string> Name;
    std::optional<std::string> TestName;
};

// A missing text is absent (the real SDK hands over null).
struct AdInfo {
    std::optional<std::string> AdUnitIdentifier;
    std::optional<std::string> AdFormat;
    std::optional<std::string> NetworkName;
    std::optional<std::string> NetworkPlacement;
    std::optional<std::string> Placement;
    std::optional<std::string> CreativeIdentifier;
    double Revenue = 0.0;
    ::AppLovinMax::WaterfallInfo WaterfallInfo;
};

struct ErrorInfo {
    int Code = 0;
    std::string Message;
    std::string AdLoadFailureInfo;
};

struct Reward {
    std::string Label;
    int Amount = 0;
};

struct SdkConfiguration {
    std::optional<std::string> CountryCode;
    ::AppLovinMax::ConsentFlowUserGeography ConsentFlowUserGeography = ::AppLovinMax::ConsentFlowUserGeography::Unknown;
    bool IsSuccessfullyInitialized = false;
    // {"CountryCode": ..., "ConsentFlowUserGeography": "Other", "IsSuccessfullyInitialized": true}
    std::string ToJson() const;
};

struct CmpError {
    int Code = 0;
    std::string Message;
    std::string ToJson() const;  // {"Code": 1, "Message": "..."}
};

// The callbacks of one ad format; banners raise only loaded, load failed, clicked and revenue paid.
struct FormatCallbacks {
    Core::Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
    Core::Event<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
    Core::Event<const std::string&, const AdInfo&> OnAdDisplayedEvent;
    Core::Event<const std::string&, const ErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
    Core::Event<const std::string&, const AdInfo&> OnAdClickedEvent;
    Core::Event<const std::string&, const AdInfo&> OnAdHiddenEvent;
    Core::Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    Core::Event<const std::string&, const Reward&, const AdInfo&> OnAdReceivedRewardEvent;
};

class MaxSdkCallbacks {
public:
    MaxSdkCallbacks() = delete;
    static Core::Event<const SdkConfiguration&>& OnSdkInitializedEvent();
    static FormatCallbacks& Banner();
    static FormatCallbacks& Interstitial();
    static FormatCallbacks& Rewarded();
};

// One recorded call: its method name and its arguments as texts, in order.
struct MaxCall {
    std::string method;
    std::vector<std::string> arguments;
    friend bool operator==(const MaxCall&, const MaxCall&) = default;
};

// All members are static and thread-safe.
class MaxSdk {
public:
    MaxSdk() = delete;

    static void SetSdkKey(const std::string& sdkKey);
    static void InitializeSdk();
    static bool IsInitialized();
    static SdkConfiguration GetSdkConfiguration();
    static void SetHasUserConsent(bool hasUserConsent);
    static bool HasUserConsent();
    static void SetSharedTargetingKeywords(const std::vector<std::string>& keywords);
    static std::optional<std::string> UserSegmentName();
    static bool IsTablet();
    static void ShowMediationDebugger();

    // The CMP service.
    static bool HasSupportedCmp();
    static void ShowCmpForExistingUser(std::function<void(const std::optional<CmpError>&)> onCompleted);
    static std::optional<bool> GetAdditionalConsentStatus(int vendorId);

    static void LoadInterstitial(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                 const std::optional<std::string>& customData = std::nullopt);
    static void LoadRewardedAd(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                               const std::optional<std::string>& customData = std::nullopt);
    static void SetBannerWidth(const std::string& adUnitId, float width);
    static void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
    static void CreateBanner(const std::string& adUnitId, BannerPosition position);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);
};

// What a test scripts and reads; ResetForTests puts back the defaults that keep a headless run going.
class MaxSdkDriver {
public:
    MaxSdkDriver() = delete;

    static std::vector<MaxCall> Calls();
    static std::vector<MaxCall> Calls(const std::string& method);
    static void ClearCalls();
    static void ResetForTests();

    // Answers the stand-in gives by itself (each at the next frame on the main thread); all on by default.
    static void SetAutoInitialize(bool enabled);  // the SDK-initialised event after InitializeSdk
    static void SetAutoLoad(bool enabled);        // loaded after each load or banner creation
    static void SetAutoShow(bool enabled);        // displayed, then (a frame later) reward and hidden
    static void SetAutoCmp(bool enabled);         // the CMP window's completion

    static void SetGeography(ConsentFlowUserGeography geography);  // Other by default
    static void SetCountryCode(std::optional<std::string> countryCode);
    static void SetUserSegmentName(std::optional<std::string> name);
    static void SetTablet(bool tablet);
    static void SetHasSupportedCmp(bool supported);
    // The error the CMP window completes with; none by default.
    static void SetCmpResult(std::optional<CmpError> error);
    static void SetAdditionalConsentStatus(int vendorId, std::optional<bool> status);
    // The next count automatic answers to loads of that unit are failures with this error.
    static void FailNextLoads(const std::string& adUnitId, int count, ErrorInfo error);
    // The ad info automatic answers carry (the unit id is filled in).
    static void SetAdInfo(AdInfo info);

    // Raise a callback at once on the calling thread.
    static void RaiseSdkInitialized();
    static void CompleteCmp(const std::optional<CmpError>& error);
    static bool HasPendingCmp();
};

}  // namespace AppLovinMax
