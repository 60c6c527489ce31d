// Base of the UA menu's widget models: one plain object per widget holding its values and callbacks. Property
// writes update the bound view at once; value writes then call the kind's callbacks and onWidgetValueChanged.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/events/Event.h"
#include "engine/objects/Ref.h"

namespace UaMenu::V2 {

class WidgetView;

// The values file's tree: members stay in the order written.
using UaJson = nlohmann::ordered_json;

class WidgetModel {
public:
    WidgetModel(const WidgetModel&) = delete;
    WidgetModel& operator=(const WidgetModel&) = delete;
    virtual ~WidgetModel() = default;

    std::string id;                          // names the widget in the values file; empty gets one when added
    Engine::Ref<WidgetView> widgetInstance;  // the bound view, none until added
    // After the kind's own value callbacks (the menu's own types subscribe here).
    Core::Event<> onWidgetValueChanged;

    // Whether the values go to the values file and are restored from it; true unless the kind says otherwise.
    virtual bool ShouldBeSerialized() const { return shouldBeSerialized; }
    virtual void SetShouldBeSerialized(bool value) { shouldBeSerialized = value; }
    // After the values were restored from the values file.
    virtual void OnDataPopulated() {}

    // The members the values file holds for the kind, in order; restoring goes through the property writes, so a
    // bound model updates its view and calls its callbacks for every value that differs. A member of the wrong
    // JSON type throws, leaving what was set before it.
    virtual void WriteMembers(UaJson& members) const = 0;
    virtual void ReadMembers(const UaJson& members) = 0;

    std::type_index Kind() const { return typeid(*this); }

protected:
    // Most kinds are serialized; the tool, button, separator and group kinds start with the flag off.
    explicit WidgetModel(bool serializedByDefault = true) : shouldBeSerialized(serializedByDefault) {}
    // The bound view when it is of kind V and took this model at Init.
    template <class V>
    V* BoundView() const;
    void RaiseValueChanged() { onWidgetValueChanged.Raise(); }

private:
    bool shouldBeSerialized;
};

// A kind with a caption line.
class LabelledModel : public WidgetModel {
public:
    const std::string& Label() const { return label; }
    void SetLabel(std::string value);

protected:
    using WidgetModel::WidgetModel;
    std::string label;
};

// Reads member name of members into setter when present.
template <class T, class Setter>
void ReadMember(const UaJson& members, const char* name, Setter&& setter) {
    if (auto found = members.find(name); found != members.end()) setter(found->template get<T>());
}

}  // namespace UaMenu::V2
