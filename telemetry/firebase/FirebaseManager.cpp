// The Firebase facade's module table, its grouped start and the forwarders.
#include "telemetry/firebase/FirebaseManager.h"

#include <algorithm>
#include <atomic>

#include "core/tasks/MainThreadContext.h"
#include "core/tasks/WhenAll.h"
#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"
#include "framework/helpers/CustomDebug.h"
#include "telemetry/firebase/FirebaseDummyModules.h"
#include "telemetry/firebase/FirebaseModules.h"

namespace Modules::Firebase {

namespace {

// Holds the process-wide table of Firebase modules, starts them group by group and forwards calls
// to the module that implements the wanted interface. SetUserConsent has to come before
// Initialize, which sorts a copy of the table by priority and hands it to StartGroup; that
// function schedules itself for the next group and raises OnInitialize after the last. The
// forwarders look their module up on each call and do nothing, or return a default, when there is
// none. The table, the events and this flag are shared by all callers.
std::atomic<bool> isConsentSpecified{false};

using ModuleList = std::vector<std::shared_ptr<IFirebaseModule>>;

// The order counts twice: GetModule returns the first entry that matches an interface, and modules
// of equal priority start in this order.
ModuleList MakeTable() {
    return {std::make_shared<FirebaseAnalyticsImplementation>(),      std::make_shared<FirebaseAuthenticationDummy>(),
            std::make_shared<FirebaseCrashlyticsImplementation>(),    std::make_shared<FirebaseDatabaseDummy>(),
            std::make_shared<FirebaseInitializationImplementation>(), std::make_shared<FirebaseRemoteConfigDummy>(),
            std::make_shared<FirebaseInstallationsImplementation>(),  std::make_shared<FirebaseMessagingDummy>()};
}

// Turns an exception thrown directly by Initialize into a failed task, so one module cannot keep
// the others of its group, or the later groups, from starting.
Core::Task<void> StartModule(IFirebaseModule& module, const XUFirebaseSettings* settings) {
    try {
        return module.Initialize(settings);
    } catch (...) {
        return Core::Task<void>::FromException(std::current_exception());
    }
}

// Starts the group beginning at index and, on the main thread once all of it has ended (failed or not), the next.
void StartGroup(std::shared_ptr<ModuleList> ordered, std::size_t index, const XUFirebaseSettings* settings) {
    // Reached once every group has ended. Failed modules count as ended too, so the event means
    // that the start is over, not that it succeeded.
    if (index >= ordered->size()) {
        FirebaseManager::OnInitialize().Raise();
        return;
    }
    std::vector<Core::Task<void>> group{StartModule(*(*ordered)[index], settings)};
    std::size_t next = index + 1;
    // The list is sorted, so comparing neighbours is enough to find the end of a group. Priorities
    // 10, 10, 5, 0 start as two modules, then one, then one, with next at 2, 3 and 4.
    while (next < ordered->size() &&
           (*ordered)[next]->InitializationPriority() == (*ordered)[next - 1]->InitializationPriority()) {
        group.push_back(StartModule(*(*ordered)[next], settings));
        ++next;
    }
    // The captured list keeps its modules alive until the chain ends, even if the table is changed
    // meanwhile. The settings are held as a raw pointer and must outlive the whole chain.
    Core::WhenAll(group).ContinueWith([ordered, next, settings] { StartGroup(ordered, next, settings); },
                                      &Core::MainThreadContext::Instance());
}

}  // namespace

std::vector<std::shared_ptr<IFirebaseModule>>& FirebaseManager::Modules() {
    // Built on first use, which C++ guarantees to happen once even with several threads, and which
    // avoids depending on the order of static initialization between source files.
    static ModuleList modules = MakeTable();
    return modules;
}

Core::Event<>& FirebaseManager::OnInitialize() {
    static Core::Event<> event;
    return event;
}

Core::Event<bool>& FirebaseManager::OnRemoteConfigFetched() {
    static Core::Event<bool> event;
    return event;
}

void FirebaseManager::SetUserConsent(bool value) {
    General::CustomDebug::Log(std::string("[SetUserConsent] FirebaseManager isConsentAvailable: ") +
                              (value ? "True" : "False"));
    // In the required order of calls, the analytics module gets the consent before its own
    // Initialize has run, so it has to accept it in that state.
    if (auto analytics = GetModule<IFirebaseAnalytics>()) analytics->SetUserConsent(value);
    // Set for a refusal as well: it records that an answer was given, not that consent was
    // granted.
    isConsentSpecified = true;
}

void FirebaseManager::Initialize(const XUFirebaseSettings* settings) {
    // This path returns without starting a module or raising OnInitialize, so code waiting for
    // that event is not called.
    if (!isConsentSpecified) {
        Engine::Debug::LogError("You should call SetUserConsent method before Initialize!");
        Engine::Application::Quit();
        return;
    }
    if (settings == nullptr) {
        // The loop variable is a reference, so the table entry itself is replaced and later
        // GetModule calls find the new analytics module.
        for (auto& module : Modules()) {
            if (std::dynamic_pointer_cast<IFirebaseAnalytics>(module)) {
                module = std::make_shared<FirebaseAnalyticsAttribution>();
            }
        }
    }
    // A copy of the pointers, so that sorting leaves the table's own order alone and the running
    // start does not depend on later table changes.
    auto ordered = std::make_shared<ModuleList>(Modules());
    // Greater-than puts the highest priority first. StartGroup relies on equal priorities being
    // adjacent after this sort.
    std::stable_sort(ordered->begin(), ordered->end(), [](const auto& left, const auto& right) {
        return left->InitializationPriority() > right->InitializationPriority();
    });
    StartGroup(ordered, 0, settings);
}

// The analytics back end may call this from a worker task, so the module's LogEvent has to cope
// with threads other than the main one.
void FirebaseManager::LogEvent(const std::string& name, const FirebaseParametersPtr& parameters) {
    if (auto module = GetModule<IFirebaseAnalytics>()) module->LogEvent(name, parameters);
}
void FirebaseManager::SetUserProperty(const std::string& name, const std::string& value) {
    if (auto module = GetModule<IFirebaseAnalytics>()) module->SetUserProperty(name, value);
}
void FirebaseManager::SetUserId(const std::string& id) {
    if (auto module = GetModule<IFirebaseAnalytics>()) module->SetUserId(id);
}
void FirebaseManager::SetCrashlyticsUserMetadata(const std::string& key, const std::string& value) {
    if (auto module = GetModule<IFirebaseCrashlytics>()) module->SetUserMetadata(key, value);
}
void FirebaseManager::SetCrashlyticsUserId(const std::string& id) {
    if (auto module = GetModule<IFirebaseCrashlytics>()) module->SetUserId(id);
}
// An exception thrown by the module passes through to the caller, which is how
// FirebaseCrashlyticsDummy behaves.
void FirebaseManager::LogException(const std::exception& e) {
    if (auto module = GetModule<IFirebaseCrashlytics>()) module->LogException(e);
}
void FirebaseManager::Log(const std::string& msg) {
    if (auto module = GetModule<IFirebaseCrashlytics>()) module->Log(msg);
}
// A result of 0 can be a real setting or the default for a missing module; IsRemoteConfigFetched
// helps to tell them apart.
float FirebaseManager::GetRemoteSettingsFloat(const std::string& key) {
    auto module = GetModule<IFirebaseRemoteConfig>();
    return module ? module->GetRemoteSettingsFloat(key) : 0.0f;
}
int FirebaseManager::GetRemoteSettingsInt(const std::string& key) {
    auto module = GetModule<IFirebaseRemoteConfig>();
    return module ? module->GetRemoteSettingsInt(key) : 0;
}
bool FirebaseManager::GetRemoteSettingsBool(const std::string& key) {
    auto module = GetModule<IFirebaseRemoteConfig>();
    return module && module->GetRemoteSettingsBool(key);
}
std::string FirebaseManager::GetRemoteSettingsString(const std::string& key) {
    auto module = GetModule<IFirebaseRemoteConfig>();
    return module ? module->GetRemoteSettingsString(key) : "";
}
bool FirebaseManager::IsRemoteConfigFetched() {
    auto module = GetModule<IFirebaseRemoteConfig>();
    return module && module->IsDataFetched();
}
bool FirebaseManager::IsLoggedIn() {
    auto module = GetModule<IFirebaseAuthentication>();
    return module && module->IsLoggedIn();
}
// With no authentication module the callback is not called at all, whereas the dummy in the table
// calls it with false.
void FirebaseManager::SignIn(const std::string& token, std::function<void(bool)> callback) {
    if (auto module = GetModule<IFirebaseAuthentication>()) module->SignIn(token, std::move(callback));
}
void FirebaseManager::SetUserData(const std::string& data, std::function<void(bool)> callback) {
    if (auto module = GetModule<IFirebaseDatabase>()) module->SetUserData(data, std::move(callback));
}
// The callback runs only if a database module exists; the dummy in the table passes it empty text.
void FirebaseManager::GetUserData(std::function<void(const std::string&)> callback) {
    if (auto module = GetModule<IFirebaseDatabase>()) module->GetUserData(std::move(callback));
}
void FirebaseManager::FetchInstanceId(std::function<void(const std::string&)> callback) {
    if (auto module = GetModule<IFirebaseInstallations>()) module->FetchInstanceId(std::move(callback));
}
// A default token means that there was no messaging module and nothing was subscribed.
Core::SubscriptionToken FirebaseManager::SubscribeToMessages(Core::Delegate<void(const std::string&)> callback) {
    auto module = GetModule<IFirebaseMessaging>();
    return module ? module->OnReceiveMessage.Subscribe(std::move(callback)) : Core::SubscriptionToken{};
}
void FirebaseManager::UnsubscribeFromMessages(const Core::Delegate<void(const std::string&)>& callback) {
    if (auto module = GetModule<IFirebaseMessaging>()) module->OnReceiveMessage.Unsubscribe(callback);
}

// Brings back the state before any consent, with fresh modules and no listeners, so one test does
// not affect the next. A start still in progress keeps its own module list and can still raise
// OnInitialize afterwards.
void FirebaseManager::ResetForTests() {
    isConsentSpecified = false;
    Modules() = MakeTable();
    OnInitialize().Clear();
    OnRemoteConfigFetched().Clear();
}

}  // namespace Modules::Firebase
