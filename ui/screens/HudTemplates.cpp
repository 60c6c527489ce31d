// Building the HUD's templates: the game screen laid out on the 1080 x 1920 interface, its liquid button and the
// match-finish prompt. Only the buttons take the pointer, so a drag over the drink reaches the pitcher.
#include "ui/screens/HudTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "ads/crosspromo/abtest/InGamePlacementData.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/flow/Paths.h"
#include "game/presentation/TemplateElements.h"
#include "ui/kit/DynamicElement.h"
#include "ui/kit/TweenSettings.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/KeySprite.h"
#include "ui/screens/KeysReceiveController.h"
#include "ui/screens/LiquidButton.h"
#include "ui/screens/MatchFinishScreen.h"

namespace HudTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using TemplateElements::Label;
using TemplateElements::Rect;

// Builds three object trees in code: the game screen, one liquid button and the finish prompt.
// Each builder makes its root inactive, hangs the widgets under it, stores references to the parts
// that change in the fields of a component on the root, and activates the root last.
// BuildGameScreen hands its GameScreen or its key counter by reference to the section helpers,
// which add their widgets and fill those fields. One disc sprite is drawn per build and shared by
// the round pieces, which differ in size and tint. Register ties the builders to their resource
// paths.
const Color kInk(0.33f, 0.2f, 0.12f, 1.0f);
const Color kCream(1.0f, 0.97f, 0.9f, 1.0f);
const Color kPanel(0.98f, 0.93f, 0.84f, 0.92f);
const Color kGold(1.0f, 0.78f, 0.22f, 1.0f);

// A white disc with a soft edge, so tinted images read as round buttons and slots.
Ref<Engine::Sprite> DiscSprite() {
    constexpr int kSide = 64;
    auto texture = Engine::Object::Create<Engine::Texture2D>(kSide, kSide);
    texture->SetName("Hud_Disc");
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Measured from the texel's centre to the disc's centre, as a fraction of the side, so
            // the radius is 0.5.
            const float dx = (static_cast<float>(x) + 0.5f) / kSide - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSide - 0.5f;
            // Alpha drops from 1 to 0 across about one texel at the rim. On row 32, x = 62 lies
            // about 1.5 texels inside the radius and clamps to 1, x = 63 lies about 0.5 inside and
            // gets roughly 0.5, and the corners come out negative and clamp to 0.
            const float edge = std::clamp((0.5f - std::sqrt(dx * dx + dy * dy)) * kSide, 0.0f, 1.0f);
            texture->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, edge));
        }
    }
    texture->Apply();
    return Engine::Sprite::Create(texture);
}


// Adds a decorative image that ignores the pointer, so touches pass to whatever is behind it.
// Without a sprite the image stays a plain tinted rectangle, as the panels and bars here use it.
Ref<Engine::UI::Image> Picture(const Ref<GameObject>& parent, std::string name, Vector2 size, Color color,
                               Vector2 position = Vector2::zero, Vector2 anchor = Vector2(0.5f, 0.5f),
                               Ref<Engine::Sprite> sprite = {}) {
    auto image = Rect(parent, std::move(name), size, position, anchor)->gameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    if (sprite) image->SetSprite(std::move(sprite));
    return image;
}

// A round button whose visuals sit on a child, so the child can pulse or blink without moving the tap area.
struct RoundButton {
    Ref<Engine::UI::Button> button;
    // Holds the shadow, face and caption; the done button passes it on as its animation root,
    // while the button object itself stays still.
    Ref<GameObject> visual;
};

// Builds the tap area on the outer object and the visible parts under "Visual". The parts are
// added back to front: a shadow 8 units lower, the coloured face, then the caption. Both the area
// and the visual are size by size, so they coincide until the visual is animated.
RoundButton MakeRoundButton(const Ref<GameObject>& parent, std::string name, float size, Color color,
                            const std::string& caption, int fontSize, Vector2 position, Vector2 anchor,
                            const Ref<Engine::Sprite>& disc) {
    auto rect = Rect(parent, std::move(name), Vector2(size, size), position, anchor);
    auto area = rect->gameObject()->AddComponent<Engine::UI::Image>();
    area->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));  // takes the tap, draws nothing
    auto button = rect->gameObject()->AddComponent<Engine::UI::Button>();
    auto visual = Rect(rect->gameObject(), "Visual", Vector2(size, size))->gameObject();
    Picture(visual, "Shadow", Vector2(size, size), Color(0.0f, 0.0f, 0.0f, 0.18f), Vector2(0.0f, -8.0f),
            Vector2(0.5f, 0.5f), disc);
    Picture(visual, "Face", Vector2(size, size), color, Vector2::zero, Vector2(0.5f, 0.5f), disc);
    // An empty caption adds no label object at all.
    if (!caption.empty()) {
        Label(Rect(visual, "Caption", Vector2(size, size * 0.5f)), caption, fontSize, Color::white);
    }
    return {button, visual};
}

Ref<Engine::UI::Text> TextAt(const Ref<GameObject>& parent, std::string name, Vector2 size, Vector2 position,
                             Vector2 anchor, const std::string& text, int fontSize, Color color) {
    return Label(Rect(parent, std::move(name), size, position, anchor), text, fontSize, color);
}

void BuildProgressBar(const Ref<GameObject>& root, GameScreen& screen, const Ref<Engine::Sprite>& disc) {
    const Vector2 top(0.5f, 1.0f);
    auto bar = Rect(root, "ProgressBar", Vector2(640.0f, 44.0f), Vector2(0.0f, -250.0f), top)->gameObject();
    Picture(bar, "Back", Vector2(640.0f, 44.0f), Color(0.55f, 0.38f, 0.25f, 0.55f));
    // Anchored on the bar's left edge: its right offset is the fill's length.
    auto fill = GameObject::Create("Fill")->AddComponent<Engine::RectTransform>();
    // Parented before the anchors and offsets are set, since those are relative to the bar's
    // rectangle.
    fill->transform()->SetParent(bar->transform(), false);
    fill->SetAnchorMin(Vector2(0.0f, 0.0f));
    fill->SetAnchorMax(Vector2(0.0f, 1.0f));
    fill->SetPivot(Vector2(0.0f, 0.5f));
    fill->SetOffsetMin(Vector2(6.0f, 6.0f));
    // Both anchors sit at x = 0, so the width is 634 - 6 = 628, which is a full bar with a 6-unit
    // margin at each end of the 640. Moving only the right offset to 320 would leave 314, half of
    // that. Vertically the anchors span the bar, so the height is 44 - 12 = 32.
    fill->SetOffsetMax(Vector2(634.0f, -6.0f));
    auto fillImage = fill->gameObject()->AddComponent<Engine::UI::Image>();
    fillImage->SetColor(Color(0.45f, 0.78f, 0.36f, 1.0f));
    fillImage->SetRaycastTarget(false);
    screen.fillImage = fill;

    // The level discs are centred 340 from the bar's middle and are 96 wide, so each spans 292 to
    // 388 and covers the last 28 units of the bar's end at 320. They are added after the fill so
    // that they draw over it.
    auto previous =
        Picture(bar, "PreviousLevel", Vector2(96.0f, 96.0f), kInk, Vector2(-340.0f, 0.0f), Vector2(0.5f, 0.5f), disc);
    screen.previousLevelNumber = TextAt(previous->gameObject(), "Number", Vector2(96.0f, 96.0f), Vector2::zero,
                                        Vector2(0.5f, 0.5f), "1", 44, Color::white);
    auto next =
        Picture(bar, "NextLevel", Vector2(96.0f, 96.0f), kCream, Vector2(340.0f, 0.0f), Vector2(0.5f, 0.5f), disc);
    screen.nextLevelNumber =
        TextAt(next->gameObject(), "Number", Vector2(96.0f, 96.0f), Vector2::zero, Vector2(0.5f, 0.5f), "2", 44, kInk);
}

void BuildOrderedPicture(const Ref<GameObject>& root, GameScreen& screen, const Ref<Engine::Sprite>& disc) {
    // The ordered picture is a square shot on the theme's colour; the back, in that colour too, reaches past its
    // corners so the picture reads as round.
    auto preview =
        Rect(root, "PreviewImageRoot", Vector2(260.0f, 260.0f), Vector2(-150.0f, -430.0f), Vector2(1.0f, 1.0f))
            ->gameObject();
    // The 260 disc behind the 232 one leaves a cream ring 14 units wide.
    Picture(preview, "Frame", Vector2(260.0f, 260.0f), kCream, Vector2::zero, Vector2(0.5f, 0.5f), disc);
    screen.coffeeImageBack =
        Picture(preview, "CoffeeImageBack", Vector2(232.0f, 232.0f), kPanel, Vector2::zero, Vector2(0.5f, 0.5f), disc);
    // A square of side 160 has a half diagonal of about 113, just inside the back's radius of 116.
    // A larger picture would push its corners out of the disc unless the back grew with it.
    screen.pictureCoffeeImage = Picture(preview, "PictureCoffeeImage", Vector2(160.0f, 160.0f), Color::white);
    // A sprite that is not square keeps its proportions inside the 160 square instead of being
    // stretched.
    screen.pictureCoffeeImage->SetPreserveAspect(true);
    screen.previewImageRoot = preview;
}

void BuildKeyCounter(const Ref<GameObject>& root, KeysReceiveController& counter, const Ref<Engine::Sprite>& disc,
                     const Ref<Engine::Sprite>& key) {
    auto keys =
        Rect(root, "KeysRoot", Vector2(320.0f, 110.0f), Vector2(200.0f, -430.0f), Vector2(0.0f, 1.0f))->gameObject();
    // Each slot is three layers at one place: the empty disc, the filled back and the key. The
    // counter gets only the last two, so the empty disc stays visible whenever the whole counter
    // is. Object names count from 1 while the array counts from 0.
    for (int i = 0; i < KeysReceiveController::SlotCount; ++i) {
        // Gives x = -100, 0 and 100. With discs 92 wide, neighbours are 8 units apart and the row
        // spans -146 to 146, inside the 320 root. The formula is centred for three slots, so
        // another SlotCount needs a new start or step.
        const Vector2 place(-100.0f + 100.0f * static_cast<float>(i), 0.0f);
        Picture(keys, "Empty" + std::to_string(i + 1), Vector2(92.0f, 92.0f), Color(0.35f, 0.22f, 0.14f, 0.35f), place,
                Vector2(0.5f, 0.5f), disc);
        counter.keys[i].backKey = Picture(keys, "BackKey" + std::to_string(i + 1), Vector2(92.0f, 92.0f),
                                          Color(0.55f, 0.36f, 0.2f, 1.0f), place, Vector2(0.5f, 0.5f), disc);
        // 80 by 40 keeps the two-to-one shape of the 64 by 32 key sprite.
        counter.keys[i].keyImage = Picture(keys, "KeyImage" + std::to_string(i + 1), Vector2(80.0f, 40.0f), kGold,
                                           place, Vector2(0.5f, 0.5f), key);
    }
    counter.keysRoot = keys;
}

void BuildBottom(const Ref<GameObject>& root, GameScreen& screen, const Ref<Engine::Sprite>& disc) {
    const Vector2 bottom(0.5f, 0.0f);
    // The panel and the button row share one anchor and position, so the row lies centred on the
    // panel; the row is added later and draws on top.
    auto back = Picture(root, "ButtonsBack", Vector2(620.0f, 210.0f), kPanel, Vector2(0.0f, 210.0f), bottom);
    screen.buttonsBack = back->gameObject();

    auto row = Rect(root, "LiquidButtons", Vector2(600.0f, 170.0f), Vector2(0.0f, 210.0f), bottom);
    auto layout = row->gameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    // Three liquid buttons of 150 take 450 + 2 * 36 = 522 of the row's 600 units.
    layout->SetSpacing(36.0f);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // With size control and expansion off, the group only positions its children: each button
    // keeps the 150 by 150 set in BuildLiquidButton and the buttons stay packed around the middle.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    screen.buttonsController = row->gameObject()->AddComponent<LiquidButtonsController>();

    // The side and centre roots are small markers at the same height, used as parents for the done
    // button's possible places, so only their transforms are kept.
    screen.sideRoot =
        Rect(root, "SideRoot", Vector2(10.0f, 10.0f), Vector2(-150.0f, 210.0f), Vector2(1.0f, 0.0f))->transform();
    screen.centerRoot = Rect(root, "CenterRoot", Vector2(10.0f, 10.0f), Vector2(0.0f, 210.0f), bottom)->transform();
    auto done = MakeRoundButton(root, "DoneButton", 190.0f, Color(0.36f, 0.72f, 0.32f, 1.0f), "DONE", 44, Vector2::zero,
                                Vector2(0.5f, 0.5f), disc);
    // Passing false keeps the local placement, which is zero offset from the parent's centre, so
    // the button lands on the side marker. Keeping the world placement would leave it in the
    // middle of the screen, where it was built.
    done.button->transform()->SetParent(screen.sideRoot, false);
    screen.doneButton = done.button;
    screen.doneAnimationRoot = done.visual->transform();

    // Reset and settings share this parent, so switching the one object stored in
    // bottomButtonsRoot shows or hides both. Reset spans -190 to -50 and settings 5 to 115 around
    // its middle, leaving 55 units between them.
    auto group = Rect(root, "BottomButtons", Vector2(260.0f, 420.0f), Vector2(150.0f, 330.0f), Vector2(0.0f, 0.0f))
                     ->gameObject();
    auto reset = MakeRoundButton(group, "ResetButton", 140.0f, Color(0.86f, 0.45f, 0.3f, 1.0f), "RESET", 30,
                                 Vector2(0.0f, -120.0f), Vector2(0.5f, 0.5f), disc);
    auto settings = MakeRoundButton(group, "SettingsButton", 110.0f, Color(0.55f, 0.45f, 0.4f, 1.0f), "...", 40,
                                    Vector2(0.0f, 60.0f), Vector2(0.5f, 0.5f), disc);
    screen.resetButton = reset.button;
    screen.settingsButton = settings.button;
    screen.bottomButtonsRoot = group;
}

void BuildHint(const Ref<GameObject>& root, GameScreen& screen, const Ref<Engine::Sprite>& disc) {
    auto hint =
        Rect(root, "TutorialRoot", Vector2(560.0f, 120.0f), Vector2(0.0f, 470.0f), Vector2(0.5f, 0.0f))->gameObject();
    Picture(hint, "Back", Vector2(560.0f, 96.0f), Color(0.2f, 0.12f, 0.08f, 0.6f));
    // The finger spans -250 to -190 and the text box, 440 wide and shifted right by 40, starts at
    // -180, so the two never overlap inside the 560 back.
    Picture(hint, "Finger", Vector2(60.0f, 60.0f), Color::white, Vector2(-220.0f, 0.0f), Vector2(0.5f, 0.5f), disc);
    TextAt(hint, "Text", Vector2(440.0f, 80.0f), Vector2(40.0f, 0.0f), Vector2(0.5f, 0.5f), "HOLD AND DRAG TO POUR", 34,
           Color::white);
    screen.tutorialRoot = hint;
}

// The cross-promotion window's place beside the drink. The window sizes itself to its remote layout (400 x 480
// by default), so it is scaled down to fit that default whole inside the place and the drink stays in view.
void BuildVideoWindow(const Ref<GameObject>& root, GameScreen& screen) {
    const Vector2 placeSize(240.0f, 320.0f);
    auto place = Rect(root, "InGameVideoPlace", placeSize, Vector2(-150.0f, 0.0f), Vector2(1.0f, 0.5f));
    // A default-constructed placement supplies the default window size, so the scale follows if
    // that default changes.
    const Vector2 layoutSize = CrossPromo::InGamePlacementData().windowSize;
    // The smaller ratio wins so that both sides fit: 240 / 400 = 0.6 against 320 / 480 = 0.667
    // gives 0.6, and the window shows as 240 by 288. The scale is worked out once here, from the
    // default size and not from a layout that arrives later.
    const float fit = std::min(placeSize.x / layoutSize.x, placeSize.y / layoutSize.y);
    auto window = Rect(place->gameObject(), "InGameVideoView", layoutSize);
    window->transform()->SetLocalScale(Engine::Vector3(fit, fit, 1.0f));
    screen.inGameVideoView = window->gameObject()->AddComponent<CrossPromo::InGameVideoViewController>();
}

// A screen's root, inactive until it is wired, covering the whole interface.
Ref<GameObject> ScreenRoot(std::string name) {
    auto root = GameObject::Create(std::move(name));
    // Switched off before the first component is added, so callbacks such as OnEnable wait until
    // the fields they may use are filled. Each caller must therefore activate the root as its last
    // step.
    root->SetActive(false);
    auto rect = root->AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin(Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(Vector2(1.0f, 1.0f));
    // With the anchors at the parent's corners, the size delta is the difference from the parent's
    // size, so zero means an exact cover.
    rect->SetSizeDelta(Vector2::zero);
    return root;
}

}  // namespace

Ref<GameObject> BuildGameScreen() {
    auto root = ScreenRoot("Gui_Screens_game");
    auto screen = root->AddComponent<GameScreen>();
    // The counter lives on the same root as the screen component and is filled by BuildKeyCounter,
    // not through a GameScreen field.
    auto counter = root->AddComponent<KeysReceiveController>();
    const auto disc = DiscSprite();

    screen->levelText = TextAt(root, "LevelText", Vector2(600.0f, 90.0f), Vector2(0.0f, -150.0f), Vector2(0.5f, 1.0f),
                               "LEVEL 1", 64, kInk);
    // The order of these calls is also the sibling order, so later sections draw over earlier ones
    // where they overlap; the hint comes last and lies on top.
    BuildProgressBar(root, *screen, disc);
    BuildOrderedPicture(root, *screen, disc);
    BuildKeyCounter(root, *counter, disc, ResultMenuTemplates::KeySprite());
    // An empty marker 600 units below the top edge; only its transform is kept, as a place to
    // attach to.
    screen->perfectRoot =
        Rect(root, "PerfectRoot", Vector2(10.0f, 10.0f), Vector2(-200.0f, -600.0f), Vector2(0.5f, 1.0f))->transform();
    BuildVideoWindow(root, *screen);
    BuildBottom(root, *screen, disc);
    BuildHint(root, *screen, disc);
    root->SetActive(true);
    return root;
}

Ref<GameObject> BuildLiquidButton() {
    auto root = GameObject::Create("GUI_LiquidButton");
    root->SetActive(false);
    root->AddComponent<Engine::RectTransform>()->SetSizeDelta(Vector2(150.0f, 150.0f));
    const auto disc = DiscSprite();
    // This clear image is what receives the tap. The pictures below ignore the pointer, so scaling
    // them does not change the area that can be pressed.
    auto area = root->AddComponent<Engine::UI::Image>();
    area->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto button = root->AddComponent<Engine::UI::Button>();
    auto animation = Rect(root, "AnimationRoot", Vector2(150.0f, 150.0f))->gameObject();
    // Added first, so it lies behind the rim: 190 against 150 leaves a glow 20 units wide around
    // the button.
    auto shine = Picture(animation, "ShineRoot", Vector2(190.0f, 190.0f), Color(1.0f, 0.96f, 0.7f, 0.7f), Vector2::zero,
                         Vector2(0.5f, 0.5f), disc);
    Picture(animation, "Rim", Vector2(150.0f, 150.0f), Color::white, Vector2::zero, Vector2(0.5f, 0.5f), disc);
    // White, so that a tint set later shows unchanged. At 124 inside the 150 rim it leaves a white
    // ring of 13 units.
    auto color = Picture(animation, "LiquidColorImage", Vector2(124.0f, 124.0f), Color::white, Vector2::zero,
                         Vector2(0.5f, 0.5f), disc);
    // Parented to the root and not to the animated object, so the mark keeps its size and place
    // while the button's face moves. The offset (52, 52) is about 74 from the centre, right on the
    // rim's radius of 75.
    auto selected = Picture(root, "SelectedImage", Vector2(44.0f, 44.0f), Color(0.36f, 0.72f, 0.32f, 1.0f),
                            Vector2(52.0f, 52.0f), Vector2(0.5f, 0.5f), disc);

    auto liquid = root->AddComponent<LiquidButton>();
    liquid->liquidColorImage = color;
    liquid->button = button;
    liquid->selectedImage = selected->gameObject();
    liquid->animationRoot = animation->transform();
    liquid->shineRoot = shine->gameObject();
    // The glow and the mark start hidden; whatever switches them on does so through the references
    // stored above.
    shine->gameObject()->SetActive(false);
    selected->gameObject()->SetActive(false);

    // Each button grows in; the row staggers them.
    auto appear = root->AddComponent<DynamicElement>();
    auto grow = std::make_shared<ScaleTweenSettings>();
    grow->duration = 0.25f;
    // OutBack overshoots the full size slightly before settling, which gives the growth a small
    // bounce.
    grow->ease = Engine::Ease::OutBack;
    appear->animationsSettings.push_back(grow);
    root->SetActive(true);
    return root;
}

Ref<GameObject> BuildMatchFinishScreen() {
    auto root = ScreenRoot("Gui_Screens_match_finish");
    const auto disc = DiscSprite();
    // Placed on the root, so it covers the whole screen, and unlike Picture it keeps its raycast
    // target on. The panel ignores the pointer, so a touch beside the two buttons ends at this
    // shade.
    auto shade = root->AddComponent<Engine::UI::Image>();
    shade->SetColor(Color(0.0f, 0.0f, 0.0f, 0.45f));  // takes the pointer, so nothing behind is touched
    auto panel = Picture(root, "Panel", Vector2(760.0f, 480.0f), kCream)->gameObject();
    TextAt(panel, "Question", Vector2(680.0f, 140.0f), Vector2(0.0f, 110.0f), Vector2(0.5f, 0.5f), "FINISH THE DRINK?",
           52, kInk);
    auto screen = root->AddComponent<MatchFinishScreen>();
    // Only the button half of the result is kept, as this screen stores no visual to animate. The
    // centres at -170 and 170 with a size of 170 leave a gap of 170 between the two answers.
    screen->noButton = MakeRoundButton(panel, "NoButton", 170.0f, Color(0.86f, 0.45f, 0.3f, 1.0f), "NO", 48,
                                       Vector2(-170.0f, -80.0f), Vector2(0.5f, 0.5f), disc)
                           .button;
    screen->yesButton = MakeRoundButton(panel, "YesButton", 170.0f, Color(0.36f, 0.72f, 0.32f, 1.0f), "YES", 48,
                                        Vector2(170.0f, -80.0f), Vector2(0.5f, 0.5f), disc)
                            .button;
    root->SetActive(true);
    return root;
}

// Hands over the builder functions, not finished objects. It has to run before anything asks for
// these paths, and each path must match the one used for loading.
void Register() {
    using Engine::Resources;
    Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(ScreenType::Game), &BuildGameScreen);
    Resources::RegisterTemplate(Paths::Common::LiquidButton, &BuildLiquidButton);
    Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(ScreenType::MatchFinish), &BuildMatchFinishScreen);
}

}  // namespace HudTemplates
