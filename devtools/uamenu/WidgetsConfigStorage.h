// Which view template displays each model kind: 18 templates loaded by name for 20 kinds on first use. A name
// that loads nothing leaves an empty entry, so adding a model of that kind fails.
#pragma once

#include <map>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace UaMenu::V2 {

class WidgetsConfigStorage {
public:
    static WidgetsConfigStorage& Instance();

    // The template registered for kind T; a kind never registered throws KeyNotFoundException.
    template <class T>
    Engine::Ref<Engine::GameObject> GetTemplate() const {
        return GetTemplate(typeid(T));
    }
    Engine::Ref<Engine::GameObject> GetTemplate(std::type_index kind) const;
    template <class T>
    void RegisterWidget(Engine::Ref<Engine::GameObject> view) {
        templates[typeid(T)] = std::move(view);
    }
    static Engine::Ref<Engine::GameObject> LoadTemplate(std::string_view path);

    // Forgets the storage, so the next use loads the templates again (tests).
    static void ResetForTests();

private:
    WidgetsConfigStorage();
    std::map<std::type_index, Engine::Ref<Engine::GameObject>> templates;
};

}  // namespace UaMenu::V2
