// The UA menu's root: one scene object made from the "DevMenu" template on first access, holding the tab strip
// and the bound widget models and views. It opens when exactly four fingers touch the screen; with serialization
// on, widget values are restored from "ua_data.json" as they are added and saved when the menu closes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/Event.h"
#include "devtools/uamenu/ButtonModels.h"
#include "devtools/uamenu/EditorViews.h"
#include "devtools/uamenu/GroupModels.h"
#include "devtools/uamenu/Popup.h"
#include "devtools/uamenu/Tabs.h"
#include "devtools/uamenu/ValueModels.h"
#include "devtools/uamenu/WidgetModel.h"
#include "devtools/uamenu/WidgetView.h"
#include "devtools/uamenu/WidgetsConfigStorage.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Image.h"

namespace UaMenu::V2 {

class DevContent : public Engine::SceneComponent {
public:
    static constexpr const char* UaDataFilename = "ua_data.json";
    static constexpr const char* UaDataVersionKey = "appVersion";
    static constexpr const char* DefaultTemplatePath = "DevMenu";
    static constexpr int TouchesToOpen = 4;

    DevContent() = default;
    DevContent(const DevContent&) = delete;

    // Set by the template.
    Engine::Ref<Engine::UI::Image> menuObject;
    Engine::Ref<Engine::UI::Image> tabsBackground;
    Engine::Ref<Tabs::TabsWidget> tabs;
    Engine::Ref<Popup> popup;
    Engine::Ref<Engine::GameObject> eventSystemTemplate;

    // The menu; made from the template at the template path when there is none, together with an event system
    // when the scene has none. A missing template gives none (and one error line in the process).
    static Engine::Ref<DevContent> Instance();
    static void SetDevMenuTemplatePath(std::string path);

    static inline Core::Event<bool> OnActiveStateChanged;   // the new open state
    static inline Core::Event<float> OnMenuOpacityChanged;  // 0 … 1

    // Off unless set; switching on loads the values file at once (making the menu when needed), switching off
    // keeps what was loaded.
    static bool IsSerializationEnabled() { return isSerializationEnabled; }
    static void SetIsSerializationEnabled(bool value);

    bool IsOpen() const;
    // A change of the open state shows or hides the panel and raises OnActiveStateChanged; closing with
    // serialization on saves the values file.
    void SetActive(bool state);

    // Adds at tab tabIndex (negative: the default tab); see the container form.
    template <class T>
    std::shared_ptr<T> AddWidget(std::shared_ptr<T> model, int tabIndex = -1);
    // Creates the kind's view under container, gives an empty id "widget_<n>", binds and initialises the view,
    // keeps both, and with serialization on restores the model's saved values. A kind whose template loaded
    // nothing throws and keeps nothing.
    template <class T>
    std::shared_ptr<T> AddWidget(std::shared_ptr<T> model, const Engine::Ref<Engine::Transform>& container);

    void SetDefaultTabIndex(int index) { defaultTabIndex = index; }
    // The first widget of each id, view destroyed; unknown ids are skipped.
    void RemoveWidgets(const std::vector<std::string>& ids);

    std::shared_ptr<SliderModel> AddTransparencySlider(int tabIndex = -1);
    std::shared_ptr<BuildInfoModel> AddBuildInfoWidget(int tabIndex = -1);
    std::shared_ptr<DoubleButtonModel> AddSaveLoadButtons(int tabIndex = -1);

    // Saves whether serialization is on or not.
    void SaveData();
    // Loads the file, then restores every serialized widget in order.
    void LoadData();

    const std::vector<std::shared_ptr<WidgetModel>>& Widgets() const { return widgets; }
    const std::vector<Engine::Ref<WidgetView>>& Views() const { return views; }
    const UaJson* SerializedData() const { return serializedData ? &*serializedData : nullptr; }

    // The values file: persistent data path / "ua_data.json".
    static std::string UaDataPath();
    // Forgets the instance, the template path and the serialization switch (tests).
    static void ResetForTests();

protected:
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;

private:
    void Keep(const std::shared_ptr<WidgetModel>& model, const Engine::Ref<WidgetView>& view);
    void PopulateWidget(WidgetModel& model);
    void LoadUaData();
    void SaveUaData();

    std::vector<Engine::Ref<WidgetView>> views;
    std::vector<std::shared_ptr<WidgetModel>> widgets;
    int defaultTabIndex = 0;
    int nextIndexForId = 0;
    std::optional<UaJson> serializedData;

    static inline Engine::Ref<DevContent> instance;
    static inline bool isSerializationEnabled = false;
    static inline bool missingTemplateReported = false;
    static inline std::string devMenuTemplatePath = DefaultTemplatePath;
};

template <class T>
std::shared_ptr<T> DevContent::AddWidget(std::shared_ptr<T> model, int tabIndex) {
    if (!tabs) return {};
    return AddWidget(std::move(model), tabs->GetTabContainer(tabIndex < 0 ? defaultTabIndex : tabIndex));
}

template <class T>
std::shared_ptr<T> DevContent::AddWidget(std::shared_ptr<T> model, const Engine::Ref<Engine::Transform>& container) {
    auto copy = Engine::Instantiate(WidgetsConfigStorage::Instance().GetTemplate<T>(), container);
    auto view = copy ? copy->template GetComponent<WidgetView>() : Engine::Ref<WidgetView>{};
    if (!view) return {};
    Keep(model, view);
    return model;
}

template <class T>
std::shared_ptr<T> WidgetGroupModel::AddWidget(std::shared_ptr<T> model) {
    auto* view = BoundView<WidgetGroupView>();
    auto menu = DevContent::Instance();
    if (!view || !menu) return {};
    return menu->AddWidget(std::move(model), view->container);
}

}  // namespace UaMenu::V2
