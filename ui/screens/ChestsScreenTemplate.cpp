// Building the chest room's template: the best-prize banner, the money counter, nine chests in a grid (each box
// grows in and its appearance ends with the event that lets its chest take taps), the key counter, the
// out-of-keys offer and the reward panel.
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"
#include "game/presentation/TemplateElements.h"
#include "game/progress/ChestsData.h"
#include "ui/screens/ChestsScreen.h"
#include "ui/screens/PlayIcon.h"
#include "ui/screens/ResultMenuTemplates.h"
#include "ui/screens/RoundedCorners.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using ResultMenuTemplates::Caption;
using ResultMenuTemplates::Panel;

// Assembles the chest room in code and hands its parts to ChestsScreen, whose public fields the
// screen's own code works with later. BuildTemplate makes the root, adds the ChestsScreen
// component, then calls one helper for each area; a helper creates its objects under the root and
// stores the references the screen needs. Parts that belong to a later moment, such as the offer,
// the reward panel and the confetti, are built inactive. The reward panel is built last, over the
// chests it has to block.
const Color Gold(1.0f, 0.8f, 0.22f, 1.0f);
const Color Green(0.3f, 0.72f, 0.36f, 1.0f);
constexpr float ChestSide = 280.0f;
// Distance between chest centres, so neighbours are 310 - 280 = 30 apart. The outer edges of a row
// lie at 310 + 140 = 450 on each side of the grid's centre, 900 across in all.
constexpr float ChestSpacing = 310.0f;
// Both the end of the growth curve and the time of its event, so the two can't drift apart when
// the length changes.
constexpr float BoxAppearSeconds = 0.3f;

// The box grows in when shown, then waits closed for the "Open" trigger; the end of the growth is the event
// the chest's button waits for.
void AddAppearance(Safe& safe) {
    auto clip = Engine::Object::Create<Engine::AnimationClip>();
    clip->SetName("SafeAppear");
    // One curve from 0 to 1 drives both X and Y, which keeps the box in proportion while it grows.
    const auto grow = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, BoxAppearSeconds, 1.0f);
    clip->SetCurve("", Engine::AnimatedProperty::LocalScaleX, grow);
    clip->SetCurve("", Engine::AnimatedProperty::LocalScaleY, grow);
    // Placed at the very end of the clip, so the chest can't take taps before its box has reached
    // full size.
    clip->AddEvent(Engine::AnimationEvent(BoxAppearSeconds, "AnimationEvent"));
    // The controller the safe already has is extended, not replaced: its own states stay, and the
    // transition below leads into one of them, "Closed".
    auto controller = safe.animator->runtimeAnimatorController();
    controller->AddState("Appear", clip);
    controller->SetDefaultState("Appear");
    // No trigger is set for this transition; the exit time lets it happen by itself once the
    // growth has played.
    controller->AddTransition("Appear", "Closed").hasExitTime = true;
    safe.animator->SetRuntimeAnimatorController(controller);
}

// Puts the ChestItem, its button and its background on one object, with the safe, coin, amount,
// prize icon and confetti as children. The index only numbers the name, from 0 to "Chest1"; the
// place in the grid comes from the caller.
Ref<ChestItem> BuildChest(const Ref<GameObject>& parent, int index, Vector2 position) {
    auto look = Panel(parent, "Chest" + std::to_string(index + 1), Vector2(ChestSide, ChestSide),
                      Color(0.0f, 0.0f, 0.0f, 0.18f), position);
    // The button is added to this same object, so its background has to catch the taps.
    look->SetRaycastTarget(true);
    auto object = look->gameObject();
    auto chest = object->AddComponent<ChestItem>();
    chest->button = object->AddComponent<Engine::UI::Button>();
    auto safeObject = Safe::Build(object, ChestSide * 0.82f);
    chest->_safe = safeObject->GetComponent<Safe>();
    AddAppearance(*chest->_safe);
    chest->animationEventsListener = safeObject->AddComponent<AnimationEventsListener>();
    // Coin and amount share the area of the prize icon below, because an opened chest shows either
    // money or the prize.
    chest->coinImage =
        ResultMenuTemplates::Icon(object, "Coin", ResultMenuTemplates::CoinSprite(), 90.0f, Vector2(-50.0f, 40.0f));
    chest->_coinsAmount =
        Caption(object, "CoinsAmount", "0", Vector2(160.0f, 90.0f), Vector2(45.0f, 40.0f), 64, Color::white);
    // No sprite yet: the prize category is known only when the screen's Initialize is called.
    chest->_prizeIcon = ResultMenuTemplates::Icon(object, "PrizeIcon", {}, 200.0f, Vector2(0.0f, 50.0f));
    chest->confetti = ResultMenuTemplates::BuildStarsConfetti();
    // With false the effect takes its place relative to the chest instead of keeping its world
    // position.
    chest->confetti->transform()->SetParent(object->transform(), false);
    chest->confetti->transform()->SetLocalPosition(Vector3(0.0f, 60.0f, 0.0f));
    chest->confetti->SetActive(false);
    return chest;
}

// A layered cake: a sponge, the cream and a cherry on top.
Ref<Engine::UI::Image> Cake(const Ref<GameObject>& parent, int index, Vector2 position) {
    auto cake = Panel(parent, "Cake" + std::to_string(index + 1), Vector2(96.0f, 60.0f),
                      Color(0.72f, 0.46f, 0.26f, 1.0f), position);
    // The layers are children of the sponge and move or hide with it. The sponge is 60 high, so
    // its top is at 30, where the cream is centred; the cream reaches 41, and the cherry, 24 high
    // at 52, starts at 40 and just touches it.
    Panel(cake->gameObject(), "Cream", Vector2(104.0f, 22.0f), Color(1.0f, 0.78f, 0.86f, 1.0f), Vector2(0.0f, 30.0f));
    Panel(cake->gameObject(), "Cherry", Vector2(24.0f, 24.0f), Color(0.88f, 0.12f, 0.2f, 1.0f), Vector2(0.0f, 52.0f));
    return cake;
}

// Fills two parallel lists: cakesIcons[i] and cakesEffects[i] belong to the same cake and share
// one position, so both must be added in the same pass.
void BuildCakes(const Ref<GameObject>& root, ChestsScreen& screen) {
    auto object =
        TemplateElements::Rect(root, "CakesPanel", Vector2(480.0f, 140.0f), Vector2(0.0f, -560.0f))->gameObject();
    auto panel = object->AddComponent<CakesPanel>();
    // The group sits on the panel's own object, so a fade takes the backing and the cakes
    // together.
    panel->fader = object->AddComponent<Engine::CanvasGroup>();
    Panel(object, "Back", Vector2(480.0f, 140.0f), Color(0.0f, 0.0f, 0.0f, 0.3f));
    for (int i = 0; i < 3; ++i) {
        // Centres the row: i = 0, 1, 2 gives x = -140, 0, 140.
        const Vector2 place((static_cast<float>(i) - 1.0f) * 140.0f, -10.0f);
        panel->cakesIcons.push_back(Cake(object, i, place));
        auto effect = ResultMenuTemplates::BuildStarsConfetti();
        effect->transform()->SetParent(object->transform(), false);
        effect->transform()->SetLocalPosition(Vector3(place.x, place.y, 0.0f));
        effect->SetActive(false);
        panel->cakesEffects.push_back(effect);
    }
    screen._cakesPanel = panel;
}

// Takes no screen, unlike the other helpers: the counter component goes on the root, the object
// that also gets ChestsScreen.
void BuildMoneyCounter(const Ref<GameObject>& root) {
    auto back =
        Panel(root, "MoneyCounter", Vector2(330.0f, 110.0f), Color(0.0f, 0.0f, 0.0f, 0.35f), Vector2(330.0f, 860.0f));
    ResultMenuTemplates::RoundCorners(back);
    auto coin = ResultMenuTemplates::Icon(back->gameObject(), "Icon", ResultMenuTemplates::CoinSprite(), 96.0f,
                                          Vector2(-110.0f, 0.0f));
    auto counter = root->AddComponent<CurrencyUpdatorVisual>();
    counter->currencyType = CurrencyType::Money;
    // The coins' flight brings the label to the new amount.
    counter->isReactOnChangeCurrency = false;
    counter->currencyValueText =
        Caption(back->gameObject(), "Value", "0", Vector2(200.0f, 100.0f), Vector2(50.0f, 0.0f), 60, Color::white);
    counter->isAnimateValue = true;
    counter->flightRoot = coin->transform();
    auto flying =
        ResultMenuTemplates::Icon(root, "FlyingCoin", ResultMenuTemplates::CoinSprite(), 70.0f, Vector2::zero);
    // A coin in flight may pass over a chest and must not take its tap.
    flying->SetRaycastTarget(false);
    // Hidden because it is the pattern for the flying coins, not a coin to be seen in the room.
    flying->gameObject()->SetActive(false);
    counter->visualMoneyTemplate = flying->gameObject();
    counter->countVisualMoney = 6;
    counter->radiusAppearMoney = 60.0f;
}

void BuildBestPrize(const Ref<GameObject>& root, ChestsScreen& screen) {
    auto panel =
        Panel(root, "BestPrizePanel", Vector2(560.0f, 300.0f), Color(0.0f, 0.0f, 0.0f, 0.3f), Vector2(-200.0f, 640.0f));
    Caption(panel->gameObject(), "Title", "BEST PRIZE", Vector2(320.0f, 80.0f), Vector2(-110.0f, 0.0f), 44, Gold);
    // Added before the icon and at the same place, so that it shows as a rim around it: 260
    // against 200 wide.
    auto glow = Panel(panel->gameObject(), "Glow", Vector2(260.0f, 260.0f), Color(1.0f, 0.85f, 0.4f, 0.6f),
                      Vector2(140.0f, 0.0f));
    glow->SetSprite(ResultMenuTemplates::GlowSprite());
    screen._bestPrizeIcon = ResultMenuTemplates::Icon(panel->gameObject(), "Icon", {}, 200.0f, Vector2(140.0f, 0.0f));
    screen._bestPrizePanel = panel->gameObject();
}

void BuildAskPanel(const Ref<GameObject>& root, ChestsScreen& screen) {
    auto panel =
        TemplateElements::Rect(root, "AskPanel", Vector2(900.0f, 420.0f), Vector2(0.0f, -680.0f))->gameObject();
    Caption(panel, "Title", "OUT OF KEYS!", Vector2(800.0f, 100.0f), Vector2(0.0f, 150.0f), 64, Gold);
    auto video = ResultMenuTemplates::WaitingVideoButton(root, panel, Vector2(520.0f, 160.0f), Vector2(0.0f, 10.0f));
    ResultMenuTemplates::PlayIcon(video.button->gameObject(), 66.0f, Vector2(-180.0f, 0.0f));
    // The number is written out here, while the keys offered are counted by
    // ChestsScreen::VideoKeys; change both together.
    Caption(video.button->gameObject(), "Label", "+3 KEYS", Vector2(340.0f, 90.0f), Vector2(30.0f, 0.0f), 64,
            Color::white);
    screen._openForAd = video.button;
    screen.adsButtonInternetChecker = video.checker;
    auto noThanks = ResultMenuTemplates::NoThanksButton(panel, Vector2(0.0f, -150.0f));
    screen._noThanks = noThanks->noThanksButton;
    // The button's group is handed over as well as the button, since the screen fades the refusal
    // in after a delay.
    screen._noThanksGroup = noThanks->noThanksCanvasGroup;
    // The offer stays hidden until the keys run out.
    panel->SetActive(false);
    screen._askPanel = panel;
}

void BuildRewardPanel(const Ref<GameObject>& root, ChestsScreen& screen) {
    auto panel = Panel(root, "RewardPanel", Vector2(1080.0f, 1920.0f), Color(0.05f, 0.03f, 0.04f, 0.85f));
    panel->SetRaycastTarget(true);  // the chests below wait for the collect
    auto object = panel->gameObject();
    Caption(object, "Title", "BEST PRIZE!", Vector2(900.0f, 140.0f), Vector2(0.0f, 520.0f), 96, Gold);
    auto glow = Panel(object, "Glow", Vector2(720.0f, 720.0f), Color(1.0f, 0.85f, 0.4f, 0.7f), Vector2(0.0f, 80.0f));
    glow->SetSprite(ResultMenuTemplates::GlowSprite());
    screen._rewardIcon = ResultMenuTemplates::Icon(object, "Icon", {}, 380.0f, Vector2(0.0f, 80.0f));
    screen._get = ResultMenuTemplates::LabelledButton(object, "GetButton", "GET", Vector2(440.0f, 160.0f),
                                                      Vector2(0.0f, -420.0f), Green);
    screen._particles = ResultMenuTemplates::BuildStarsConfetti();
    screen._particles->transform()->SetParent(object->transform(), false);
    screen._particles->transform()->SetLocalPosition(Vector3(0.0f, 80.0f, 0.0f));
    screen._particles->SetActive(false);
    // One group over the whole panel lets title, glow, icon and button fade as one.
    screen._rewardPanel = object->AddComponent<Engine::CanvasGroup>();
    // Must start inactive: its full-screen background catches taps, so an active panel would block
    // the chests even when faded out.
    object->SetActive(false);
}

}  // namespace

Ref<GameObject> ChestsScreen::BuildTemplate() {
    auto root = ResultMenuTemplates::ScreenRoot("Gui_Screens_chests_room", Color(0.2f, 0.12f, 0.1f, 1.0f));
    auto back =
        Panel(root, "BackEffect", Vector2(1200.0f, 1200.0f), Color(1.0f, 0.75f, 0.35f, 0.25f), Vector2(0.0f, -20.0f));
    back->SetSprite(ResultMenuTemplates::GlowSprite());
    Caption(root, "Title", "CHEST ROOM", Vector2(560.0f, 120.0f), Vector2(-220.0f, 860.0f), 76, Gold);
    BuildMoneyCounter(root);
    // The component has to exist before the helpers below, which write their references into it.
    auto screen = root->AddComponent<ChestsScreen>();
    screen->backEffect = back->gameObject();
    BuildBestPrize(root, *screen);
    auto grid =
        TemplateElements::Rect(root, "Chests", Vector2(3.0f * ChestSpacing, 3.0f * ChestSpacing), Vector2(0.0f, -20.0f))
            ->gameObject();
    for (int i = 0; i < ChestsData::MaxChests; ++i) {
        // Column i % 3 and row i / 3 (whole division), counted from the top left: chest 0 is at
        // (-310, 310), chest 4 at (0, 0), chest 8 at (310, -310). The layout fits nine; a tenth
        // would fall below the grid at y = -620.
        const Vector2 place((static_cast<float>(i % 3) - 1.0f) * ChestSpacing,
                            (1.0f - static_cast<float>(i / 3)) * ChestSpacing);
        screen->_chests.push_back(BuildChest(grid, i, place));
    }
    BuildCakes(root, *screen);
    BuildAskPanel(root, *screen);
    BuildRewardPanel(root, *screen);
    screen->_noInternetRoot = root->transform();
    return root;
}
