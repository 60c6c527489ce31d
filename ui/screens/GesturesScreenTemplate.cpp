// Building the gestures screen's template: the full-screen tap button, the level label, the drawing surface with
// its line, and the finger that shows the pattern over the drink.
#include <string>

#include "engine/resources/Resources.h"
#include "engine/ui/Shadow.h"
#include "game/flow/Paths.h"
#include "game/presentation/TemplateElements.h"
#include "ui/screens/GesturesScreen.h"
#include "ui/screens/InLevelScreenTemplates.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using TemplateElements::Label;
using TemplateElements::Rect;

// The finger's square, in canvas units (the drink is about this wide on the reference screen).
constexpr float FingerAreaSide = 640.0f;

Ref<Engine::RectTransform> FullScreen(const Ref<GameObject>& parent, std::string name) {
    return InLevelScreenTemplates::FillParent(Rect(parent, std::move(name), Vector2::zero)->gameObject());
}

// Invisible, but takes the touches.
void TouchArea(const Ref<Engine::RectTransform>& rect) {
    rect->gameObject()->AddComponent<Engine::UI::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
}

}  // namespace

Ref<GameObject> GesturesScreen::BuildTemplate() {
    auto root = GameObject::Create("Gui_Screens_gestures");
    auto rootRect = InLevelScreenTemplates::FillParent(root);

    auto button = FullScreen(root, "ButtonRoot");
    TouchArea(button);
    auto tap = button->gameObject()->AddComponent<Engine::UI::Button>();

    auto level = Rect(root, "LevelText", Vector2(700.0f, 110.0f), Vector2(0.0f, -170.0f), Vector2(0.5f, 1.0f));
    auto levelLabel = Label(level, "LEVEL 1", 72, Color::white);
    levelLabel->gameObject()->AddComponent<Engine::UI::Outline>()->SetEffectColor(Color(0.3f, 0.18f, 0.1f, 0.8f));

    auto surface = FullScreen(root, "DrawDetector");
    TouchArea(surface);
    auto lineRect = FullScreen(surface->gameObject(), "Line");
    auto line = lineRect->gameObject()->AddComponent<Engine::UI::UILineRenderer>();
    line->SetColor(Color(1.0f, 1.0f, 1.0f, 0.85f));
    line->SetLineThickness(18.0f);
    line->SetRaycastTarget(false);
    auto recognizer = root->AddComponent<GesturePatternRecognizer>();
    auto detector = surface->gameObject()->AddComponent<ScreenDrawDetector>();
    detector->recognizer = recognizer;
    detector->line = line;

    // Pivot in the middle, so the anchored position set over the drink centres it; the finger's anchor is the
    // area's top-left corner, where the pattern's (0, 1) lies.
    auto area = Rect(root, "FingerRoot", Vector2(FingerAreaSide, FingerAreaSide), Vector2::zero, Vector2(0.0f, 0.0f));
    auto dummy = Rect(area->gameObject(), "FingerDummy", Vector2::zero);
    auto finger = Rect(area->gameObject(), "FingerPoint", Vector2(320.0f, 340.0f), Vector2::zero, Vector2(0.0f, 1.0f));
    finger->SetPivot(Vector2(0.55f, 0.8f));  // the fingertip of the glyph
    auto fingerLabel = Label(finger, "\u261D", 240, Color::white);
    fingerLabel->gameObject()->AddComponent<Engine::UI::Outline>()->SetEffectColor(Color(0.25f, 0.15f, 0.1f, 1.0f));
    auto group = finger->gameObject()->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);

    auto handler = root->AddComponent<GestureHandler>();
    handler->recognizer = recognizer;
    handler->detector = detector;

    auto screen = root->AddComponent<GesturesScreen>();
    screen->screenRoot = rootRect;
    screen->gestureHandler = handler;
    screen->levelText = levelLabel;
    screen->fingerRoot = area;
    screen->fingerPoint = finger;
    screen->fingerDummy = dummy->transform();
    screen->fingerGroup = group;
    screen->buttonRoot = tap;
    return root;
}
