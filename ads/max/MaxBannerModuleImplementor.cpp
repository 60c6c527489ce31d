// The MAX banner's load and its show and hide.
#include "ads/max/MaxBannerModuleImplementor.h"

#include "ads/max/MaxUtils.h"
#include "ads/max/XUMaxSettings.h"
#include "engine/loop/Debug.h"

namespace Modules::Max {

namespace {
// Creates, shows and hides the MAX banner through the SDK's static calls and reports each show and
// hide as a module event. MaxModule's Load leads to LoadBanner, which a retry after a failed load
// runs again; MaxModule then takes the SDK's answer and sets the availability flag. The unit id,
// width and options are read from XUMaxSettings anew at each load.
const char* TrueOrFalse(bool value) { return value ? "true" : "false"; }
}  // namespace

MaxBannerModuleImplementor::MaxBannerModuleImplementor(Advertising::IAdvertisingService* owner)
    : MaxModule(owner, AppLovinMax::MaxSdkCallbacks::Banner()) {
    // MaxModule has already subscribed the load, failure and click events. The record holds the
    // revenue as exact text, while the float beside it keeps about seven significant digits.
    Subscribe(callbacks.OnAdRevenuePaidEvent, [this](const std::string& adUnitId, const AppLovinMax::AdInfo& info) {
        Invoke_OnImpressionDataReceive(MaxUtils::GetRevenueInfo(Module(), info), adUnitId,
                                       static_cast<float>(info.Revenue));
    });
}

std::string MaxBannerModuleImplementor::BannerId() const {
    return XUMaxSettings::DoesInstanceExist() ? XUMaxSettings::Instance()->BannerId : "";
}

std::string MaxBannerModuleImplementor::AmazonSlotId() const {
    return XUMaxSettings::DoesInstanceExist() ? XUMaxSettings::Instance()->AmazonBannerSlotId : "";
}

AppLovinMax::BannerPosition MaxBannerModuleImplementor::BannerPosition() const {
    return XUMaxSettings::DoesInstanceExist() ? XUMaxSettings::Instance()->BannerPosition
                                              : AppLovinMax::BannerPosition::BottomCenter;
}

int MaxBannerModuleImplementor::BannerWidth() const {
    auto settings = XUMaxSettings::Instance();
    return AppLovinMax::MaxSdk::IsTablet() ? settings->TabletBannerWidth : settings->PhoneBannerWidth;
}

void MaxBannerModuleImplementor::LoadBanner() {
    SetIsBannerAvailable(false);
    std::string unit = BannerId();
    Engine::Debug::Log("[MaxBannerModuleImplementor - LoadBanner] " + unit);
    // ResponseDelay counts from here, so the clock starts before the SDK calls below.
    StartRequest();
    int width = BannerWidth();
    // A width of zero or less is not passed on, which leaves the choice to the SDK.
    if (width > 0) AppLovinMax::MaxSdk::SetBannerWidth(unit, static_cast<float>(width));
    auto settings = XUMaxSettings::Instance();
    AppLovinMax::MaxSdk::SetBannerExtraParameter(unit, "adaptive_banner", TrueOrFalse(settings->EnableAdaptiveBanners));
    AppLovinMax::MaxSdk::SetBannerExtraParameter(unit, "force_banner", TrueOrFalse(settings->ForceBanners));
    AppLovinMax::MaxSdk::SetBannerExtraParameter(unit, "should_stop_auto_refresh_on_ad_expand",
                                                 TrueOrFalse(settings->ShouldStopAutoRefreshOnAdExpand));
    // Width and extra parameters come first, so the banner is created with them already set.
    AppLovinMax::MaxSdk::CreateBanner(unit, BannerPosition());
}

void MaxBannerModuleImplementor::ShowBanner(const std::string&) {
    std::string unit = BannerId();
    AppLovinMax::MaxSdk::ShowBanner(unit);
    // ShowDelay runs from the last load's answer, or from construction while none has come: an
    // answer at 10.0 s and a show at 12.5 s give 2500.
    Invoke_OnAdShow(Advertising::AdActionResultType::Success, ShowDelay(), "", unit);
}

void MaxBannerModuleImplementor::HideBanner() {
    std::string unit = BannerId();
    AppLovinMax::MaxSdk::HideBanner(unit);
    Invoke_OnAdHide(Advertising::AdActionResultType::Success, "", unit);
}

}  // namespace Modules::Max
