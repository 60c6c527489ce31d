// Filling, revealing and placing the key counter's slots.
#include "ui/screens/KeysReceiveController.h"

#include <algorithm>

#include "engine/loop/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Services.h"

namespace {

// Decides whether the key counter shows, sets its slots from the saved count, and reveals one slot
// when a key arrives. Initialize sets the starting state; later GetKeyFlightPosition supplies the
// target for a flight, and ReceivedKey chains that flight to an animated RevealSlot. While
// enabled, the component also listens for unlocked items and updates the visibility of the root.
bool IsVisible(bool keysInPlay) {
    auto player = Services::PlayerData();
    if (!player) return false;
    return (player->IsShowKeys() || keysInPlay) && !player->IsAllGameItemsReceived();
}

bool KeyInPlay() {
    auto level = Services::Level();
    return level && level->KeyHelper().ExistsInGameKey();
}

}  // namespace

void KeysReceiveController::Initialize() {
    const bool visible = IsVisible(KeyInPlay());
    if (keysRoot) keysRoot->SetActive(visible);
    // A hidden counter leaves its slots untouched, so Initialize must run again when it should
    // appear.
    if (!visible) return;
    auto player = Services::PlayerData();
    const int held = player ? player->Keys() : 0;
    for (int i = 0; i < SlotCount; ++i) {
        // With 2 keys held, slots 1 and 2 are revealed and slot 3 is cleared; with 5 held, all
        // three are filled.
        if (i < held) {
            RevealSlot(i + 1, false);
            continue;
        }
        if (keys[i].keyImage) keys[i].keyImage->gameObject()->SetActive(false);
        if (keys[i].backKey) keys[i].backKey->gameObject()->SetActive(false);
    }
}

const KeysReceiveController::KeyImage* KeysReceiveController::Slot(int keyNumber) const {
    // Turns a number counted from 1 into an index that is always in range: 0 gives index 0, 2
    // gives 1 and 7 gives 2. The returned pointer is therefore never null.
    const int index = std::clamp(keyNumber, 1, SlotCount) - 1;
    return &keys[index];
}

void KeysReceiveController::RevealSlot(int keyNumber, bool animated) {
    const KeyImage& slot = *Slot(keyNumber);
    // Without an icon nothing happens, not even the back or the confetti.
    if (!slot.keyImage) return;
    slot.keyImage->gameObject()->SetActive(true);
    auto icon = slot.keyImage->transform();
    if (!animated) {
        if (slot.backKey) slot.backKey->gameObject()->SetActive(true);
        icon->SetLocalScale(Engine::Vector3::one);
        return;
    }
    icon->SetLocalScale(Engine::Vector3::zero);
    // Copied so the completion callback holds its own reference and does not reach into this
    // component, which may be gone by then.
    auto back = slot.backKey;
    Engine::TransformTweens::Scale(icon, 1.0f, RevealDuration).SetEase(Engine::Ease::OutBack).OnComplete([back] {
        if (back) back->gameObject()->SetActive(true);
    });
    if (auto vfx = Services::Vfx()) vfx->CreateVfx(VfxType::ConfettiUi, icon, ConfettiSeconds, false);
}

Engine::Sequence KeysReceiveController::ReceivedKey(int keyNumber, const Engine::Tween& flight) {
    Engine::Ref<KeysReceiveController> self(this);
    auto sequence = Engine::Sequence::Create();
    // The callback runs after the flight, so the component is tested again in case it was
    // destroyed meanwhile.
    sequence.Append(flight).AppendCallback([self, keyNumber] {
        if (self) self->RevealSlot(keyNumber, true);
    });
    return sequence;
}

Engine::Vector3 KeysReceiveController::GetKeyFlightPosition(int keyNumber, Engine::Vector3 keyPosition) const {
    auto gameCamera = GameRoots::GameCamera();
    const KeyImage& slot = *Slot(keyNumber);
    auto rect = slot.keyImage ? Engine::RectTransform::Of(slot.keyImage->gameObject()) : nullptr;
    if (!gameCamera || !rect) return keyPosition;
    // The icon's centre as laid out; an overlay canvas lays out in screen pixels, a camera canvas is seen by the
    // interface camera.
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are opposite, so their average is the centre whatever the pivot.
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    auto canvas = slot.keyImage->canvas();
    auto root = canvas ? canvas->rootCanvas() : nullptr;
    // An icon without a canvas is treated as an overlay, and the conversion then gets no camera.
    const bool overlay = !root || root->renderMode() == Engine::RenderMode::ScreenSpaceOverlay;
    const auto camera = overlay ? Engine::Ref<Engine::Camera>() : GameRoots::GuiCamera();
    const Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(camera, centre);
    // Pixels become a 0 to 1 fraction: x = 270 on a 1080 wide screen gives 0.25. The floor of 1
    // prevents division by zero.
    const Engine::Vector2 viewport(screen.x / static_cast<float>(std::max(1, Engine::Screen::width())),
                                   screen.y / static_cast<float>(std::max(1, Engine::Screen::height())));
    // The point of the game camera's view at the key's distance: what the camera service's plane point gives for
    // a camera looking along x, for whichever way this camera looks.
    const float depth = (gameCamera->transform()->position() - keyPosition).magnitude();
    return gameCamera->ViewportToWorldPoint(Engine::Vector3(viewport.x, viewport.y, depth));
}

void KeysReceiveController::OnEnable() {
    if (auto player = Services::PlayerData()) {
        // The handler captures this directly, so the subscription must not outlive the component;
        // OnDisable resets it.
        unlockSubscription = player->OnGameItemUnlocked.SubscribeScoped([this] { HandleGameItemUnlocked(); });
    }
}

void KeysReceiveController::OnDisable() { unlockSubscription.Reset(); }

void KeysReceiveController::OnDestroy() {
    for (const auto& slot : keys) {
        // The reveal tween targets the icon's transform and would otherwise keep running after the
        // counter is gone.
        if (slot.keyImage) Engine::TweenManager::KillByTarget(slot.keyImage->transform());
    }
}

void KeysReceiveController::HandleGameItemUnlocked() {
    auto player = Services::PlayerData();
    // Only the root's visibility changes here; the slots keep their present state.
    if (keysRoot && player) keysRoot->SetActive(!player->IsAllGameItemsReceived());
}
