// Toggle values, their check marks and the exclusion inside a group.
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine::UI {

// Every change of value runs through Set, which lets the group overrule it, then updates the check
// mark and only then invokes the listeners. The group excludes just the toggles in its list, which
// JoinGroup fills while a toggle is active and OnControlDisable shrinks again. The two classes
// call each other: NotifyToggleOn switches the other members off through their own Set. That
// recursion stops there, because a member going off while another is on has no reason to notify
// the group.
void Toggle::SetGraphic(Ref<Graphic> value) {
    checkmark = std::move(value);
    ShowState();
}

void Toggle::SetGroup(Ref<ToggleGroup> value) { JoinGroup(value, true); }

// An inactive toggle only records the group here; OnControlEnable registers it later, passing keep
// as false because owner already holds the group.
void Toggle::JoinGroup(const Ref<ToggleGroup>& newGroup, bool keep) {
    if (owner) owner->UnregisterToggle(Ref<Toggle>(this));
    if (keep) owner = newGroup;
    if (newGroup && IsActive()) {
        newGroup->RegisterToggle(Ref<Toggle>(this));
        if (on) newGroup->NotifyToggleOn(Ref<Toggle>(this));
    }
}

void Toggle::OnControlEnable() {
    JoinGroup(owner, false);
    ShowState();
}

void Toggle::OnControlDisable() {
    if (owner) owner->UnregisterToggle(Ref<Toggle>(this));
}

void Toggle::Set(bool value, bool notify) {
    if (on == value) return;
    on = value;
    ToggleGroup* group = owner.Get();
    if (group && group->isActiveAndEnabled() && IsActive()) {
        // The new value is already stored, so AnyTogglesOn counts this toggle as off. When the
        // only member on is clicked and switching off is not allowed, none is found on and the
        // value goes back to true.
        if (on || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            on = true;
            group->NotifyToggleOn(Ref<Toggle>(this), notify);
        }
    }
    ShowState();
    if (notify) changed.Invoke(on);
}

void Toggle::ShowState() {
    if (Graphic* mark = checkmark.Get()) mark->SetEnabled(on);
}

void Toggle::OnPointerClick(EventSystems::PointerEventData& eventData) {
    if (MayUse(eventData)) SetIsOn(!on);
}

void ToggleGroup::RegisterToggle(const Ref<Toggle>& toggle) {
    if (toggle && std::find(toggles.begin(), toggles.end(), toggle) == toggles.end()) toggles.push_back(toggle);
}

// Removing a toggle that is not in the list does nothing, so JoinGroup need not check first.
void ToggleGroup::UnregisterToggle(const Ref<Toggle>& toggle) {
    toggles.erase(std::remove(toggles.begin(), toggles.end(), toggle), toggles.end());
}

void ToggleGroup::NotifyToggleOn(const Ref<Toggle>& toggle, bool sendCallback) {
    // A snapshot: a member's listener may join or leave the group.
    const std::vector<Ref<Toggle>> members = toggles;
    // Set returns early for members that are already off, so only those that were on raise their
    // event.
    for (const Ref<Toggle>& member : members) {
        if (!member || member == toggle) continue;
        if (sendCallback) {
            member->SetIsOn(false);
        } else {
            member->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles.begin(), toggles.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> active;
    for (const Ref<Toggle>& toggle : toggles) {
        if (toggle && toggle->isOn()) active.push_back(toggle);
    }
    return active;
}

Ref<Toggle> ToggleGroup::GetFirstActiveToggle() const {
    for (const Ref<Toggle>& toggle : toggles) {
        if (toggle && toggle->isOn()) return toggle;
    }
    return {};
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool wasAllowed = switchOff;
    // Without this, the last member to go off would find none on and switch itself back on in Set.
    switchOff = true;
    const std::vector<Ref<Toggle>> members = toggles;
    for (const Ref<Toggle>& member : members) {
        if (!member) continue;
        if (sendCallback) {
            member->SetIsOn(false);
        } else {
            member->SetIsOnWithoutNotify(false);
        }
    }
    switchOff = wasAllowed;
}

void ToggleGroup::EnsureValidState() {
    // Empty references go first, so that front() below is a real toggle.
    toggles.erase(std::remove(toggles.begin(), toggles.end(), nullptr), toggles.end());
    if (!switchOff && !AnyTogglesOn() && !toggles.empty()) {
        const Ref<Toggle> first = toggles.front();
        first->SetIsOn(true);
        NotifyToggleOn(first);
    }
    const std::vector<Ref<Toggle>> active = ActiveToggles();
    // The earliest registered toggle that is on keeps its state: with the second and fourth
    // members on, the fourth goes off.
    for (size_t i = 1; i < active.size(); ++i) active[i]->SetIsOn(false);
}

}  // namespace Engine::UI
