// The separator, group, build-information and colour-scheme kinds.
#include "devtools/uamenu/GroupModels.h"

#include "devtools/uamenu/EditorViews.h"
#include "engine/loop/Application.h"
#include "framework/helpers/BuildInfo.h"

namespace UaMenu::V2 {

void SeparatorModel::WriteMembers(UaJson& members) const { members["Label"] = label; }

void SeparatorModel::ReadMembers(const UaJson& members) {
    ReadMember<std::string>(members, "Label", [this](std::string v) { SetLabel(std::move(v)); });
}

void WidgetGroupModel::SetIsCollapsed(bool value) {
    collapsed = value;
    if (auto* view = BoundView<WidgetGroupView>()) view->ShowContent(!collapsed);
    if (onChange) onChange(collapsed);
}

void WidgetGroupModel::WriteMembers(UaJson& members) const {
    members["Label"] = label;
    members["IsCollapsed"] = collapsed;
}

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

void ColorSchemeModel::ReadMembers(const UaJson& members) { SetColorSchemes(members.value(SchemesMember, UaJson())); }

}  // namespace UaMenu::V2
