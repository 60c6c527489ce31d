// An on / off control: a click flips isOn while it is interactable; its graphic (the check mark) is enabled
// exactly while it is on. In a toggle group at most one member is on, and, unless the group allows switching
// off, clicking the member that is on leaves it on.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/events/ListenerEvent.h"

namespace Engine::UI {

class ToggleGroup;

class Toggle : public Selectable, public EventSystems::IPointerClickHandler {
public:
    using ToggleEvent = Events::ListenerEvent<bool>;

    // Off by default.
    bool isOn() const noexcept { return on; }
    // Raises onValueChanged when the value changes; in a group, switching on switches the others off.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    Ref<Graphic> graphic() const { return checkmark; }
    void SetGraphic(Ref<Graphic> value);
    Ref<ToggleGroup> group() const { return owner; }
    // Leaves the old group and joins the new one (when enabled); joining while on switches the others off.
    void SetGroup(Ref<ToggleGroup> value);

    ToggleEvent& onValueChanged() noexcept { return changed; }

    void OnPointerClick(EventSystems::PointerEventData& eventData) override;

protected:
    void OnControlEnable() override;
    void OnControlDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void JoinGroup(const Ref<ToggleGroup>& newGroup, bool keep);
    void ShowState();

    bool on = false;
    Ref<Graphic> checkmark;
    Ref<ToggleGroup> owner;
    ToggleEvent changed;
};

// The toggles that exclude each other; a toggle joins it through Toggle::SetGroup.
class ToggleGroup : public UIBehaviour {
public:
    ToggleGroup() = default;
    // A copy's members join it as they are enabled.
    ToggleGroup(const ToggleGroup& original) : UIBehaviour(original), switchOff(original.switchOff) {}

    // False by default: one member is always on once the group has started.
    bool allowSwitchOff() const noexcept { return switchOff; }
    void SetAllowSwitchOff(bool value) noexcept { switchOff = value; }

    void RegisterToggle(const Ref<Toggle>& toggle);
    void UnregisterToggle(const Ref<Toggle>& toggle);
    // Switches every other member off (notifying them when asked).
    void NotifyToggleOn(const Ref<Toggle>& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Ref<Toggle>> ActiveToggles() const;
    Ref<Toggle> GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // At most one on; when switching off is not allowed and none is, the first member is switched on.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }

private:
    bool switchOff = false;
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace Engine::UI
