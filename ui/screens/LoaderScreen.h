// The start-up overlay: the application's splash picture over a black full-screen back while the services start,
// faded away once start-up has finished. It never enters the screen stack.
#pragma once

#include <memory>

#include "core/events/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "platform/bridge/ISplashHelper.h"

class LoaderScreen : public Engine::SceneComponent {
public:
    // Raised once the overlay has faded out (within Hide when there is no fade).
    Core::Event<> OnLoaderHide;

    // Set in the scene.
    Engine::Ref<Engine::UI::RawImage> loaderImage;  // the splash picture
    Engine::Ref<Engine::UI::RawImage> backImage;    // the black back
    float fadeDuration = 0.5f;                      // seconds of the fade-out; 0 or less: none
    Engine::AnimationCurve fadeCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::Ref<Engine::UI::LayoutElement> loaderLayoutElement;  // sizes the splash picture
    Engine::Ref<Engine::UI::LayoutElement> backLayoutElement;    // sizes the back

    // Made on first use as a SplashHelper.
    Modules::General::ISplashHelper& SplashHelper();
    void SetSplashHelper(std::unique_ptr<Modules::General::ISplashHelper> helper) { splashHelper = std::move(helper); }

    // Shows the overlay at once: the splash picture in opaque white at its splash size (without a picture it
    // keeps its layout size and shows nothing) over the opaque black back the size of the screen.
    void Show();
    // Fades both images out over fadeDuration by fadeCurve, then deactivates them and raises OnLoaderHide.
    void Hide();

protected:
    // Hands a plain two-dimensional splash texture back to the splash helper.
    void OnDestroy() override;

private:
    void Hidden();

    std::unique_ptr<Modules::General::ISplashHelper> splashHelper;
    Engine::Ref<Engine::Texture> shownTexture;  // the image's texture, in case the image goes down first
};
