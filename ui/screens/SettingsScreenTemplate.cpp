// Building the settings panel's template: the sound, music and vibration switches, the consent button and the
// close button on a panel whose height the screen sets.
#include <string>

#include "engine/ui/Image.h"
#include "ui/kit/SwitchableSettingButton.h"
#include "ui/screens/ResultMenuTemplates.h"
#include "ui/screens/RoundedCorners.h"
#include "ui/screens/SettingsScreen.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using ResultMenuTemplates::Caption;
using ResultMenuTemplates::Panel;

// Builds the settings panel once as a tree of panels, captions and buttons, and stores in the
// SettingsScreen component the references its methods use later. The frame serves as the container
// whose height Awake changes. The background stretches with it, while the rows and the close
// button hang from its top edge, so nothing has to be laid out again when the height changes.
const Color Window(1.0f, 0.97f, 0.92f, 1.0f);
const Color Frame(0.55f, 0.36f, 0.24f, 1.0f);
const Color Ink(0.36f, 0.22f, 0.14f, 1.0f);
const Color On(0.3f, 0.72f, 0.36f, 1.0f);
const Color Off(0.6f, 0.56f, 0.53f, 1.0f);

Ref<Engine::RectTransform> RectOf(const Engine::UI::Image& image) {
    return image.gameObject()->GetComponent<Engine::RectTransform>();
}

// A row of the panel: the switch's name and its on and off looks on one button.
void Switch(const Ref<GameObject>& panel, SettingButton::SettingButtonType type, const std::string& name, float y) {
    Caption(panel, name + "Label", name, Vector2(380.0f, 100.0f), Vector2(-150.0f, y), 56, Ink);
    // This transparent image is the tap area for the whole switch, whichever look is showing. The
    // label spans -340 to 40 across and the switch 90 to 310, which leaves a gap of 50.
    auto button =
        Panel(panel, name + "Switch", Vector2(220.0f, 100.0f), Color(0.0f, 0.0f, 0.0f, 0.0f), Vector2(200.0f, y));
    button->SetRaycastTarget(true);
    auto object = button->gameObject();
    object->AddComponent<Engine::UI::Button>();
    auto on = Panel(object, "On", Vector2(220.0f, 100.0f), On);
    ResultMenuTemplates::RoundCorners(on);
    Caption(on->gameObject(), "Label", "ON", Vector2(200.0f, 90.0f), Vector2::zero, 50, Color::white);
    auto off = Panel(object, "Off", Vector2(220.0f, 100.0f), Off);
    ResultMenuTemplates::RoundCorners(off);
    Caption(off->gameObject(), "Label", "OFF", Vector2(200.0f, 90.0f), Vector2::zero, 50, Color::white);
    // Both looks exist side by side in the template; the component receives their roots along with
    // the setting they stand for.
    auto setting = object->AddComponent<SwitchableSettingButton>();
    setting->settingButtonType = type;
    setting->onRoot = on->gameObject();
    setting->offRoot = off->gameObject();
}

}  // namespace

Ref<GameObject> SettingsScreen::BuildTemplate() {
    auto root = ResultMenuTemplates::ScreenRoot("Gui_Screens_settings");
    root->AddComponent<Engine::UI::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.6f));
    auto settings = root->AddComponent<SettingsScreen>();

    // The frame is the container: its height follows the consent button, the rows keep to its top.
    auto frame = Panel(root, "Container", Vector2(820.0f, settings->widthWithGdpr), Frame);
    frame->SetRaycastTarget(true);
    // Once the anchors below span the whole frame, the size is an offset from the frame's own: at
    // 820 by 840 the background is 796 by 816, a border of 12 on each side. At height 700 it
    // becomes 676 and the border stays.
    auto back = Panel(frame->gameObject(), "Back", Vector2(-24.0f, -24.0f), Window);
    RectOf(*back)->SetAnchorMin(Vector2(0.0f, 0.0f));
    RectOf(*back)->SetAnchorMax(Vector2(1.0f, 1.0f));
    // Anchors and pivot at the top centre keep the rows in place when the frame shrinks. Their 660
    // units fit into the lower height of 700 as well.
    auto rows = Panel(frame->gameObject(), "Rows", Vector2(780.0f, 660.0f), Color(0.0f, 0.0f, 0.0f, 0.0f));
    RectOf(*rows)->SetAnchorMin(Vector2(0.5f, 1.0f));
    RectOf(*rows)->SetAnchorMax(Vector2(0.5f, 1.0f));
    RectOf(*rows)->SetPivot(Vector2(0.5f, 1.0f));
    auto panel = rows->gameObject();
    Caption(panel, "Title", "SETTINGS", Vector2(700.0f, 110.0f), Vector2(0.0f, 250.0f), 72, Ink);
    // Heights count from the middle of the 660-unit area. Steps of 120 between switches 100 high
    // leave gaps of 20.
    Switch(panel, SettingButton::SettingButtonType::Sound, "Sound", 100.0f);
    Switch(panel, SettingButton::SettingButtonType::Music, "Music", -20.0f);
    Switch(panel, SettingButton::SettingButtonType::Vibration, "Vibration", -140.0f);
    // The consent button comes last, reaching down to -320 of the area's -330, so hiding it leaves
    // no hole between the other rows.
    settings->termsAndPrivacy =
        ResultMenuTemplates::LabelledButton(panel, "Privacy", "PRIVACY SETTINGS", Vector2(560.0f, 100.0f),
                                            Vector2(0.0f, -270.0f), Color(0.35f, 0.5f, 0.75f, 1.0f));
    settings->container = RectOf(*frame);

    settings->closeButtons =
        ResultMenuTemplates::LabelledButton(frame->gameObject(), "Close", "X", Vector2(96.0f, 96.0f),
                                            Vector2(370.0f, 0.0f), Color(0.85f, 0.3f, 0.3f, 1.0f));
    auto close = settings->closeButtons->gameObject()->GetComponent<Engine::RectTransform>();
    close->SetAnchorMin(Vector2(0.5f, 1.0f));
    close->SetAnchorMax(Vector2(0.5f, 1.0f));
    // Set after the anchors, because the position is measured from them: the button now sits 20
    // below the frame's top edge, where it stays at either height.
    close->SetAnchoredPosition(Vector2(370.0f, -20.0f));
    return root;
}
