// The separator, group, build-information and colour-scheme kinds.
#include "devtools/uamenu/GroupModels.h"

#include "devtools/colorschemes/ColorSchemeView.h"
#include "devtools/uamenu/EditorViews.h"
#include "devtools/uamenu/VectorModels.h"
#include "engine/loop/Application.h"
#include "framework/helpers/BuildInfo.h"

namespace UaMenu::V2 {

// Writes the arranging and descriptive widget kinds to JSON members and reads them back. Labels
// and the collapsed flag are restored through their setters. The colour-scheme model holds no
// colours itself: it reaches through its bound view to the working schemes, both to write them and
// to apply saved colours, so it needs that view for either direction.
void SeparatorModel::WriteMembers(UaJson& members) const { members["Label"] = label; }

void SeparatorModel::ReadMembers(const UaJson& members) {
    ReadMember<std::string>(members, "Label", [this](std::string v) { SetLabel(std::move(v)); });
}

// The content is shown or hidden before onChange runs, so the callback finds the view up to date.
// Without a bound view the flag is still stored and reported.
void WidgetGroupModel::SetIsCollapsed(bool value) {
    collapsed = value;
    if (auto* view = BoundView<WidgetGroupView>()) view->ShowContent(!collapsed);
    if (onChange) onChange(collapsed);
}

void WidgetGroupModel::WriteMembers(UaJson& members) const {
    members["Label"] = label;
    members["IsCollapsed"] = collapsed;
}

// Restoring the flag goes through the setter, so it also updates the view and calls onChange.
void WidgetGroupModel::ReadMembers(const UaJson& members) {
    ReadMember<std::string>(members, "Label", [this](std::string v) { SetLabel(std::move(v)); });
    ReadMember<bool>(members, "IsCollapsed", [this](bool v) { SetIsCollapsed(v); });
}

BuildInfoModel::BuildInfoModel()
    : WidgetModel(false),
      version(Engine::Application::version()),
      build(Modules::General::BuildInfo::GetInfoByKey(Modules::General::BuildInfo::BuildNumberKey)),
      branch(Modules::General::BuildInfo::GetInfoByKey(Modules::General::BuildInfo::BranchKey)) {}

void BuildInfoModel::WriteMembers(UaJson& members) const {
    members["Version"] = version;
    members["Build"] = build;
    members["Branch"] = branch;
}

void ColorSchemeModel::ReadMembers(const UaJson& members) { PopulateData(members.value(SchemesMember, UaJson())); }

// The pointer leads into the view's own list, so fetch it for each use rather than keeping it.
std::vector<std::shared_ptr<ColorSchemes::ColorScheme>>* ColorSchemeModel::ColorSchemes() const {
    auto* view = BoundView<ColorSchemes::ColorSchemeView>();
    return view ? &view->ColorSchemes() : nullptr;
}

void ColorSchemeModel::WriteMembers(UaJson& members) const {
    auto* schemes = ColorSchemes();
    if (!schemes) {
        // PopulateData ignores anything but an array, so this null changes nothing when read back.
        members[SchemesMember] = nullptr;
        return;
    }
    UaJson list = UaJson::array();
    for (const auto& scheme : *schemes) {
        UaJson presets = UaJson::array();
        for (const auto& preset : scheme->presets) {
            UaJson colors = UaJson::object();
            for (const auto& [colorId, color] : preset.Colors()) colors[colorId] = ColorJson(color);
            // A braced list whose elements are all pairs starting with a string becomes a JSON
            // object, not an array.
            presets.push_back(UaJson{{"id", preset.id}, {"colors", std::move(colors)}});
        }
        list.push_back(UaJson{{"id", scheme->id}, {"presets", std::move(presets)}});
    }
    members[SchemesMember] = std::move(list);
}

// Matches by id, so the order of schemes and presets in the file does not matter. If ids repeat
// among the working schemes, the last one is used, whereas each preset with a matching id receives
// the colours.
void ColorSchemeModel::PopulateData(const UaJson& colorSchemes) {
    auto* schemes = ColorSchemes();
    if (!schemes || !colorSchemes.is_array()) return;
    for (const auto& saved : colorSchemes) {
        if (!saved.is_object()) continue;
        const std::string schemeId = saved.value("id", std::string());
        ColorSchemes::ColorScheme* working = nullptr;
        for (const auto& scheme : *schemes) {
            if (scheme->id == schemeId) working = scheme.get();
        }
        if (!working) continue;
        for (const auto& savedPreset : saved.value("presets", UaJson::array())) {
            if (!savedPreset.is_object()) continue;
            const std::string presetId = savedPreset.value("id", std::string());
            for (auto& preset : working->presets) {
                if (preset.id != presetId) continue;
                // Named so that the object outlives the loop: items() refers to it, and a
                // temporary would be gone before the first pass.
                const UaJson colors = savedPreset.value("colors", UaJson::object());
                for (const auto& [colorId, color] : colors.items())
                    working->SetColor(preset, colorId, ColorFrom(color));
            }
        }
    }
}

}  // namespace UaMenu::V2
