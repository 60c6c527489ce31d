// Making the menu, opening it, adding and removing widgets.
#include "devtools/uamenu/DevContent.h"

#include <algorithm>
#include <utility>

#include "core/text/ToText.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/events/EventSystem.h"

namespace UaMenu::V2 {

namespace {
// Builds the UA menu on first access, opens it on touch input and keeps its widgets in two
// parallel lists, models and views, joined by index. AddWidget ends in Keep, which binds the pair
// and, with serialization on, restores its saved values; RemoveWidgets takes both entries out
// together. The instance, the serialization switch and the template path are static, so a custom
// path has to be set before the first call to Instance.
constexpr const char* TransparencySliderId = "transparency_slider";
constexpr const char* TransparencySliderLabel = "Прозрачность меню";
constexpr const char* SaveButtonId = "save_button";
constexpr const char* SaveCaption = "Сохранить";
constexpr const char* LoadCaption = "Загрузить";

void SetAlpha(const Engine::Ref<Engine::UI::Image>& image, float alpha) {
    if (!image) return;
    auto color = image->color();
    color.a = alpha;
    image->SetColor(color);
}
}  // namespace

Engine::Ref<DevContent> DevContent::Instance() {
    if (!instance) {
        auto menuTemplate = Engine::Resources::Load<Engine::GameObject>(devMenuTemplatePath);
        if (!menuTemplate) {
            // Said once: every later access would repeat it.
            if (std::exchange(missingTemplateReported, true)) return {};
            Engine::Debug::LogError("[DevContent]: no menu template at \"" + devMenuTemplatePath +
                                    "\"; the UA menu is not created.");
            return {};
        }
        instance = Engine::Instantiate(menuTemplate)->GetComponent<DevContent>();
        if (!instance) return {};
    }
    // Checked on each access, not just at creation, so a menu still there when the scene has no
    // event system gets one on the next call.
    if (!Engine::EventSystems::EventSystem::current() && instance->eventSystemTemplate) {
        Engine::Instantiate(instance->eventSystemTemplate);
    }
    return instance;
}

void DevContent::SetDevMenuTemplatePath(std::string path) { devMenuTemplatePath = std::move(path); }

// Turning it on loads the file but leaves widgets already added as they are: later ones are
// restored in Keep, earlier ones by LoadData.
void DevContent::SetIsSerializationEnabled(bool value) {
    isSerializationEnabled = value;
    if (!value) return;
    if (auto menu = Instance()) menu->LoadUaData();
}

void DevContent::ResetForTests() {
    instance = {};
    missingTemplateReported = false;
    isSerializationEnabled = false;
    devMenuTemplatePath = DefaultTemplatePath;
    OnActiveStateChanged.Clear();
    OnMenuOpacityChanged.Clear();
}

std::string DevContent::UaDataPath() { return Engine::Application::persistentDataPath() + "/" + UaDataFilename; }

bool DevContent::IsOpen() const { return menuObject && menuObject->gameObject()->activeSelf(); }

// The guard makes a repeated call do nothing, so four fingers held over many frames raise the
// event once. Listeners run before the save, so what they change in a widget on closing still
// reaches the file.
void DevContent::SetActive(bool state) {
    if (!menuObject || state == IsOpen()) return;
    menuObject->gameObject()->SetActive(state);
    OnActiveStateChanged.Raise(state);
    if (!state && isSerializationEnabled) SaveUaData();
}

void DevContent::LateUpdate() {
    if (Engine::Input::touchCount() == TouchesToOpen) SetActive(true);
}

void DevContent::OnApplicationFocus(bool focused) {
    if (!focused && isSerializationEnabled) SaveUaData();
}

// The id is settled before PopulateWidget looks it up, and the view is initialised before saved
// values are applied. Generated ids follow the order of adding ("widget_1", then "widget_2"), so
// saved values find an unnamed widget again only while that order stays the same.
void DevContent::Keep(const std::shared_ptr<WidgetModel>& model, const Engine::Ref<WidgetView>& view) {
    if (model->id.empty()) model->id = "widget_" + Core::ToText(++nextIndexForId);
    model->widgetInstance = view;
    view->Init(model);
    views.push_back(view);
    widgets.push_back(model);
    if (model->ShouldBeSerialized() && isSerializationEnabled) PopulateWidget(*model);
}

void DevContent::RemoveWidgets(const std::vector<std::string>& ids) {
    for (const auto& id : ids) {
        auto found = std::find_if(widgets.begin(), widgets.end(), [&](const auto& model) { return model->id == id; });
        if (found == widgets.end()) continue;
        // Taken before either erase, since erasing from widgets invalidates found; both lists lose
        // the same position and stay aligned.
        const auto index = found - widgets.begin();
        if (views[index]) Engine::Object::Destroy(views[index]->gameObject());
        views.erase(views.begin() + index);
        widgets.erase(found);
    }
}

std::shared_ptr<SliderModel> DevContent::AddTransparencySlider(int tabIndex) {
    auto slider = std::make_shared<SliderModel>();
    slider->id = TransparencySliderId;
    slider->SetLabel(TransparencySliderLabel);
    slider->SetMin(0.0f);
    slider->SetMax(1.0f);
    slider->onChange = [self = Engine::Ref<DevContent>(this)](float value) {
        if (!self) return;
        SetAlpha(self->menuObject, value);
        SetAlpha(self->tabsBackground, value);
        OnMenuOpacityChanged.Raise(value);
    };
    // From 1 to 0 after adding, so the callback fires: the backgrounds start clear whatever the file held.
    slider->SetValue(1.0f);
    // Passes a copy of the pointer, so slider stays usable below even when AddWidget returns none.
    auto added = AddWidget(slider, tabIndex);
    slider->SetValue(0.0f);
    return added;
}

std::shared_ptr<BuildInfoModel> DevContent::AddBuildInfoWidget(int tabIndex) {
    return AddWidget(std::make_shared<BuildInfoModel>(), tabIndex);
}

std::shared_ptr<DoubleButtonModel> DevContent::AddSaveLoadButtons(int tabIndex) {
    auto buttons = std::make_shared<DoubleButtonModel>();
    buttons->id = SaveButtonId;
    buttons->SetMainButton(SaveCaption);
    buttons->SetSecondaryButton(LoadCaption);
    buttons->onMainButtonClick = [self = Engine::Ref<DevContent>(this)] {
        if (self) self->SaveData();
    };
    buttons->onSecondaryButtonClick = [self = Engine::Ref<DevContent>(this)] {
        if (self) self->LoadData();
    };
    return AddWidget(buttons, tabIndex);
}

void DevContent::SaveData() { SaveUaData(); }

void DevContent::LoadData() {
    LoadUaData();
    // Iterates over a copy because restoring can run model callbacks, and one that adds or removes
    // widgets would invalidate iterators into the member list.
    for (const auto& model : std::vector<std::shared_ptr<WidgetModel>>(widgets)) {
        if (model->ShouldBeSerialized()) PopulateWidget(*model);
    }
}

}  // namespace UaMenu::V2
