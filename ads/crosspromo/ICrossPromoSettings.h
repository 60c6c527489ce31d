// What the cross-promotion service needs of the module's settings: a client of the server.
#pragma once

#include <memory>

namespace CrossPromo {

namespace ApiClient {
class IApiClient;
}

class ICrossPromoSettings {
public:
    virtual ~ICrossPromoSettings() = default;
    virtual std::shared_ptr<ApiClient::IApiClient> CreateApiClient() = 0;
};

}  // namespace CrossPromo
