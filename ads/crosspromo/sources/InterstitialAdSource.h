// The full-screen interstitial source: loads a promoted app's video, playable page and end card for the
// orientation of the screen, and shows them on a new interstitial screen.
#pragma once

#include <memory>
#include <string>

#include "ads/crosspromo/sources/CommonAdSource.h"
#include "ads/crosspromo/sources/InterstitialAdContent.h"
#include "engine/objects/GameObject.h"

namespace CrossPromo::Sources {

class InterstitialAdSource final : public CommonAdSource<InterstitialAdContent, ApiClient::IInterstitialAdData> {
public:
    static constexpr const char* TemplateFolder = "InterstitialPromo";
    static constexpr const char* TemplateName = "InterstitialView";

    // Without a template, the resource "InterstitialPromo/InterstitialView".
    explicit InterstitialAdSource(Engine::Ref<Engine::GameObject> interstitialViewController = {});

    std::string Identifier() const override { return "Interstitial"; }
    CrossPromo::AdType AdType() const override { return CrossPromo::AdType::Interstitial; }
    void Configure(const ApiClient::IAdSourcesConfigurationContext& context) override;
    void Refresh(const ApiClient::IAdSourcesConfigurationContext& context) override;

protected:
    Core::Task<ContentPtr> LoadAdContentAsync(DataPtr record, std::shared_ptr<Content::ContentProvider> cache,
                                              Core::CancellationToken token) override;
    // A new screen from the template shows the content; then the service asks for a fresh configuration.
    void ShowAdContent(const std::string& placement, const ContentPtr& content) override;

private:
    Engine::Ref<Engine::GameObject> interstitialViewController;
};

}  // namespace CrossPromo::Sources
