// Loading the widget templates for the model kinds.
#include "devtools/uamenu/WidgetsConfigStorage.h"

#include <memory>

#include "core/errors/Exception.h"
#include "devtools/uamenu/ButtonModels.h"
#include "devtools/uamenu/ChoiceModels.h"
#include "devtools/uamenu/GroupModels.h"
#include "devtools/uamenu/ValueModels.h"
#include "devtools/uamenu/VectorModels.h"
#include "engine/resources/Resources.h"

namespace UaMenu::V2 {

namespace {
// Builds one table from model kind to widget template and hands out its entries. The table sits
// behind a function-local pointer, which Instance fills on first use and ResetForTests empties.
// The constructor does all the loading, so the first Instance call bears the whole cost and later
// lookups just search the map.
std::unique_ptr<WidgetsConfigStorage>& Storage() {
    static std::unique_ptr<WidgetsConfigStorage> storage;
    return storage;
}
}  // namespace

WidgetsConfigStorage& WidgetsConfigStorage::Instance() {
    auto& storage = Storage();
    // Uses new because the constructor is private and std::make_unique could not call it.
    if (!storage) storage.reset(new WidgetsConfigStorage());
    return *storage;
}

// Destroys the table, so a reference obtained from Instance before this call must not be used
// afterwards.
void WidgetsConfigStorage::ResetForTests() { Storage().reset(); }

Engine::Ref<Engine::GameObject> WidgetsConfigStorage::LoadTemplate(std::string_view path) {
    return Engine::Resources::Load<Engine::GameObject>(path);
}

Engine::Ref<Engine::GameObject> WidgetsConfigStorage::GetTemplate(std::type_index kind) const {
    auto found = templates.find(kind);
    if (found == templates.end()) {
        // The text of kind.name() depends on the compiler, so the message is for reading, not for
        // matching. A kind registered with an empty template does not come here; its empty
        // reference is returned.
        throw Core::KeyNotFoundException("The given key '" + std::string(kind.name()) +
                                         "' was not present in the dictionary.");
    }
    return found->second;
}

WidgetsConfigStorage::WidgetsConfigStorage() {
    // Loaded once and registered for the float, text and integer inputs, which therefore share one
    // template object.
    auto input = LoadTemplate("InputWidget");
    RegisterWidget<AbTestModel>(LoadTemplate("AbTestWidget"));
    RegisterWidget<ButtonModel>(LoadTemplate("ButtonWidget"));
    RegisterWidget<CameraUtilitiesModel>(LoadTemplate("CameraUtilsWidget"));
    RegisterWidget<ColorSchemeModel>(LoadTemplate("ColorSchemeWidget"));
    RegisterWidget<ColorModel>(LoadTemplate("ColorWidget"));
    RegisterWidget<DropdownModel>(LoadTemplate("DropdownWidget"));
    RegisterWidget<DoubleButtonModel>(LoadTemplate("DoubleButtonWidget"));
    RegisterWidget<FloatInputModel>(input);
    RegisterWidget<InputModel>(input);
    RegisterWidget<IntInputModel>(input);
    RegisterWidget<RadioModel>(LoadTemplate("RadioWidget"));
    RegisterWidget<SeparatorModel>(LoadTemplate("SeparatorWidget"));
    RegisterWidget<SliderModel>(LoadTemplate("SliderWidget"));
    RegisterWidget<SwitchModel>(LoadTemplate("SwitchWidget"));
    RegisterWidget<TransformModel>(LoadTemplate("TransformWidget"));
    RegisterWidget<TumblerModel>(LoadTemplate("TumblerWidget"));
    RegisterWidget<Vector2Model>(LoadTemplate("Vector2Widget"));
    RegisterWidget<Vector3Model>(LoadTemplate("Vector3Widget"));
    RegisterWidget<WidgetGroupModel>(LoadTemplate("WidgetGroup"));
    RegisterWidget<BuildInfoModel>(LoadTemplate("BuildInfoWidget"));
}

}  // namespace UaMenu::V2
