// Flashing café objects in and out of an upgrade.
#include "game/cafe/CafeObjectUpgrade.h"

#include "engine/render/Shader.h"
#include "engine/tween/TransformTweens.h"

namespace {

// Drives the materials' flash value and the object's local scale together through both halves of
// an upgrade. FlashUpgrade raises the old object to full flash and enlarged scale, and
// UnflashUpgraded starts its successor there and brings it down. Awake has to gather the materials
// first, since WriteFlash reaches just that list. The fade-back is the half kept in a member, so
// that a later flash can finish it.
Engine::Vector3 Grown(Engine::Vector3 scale) {
    const float growth = CafeObjectUpgrade::FlashGrowth;
    return {scale.x + growth, scale.y + growth, scale.z + growth};
}

}  // namespace

void CafeObjectUpgrade::Awake() {
    flashImpactId = Engine::Shader::PropertyToID("_FlashImpact");
    // Own instances, so one object's flash never lights its neighbours sharing the template's materials.
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        for (auto& material : renderer->materials()) materials.push_back(material);
    }
}

void CafeObjectUpgrade::WriteFlash(float value) const {
    for (const auto& material : materials) {
        if (material) material->SetFloat(flashImpactId, value);
    }
}

Engine::Tweener<float> CafeObjectUpgrade::SetFlashValueMaterials(float from, float to, float duration) {
    // The getter and setter outlive this call, so they share the value on the heap. An object
    // without materials still runs the full tween.
    auto current = std::make_shared<float>(from);
    return Engine::Tween::To<float>([current] { return *current; },
                                    [current, self = Engine::Ref<CafeObjectUpgrade>(this)](float value) {
                                        *current = value;
                                        if (self) self->WriteFlash(value);
                                    },
                                    to, duration);
}

Engine::Sequence CafeObjectUpgrade::FlashUpgrade() {
    // Finishing the fade-back lands the scale on one before Grown reads it below. Cut off halfway
    // at 1.05, the object would swell to 1.15 instead of 1.1.
    if (unFlashSequence.IsActive()) unFlashSequence.Kill(true);
    auto sequence = Engine::Sequence::Create();
    sequence.SetLink(gameObject());
    sequence.Append(SetFlashValueMaterials(0.0f, 1.0f, FlashDuration));
    sequence.Join(Engine::TransformTweens::Scale(transform(), Grown(transform()->localScale()), FlashDuration));
    return sequence;
}

void CafeObjectUpgrade::UnflashUpgraded() {
    // Scale and flash are set at once, before the sequence exists, so the new object is not first
    // seen in its plain look.
    transform()->SetLocalScale(Grown(transform()->localScale()));
    WriteFlash(1.0f);
    unFlashSequence = Engine::Sequence::Create();
    unFlashSequence.SetLink(gameObject());
    unFlashSequence.Append(SetFlashValueMaterials(1.0f, 0.0f, FlashDuration));
    // The target is unit scale, not the scale the object came with, so upgradable objects must be
    // built to rest at one.
    unFlashSequence.Join(Engine::TransformTweens::Scale(transform(), Engine::Vector3::one, FlashDuration));
    unFlashSequence.OnComplete([self = Engine::Ref<CafeObjectUpgrade>(this)] {
        if (self) self->unFlashSequence = Engine::Sequence();
    });
}
