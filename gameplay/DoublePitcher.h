// A chocolate level's two pitchers behind one IPitcher: the player's regular pitcher and chocolate pitcher, one of
// them current (shown, poured with); a change between Chocolate and any other liquid swaps them with a jump.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/tween/Sequence.h"
#include "gameplay/IPitcher.h"

class PitcherController;

class DoublePitcher : public IPitcher {
public:
    // Height of the swap's jump.
    static constexpr float JumpHeight = 2.5f;

    // first is the regular pitcher, second the chocolate one; both already initialised. Type None.
    DoublePitcher(Engine::Ref<PitcherController> first, Engine::Ref<PitcherController> second);
    ~DoublePitcher() override;
    DoublePitcher(const DoublePitcher&) = delete;
    DoublePitcher& operator=(const DoublePitcher&) = delete;

    // The current pitcher's type.
    ::PitcherType PitcherType() const override { return pitcherType; }
    bool IsPouring() const override;
    bool IsPouringRestricted() const override;
    // The type becomes pitcherType; the pitcher of that type is shown at full size, the other hidden at size
    // zero, both at once. The surface is not used.
    void Initialize(::PitcherType pitcherType, const Engine::Ref<CoffeeSurfaceController>& surface) override;
    void ResetPosition() override;
    void RefreshMovementType() override;
    // CoffeeDraw reaches the current pitcher only (the hidden one stays as it is); other states reach both.
    void UpdatePitcherControllerState(GameStateType stateType) override;
    // Swaps when the liquid and the current pitcher disagree about chocolate; then, unless forced, only a regular
    // pitcher changes its colour.
    void ChangeLiquidType(LiquidType liquidType, bool isForced) override;
    void SetAnimation(PitcherAnimationType animationType, std::function<void()> endAnimationCallback,
                      std::function<void()> changeColorCallback) override;
    void SetPitcherVisibility(bool isVisible) override;
    // A running swap completes first.
    void DestroyPitcher() override;

    // The current one is the first when the type is the first's, else the second; none once destroyed.
    Engine::Ref<PitcherController> GetCurrentPitcher() const;
    Engine::Ref<PitcherController> GetHiddenPitcher() const;
    Engine::Sequence ReplaceSequence() const { return replaceSequence; }

private:
    // The hidden pitcher comes in: the two exchange places and jump over ReplaceDuration, the incoming one up
    // while it grows, the outgoing one down to the side while it shrinks, and a running automatic path goes on in
    // the incoming one. The type changes at once; a running swap completes first.
    void ReplacePitchers();

    Engine::Ref<PitcherController> firstPitcherController;
    Engine::Ref<PitcherController> secondPitcherController;
    Engine::Sequence replaceSequence;
    ::PitcherType pitcherType = ::PitcherType::None;
};
