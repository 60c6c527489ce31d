// Building and reading the grouped-promotions request.
#include "ads/crosspromo/api/ApiClient.h"

#include "ads/crosspromo/CrossPromoDebug.h"
#include "core/errors/Exception.h"
#include "core/text/Format.h"
#include "engine/loop/Debug.h"
#include "engine/loop/Screen.h"
#include "framework/ioc/Services.h"
#include "platform/device/DeviceInfo.h"
#include "telemetry/http/HttpExtensions.h"

namespace CrossPromo::ApiClient::V2 {

namespace {

// Sends one GET for the grouped promotions and turns a 200 answer into a configuration, leaving
// waits and repeats to the base class. The endpoint is checked before anything else, with the host
// cut out here for plain http. The parameters are then gathered on one request object, two of them
// from awaited identifier calls, and only then is it sent. To the base class's connect cycle, null
// and an exception both mean a failed attempt.
std::string HostOf(const std::string& endpoint, size_t schemeLength) {
    std::string rest = endpoint.substr(schemeLength);
    if (rest.starts_with("[")) return rest.substr(0, rest.find(']') + 1);
    return rest.substr(0, rest.find_first_of(":/?#"));
}

}  // namespace

// The service is looked up once, here; one registered later is not seen by this client.
ApiClient::ApiClient(const std::string& endpoint, const std::string& appId, const std::string& secretKey)
    : BaseApiClient(endpoint, appId, secretKey),
      advertisingIdentifierService(
          Modules::General::Services::GetService<Modules::General::Abstraction::IAdvertisingIdentifier>()) {}

std::shared_ptr<ApiClient> ApiClient::Create(const std::string& endpoint, const std::string& appId,
                                             const std::string& secretKey) {
    return std::make_shared<ApiClient>(endpoint, appId, secretKey);
}

bool ApiClient::IsSafeEndpoint(const std::string& endpoint) {
    if (endpoint.starts_with("https://")) return true;
    if (!endpoint.starts_with("http://")) return false;
    std::string host = HostOf(endpoint, 7);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

Core::Task<IApiClient::ConfigurationPtr> ApiClient::GetAdSourcesConfigurationAsync(Core::CancellationToken token) {
    // Held in the coroutine frame, so the client outlives the awaits below even if its owner lets
    // go.
    auto keepAlive = shared_from_this();
    if (!IsSafeEndpoint(WaterfallHttpClient->Endpoint())) {
        // The connect cycle asks again after every null, so without this flag the warning would
        // repeat at each retry.
        if (!refusalLogged) {
            Engine::Debug::LogWarning(
                "The cross-promotion endpoint is neither https nor loopback; no promotion request is sent.");
            refusalLogged = true;
        }
        co_return nullptr;
    }
    // Thrown inside the coroutine, this surfaces when the task is awaited; the connect cycle logs
    // it and tries again later.
    if (!advertisingIdentifierService) {
        throw Core::NullReferenceException("The advertising-identifier service is not registered.");
    }
    using Modules::Http::HttpRequestExtensions;
    auto request = WaterfallHttpClient->Get(PromotionsPath);
    HttpRequestExtensions::SetParameter(request, "countryCode", std::optional<std::string>(GetCountryCode()));
    HttpRequestExtensions::SetParameter(request, "width", Engine::Screen::width());
    HttpRequestExtensions::SetParameter(request, "height", Engine::Screen::height());
    const std::string idfv;
    CrossPromoDebug::Log(CrossPromoDebug::Tags::ApiClient, "IDFV: " + idfv);
    HttpRequestExtensions::SetParameter(request, "idfv", std::optional<std::string>(idfv));
    const std::string idKey = "advertising_id";
    CrossPromoDebug::Log(CrossPromoDebug::Tags::ApiClient, "Id key: " + idKey);
    HttpRequestExtensions::SetParameter(request, "idKey", std::optional<std::string>(idKey));
    std::string advertisingId = co_await advertisingIdentifierService->GetAdvertisingIdentifierAsync(250, false);
    CrossPromoDebug::Log(CrossPromoDebug::Tags::ApiClient, "Advertising id: " + advertisingId);
    HttpRequestExtensions::SetParameter(request, "idValue", std::optional<std::string>(advertisingId));
    std::string deviceId = co_await Modules::General::DeviceInfo::RequestDeviceIdAsync(250);
    HttpRequestExtensions::SetParameter(request, "DeviceId", std::optional<std::string>(deviceId));

    auto response = co_await request->SendAsync(token);
    CrossPromoDebug::Log(CrossPromoDebug::Tags::ApiClient,
                         Core::Format("GetAdSourcesConfigurationAsync: rc = {0}; body = {1}", response->ResponseCode(),
                                      response->Body().value_or("")));
    // Any other code, even another 2xx such as 204, counts as a failed attempt.
    if (response->ResponseCode() != 200) co_return nullptr;
    co_return std::make_shared<AdSourcesConfiguration>(response->Body().value_or(""));
}

}  // namespace CrossPromo::ApiClient::V2
