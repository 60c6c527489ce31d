// Placing and swapping the café's upgradable objects.
#include "game/cafe/CafeUpgradeController.h"

#include <string>

#include "core/errors/Exception.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "framework/helpers/EngineClassesExtension.h"
#include "framework/scheduling/Scheduler.h"
#include "game/flow/Data.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"

namespace {

// Types without a case here fall to the default and keep their anchors as they are, so a new type
// stays visible until it is listed.
bool IsHideableByUa(UpgradeCafeType type) {
    switch (type) {
        case UpgradeCafeType::Table:
        case UpgradeCafeType::Chair:
        case UpgradeCafeType::Rug:
        case UpgradeCafeType::Lamp:
        case UpgradeCafeType::Decor1:
        case UpgradeCafeType::Decor2:
            return true;
        default:
            return false;
    }
}

}  // namespace

void CafeUpgradeController::Initialize() {
    // Clearing first keeps a second call from doubling the records. The new records start without
    // objects or tweens, so this belongs before the first Upgrade, which finds nothing to do while
    // the list is empty.
    cachedUpgradeObjectRoots.clear();
    for (const auto& [type, anchors] : upgradeRoots) {
        for (const auto& anchor : anchors) {
            CachedUpgradeObjectRoot record;
            record.upgradeType = type;
            record.root = anchor;
            for (const auto& [effectAnchor, points] : upgradeEffectRoots) {
                // Matching is by the anchor itself, and the last matching entry wins. An anchor
                // without an entry keeps an empty list, and PlayEffects then plays nothing for it.
                if (effectAnchor == anchor) record.effectRoots = points;
            }
            cachedUpgradeObjectRoots.push_back(std::move(record));
        }
    }
    for (const auto& record : cachedUpgradeObjectRoots) {
        if (record.root && record.root->childCount() > 0) record.root->GetChild(0)->gameObject()->SetActive(false);
    }
}

void CafeUpgradeController::Upgrade(UpgradeCafeType type, int objectLevel, bool animated) {
    for (std::size_t index = 0; index < cachedUpgradeObjectRoots.size(); ++index) {
        auto& record = cachedUpgradeObjectRoots[index];
        if (record.upgradeType != type) continue;
        // The first placement ignores animated and plays no cloud, since there is no older object
        // to flash or hide. Each record decides this for itself, so one call can place at one
        // anchor and swap at another.
        if (!record.cafeObject) {
            record.cafeObject = CreateUpgradeObject(type, objectLevel, record.root);
            continue;
        }
        PlayEffects(record);
        if (!animated) {
            Swap(record, objectLevel);
            continue;
        }
        // The record is reached by index: the records never move once the café is set up.
        auto swap = [self = Engine::Ref<CafeUpgradeController>(this), index, objectLevel] {
            // This runs only when the flash ends, so it checks again that the controller and the
            // record are still there.
            if (!self || index >= self->cachedUpgradeObjectRoots.size()) return;
            auto& target = self->cachedUpgradeObjectRoots[index];
            // The order matters: after Swap the record holds the new object, so UnflashUpgraded
            // acts on that one and not on the one being destroyed.
            self->Swap(target, objectLevel);
            target.cafeObject->UnflashUpgraded();
            target.tween = Engine::Sequence();
        };
        if (record.tween.IsActive()) {
            // A running flash is not restarted. If it was leading to level 2 and level 3 is asked
            // for, the same flash ends in level 3 and level 2 is never placed.
            record.tween.OnComplete(swap);
        } else {
            record.tween = record.cafeObject->FlashUpgrade();
            record.tween.OnComplete(swap);
        }
    }
}

void CafeUpgradeController::Swap(CachedUpgradeObjectRoot& record, int objectLevel) {
    // The old object goes first, so the level must have a template: CreateUpgradeObject throws
    // otherwise, before it has anything to put at the anchor.
    if (record.cafeObject) Engine::Object::Destroy(record.cafeObject->gameObject());
    record.cafeObject = CreateUpgradeObject(record.upgradeType, objectLevel, record.root);
}

void CafeUpgradeController::PlayEffects(const CachedUpgradeObjectRoot& record) {
    for (const auto& point : record.effectRoots) PlayUpgradeParticles(point);
}

void CafeUpgradeController::EnableCafeObjects(bool enable) {
    for (const auto& record : cachedUpgradeObjectRoots) {
        // Switching the anchor instead of the object also covers an object swapped in later,
        // because that becomes a child of the same anchor.
        if (IsHideableByUa(record.upgradeType) && record.root) record.root->gameObject()->SetActive(enable);
    }
}

Engine::Ref<CafeObjectUpgrade> CafeUpgradeController::CreateUpgradeObject(UpgradeCafeType type, int objectLevel,
                                                                          const Engine::Ref<Engine::Transform>& root) {
    auto data = Data::CafeUpgrade();
    if (!data) throw Core::InvalidOperationException("The café upgrade data is not loaded.");
    // A type or level the data does not know throws here already, before any template is loaded.
    const std::string path = data->GetUpgradeObjectPath(type, objectLevel);
    auto objectTemplate = Engine::Resources::Load<Engine::GameObject>(path);
    if (!objectTemplate) throw Core::InvalidOperationException("No café object template at \"" + path + "\".");
    auto created = Engine::Instantiate(objectTemplate, root)->GetComponent<CafeObjectUpgrade>();
    if (!created)
        throw Core::InvalidOperationException("The café object at \"" + path + "\" has no CafeObjectUpgrade.");
    return created;
}

void CafeUpgradeController::PlayUpgradeParticles(const Engine::Ref<Engine::Transform>& point) {
    auto effectTemplate = Engine::Resources::Load<Engine::GameObject>(Paths::Vfx::UpgradeCloud);
    // Unlike a missing furniture template, a missing cloud or point is passed over quietly, and
    // the upgrade itself goes on.
    if (!effectTemplate || !point) return;
    auto effect = Engine::Instantiate(effectTemplate, point);
    Modules::General::EngineClassesExtension::LocalReset(effect->transform());
    Modules::General::Scheduler::Instance()->CallMethodWithDelay(
        static_cast<const Engine::Object*>(this),
        [effect] {
            // The cloud hangs under the point and can be destroyed together with it before the
            // delay is over.
            if (effect) Engine::Object::Destroy(effect);
        },
        UpgradeEffectLifetime, false);
}

void CafeUpgradeController::OnEnable() {
    auto ua = Services::Ua();
    if (!ua) return;
    // This works through the records, so it has an effect only once Initialize has filled them.
    if (!ua->IsShowCafeObjects()) EnableCafeObjects(false);
    uaSubscription =
        ua->OnSettingsUpdated.SubscribeScoped([self = Engine::Ref<CafeUpgradeController>(this)](UaService& service) {
            if (self) self->EnableCafeObjects(service.IsShowCafeObjects());
        });
}

// A disabled controller no longer hears of settings changes; OnEnable reads the setting afresh and
// subscribes again.
void CafeUpgradeController::OnDisable() { uaSubscription.Reset(); }
