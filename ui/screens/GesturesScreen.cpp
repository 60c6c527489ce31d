// The gestures screen's tap control and its template.
#include "ui/screens/GesturesScreen.h"

#include "engine/loop/Debug.h"
#include "engine/resources/Resources.h"
#include "game/flow/Data.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"
#include "game/levels/LevelInfoExtensions.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/PitchersData.h"
#include "gameplay/StickTwister.h"

void GesturesScreen::Initialize() {
    auto coffee = Services::Coffee();
    stickTwister = coffee ? &coffee->StickTwister() : nullptr;
    auto level = Services::Level();
    auto info = level ? level->CurrentLevelInfo() : nullptr;
    auto pitchers = Data::Pitchers();
    const SurfacePictureType picture =
        info ? LevelInfoExtensions::GetSurfacePictureType(*info) : SurfacePictureType::None;
    autoPitcher = pitchers ? pitchers->FindAutoPitcher(picture) : nullptr;
    // A twist stage without paths is a level table's mistake: the screen shows no gesture and the stick stays.
    if (!autoPitcher) Engine::Debug::LogError("[GesturesScreen]: no stick paths for " + Core::EnumName(picture) + ".");
    isStickMoving = false;
}

void GesturesScreen::ButtonRoot_OnClick() {
    auto pitchers = Data::Pitchers();
    const StickControlType control = pitchers ? pitchers->StickControl() : StickControlType::Tap;
    if (control == StickControlType::Gesture || isStickMoving || !stickTwister) return;
    stickTwister->RunStickTrajectory();
}

void GesturesScreen::OnEnable() {
    startToken = StickTwister::OnStickStartMoving.Subscribe([this] { isStickMoving = true; });
    endToken = StickTwister::OnStickEndMoving.Subscribe([this] { isStickMoving = false; });
}

void GesturesScreen::OnDisable() {
    StickTwister::OnStickStartMoving.Unsubscribe(startToken);
    StickTwister::OnStickEndMoving.Unsubscribe(endToken);
}

Engine::Ref<Engine::GameObject> GesturesScreen::BuildTemplate() {
    auto root = Engine::GameObject::Create("Gui_Screens_gestures");
    root->AddComponent<GesturesScreen>();
    return root;
}

void GesturesScreen::RegisterTemplate() {
    Engine::Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(ScreenType::Gestures),
                                        &GesturesScreen::BuildTemplate);
}
