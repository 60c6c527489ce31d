// The kinds that arrange or describe: a separator, a collapsible group, the build information and the tool kinds
// whose views come with the A/B, camera and colour-scheme tools.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devtools/uamenu/WidgetModel.h"

namespace ColorSchemes {
class ColorScheme;
}  // namespace ColorSchemes

namespace UaMenu::V2 {

class SeparatorModel : public LabelledModel {
public:
    SeparatorModel() : LabelledModel(false) {}
    void WriteMembers(UaJson& members) const override;
    void ReadMembers(const UaJson& members) override;
};

class WidgetGroupModel : public LabelledModel {
public:
    WidgetGroupModel() : LabelledModel(false) {}
    std::function<void(bool)> onChange;
    bool IsCollapsed() const { return collapsed; }
    // Always stores and calls onChange (no equality test); onWidgetValueChanged is not called.
    void SetIsCollapsed(bool value);
    // Adds the model through the menu into the group's content; none while the group has no view.
    template <class T>
    std::shared_ptr<T> AddWidget(std::shared_ptr<T> model);
    void WriteMembers(UaJson& members) const override;
    void ReadMembers(const UaJson& members) override;

private:
    bool collapsed = false;
};

// Read-only: the application's version and the build information "BuildNumber" and "GitBranch".
class BuildInfoModel : public WidgetModel {
public:
    BuildInfoModel();
    const std::string& Version() const { return version; }
    const std::string& Build() const { return build; }
    const std::string& Branch() const { return branch; }
    void WriteMembers(UaJson& members) const override;
    void ReadMembers(const UaJson&) override {}

private:
    std::string version;
    std::string build;
    std::string branch;
};

class AbTestModel : public WidgetModel {
public:
    AbTestModel() : WidgetModel(false) {}
    std::function<void()> onGroupChanged;
    std::function<void()> onReset;
    void WriteMembers(UaJson&) const override {}
    void ReadMembers(const UaJson&) override {}
};

class CameraUtilitiesModel : public WidgetModel {
public:
    CameraUtilitiesModel() : WidgetModel(false) {}
    void WriteMembers(UaJson&) const override {}
    void ReadMembers(const UaJson&) override {}
};

// The colour-scheme editor's model: a fixed id; its values are the working copies of the bound
// ColorSchemeView, written as "ColorSchemes": [{"id", "presets": [{"id", "colors": {colour id: colour}}]}].
class ColorSchemeModel : public WidgetModel {
public:
    static constexpr const char* FixedId = "color_scheme_model";
    static constexpr const char* SchemesMember = "ColorSchemes";
    ColorSchemeModel() { id = FixedId; }
    // The bound view's working copies; null when the model is not bound to a ColorSchemeView.
    std::vector<std::shared_ptr<ColorSchemes::ColorScheme>>* ColorSchemes() const;
    // Only when bound: each saved colour of a scheme and preset found by id goes through the working scheme's
    // SetColor (a null entry, unknown ids and unknown colour ids are skipped); the colour view is not refreshed.
    void PopulateData(const UaJson& colorSchemes);
    void SetColorSchemes(const UaJson& value) { PopulateData(value); }
    void WriteMembers(UaJson& members) const override;
    void ReadMembers(const UaJson& members) override;
};

}  // namespace UaMenu::V2
