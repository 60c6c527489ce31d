// Building the result screen's template: the header, the star items, the star and money panels with their
// counters and video buttons, the no-thanks button and the "new gallery pictures" window.
#include <string>

#include "engine/resources/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/Paths.h"
#include "game/presentation/TemplateElements.h"
#include "ui/kit/DynamicElementsSequence.h"
#include "ui/screens/PlayIcon.h"
#include "ui/screens/ResultMenuTemplates.h"
#include "ui/screens/ResultMoneyIncreaseController.h"
#include "ui/screens/ResultScreen.h"
#include "ui/screens/ResultStarsIncreaseController.h"
#include "ui/screens/RoundedCorners.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using ResultMenuTemplates::Caption;
using ResultMenuTemplates::Icon;
using ResultMenuTemplates::Panel;
using ResultMenuTemplates::Swing;
using TemplateElements::Rect;

// Builds the result screen's object tree in code and wires its parts to the components that run
// it. BuildTemplate makes the top-bar counters first, since the panel builders need them, then the
// star items, the two panels and last the gallery window, which lies over the rest. The helpers
// each make one part and return its references or write them into a controller or the screen.
// Later siblings draw over earlier ones, so the order of the calls is also the order of the
// layers. RegisterTemplate puts the builders under their resource paths.
const Color Gold(1.0f, 0.8f, 0.22f, 1.0f);
const Color Cream(1.0f, 0.96f, 0.88f, 1.0f);
const Color Cocoa(0.36f, 0.22f, 0.14f, 1.0f);
const Color VideoGreen(0.3f, 0.72f, 0.36f, 1.0f);
const Color EmptyStar(0.3f, 0.24f, 0.22f, 1.0f);

Ref<GameObject> Node(const Ref<GameObject>& parent, std::string name, Vector2 size = Vector2::zero,
                     Vector2 position = Vector2::zero) {
    return Rect(parent, std::move(name), size, position)->gameObject();
}

// Anchors in the parent's opposite corners with a zero size make the rectangle follow its parent,
// whatever the screen size.
Ref<GameObject> Stretched(const Ref<GameObject>& parent, std::string name) {
    auto rect = Rect(parent, std::move(name), Vector2::zero);
    rect->SetAnchorMin(Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(Vector2(1.0f, 1.0f));
    return rect->gameObject();
}

// The two handles a panel needs to a counter in the top bar: the text that takes the value and
// bounces, and the icon where the flight ends. The counter itself hangs under the screen root and
// not under a panel.
struct Counter {
    Ref<Engine::UI::Text> text;
    Ref<Engine::Transform> icon;
};

// A counter of the top bar: its icon (where flying icons land) and its value.
Counter TopCounter(const Ref<GameObject>& parent, std::string name, Ref<Engine::Sprite> sprite, Vector2 position) {
    auto back = Panel(parent, std::move(name), Vector2(330.0f, 110.0f), Color(0.0f, 0.0f, 0.0f, 0.35f), position);
    ResultMenuTemplates::RoundCorners(back);
    auto icon = Icon(back->gameObject(), "Icon", std::move(sprite), 96.0f, Vector2(-110.0f, 0.0f));
    auto text =
        Caption(back->gameObject(), "Value", "0", Vector2(200.0f, 100.0f), Vector2(50.0f, 0.0f), 60, Color::white);
    return {text, icon->transform()};
}

// The counter component of a panel, flying icons of its currency into the top bar.
Ref<CurrencyUpdatorVisual> PanelCounter(const Ref<GameObject>& panel, CurrencyType currency, const Counter& counter,
                                        Ref<GameObject> iconTemplate, bool iconPerUnit) {
    auto visual = panel->AddComponent<CurrencyUpdatorVisual>();
    visual->currencyType = currency;
    visual->isReactOnChangeCurrency = false;  // the value lands with its icons
    visual->currencyValueText = counter.text;
    visual->isBouncing = true;
    visual->bounceRoot = counter.text->transform();
    visual->flightRoot = counter.icon;
    visual->visualMoneyTemplate = std::move(iconTemplate);
    visual->isCountObjectsByCurrency = iconPerUnit;
    visual->countVisualMoney = 8;
    visual->appearDuration = 0.35f;
    visual->flightDuration = 0.45f;
    visual->radiusAppearMoney = 1.2f;
    return visual;
}

// The video button of a panel with its waiting look; the checker goes on the panel.
Ref<Engine::UI::Button> VideoButton(const Ref<GameObject>& panel, ResultCurrencyIncreaseController& controller,
                                    Vector2 position, const std::string& caption) {
    auto video = ResultMenuTemplates::WaitingVideoButton(panel, panel, Vector2(520.0f, 150.0f), position);
    auto object = video.button->gameObject();
    ResultMenuTemplates::PlayIcon(object, 80.0f, Vector2(-190.0f, 0.0f));
    controller.rewardIncreaseText =
        Caption(object, "Offer", "", Vector2(300.0f, 90.0f), Vector2(10.0f, 14.0f), 64, Color::white);
    Caption(object, "Caption", caption, Vector2(340.0f, 40.0f), Vector2(10.0f, -46.0f), 30, Cream);
    controller.adsButtonInternetChecker = video.checker;
    controller.adsIncreaseButton = video.button;
    controller.buttonsAdsRoot = object->transform();
    return video.button;
}

// The reward line of a panel: the currency icon and the counted text.
Ref<GameObject> RewardRow(const Ref<GameObject>& panel, ResultCurrencyIncreaseController& controller,
                          Ref<Engine::Sprite> sprite, Vector2 position) {
    auto row = Node(panel, "Reward", Vector2(420.0f, 140.0f), position);
    Icon(row, "Icon", std::move(sprite), 120.0f, Vector2(-110.0f, 0.0f));
    controller.rewardText = Caption(row, "Value", "0", Vector2(240.0f, 130.0f), Vector2(80.0f, 0.0f), 96, Color::white);
    return row;
}

// Three star items in a row, appearing one after another; each star image sits on its own canvas until it lands.
std::vector<Ref<DynamicElement>> StarItems(const Ref<GameObject>& container) {
    auto row = Node(container, "Stars", Vector2(900.0f, 300.0f), Vector2(0.0f, 390.0f));
    auto sequence = row->AddComponent<DynamicElementsSequence>();
    sequence->commonDelay = 0.35f;
    const auto filled = ResultMenuTemplates::StarSprite(Gold);
    const auto empty = ResultMenuTemplates::StarSprite(EmptyStar);
    std::vector<Ref<DynamicElement>> items;
    for (int i = 0; i < 3; ++i) {
        const float side = i == 1 ? 260.0f : 210.0f;
        // The positions run -290, 0 and 290 across; the middle star is larger, 260 against 210,
        // and sits 40 higher than its neighbours.
        const Vector2 position((i - 1) * 290.0f, i == 1 ? 30.0f : -10.0f);
        // The slot is a sibling of the star item and not its child, so a star that ShowCountStars
        // switches off leaves the dark slot in view.
        Icon(row, "Slot" + std::to_string(i), empty, side, position);
        auto item = Node(row, "Star" + std::to_string(i), Vector2(side, side), position);
        auto star = Icon(item, "Image", filled, side, Vector2::zero);
        // The image has to stay the item's first child: the result screen looks for this canvas at
        // child 0 when it removes it after the landing, and BuildTemplate reads the image from
        // there for the star sprites.
        star->gameObject()->AddComponent<Engine::Canvas>()->SetOverrideSorting(true);
        // Made anew for each star, so no two items share one settings object.
        auto grow = std::make_shared<ScaleTweenSettings>();
        grow->duration = 0.35f;
        grow->ease = Engine::Ease::OutBack;
        auto element = item->AddComponent<DynamicElement>();
        element->animationsSettings.push_back(grow);
        // The delays are 0, 0.45 and 0.9 seconds while a star grows for 0.35, so each has landed
        // before the next one begins.
        sequence->dynamicElementDelays.push_back({element, i * 0.45f});
        items.push_back(element);
    }
    return items;
}

Ref<ResultStarsIncreaseController> StarPanel(const Ref<GameObject>& container, const Counter& counter,
                                             const std::vector<Ref<DynamicElement>>& items) {
    auto panel = Node(container, "StarsPanel", Vector2(1000.0f, 900.0f), Vector2(0.0f, -120.0f));
    auto controller = panel->AddComponent<ResultStarsIncreaseController>();
    // Loaded by path, so the flying star must be registered before this template is built.
    auto flyingStar = Engine::Resources::Load<GameObject>(ResultMenuTemplates::FlyingStarPath);
    PanelCounter(panel, CurrencyType::Star, counter, flyingStar, true);
    controller->visualMoneyTemplate = flyingStar;

    auto book = Node(panel, "Book", Vector2(400.0f, 500.0f), Vector2(0.0f, 120.0f));
    // The effect of a full book, behind it; it goes with the book.
    auto glow = Panel(book, "Glow", Vector2(760.0f, 760.0f), Color(1.0f, 0.85f, 0.35f, 0.9f));
    glow->SetSprite(ResultMenuTemplates::GlowSprite());
    glow->gameObject()->SetActive(false);
    controller->vfxRoot = glow->gameObject();
    Panel(book, "Binding", Vector2(400.0f, 500.0f), Cocoa);
    Panel(book, "Pages", Vector2(360.0f, 460.0f), Cream, Vector2(10.0f, 0.0f));
    Icon(book, "Picture", ResultMenuTemplates::StarSprite(Gold), 220.0f, Vector2(10.0f, 40.0f));
    auto cover = Panel(book, "Cover", Vector2(360.0f, 460.0f), Color(0.55f, 0.36f, 0.24f, 0.96f), Vector2(10.0f, 0.0f));
    // The cover lies over the picture and is filled from the top: at a fill of 0.4 its upper 40
    // percent still hides the book and the lower 60 percent is open.
    cover->SetType(Engine::UI::Image::Type::Filled);
    cover->SetFillMethod(Engine::UI::Image::FillMethod::Vertical);
    cover->SetFillOrigin(static_cast<int>(Engine::UI::Image::OriginVertical::Top));
    controller->galleryBookCoverImage = cover;
    // Created after the cover, so the progress, like the title below, stays readable however much
    // of the book is covered.
    controller->startProgressText =
        Caption(book, "Progress", "0/0", Vector2(360.0f, 80.0f), Vector2(10.0f, -170.0f), 56, Cocoa);
    // Placed at (10, 40) like the picture above; the two have to move together.
    controller->starSlotRoot = Node(book, "StarSlot", Vector2(10.0f, 10.0f), Vector2(10.0f, 40.0f))->transform();
    Caption(book, "Title", "GALLERY", Vector2(360.0f, 70.0f), Vector2(10.0f, 190.0f), 44, Gold);

    auto reward = RewardRow(panel, *controller, ResultMenuTemplates::StarSprite(Gold), Vector2(0.0f, -230.0f));
    auto video = VideoButton(panel, *controller, Vector2(0.0f, -400.0f), "+3 STARS");
    // The book, the reward row and the button are the panel's own parts. The top counter is not
    // among them, as it hangs under the screen root.
    controller->elements = {book, reward, video->gameObject()};
    // Kept in item order, so entry i here is the same star as entry i of the screen's
    // starsSequences.
    for (const auto& item : items) controller->starsRoot.push_back(item->transform());
    return controller;
}

// Takes the same place and size as the star panel, as SetState shows one of the two at a time.
// effects is an output: it receives the shine, which BuildTemplate stores as the screen's vfxRoot
// for SetState to restart.
Ref<ResultMoneyIncreaseController> MoneyPanel(const Ref<GameObject>& container, const Counter& counter,
                                              Ref<GameObject>& effects) {
    auto panel = Node(container, "MoneyPanel", Vector2(1000.0f, 900.0f), Vector2(0.0f, -120.0f));
    auto controller = panel->AddComponent<ResultMoneyIncreaseController>();
    auto coin = Panel(panel, "FlyingCoin", Vector2(80.0f, 80.0f), Color::white);
    coin->SetSprite(ResultMenuTemplates::CoinSprite());
    // This coin is the pattern for the flying icons, so it stays off itself. It is built inside
    // the panel and, unlike the flying star, needs no registered path.
    coin->gameObject()->SetActive(false);
    PanelCounter(panel, CurrencyType::Money, counter, coin->gameObject(), false);

    auto pile = Node(panel, "Coins", Vector2(400.0f, 400.0f), Vector2(0.0f, 120.0f));
    auto shine = Panel(pile, "Shine", Vector2(640.0f, 640.0f), Color(1.0f, 0.9f, 0.5f, 0.7f));
    shine->SetSprite(ResultMenuTemplates::GlowSprite());
    effects = shine->gameObject();
    const auto sprite = ResultMenuTemplates::CoinSprite();
    for (int i = 0; i < 5; ++i) {
        // Integer division splits the five coins into two rows: coins 0 to 2 stand at x -95, 0 and
        // 95 with y -40, coins 3 and 4 at x -95 and 0 with y 50.
        Icon(pile, "Coin" + std::to_string(i), sprite, 170.0f, Vector2((i % 3 - 1) * 95.0f, (i / 3) * 90.0f - 40.0f));
    }
    auto reward = RewardRow(panel, *controller, sprite, Vector2(0.0f, -230.0f));
    auto video = VideoButton(panel, *controller, Vector2(0.0f, -400.0f), "WATCH VIDEO");
    controller->elements = {pile, reward, video->gameObject()};
    return controller;
}

// A tilted card of the gallery window.
Ref<GameObject> Wing(const Ref<GameObject>& parent, std::string name, float x, float angle) {
    // The angle is in degrees about the z axis, so a positive one leans the card to the left. The
    // two callers pass 14 and -14 for a mirrored pair.
    auto wing = Node(parent, std::move(name), Vector2(300.0f, 380.0f), Vector2(x, -20.0f));
    wing->transform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, angle));
    Panel(wing, "Frame", Vector2(300.0f, 380.0f), Cocoa);
    Panel(wing, "Page", Vector2(270.0f, 350.0f), Cream);
    Icon(wing, "Cup", ResultMenuTemplates::CoinSprite(), 190.0f, Vector2(0.0f, 10.0f))
        ->SetColor(Color(0.8f, 0.6f, 0.45f, 1.0f));
    return wing;
}

// Fills in the gallery fields of the screen. The starting scale and alpha are not set here, as
// ShowNewGalleryUnlockedWindow resets both at each opening.
void GalleryWindow(ResultScreen& screen, const Ref<GameObject>& root) {
    auto window = Stretched(root, "GalleryWindow");
    window->AddComponent<Engine::UI::Image>()->SetColor(Color(0.1f, 0.07f, 0.06f, 0.94f));
    // Over the window's dark back, so it shows while the window is open.
    screen.headerGaleryText =
        Caption(window, "GalleryHeader", "NEW PICTURES!", Vector2(1000.0f, 160.0f), Vector2(0.0f, 640.0f), 100, Gold);
    // The screen switches this text apart from the window, so both have to be on for it to show.
    screen.headerGaleryText->gameObject()->SetActive(false);
    auto glow = Panel(window, "Glow", Vector2(1100.0f, 1100.0f), Color(1.0f, 0.85f, 0.4f, 0.6f), Vector2(0.0f, 40.0f));
    glow->SetSprite(ResultMenuTemplates::GlowSprite());
    auto pictures = Node(window, "Pictures", Vector2(1000.0f, 900.0f), Vector2(0.0f, 40.0f));
    // One group carries the alpha of everything under it, so a single tween fades the wings, the
    // centre picture and the flying star together.
    auto group = pictures->AddComponent<Engine::CanvasGroup>();
    auto appear = pictures->AddComponent<ResultUnlockGalleryPicturesAppear>();
    // The confetti and wing-start nodes have no image of their own; they only mark positions for
    // the appearance component.
    appear->confettiRoot = Node(pictures, "Confetti", Vector2(10.0f, 10.0f), Vector2(0.0f, 380.0f))->transform();
    appear->startAppearWings = Node(pictures, "WingsStart", Vector2(10.0f, 10.0f), Vector2(0.0f, -40.0f))->transform();
    auto left = Wing(pictures, "Left", -300.0f, 14.0f);
    auto right = Wing(pictures, "Right", 300.0f, -14.0f);
    appear->leftImageRoot = left->transform();
    appear->rightImageRoot = right->transform();
    // Built after the wings, so it lies over their inner edges: before the tilt a wing 300 wide at
    // x 300 reaches in to 150, while this card spans 230 to each side.
    auto centre = Node(pictures, "First", Vector2(460.0f, 520.0f), Vector2(0.0f, 20.0f));
    Panel(centre, "Frame", Vector2(460.0f, 520.0f), Gold);
    Panel(centre, "Page", Vector2(420.0f, 480.0f), Cream);
    // Blank until ShowNewGalleryUnlockedWindow sets the unlocked picture; keeping the aspect stops
    // a sprite that is not square from being stretched.
    auto picture = Panel(centre, "Picture", Vector2(380.0f, 380.0f), Color::white, Vector2(0.0f, 20.0f));
    picture->SetPreserveAspect(true);
    auto fly = Icon(pictures, "FlyingStar", ResultMenuTemplates::StarSprite(Gold), 120.0f, Vector2(330.0f, 330.0f));
    // The two wings swing by opposite angles, 4 and -4 degrees, over the same 1.2 seconds, so they
    // stay mirrored. The star has its own 0.9 seconds.
    appear->leftAnimationTweener =
        Swing(left, Engine::TweenAnimation::AnimationType::LocalRotate, Vector3(0.0f, 0.0f, 4.0f), 1.2f);
    appear->rightAnimationTweener =
        Swing(right, Engine::TweenAnimation::AnimationType::LocalRotate, Vector3(0.0f, 0.0f, -4.0f), 1.2f);
    appear->flyAnimationTweener =
        Swing(fly->gameObject(), Engine::TweenAnimation::AnimationType::LocalMove, Vector3(0.0f, 30.0f, 0.0f), 0.9f);
    auto close = ResultMenuTemplates::LabelledButton(window, "Continue", "CONTINUE", Vector2(480.0f, 150.0f),
                                                     Vector2(0.0f, -640.0f), VideoGreen);
    window->SetActive(false);

    screen.galleryWindowRoot = window;
    screen.galleryVfxRoot = glow->transform();
    screen.galleryPicturesGroup = group;
    screen.firstGalleryPictureImage = picture;
    screen.resultUnlockGalleryPicturesAppear = appear;
    screen.closeGalleryNewButton = close;
}

}  // namespace

Ref<GameObject> ResultScreen::BuildTemplate() {
    auto root = ResultMenuTemplates::ScreenRoot("Gui_Screens_result");
    root->AddComponent<Engine::UI::Image>()->SetColor(Color(0.12f, 0.08f, 0.06f, 0.86f));
    auto screen = root->AddComponent<ResultScreen>();

    const Counter stars =
        TopCounter(root, "StarsCounter", ResultMenuTemplates::StarSprite(Gold), Vector2(-330.0f, 860.0f));
    const Counter money = TopCounter(root, "MoneyCounter", ResultMenuTemplates::CoinSprite(), Vector2(330.0f, 860.0f));

    auto bonus =
        Panel(root, "BonusHeader", Vector2(620.0f, 90.0f), Color(0.85f, 0.3f, 0.45f, 1.0f), Vector2(0.0f, 740.0f));
    Caption(bonus->gameObject(), "Label", "BONUS LEVEL", Vector2(600.0f, 80.0f), Vector2::zero, 52, Color::white);
    screen->bonusHeaderRoot = bonus->gameObject();
    // Shares its place, y 640, with the gallery header; the screen switches one off as the other
    // comes on.
    screen->headerResultText = Caption(root, "Header", "", Vector2(1000.0f, 160.0f), Vector2(0.0f, 640.0f), 120, Gold);
    // "LEVEL COMPLETE!" of a bonus level is wider than the line at full size: it shrinks instead of wrapping.
    screen->headerResultText->SetResizeTextForBestFit(true);
    screen->headerResultText->SetResizeTextMinSize(60);
    screen->headerResultText->SetResizeTextMaxSize(120);

    auto result = Stretched(root, "ResultContainer");
    auto match = Stretched(root, "MatchContainer");
    screen->resultContainer = result;
    screen->matchContainer = match;

    auto pictures = Node(result, "CoffeePictures", Vector2(900.0f, 420.0f), Vector2(0.0f, 60.0f));
    // Each back is 400 wide and its picture 360, which leaves a rim of 20 on every side for the
    // theme colour that Initialize sets.
    screen->pictureCoffeeBack = Panel(pictures, "OrderBack", Vector2(400.0f, 400.0f), Cream, Vector2(-230.0f, 0.0f));
    screen->pictureCoffeeImage =
        Panel(pictures, "Order", Vector2(360.0f, 360.0f), Color::white, Vector2(-230.0f, 0.0f));
    screen->playerCoffeeBack = Panel(pictures, "PlayerBack", Vector2(400.0f, 400.0f), Cream, Vector2(230.0f, 0.0f));
    screen->playerCoffeeImage = Panel(pictures, "Player", Vector2(360.0f, 360.0f), Color::white, Vector2(230.0f, 0.0f));
    screen->resultCoffeePictureRoot = pictures;

    screen->starsSequences = StarItems(result);
    Ref<GameObject> moneyEffects;
    auto starPanel = StarPanel(result, stars, screen->starsSequences);
    auto moneyPanel = MoneyPanel(result, money, moneyEffects);
    // Assigned after MoneyPanel has filled moneyEffects; before that call the reference is empty.
    screen->vfxRoot = moneyEffects;
    screen->currencyIncreaseControllers = {starPanel, moneyPanel};
    screen->rewardMoneyRoot =
        Node(result, "RewardMoneyRoot", Vector2(10.0f, 10.0f), Vector2(0.0f, -350.0f))->transform();
    screen->buttonNoThanks = ResultMenuTemplates::NoThanksButton(result, Vector2(0.0f, -720.0f));
    // The screen and both panels share this one button, so hiding it through any of them hides it
    // for all.
    starPanel->buttonNoThanks = screen->buttonNoThanks;
    moneyPanel->buttonNoThanks = screen->buttonNoThanks;

    const auto ordinaryStar = ResultMenuTemplates::StarSprite(Gold);
    const auto bonusStar = ResultMenuTemplates::StarSprite(Color(1.0f, 0.55f, 0.75f, 1.0f));
    // Both lists name the same three images and differ only in the sprite, so Initialize can apply
    // either one and leave no star without its look.
    for (const auto& item : screen->starsSequences) {
        auto image = item->transform()->GetChild(0)->gameObject()->GetComponent<Engine::UI::Image>();
        screen->ordinaryImages.push_back({image, ordinaryStar});
        screen->bonusImages.push_back({image, bonusStar});
    }

    GalleryWindow(*screen, root);
    return root;
}

// Has to run before the result screen is first loaded. The other two paths belong to it as well:
// StarPanel loads the flying star while building, and the screen loads the confetti as a star
// arrives.
void ResultScreen::RegisterTemplate() {
    Engine::Resources::RegisterTemplate(ResultMenuTemplates::FlyingStarPath, &ResultMenuTemplates::BuildFlyingStar);
    Engine::Resources::RegisterTemplate(Paths::Vfx::StarsConfetti, &ResultMenuTemplates::BuildStarsConfetti);
    Engine::Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(ScreenType::Result),
                                        &ResultScreen::BuildTemplate);
}
