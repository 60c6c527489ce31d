// Showing, fading and releasing the start-up overlay.
#include "ui/screens/LoaderScreen.h"

#include "engine/loop/Screen.h"
#include "engine/tween/UITweens.h"
#include "platform/bridge/SplashHelper.h"

// Puts the splash picture and its back on screen, fades them and tells listeners when they are
// gone. The helper that loads the picture in Show also takes it back in OnDestroy. It is created
// on the first call here, so a replacement has to be set before Show.
Modules::General::ISplashHelper& LoaderScreen::SplashHelper() {
    if (!splashHelper) splashHelper = std::make_unique<Modules::General::SplashHelper>();
    return *splashHelper;
}

void LoaderScreen::Show() {
    if (loaderImage) {
        loaderImage->gameObject()->SetActive(true);
        auto splash = SplashHelper().LoadSplash();
        loaderImage->SetTexture(splash);
        loaderImage->SetColor(Engine::Color::white);
        shownTexture = splash;
        if (splash && loaderLayoutElement) {
            const Engine::Vector2 size = SplashHelper().SplashSize();
            loaderLayoutElement->SetPreferredWidth(size.x);
            loaderLayoutElement->SetPreferredHeight(size.y);
        }
    }
    if (backImage) {
        backImage->gameObject()->SetActive(true);
        backImage->SetColor(Engine::Color::black);
    }
    if (backLayoutElement) {
        backLayoutElement->SetPreferredWidth(static_cast<float>(Engine::Screen::width()));
        backLayoutElement->SetPreferredHeight(static_cast<float>(Engine::Screen::height()));
    }
}

void LoaderScreen::Hide() {
    // The end of the fade is reported by the picture's tween, so without a picture nothing would
    // ever call Hidden.
    if (fadeDuration <= 0.0f || !loaderImage) {
        Hidden();
        return;
    }
    if (backImage) Engine::UITweens::Fade(backImage, 0.0f, fadeDuration).SetEase(fadeCurve);
    // The link ends this tween together with the screen, which matters because the completion uses
    // a bare this.
    Engine::UITweens::Fade(loaderImage, 0.0f, fadeDuration)
        .SetEase(fadeCurve)
        .SetLink(Engine::Ref<LoaderScreen>(this))
        .OnComplete([this] { Hidden(); });
}

void LoaderScreen::Hidden() {
    if (backImage) backImage->gameObject()->SetActive(false);
    if (loaderImage) loaderImage->gameObject()->SetActive(false);
    // Raised last, so listeners find both images already inactive.
    OnLoaderHide.Raise();
}

void LoaderScreen::OnDestroy() {
    auto texture = loaderImage ? loaderImage->texture() : shownTexture;
    if (auto splash = texture.As<Engine::Texture2D>()) SplashHelper().UnloadSplash(splash);
}
