// The in-game video window's source: loads one promoted app's video; only the window shows it.
#pragma once

#include <memory>
#include <string>

#include "ads/crosspromo/sources/CommonAdSource.h"
#include "ads/crosspromo/sources/InGameVideoAdContent.h"

namespace CrossPromo::Sources {

class InGameVideoAdSource final : public CommonAdSource<InGameVideoAdContent, ApiClient::IInGameVideoAdData> {
public:
    std::string Identifier() const override { return "InGameVideo"; }
    CrossPromo::AdType AdType() const override { return CrossPromo::AdType::InGameVideo; }
    void Configure(const ApiClient::IAdSourcesConfigurationContext& context) override;
    void Refresh(const ApiClient::IAdSourcesConfigurationContext& context) override;

    // The window's own checkout: the ready content, now the shown one, or null. The window raises the started
    // event itself when its video starts.
    ContentPtr CheckoutAdContentToShowInternal(const std::string& placement) {
        return CheckoutAdContentToShow(placement, nullptr);
    }

protected:
    // The portrait URL when there is one, else the landscape one: the window's frame is not the screen's shape.
    Core::Task<ContentPtr> LoadAdContentAsync(DataPtr record, std::shared_ptr<Content::ContentProvider> cache,
                                              Core::CancellationToken token) override;
    // InvalidOperationException "Cannot show ad of this type by direct invokation.".
    void ShowAdContent(const std::string& placement, const ContentPtr& content) override;
};

}  // namespace CrossPromo::Sources
