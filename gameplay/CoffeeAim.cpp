// The aim marker's state, parts and cross feedback.
#include "gameplay/CoffeeAim.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Shader.h"
#include "engine/tween/TransformTweens.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/GameplayState.h"
#include "gameplay/IPitcher.h"
#include "gameplay/LiquidData.h"
#include "gameplay/PitchersData.h"

namespace {

// Picks the marker's state anew in each Update and switches its objects to match. NextState weighs
// visibility, game state, stream, mask and pour help, and starts or stops the cross's throb on the
// way; SetState then applies the result. A state set from outside therefore lasts only until the
// next Update. Until Initialize supplies a surface, the result is None.
int MainTexId() {
    static const int id = Engine::Shader::PropertyToID("_MainTex");
    return id;
}

}  // namespace

// The state field starts as Pin, so None counts as a change and the parts really are switched off;
// starting the field at None would make SetState skip them.
void CoffeeAim::Awake() { SetState(State::None); }

void CoffeeAim::Initialize(const Engine::Ref<CoffeeSurfaceController>& controller, PitcherRef pitcherRef) {
    coffeeController = controller;
    pitcher = std::move(pitcherRef);
}

void CoffeeAim::SetPosition(Engine::Vector3 position) {
    if (movePoint) movePoint->SetPosition(position + offset);
}

void CoffeeAim::Update() { SetState(NextState()); }

CoffeeAim::State CoffeeAim::NextState() {
    if (!isVisible || GameplayState::Current() != GameStateType::CoffeeDraw || !coffeeController) return State::None;
    const bool contact = coffeeController->HasStream();
    auto pitchers = Data::Pitchers();
    // Without pitcher data the marker behaves as for ShowOutOfMask.
    const PourHelpType help = pitchers ? pitchers->PourHelp() : PourHelpType::ShowOutOfMask;
    // With no pour help the mask is not tested, so neither cross nor circle can result.
    if (help == PourHelpType::None) return contact ? State::None : State::Pin;

    const Engine::Vector3 at = movePoint ? movePoint->position() : transform()->position();
    if (coffeeController->CalcIsInCurrentMask(coffeeController->CalcCurrentMaskUV(at))) {
        RefreshCrossFeedback(false);
        return contact ? State::None : State::Pin;
    }
    const IPitcher* current = pitcher.Get();
    if (current && current->IsPouring()) {
        RefreshCrossFeedback(false);
        return State::Circle;
    }
    RefreshCrossFeedback(current && current->IsPouringRestricted());
    return State::Cross;
}

void CoffeeAim::SetState(State value) {
    if (value != state) {
        state = value;
        if (movePoint) movePoint->gameObject()->SetActive(state != State::None);
        if (pinObj.gameObj) pinObj.gameObj->SetActive(state == State::Pin);
        if (crossObj.gameObj) crossObj.gameObj->SetActive(state == State::Cross);
        if (circleObj.gameObj) circleObj.gameObj->SetActive(state == State::Circle);
    }
    // Stands outside the change test because the liquid can change while the state stays Pin.
    RefreshPinMaterial();
}

void CoffeeAim::RefreshPinMaterial() {
    if (state != State::Pin || !pinObj.material) return;
    auto coffee = Services::Coffee();
    auto liquids = Data::Liquid();
    if (!coffee || !liquids) return;
    auto info = liquids->GetLiquidInfoByType(coffee->CurrentLiquidType());
    if (info) pinObj.material->SetTexture(MainTexId(), info->AimTexture());
}

void CoffeeAim::RefreshCrossFeedback(bool enabled) {
    auto point = crossObj.animPoint;
    if (enabled) {
        // NextState asks for this on each Update while pouring is restricted, so a running throb
        // is left alone; restarting it would hold the cross near its resting size.
        if (crossFeedbackSequence.IsActive() || !point) return;
        point->SetLocalRotation(Engine::Quaternion::identity);
        point->SetLocalScale(Engine::Vector3::one);
        crossFeedbackSequence = Engine::Sequence::Create();
        crossFeedbackSequence.Append(Engine::TransformTweens::Scale(point, CrossFeedbackScale, CrossFeedbackSeconds));
        // Each loop runs one way, so a full swell and return takes 0.6 s.
        crossFeedbackSequence.SetLoops(-1, Engine::LoopType::Yoyo);
        return;
    }
    if (!crossFeedbackSequence.IsActive()) return;
    // Killing can leave the scale partway, say at 1.17, hence the reset below. It comes before the
    // point check so the sequence ends even when the point is gone.
    crossFeedbackSequence.Kill();
    crossFeedbackSequence = {};
    if (!point) return;
    point->SetLocalRotation(Engine::Quaternion::identity);
    point->SetLocalScale(Engine::Vector3::one);
}
