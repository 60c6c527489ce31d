// Test base for the cross-promotion service and its sources: the main thread on the manual clock, a client that
// the test hands configurations and that stores creatives at once (or fails them as told), a cache under a
// temporary persistent data path, and the device's table of installed apps.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/advertising/IAdvertisingNecessaryInfo.h"
#include "ads/crosspromo/CrossPromoService.h"
#include "ads/crosspromo/ICrossPromoSettings.h"
#include "ads/crosspromo/abtest/CrossPromoAbTestData.h"
#include "ads/crosspromo/api/AdSourcesConfiguration.h"
#include "android/AndroidRuntime.h"
#include "android/crosspromo/CrossPromoUtilsJava.h"
#include "engine/loop/Screen.h"
#include "framework/helpers/EngineSingleton.h"
#include "framework/ioc/Services.h"
#include "tests/telemetry/http/HttpClientFixture.h"

// Replaces the network side of the cross-promotion service with a client the test controls, and
// provides a fixture that starts the service on it. A configuration enters as JSON through Deliver
// and leaves on the received event; creatives are then requested through DownloadFileAsync, which
// writes a file at once or fails as scripted, and DriveToAvailable waits until the service reports
// the ad. The client, the game facts and the A/B data are shared objects, so a test can change
// them before Start or while the service runs.
class FakeCrossPromoClient final : public CrossPromo::ApiClient::IApiClient {
public:
    struct Download {
        std::string url;
        int64_t at;
    };

    Core::Event<ConfigurationPtr>& AdSourcesConfigurationReceived() override { return received; }
    Core::Event<IApiClient&>& Connected() override { return connected; }
    Core::Event<IApiClient&>& Connecting() override { return connecting; }
    Core::Event<IApiClient&>& Disconnected() override { return disconnected; }
    Core::Event<IApiClient&>& Disconnecting() override { return disconnecting; }
    CrossPromo::ApiClient::ConnectionStatus Status() const override { return status; }
    // Only the status changes here; neither the connecting nor the connected event is raised, so a
    // test that needs one raises it through its accessor.
    void Connect() override { status = CrossPromo::ApiClient::ConnectionStatus::Connected; }
    void Disconnect() override {
        status = CrossPromo::ApiClient::ConnectionStatus::Disconnecting;
        // The event is raised between the two status changes, so its handlers read Disconnecting,
        // not Disconnected.
        disconnecting.Raise(*this);
        status = CrossPromo::ApiClient::ConnectionStatus::Disconnected;
    }

    // The URL's creative is written where the cache asks, unless a failure is still due for it.
    Core::Task<Modules::Http::DownloadFileResponse> DownloadFileAsync(const std::string& url, const std::string& path,
                                                                      std::optional<std::string>,
                                                                      Core::CancellationToken) override {
        // The attempt is recorded before the failure check, so failed downloads count as well:
        // with two failures due, the third entry for that URL is the first that succeeds. The time
        // stored with each shows the gaps between retries.
        downloads.push_back({url, now()});
        // Looking up an unknown URL creates an entry of zero, so a URL without a scripted failure
        // succeeds at its first attempt.
        if (failuresLeft[url] > 0) {
            --failuresLeft[url];
            // The failure travels inside the returned task and is not thrown from the call, so the
            // caller meets it where it awaits the download.
            return Core::Task<Modules::Http::DownloadFileResponse>::FromException(Core::Exception("offline"));
        }
        // Opening an output stream does not create missing folders, so the parent folders are made
        // first.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the finished task is returned. Binary mode keeps the bytes as the test
        // gave them.
        std::ofstream(path, std::ios::binary) << (creatives.count(url) ? creatives[url] : "creative of " + url);
        return Core::Task<Modules::Http::DownloadFileResponse>::FromResult({200, path, "etag"});
    }
    Core::Task<ConfigurationPtr> GetAdSourcesConfigurationAsync(Core::CancellationToken) override {
        // Until a test sets reloadAnswer, a reload succeeds with a null configuration.
        ++reloads;
        return Core::Task<ConfigurationPtr>::FromResult(reloadAnswer);
    }

    // This path goes through the event and leaves the reload count alone, unlike
    // GetAdSourcesConfigurationAsync. Each call builds a new configuration object from the text.
    void Deliver(const std::string& json) {
        received.Raise(std::make_shared<CrossPromo::ApiClient::AdSourcesConfiguration>(json));
    }
    // The URLs come in request order, with repeats and failed attempts included.
    std::vector<std::string> DownloadedUrls() const {
        std::vector<std::string> urls;
        for (const auto& download : downloads) urls.push_back(download.url);
        return urls;
    }

    // Time stands at zero until the owner sets a clock; the fixture points it at its own.
    std::function<int64_t()> now = [] { return int64_t{0}; };
    std::map<std::string, int> failuresLeft;
    std::map<std::string, std::string> creatives;  // the bytes of a URL; else a text naming it
    std::vector<Download> downloads;
    ConfigurationPtr reloadAnswer;
    int reloads = 0;

private:
    Core::Event<ConfigurationPtr> received;
    Core::Event<IApiClient&> connected, connecting, disconnected, disconnecting;
    CrossPromo::ApiClient::ConnectionStatus status = CrossPromo::ApiClient::ConnectionStatus::Disconnected;
};

class FakeCrossPromoSettings final : public CrossPromo::ICrossPromoSettings {
public:
    explicit FakeCrossPromoSettings(std::shared_ptr<CrossPromo::ApiClient::IApiClient> client)
        : client(std::move(client)) {}
    // Every call returns the same client, so the test keeps a handle on the one the service uses.
    std::shared_ptr<CrossPromo::ApiClient::IApiClient> CreateApiClient() override { return client; }
    std::shared_ptr<CrossPromo::ApiClient::IApiClient> client;
};

class FakeGameFacts final : public Modules::Advertising::IAdvertisingNecessaryInfo {
public:
    bool IsPersonalDataDeleted() const override { return personalDataDeleted; }
    Core::Event<>& OnPersonalDataDeletingDetect() override { return deleting; }
    int CurrentPlayerLevel() const override { return level; }
    Core::Event<int>& OnPlayerLevelUpdate() override { return levelUpdate; }

    bool personalDataDeleted = false;
    // Changing the level here raises no event; a test that wants the service told raises
    // OnPlayerLevelUpdate itself.
    int level = 5;

private:
    Core::Event<> deleting;
    Core::Event<int> levelUpdate;
};

// A test adjusts the client, facts or A/B data first, then calls Start, then delivers a
// configuration. The service pointer is null until Start, so DriveToAvailable must not be called
// before it.
class CrossPromoServiceFixture : public HttpClientFixture {
protected:
    using AdType = CrossPromo::AdType;

    void SetUp() override {
        HttpClientFixture::SetUp();
        // The shared state is cleared here as well as in TearDown, so a test does not depend on
        // what ran before it in the same process.
        ResetHub();
        Android::Runtime::Install();
        Engine::Application::SetPersistentDataPath(folder.string());
        Engine::Screen::SetSize(1080, 1920);
        // The downloads are stamped with the fixture's clock, so their times can be compared with
        // how far a test has moved it.
        client->now = [this] { return Now(); };
    }
    void TearDown() override {
        // The fixture lets go of its own reference first; otherwise it would keep the old service
        // alive past the reset.
        service.reset();
        ResetHub();
        Android::Runtime::ResetForTests();
        HttpClientFixture::TearDown();
    }
    static void ResetHub() {
        CrossPromo::CrossPromoService::ResetForTests();
        Modules::General::Services::ResetForTests();
        Modules::General::Singletons::ResetAllForTests();
    }

    // The service started on the fake client; its three events are recorded in `events` as "<event> <format>".
    CrossPromo::CrossPromoService& Start() {
        // Subscribing comes before Initialize, so events raised during initialization are recorded
        // too. A second Start in one test would subscribe again to the same instance and record
        // its events twice.
        service = CrossPromo::CrossPromoService::Instance();
        service->AdAvailable.Subscribe([this](AdType type) { events.push_back("available " + Core::EnumName(type)); });
        service->AdStarted.Subscribe([this](AdType type) { events.push_back("started " + Core::EnumName(type)); });
        service->AdClosed.Subscribe([this](AdType type, CrossPromo::AdImpressionResult result) {
            events.push_back("closed " + Core::EnumName(type));
            // The full results are kept beside the log in the same order: the first entry of
            // `closed` belongs to the first "closed" line in `events`.
            closed.push_back(result);
        });
        service->Initialize(settings, facts, abTestData);
        return *service;
    }
    bool DriveToAvailable(AdType type) {
        return DriveUntil([&] { return service->IsAdAvailable(type); });
    }

    // A promotion of the server's answer: one art per kind given, each with the same URL for both orientations
    // unless "P"/"L" variants are asked for by the caller's JSON.
    static std::string Promotion(const std::string& appId, int priority, const std::string& arts) {
        // The text is joined without escaping, so ids must not contain quotes, and several arts
        // need the caller's commas between them. For the id "a" and priority 3 the name is "Name
        // a", the store id "com.store.a", the promotion "promo-a" and the priority a bare number.
        return R"({"AppBundleId": ")" + appId + R"(", "AppName": "Name )" + appId + R"(", "StoreId": "com.store.)" +
               appId + R"(", "PromotionName": "promo-)" + appId + R"(", "Priority": )" + std::to_string(priority) +
               R"(, "Arts": [)" + arts + "]}";
    }
    static std::string Art(const std::string& type, const std::string& portrait, const std::string& landscape) {
        return R"({"ContentType": ")" + type + R"(", "PortraitUrl": ")" + portrait + R"(", "LandscapeUrl": ")" +
               landscape + R"("})";
    }
    // The id goes into both file names, so each app has its own pair: "a" gives a-p.mp4 for
    // portrait and a-l.mp4 for landscape.
    static std::string Video(const std::string& appId) {
        return Art("VIDEO", "https://cdn/" + appId + "-p.mp4", "https://cdn/" + appId + "-l.mp4");
    }

    std::shared_ptr<FakeCrossPromoClient> client = std::make_shared<FakeCrossPromoClient>();
    // Members are initialized in declaration order, so `client` has to stay above this line, which
    // copies its pointer.
    FakeCrossPromoSettings settings{client};
    std::shared_ptr<FakeGameFacts> facts = std::make_shared<FakeGameFacts>();
    std::shared_ptr<CrossPromo::CrossPromoAbTestData> abTestData = std::make_shared<CrossPromo::CrossPromoAbTestData>();
    std::shared_ptr<CrossPromo::CrossPromoService> service;
    std::vector<std::string> events;
    std::vector<CrossPromo::AdImpressionResult> closed;
};
