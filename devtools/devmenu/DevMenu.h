// The older developer menu's panel: creates one user-interface widget per description under widgetsParent from
// its template, and fades its background by Opacity.
#pragma once

#include "core/events/Event.h"
#include "devtools/devmenu/DevMenuWidgets.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class DevMenu final : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UI::Button> buttonClose;
    Engine::Ref<Engine::Transform> widgetsParent;
    Engine::Ref<Engine::UI::Image> menuOpacityImage;
    Engine::Ref<Engine::GameObject> buttonWidgetTemplate;
    Engine::Ref<Engine::GameObject> switchWidgetTemplate;
    Engine::Ref<Engine::GameObject> colorWidgetTemplate;
    Engine::Ref<Engine::GameObject> inputWidgetTemplate;
    Engine::Ref<Engine::GameObject> tumblerWidgetTemplate;
    Engine::Ref<Engine::GameObject> separatorWidgetTemplate;
    Engine::Ref<Engine::GameObject> sliderWidgetTemplate;
    Engine::Ref<Engine::GameObject> cameraUtilsWidgetTemplate;
    Engine::Ref<Engine::GameObject> colorSchemesWidgetTemplate;
    Engine::Ref<Engine::GameObject> dropdownWidgetTemplate;
    Engine::Ref<Engine::GameObject> radiobuttonsWidgetTemplate;

    Core::Event<> OnClose;
    // Keeps the opacity image's red, green and blue and sets its alpha.
    void SetOpacity(float value);

    void AddButton(ButtonWidget& widget);
    void AddColor(ColorWidget& widget);
    void AddInputField(InputWidget& widget);
    void AddSwitcher(SwitchWidget& widget);
    void AddTumbler(TumblerWidget& widget);
    void AddSeparator(SeparatorWidget& widget);
    void AddSlider(SliderWidget& widget);
    void AddCameraPreset(StaticCameraPresetWidget& widget);
    void AddColorScheme(ColorSchemeWidget& widget);
    void AddDropdown(DropdownWidget& widget);
    void AddRadioButtons(RadioButtonsWidget& widget);

protected:
    void Awake() override;

private:
    // The widget made from prefab under widgetsParent, kept in the description; its component T.
    template <class T>
    Engine::Ref<T> Create(const Engine::Ref<Engine::GameObject>& prefab, Widget& widget);
};
