// The recorded MAX SDK calls and the answers the stand-in gives by itself.
#include "sdks/max/MaxSdk.h"

#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "core/tasks/MainThreadContext.h"

namespace AppLovinMax {

namespace {

// Imitates the MAX SDK: calls are recorded in one shared state, and the answers an ad network
// would give are raised as events by work posted to the main thread. Load and show calls go
// through AnswerLoad and AnswerShow, which consult the scripted failures and the set of loaded
// units; MaxSdkDriver scripts the failures and can switch off each kind of automatic answer. One
// non-recursive mutex guards the state. Record, Flag and InfoFor take it themselves, so they must
// be called without it, and events are raised outside it so handlers can call MaxSdk again.
struct SdkState {
    std::mutex lock;
    std::vector<MaxCall> calls;
    bool autoInitialize = true;
    bool autoLoad = true;
    bool autoShow = true;
    bool autoCmp = true;
    bool initialized = false;
    bool hasUserConsent = false;
    bool tablet = false;
    bool hasSupportedCmp = true;
    ConsentFlowUserGeography geography = ConsentFlowUserGeography::Other;
    std::optional<std::string> countryCode = std::string("US");
    std::optional<std::string> userSegmentName;
    std::optional<CmpError> cmpResult;
    std::map<int, std::optional<bool>> consentStatuses;
    std::map<std::string, std::deque<ErrorInfo>> failures;
    std::set<std::string> loaded;
    // Holds the callback of an open consent form; empty means none is waiting.
    std::function<void(const std::optional<CmpError>&)> pendingCmp;
    // Built by a lambda run on the spot, so a fresh SdkState starts with the full template;
    // ResetForTests relies on this to restore it.
    AdInfo adInfo = [] {
        AdInfo info;
        info.AdFormat = "INTER";
        info.NetworkName = "AppLovin";
        info.NetworkPlacement = "stand-in";
        info.CreativeIdentifier = "creative";
        info.Revenue = 0.001;
        info.WaterfallInfo.Name = "Default Waterfall";
        info.WaterfallInfo.TestName = "Control";
        return info;
    }();
};

SdkState& State() {
    static SdkState state;
    return state;
}

void Record(std::string method, std::vector<std::string> arguments = {}) {
    SdkState& state = State();
    std::lock_guard guard(state.lock);
    state.calls.push_back(MaxCall{std::move(method), std::move(arguments)});
}

bool Flag(bool SdkState::*flag) {
    std::lock_guard guard(State().lock);
    return State().*flag;
}

// Work runs when the main thread pumps its queue, not inside the SDK call, so a caller can finish
// its own bookkeeping before the answer arrives.
void Later(std::function<void()> work) { Core::MainThreadContext::Instance().Post(std::move(work)); }

AdInfo InfoFor(const std::string& adUnitId) {
    std::lock_guard guard(State().lock);
    // A copy of the template with only the unit id replaced; the other fields, AdFormat among
    // them, are the same whichever format asks.
    AdInfo info = State().adInfo;
    info.AdUnitIdentifier = adUnitId;
    return info;
}

// A scripted failure for this load, or none; a success marks the unit loaded.
std::optional<ErrorInfo> TakeLoadOutcome(const std::string& adUnitId) {
    SdkState& state = State();
    std::lock_guard guard(state.lock);
    auto it = state.failures.find(adUnitId);
    // A drained queue stays in the map, so the empty check matters: after FailNextLoads with count
    // 2, two loads fail and the third finds an empty queue and succeeds.
    if (it != state.failures.end() && !it->second.empty()) {
        ErrorInfo error = it->second.front();
        it->second.pop_front();
        // A failed load also forgets an ad loaded earlier for this unit, so a show fails until
        // another load succeeds.
        state.loaded.erase(adUnitId);
        return error;
    }
    state.loaded.insert(adUnitId);
    return std::nullopt;
}

void AnswerLoad(FormatCallbacks& callbacks, const std::string& adUnitId) {
    // The switch is read at the time of the call, while the outcome is taken when the posted work
    // runs, so failures scripted in between still count.
    if (!Flag(&SdkState::autoLoad)) return;
    // callbacks is captured by reference and must outlive the posted work, which the static
    // objects in MaxSdkCallbacks do; the id is copied.
    Later([&callbacks, adUnitId] {
        if (auto error = TakeLoadOutcome(adUnitId)) {
            callbacks.OnAdLoadFailedEvent.Raise(adUnitId, *error);
        } else {
            callbacks.OnAdLoadedEvent.Raise(adUnitId, InfoFor(adUnitId));
        }
    });
}

// A loaded ad is consumed by its show: displayed now, closed a frame later; an unloaded one fails to display.
void AnswerShow(FormatCallbacks& callbacks, const std::string& adUnitId, bool rewarded) {
    if (!Flag(&SdkState::autoShow)) return;
    Later([&callbacks, adUnitId, rewarded] {
        bool wasLoaded;
        {
            std::lock_guard guard(State().lock);
            // erase returns 1 if the unit was in the set and 0 otherwise, so testing and consuming
            // are one step: two shows after one load give one display and one failure.
            wasLoaded = State().loaded.erase(adUnitId) > 0;
        }
        AdInfo info = InfoFor(adUnitId);
        if (!wasLoaded) {
            callbacks.OnAdDisplayFailedEvent.Raise(adUnitId, ErrorInfo{-23, "Ad is not ready", ""}, info);
            return;
        }
        callbacks.OnAdDisplayedEvent.Raise(adUnitId, info);
        callbacks.OnAdRevenuePaidEvent.Raise(adUnitId, info);
        // info is captured by copy, so closing reports the same ad as the display even if
        // SetAdInfo runs in between. The reward comes before the hidden event, so a handler that
        // acts on closing already knows of it.
        Later([&callbacks, adUnitId, rewarded, info] {
            if (rewarded) callbacks.OnAdReceivedRewardEvent.Raise(adUnitId, Reward{"coins", 1}, info);
            callbacks.OnAdHiddenEvent.Raise(adUnitId, info);
        });
    });
}

nlohmann::json TextOrNull(const std::optional<std::string>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

}  // namespace

const char* BannerPositionName(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopLeft:
            return "TopLeft";
        case BannerPosition::TopCenter:
            return "TopCenter";
        case BannerPosition::TopRight:
            return "TopRight";
        case BannerPosition::Centered:
            return "Centered";
        case BannerPosition::CenterLeft:
            return "CenterLeft";
        case BannerPosition::CenterRight:
            return "CenterRight";
        case BannerPosition::BottomLeft:
            return "BottomLeft";
        case BannerPosition::BottomCenter:
            return "BottomCenter";
        case BannerPosition::BottomRight:
            return "BottomRight";
    }
    return "BottomCenter";
}

const char* GeographyName(ConsentFlowUserGeography geography) {
    switch (geography) {
        case ConsentFlowUserGeography::Gdpr:
            return "Gdpr";
        case ConsentFlowUserGeography::Other:
            return "Other";
        case ConsentFlowUserGeography::Unknown:
            // Leaves the switch, so Unknown shares the return below with values no case names.
            break;
    }
    return "Unknown";
}

std::string SdkConfiguration::ToJson() const {
    // ordered_json keeps insertion order, where plain json would sort the keys. The default script
    // gives
    // {"CountryCode":"US","ConsentFlowUserGeography":"Other","IsSuccessfullyInitialized":true}
    // after initialisation, and an absent country is written as null.
    nlohmann::ordered_json json;
    json["CountryCode"] = TextOrNull(CountryCode);
    json["ConsentFlowUserGeography"] = GeographyName(ConsentFlowUserGeography);
    json["IsSuccessfullyInitialized"] = IsSuccessfullyInitialized;
    return json.dump();
}

std::string CmpError::ToJson() const {
    nlohmann::ordered_json json;
    json["Code"] = Code;
    json["Message"] = Message;
    return json.dump();
}

// Function-local statics give one object per accessor, built on first use and kept until the
// process ends, so a reference to it stays usable by posted work.
Core::Event<const SdkConfiguration&>& MaxSdkCallbacks::OnSdkInitializedEvent() {
    static Core::Event<const SdkConfiguration&> event;
    return event;
}
FormatCallbacks& MaxSdkCallbacks::Banner() {
    static FormatCallbacks callbacks;
    return callbacks;
}
FormatCallbacks& MaxSdkCallbacks::Interstitial() {
    static FormatCallbacks callbacks;
    return callbacks;
}
FormatCallbacks& MaxSdkCallbacks::Rewarded() {
    static FormatCallbacks callbacks;
    return callbacks;
}

void MaxSdk::SetSdkKey(const std::string& sdkKey) { Record("SetSdkKey", {sdkKey}); }

void MaxSdk::InitializeSdk() {
    Record("InitializeSdk");
    // IsInitialized stays false until the posted work runs; with the switch off, a test has to
    // call RaiseSdkInitialized itself.
    if (Flag(&SdkState::autoInitialize)) Later([] { MaxSdkDriver::RaiseSdkInitialized(); });
}

bool MaxSdk::IsInitialized() { return Flag(&SdkState::initialized); }

SdkConfiguration MaxSdk::GetSdkConfiguration() {
    SdkState& state = State();
    std::lock_guard guard(state.lock);
    return SdkConfiguration{state.countryCode, state.geography, state.initialized};
}

void MaxSdk::SetHasUserConsent(bool hasUserConsent) {
    Record("SetHasUserConsent", {hasUserConsent ? "true" : "false"});
    // Taken after Record, which locks the same mutex and would otherwise lock it twice.
    std::lock_guard guard(State().lock);
    State().hasUserConsent = hasUserConsent;
}

bool MaxSdk::HasUserConsent() { return Flag(&SdkState::hasUserConsent); }

void MaxSdk::SetSharedTargetingKeywords(const std::vector<std::string>& keywords) {
    Record("SetSharedTargetingKeywords", keywords);
}

std::optional<std::string> MaxSdk::UserSegmentName() {
    std::lock_guard guard(State().lock);
    return State().userSegmentName;
}

bool MaxSdk::IsTablet() { return Flag(&SdkState::tablet); }

void MaxSdk::ShowMediationDebugger() { Record("ShowMediationDebugger"); }

bool MaxSdk::HasSupportedCmp() { return Flag(&SdkState::hasSupportedCmp); }

void MaxSdk::ShowCmpForExistingUser(std::function<void(const std::optional<CmpError>&)> onCompleted) {
    Record("ShowCmpForExistingUser");
    {
        std::lock_guard guard(State().lock);
        // A second call before the form completes replaces the first callback, which then goes
        // uncalled.
        State().pendingCmp = std::move(onCompleted);
    }
    if (Flag(&SdkState::autoCmp)) {
        Later([] {
            std::optional<CmpError> result;
            {
                std::lock_guard guard(State().lock);
                // The result is read when the work runs, so SetCmpResult still counts after the
                // form was requested. The inner scope ends the lock before CompleteCmp takes it.
                result = State().cmpResult;
            }
            MaxSdkDriver::CompleteCmp(result);
        });
    }
}

std::optional<bool> MaxSdk::GetAdditionalConsentStatus(int vendorId) {
    Record("GetAdditionalConsentStatus", {std::to_string(vendorId)});
    std::lock_guard guard(State().lock);
    auto it = State().consentStatuses.find(vendorId);
    // nullopt covers two cases: a vendor that was not scripted and one scripted as having no
    // answer.
    return it == State().consentStatuses.end() ? std::nullopt : it->second;
}

void MaxSdk::LoadInterstitial(const std::string& adUnitId) {
    Record("LoadInterstitial", {adUnitId});
    AnswerLoad(MaxSdkCallbacks::Interstitial(), adUnitId);
}

void MaxSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                              const std::optional<std::string>& customData) {
    Record("ShowInterstitial", {adUnitId, placement, customData.value_or("")});
    AnswerShow(MaxSdkCallbacks::Interstitial(), adUnitId, false);
}

void MaxSdk::LoadRewardedAd(const std::string& adUnitId) {
    Record("LoadRewardedAd", {adUnitId});
    AnswerLoad(MaxSdkCallbacks::Rewarded(), adUnitId);
}

void MaxSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                            const std::optional<std::string>& customData) {
    Record("ShowRewardedAd", {adUnitId, placement, customData.value_or("")});
    AnswerShow(MaxSdkCallbacks::Rewarded(), adUnitId, true);
}

void MaxSdk::SetBannerWidth(const std::string& adUnitId, float width) {
    // dump writes the number without regard to locale and with a decimal point, so a width of 320
    // is recorded as 320.0.
    nlohmann::json number = width;
    Record("SetBannerWidth", {adUnitId, number.dump()});
}

void MaxSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    Record("SetBannerExtraParameter", {adUnitId, key, value});
}

void MaxSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Record("CreateBanner", {adUnitId, BannerPositionName(position)});
    // A banner starts loading as soon as it is created; ShowBanner and HideBanner only record and
    // raise no event.
    AnswerLoad(MaxSdkCallbacks::Banner(), adUnitId);
}

void MaxSdk::ShowBanner(const std::string& adUnitId) { Record("ShowBanner", {adUnitId}); }

void MaxSdk::HideBanner(const std::string& adUnitId) { Record("HideBanner", {adUnitId}); }

std::vector<MaxCall> MaxSdkDriver::Calls() {
    std::lock_guard guard(State().lock);
    return State().calls;
}

std::vector<MaxCall> MaxSdkDriver::Calls(const std::string& method) {
    std::vector<MaxCall> found;
    for (auto& call : Calls()) {
        if (call.method == method) found.push_back(std::move(call));
    }
    return found;
}

void MaxSdkDriver::ClearCalls() {
    std::lock_guard guard(State().lock);
    State().calls.clear();
}

void MaxSdkDriver::ResetForTests() {
    {
        SdkState& state = State();
        std::lock_guard guard(state.lock);
        // A mutex can't be assigned, so the state can't be replaced as a whole and the fields are
        // restored one by one; a field added to SdkState needs a line here too. fresh supplies the
        // defaults for part of them.
        SdkState fresh;
        state.calls.clear();
        state.autoInitialize = fresh.autoInitialize;
        state.autoLoad = fresh.autoLoad;
        state.autoShow = fresh.autoShow;
        state.autoCmp = fresh.autoCmp;
        state.initialized = false;
        state.hasUserConsent = false;
        state.tablet = false;
        state.hasSupportedCmp = true;
        state.geography = fresh.geography;
        state.countryCode = fresh.countryCode;
        state.userSegmentName.reset();
        state.cmpResult.reset();
        state.consentStatuses.clear();
        state.failures.clear();
        state.loaded.clear();
        state.pendingCmp = nullptr;
        state.adInfo = fresh.adInfo;
    }
    // Handlers are removed once the lock is released, so a test has to subscribe again after a
    // reset.
    MaxSdkCallbacks::OnSdkInitializedEvent().Clear();
    for (FormatCallbacks* callbacks :
         {&MaxSdkCallbacks::Banner(), &MaxSdkCallbacks::Interstitial(), &MaxSdkCallbacks::Rewarded()}) {
        callbacks->OnAdLoadedEvent.Clear();
        callbacks->OnAdLoadFailedEvent.Clear();
        callbacks->OnAdDisplayedEvent.Clear();
        callbacks->OnAdDisplayFailedEvent.Clear();
        callbacks->OnAdClickedEvent.Clear();
        callbacks->OnAdHiddenEvent.Clear();
        callbacks->OnAdRevenuePaidEvent.Clear();
        callbacks->OnAdReceivedRewardEvent.Clear();
    }
}

void MaxSdkDriver::SetAutoInitialize(bool enabled) {
    std::lock_guard guard(State().lock);
    State().autoInitialize = enabled;
}
void MaxSdkDriver::SetAutoLoad(bool enabled) {
    std::lock_guard guard(State().lock);
    State().autoLoad = enabled;
}
void MaxSdkDriver::SetAutoShow(bool enabled) {
    std::lock_guard guard(State().lock);
    State().autoShow = enabled;
}
void MaxSdkDriver::SetAutoCmp(bool enabled) {
    std::lock_guard guard(State().lock);
    State().autoCmp = enabled;
}
void MaxSdkDriver::SetGeography(ConsentFlowUserGeography geography) {
    std::lock_guard guard(State().lock);
    State().geography = geography;
}
void MaxSdkDriver::SetCountryCode(std::optional<std::string> countryCode) {
    std::lock_guard guard(State().lock);
    State().countryCode = std::move(countryCode);
}
void MaxSdkDriver::SetUserSegmentName(std::optional<std::string> name) {
    std::lock_guard guard(State().lock);
    State().userSegmentName = std::move(name);
}
void MaxSdkDriver::SetTablet(bool tablet) {
    std::lock_guard guard(State().lock);
    State().tablet = tablet;
}
void MaxSdkDriver::SetHasSupportedCmp(bool supported) {
    std::lock_guard guard(State().lock);
    State().hasSupportedCmp = supported;
}
void MaxSdkDriver::SetCmpResult(std::optional<CmpError> error) {
    std::lock_guard guard(State().lock);
    State().cmpResult = std::move(error);
}
void MaxSdkDriver::SetAdditionalConsentStatus(int vendorId, std::optional<bool> status) {
    std::lock_guard guard(State().lock);
    State().consentStatuses[vendorId] = status;
}
void MaxSdkDriver::FailNextLoads(const std::string& adUnitId, int count, ErrorInfo error) {
    std::lock_guard guard(State().lock);
    // Appends to what is already queued, so two calls with 2 and 1 make three failures; a count of
    // zero or less adds nothing.
    for (int i = 0; i < count; ++i) State().failures[adUnitId].push_back(error);
}
void MaxSdkDriver::SetAdInfo(AdInfo info) {
    std::lock_guard guard(State().lock);
    State().adInfo = std::move(info);
}

void MaxSdkDriver::RaiseSdkInitialized() {
    {
        std::lock_guard guard(State().lock);
        // Set before the event, in a scope that frees the lock, because GetSdkConfiguration locks
        // again and the configuration passed to handlers must show IsSuccessfullyInitialized as
        // true.
        State().initialized = true;
    }
    MaxSdkCallbacks::OnSdkInitializedEvent().Raise(MaxSdk::GetSdkConfiguration());
}

void MaxSdkDriver::CompleteCmp(const std::optional<CmpError>& error) {
    std::function<void(const std::optional<CmpError>&)> callback;
    {
        std::lock_guard guard(State().lock);
        // Taking the callback out under the lock makes it run at most once, and calling it
        // afterwards lets it open the form again. Without a waiting callback nothing happens.
        callback = std::exchange(State().pendingCmp, nullptr);
    }
    if (callback) callback(error);
}

bool MaxSdkDriver::HasPendingCmp() {
    std::lock_guard guard(State().lock);
    return static_cast<bool>(State().pendingCmp);
}

}  // namespace AppLovinMax
