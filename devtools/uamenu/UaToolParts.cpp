// The column of the tool widgets.
#include "devtools/uamenu/UaToolParts.h"

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace UaMenu::V2::Parts {

// Creates a root 1000 units wide and gives its height three times, as the rectangle's size and as
// the layout element's minimum and preferred height, so a parent that reads the element gets the
// same figure. Children are spaced 4 units apart and only their width is forced to expand.
Engine::Ref<Engine::GameObject> Column(const char* name, float height) {
    auto root = Engine::GameObject::Create(name);
    root->AddComponent<Engine::RectTransform>()->SetSizeDelta(Engine::Vector2(1000.0f, height));
    auto element = root->AddComponent<Engine::UI::LayoutElement>();
    element->SetMinHeight(height);
    element->SetPreferredHeight(height);
    auto layout = root->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->SetSpacing(4.0f);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    return root;
}

}  // namespace UaMenu::V2::Parts
