// Test base for the cross-promotion client: the HTTP test base (main thread, manual clock, loopback server) with
// a known screen, device id and advertising id, and a client on the server's "/api".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/crosspromo/api/ApiClient.h"
#include "core/types/TypeOf.h"
#include "engine/loop/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/helpers/EngineSingleton.h"
#include "framework/ioc/Services.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/IAdvertisingIdentifier.h"
#include "tests/telemetry/http/HttpClientFixture.h"

// Answers at once with the constant "A" and ignores the other arguments, so the advertising id in
// a request is known and no frames are spent waiting for it.
class FixedAdvertisingIdentifier final : public Modules::General::Abstraction::IAdvertisingIdentifier {
public:
    void GetAdvertisingIdentifier(AdvertisingIdCallback callback, bool) override {
        if (callback) callback("A");
    }
    Core::Task<std::string> GetAdvertisingIdentifierAsync(int, bool) override {
        return Core::Task<std::string>::FromResult("A");
    }
};

BREWDOCK_CLASS(FixedAdvertisingIdentifier, "CrossPromoTests", "FixedAdvertisingIdentifier") {
    type.Implements<Modules::General::Abstraction::IAdvertisingIdentifier>();
}

class CrossPromoClientFixture : public HttpClientFixture {
protected:
    using ApiClient = CrossPromo::ApiClient::V2::ApiClient;
    using ConnectionStatus = CrossPromo::ApiClient::ConnectionStatus;

    // Order matters here: the base comes first, then ResetHub, which deletes all preferences and
    // services. The device id and the identifier service must be set after it, or they would be
    // wiped again.
    void SetUp() override {
        HttpClientFixture::SetUp();
        ResetHub();
        Engine::Screen::SetSize(1080, 1920);
        Engine::PlayerPrefs::SetString(Modules::General::DeviceInfo::DeviceIdKey, "D");
        Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAdvertisingIdentifier,
                                                           FixedAdvertisingIdentifier>(
            std::make_shared<FixedAdvertisingIdentifier>());
    }
    // Disconnecting and then pumping lets the connection loop finish while the services still
    // exist. A test that never made a client leaves the pointer null.
    void TearDown() override {
        if (client) client->Disconnect();
        Pump();
        ResetHub();
        HttpClientFixture::TearDown();
    }
    // Runs before and after each test, because preferences, services and singletons are global and
    // would otherwise carry over into the next one.
    static void ResetHub() {
        Engine::PlayerPrefs::DeleteAll();
        Modules::General::Services::ResetForTests();
        Modules::General::Singletons::ResetAllForTests();
        Modules::General::DeviceInfo::ResetForTests();
    }

    // The handlers are attached before the client is handed out, so even the event raised by
    // Connect() itself is recorded. A second call replaces the client but does not clear `events`,
    // which goes on growing.
    std::shared_ptr<ApiClient> MakeClient(const std::string& endpoint) {
        client = ApiClient::Create(endpoint, "app", "secret");
        client->Connecting().Subscribe([this](CrossPromo::ApiClient::IApiClient&) { events.push_back("Connecting"); });
        client->Connected().Subscribe([this](CrossPromo::ApiClient::IApiClient&) { events.push_back("Connected"); });
        client->Disconnecting().Subscribe(
            [this](CrossPromo::ApiClient::IApiClient&) { events.push_back("Disconnecting"); });
        client->Disconnected().Subscribe(
            [this](CrossPromo::ApiClient::IApiClient&) { events.push_back("Disconnected"); });
        client->AdSourcesConfigurationReceived().Subscribe(
            [this](CrossPromo::ApiClient::IApiClient::ConfigurationPtr received) { configuration = received; });
        return client;
    }
    std::shared_ptr<ApiClient> MakeClient() { return MakeClient(server.Url("/api")); }

    bool DriveToStatus(ConnectionStatus status) {
        return DriveUntil([&] { return client->Status() == status; });
    }
    // Drives until the server has seen `count` requests; the engine time each one arrived at goes to `arrivals`.
    bool DriveToRequests(size_t count, std::vector<int64_t>& arrivals) {
        // The size of `arrivals` is compared with the server's total count, so entry i belongs to
        // request i. Requests first seen in the same step get the same time, and the list can end
        // up longer than `count`.
        return DriveUntil([&] { return arrivals.size() >= count; },
                          [&] {
                              while (arrivals.size() < server.RequestCount()) arrivals.push_back(Now());
                          });
    }

    std::shared_ptr<ApiClient> client;
    // Names of the connection events in the order they were raised.
    std::vector<std::string> events;
    // Null until a configuration arrives; a later one replaces it.
    CrossPromo::ApiClient::IApiClient::ConfigurationPtr configuration;
};
