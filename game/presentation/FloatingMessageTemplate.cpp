// Building the floating-message template.
#include "game/presentation/FloatingMessageTemplate.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shadow.h"
#include "game/flow/Paths.h"
#include "game/presentation/FloatingMessage.h"
#include "game/presentation/TemplateElements.h"

namespace FloatingMessageTemplate {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using TemplateElements::Label;
using TemplateElements::Rect;

}  // namespace

// Builds the object that floating messages are copied from and registers the builder under the
// path the message service loads. The parts are made as children of one root first, and the
// FloatingMessage component comes last because its fields point at them. Register has to run
// before the service is constructed, since that is when the template is loaded.
Ref<GameObject> Build() {
    auto root = GameObject::Create("FloatingMessage");
    root->AddComponent<Engine::RectTransform>()->SetSizeDelta(Vector2(900.0f, 240.0f));
    // Pointer input passes through the message to the interface beneath it.
    root->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);

    auto vfx = Rect(root, "Vfx", Vector2(100.0f, 100.0f));
    // Inactive on the template, so nothing under this root shows in a copy until it is activated.
    vfx->gameObject()->SetActive(false);

    auto labelRect = Rect(root, "Label", Vector2(900.0f, 240.0f));
    auto label = Label(labelRect, "Perfect!", LabelMaxSize, Color(1.0f, 0.97f, 0.86f, 1.0f));
    // Best fit picks a size from 40 to 120, so a longer text shrinks to stay inside the 900 by 240
    // box.
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(40);
    label->SetResizeTextMaxSize(LabelMaxSize);
    auto shadow = labelRect->gameObject()->AddComponent<Engine::UI::Shadow>();
    shadow->SetEffectColor(Color(0.36f, 0.19f, 0.08f, 0.9f));
    shadow->SetEffectDistance(Vector2(5.0f, -6.0f));

    auto message = root->AddComponent<FloatingMessage>();
    message->label = label;
    message->vfxRoot = vfx->gameObject();
    struct Emoji {
        const char* name;
        const char* glyph;
        Color color;
    };
    const Emoji emojis[] = {{"Star", "\u2605", Color(1.0f, 0.8f, 0.2f, 1.0f)},
                            {"Heart", "\u2665", Color(1.0f, 0.4f, 0.55f, 1.0f)},
                            {"Cup", "\u2615", Color(0.62f, 0.4f, 0.25f, 1.0f)}};
    // The emojis share one place and size and would overlap if more than one were shown. They are
    // listed in array order: star, heart, cup.
    for (const auto& emoji : emojis) {
        auto rect = Rect(root, emoji.name, Vector2(120.0f, 120.0f), Vector2(-40.0f, -20.0f), Vector2(1.0f, 1.0f));
        rect->transform()->SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, -14.0f));
        Label(rect, emoji.glyph, 96, emoji.color);
        message->emojis.push_back(rect->gameObject());
    }
    return root;
}

void Register() { Engine::Resources::RegisterTemplate(Paths::Gui::FloatingMessage, &Build); }

}  // namespace FloatingMessageTemplate
