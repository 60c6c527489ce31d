// The waiting state of a rewarded-video button: while a video is being fetched the button gives way to a
// downloading look with a countdown, and the banner steps aside.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class AdsButtonInternetChecker : public Engine::SceneComponent {
public:
    static constexpr int COUNTDOWN_SECONDS = 9;
    // The banner placement asked for when the wait ends.
    static constexpr const char* BannerPlacement = "Default";

    // Set on the template.
    Engine::Ref<Engine::UI::Text> counter;  // counts 9 to 0, one number a second, hidden after 10 s
    Engine::Ref<Engine::UI::Button> adsButton;
    Engine::Ref<Engine::GameObject> adsButtonContainer;
    Engine::Ref<Engine::GameObject> downloadingButtonContainer;
    Engine::Ref<Engine::GameObject> availableInternetIcon;
    Engine::Ref<Engine::GameObject> unavailableInternetIcon;  // the templates' own; not driven here

    // Downloading hides the banner, else asks for it back (skipped without an ad manager); the button and its
    // container show exactly when not downloading, the downloading look and the counter exactly when
    // downloading; the countdown starts again.
    void SetDownloadingVideoState(bool isDownloading);

    float CounterStartTime() const { return counterStartTime; }

protected:
    void Awake() override;
    void Update() override;

private:
    float counterStartTime = 0.0f;  // seconds the counter has been shown
};
