// Building the café-upgrade reveal's template: the picture in its frame and the close button.
#include "engine/ui/Image.h"
#include "ui/screens/DecorationUnlockScreen.h"
#include "ui/screens/ResultMenuTemplates.h"

// Builds the reveal as one tree under a dark, nearly opaque root, and wires the picture and the
// close button into the screen component, which later fills and listens to them. Frame, page and
// picture share one centre, so their sizes alone make the borders.
Engine::Ref<Engine::GameObject> DecorationUnlockScreen::BuildTemplate() {
    using Engine::Color;
    using Engine::Vector2;
    auto root = ResultMenuTemplates::ScreenRoot("Gui_Screens_decoration_unlock");
    root->AddComponent<Engine::UI::Image>()->SetColor(Color(0.1f, 0.07f, 0.06f, 0.9f));
    auto screen = root->AddComponent<DecorationUnlockScreen>();
    ResultMenuTemplates::Caption(root, "Title", "NEW DECORATION!", Vector2(1000.0f, 160.0f), Vector2(0.0f, 600.0f), 96,
                                 Color(1.0f, 0.8f, 0.22f, 1.0f));
    // The frame is 720 wide and the page 680, which leaves a 20-unit gold edge on each side; the
    // 620 picture leaves 30 units of page around it.
    ResultMenuTemplates::Panel(root, "Frame", Vector2(720.0f, 720.0f), Color(1.0f, 0.8f, 0.22f, 1.0f),
                               Vector2(0.0f, 80.0f));
    ResultMenuTemplates::Panel(root, "Page", Vector2(680.0f, 680.0f), Color(1.0f, 0.96f, 0.88f, 1.0f),
                               Vector2(0.0f, 80.0f));
    screen->upgradeImage =
        ResultMenuTemplates::Panel(root, "Picture", Vector2(620.0f, 620.0f), Color::white, Vector2(0.0f, 80.0f));
    // A picture that is not square keeps its proportions inside the 620 square.
    screen->upgradeImage->SetPreserveAspect(true);
    screen->closeButton = ResultMenuTemplates::LabelledButton(root, "Close", "GREAT!", Vector2(460.0f, 150.0f),
                                                              Vector2(0.0f, -560.0f), Color(0.3f, 0.72f, 0.36f, 1.0f));
    return root;
}
