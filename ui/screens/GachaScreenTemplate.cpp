// Building the gift reveal's template: the header, the chest to tap with its hint, the reward panel with the
// item's icon, shine and bursts, and the claim, video-claim and no-thanks buttons; and the gift box opener.
#include <string>

#include "engine/animation/spine/SkeletonData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/LayerMask.h"
#include "game/presentation/TemplateElements.h"
#include "ui/screens/GachaScreen.h"
#include "ui/screens/PlayIcon.h"
#include "ui/screens/ResultMenuTemplates.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using ResultMenuTemplates::Caption;
using ResultMenuTemplates::Panel;

const Color Gold(1.0f, 0.8f, 0.22f, 1.0f);
const Color Green(0.3f, 0.72f, 0.36f, 1.0f);
constexpr float IconSide = 360.0f;

Ref<GameObject> Node(const Ref<GameObject>& parent, std::string name, Vector2 size = Vector2::zero,
                     Vector2 position = Vector2::zero) {
    return TemplateElements::Rect(parent, std::move(name), size, position)->gameObject();
}

// Sparks of the colour thrown out of the middle: once, or steadily when looping.
Ref<Engine::ParticleSystem> Sparks(const Ref<GameObject>& parent, std::string name, Color color, bool loop,
                                   unsigned seed) {
    auto object = Node(parent, std::move(name));
    object->SetLayer(Engine::LayerMask::NameToLayer("UI"));
    object->transform()->SetLocalScale(Vector3(1.0f, 1.0f, 0.001f));
    auto system = object->AddComponent<Engine::ParticleSystem>();
    object->AddComponent<Engine::ParticleSystemRenderer>();
    auto& main = system->main();
    main.loop = loop;
    main.playOnAwake = false;
    main.duration = loop ? 1.0f : 0.08f;
    main.startLifetime = loop ? Engine::MinMaxCurve(1.0f, 1.6f) : Engine::MinMaxCurve(0.6f, 1.1f);
    main.startSpeed = loop ? Engine::MinMaxCurve(40.0f, 90.0f) : Engine::MinMaxCurve(300.0f, 700.0f);
    main.startSize = loop ? Engine::MinMaxCurve(10.0f, 18.0f) : Engine::MinMaxCurve(14.0f, 26.0f);
    main.startColor = color;
    main.gravityModifier = loop ? 0.0f : 60.0f;
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::Local;
    system->emission().rateOverTime = loop ? 18.0f : 40.0f / main.duration;
    system->shape().shapeType = Engine::ParticleSystemShapeType::Sphere;
    system->shape().radius = loop ? 160.0f : 40.0f;
    system->SetRandomSeed(seed);
    return system;
}

void ClaimState(const Ref<GameObject>& root, GachaScreen& screen) {
    auto state = Node(root, "ClaimGiftState", Vector2(1000.0f, 1200.0f), Vector2(0.0f, -100.0f));
    screen.claimGiftState = state;
    Caption(state, "Header", "YOU GOT IT!", Vector2(900.0f, 140.0f), Vector2(0.0f, 600.0f), 84, Gold);
    screen.giftImage = ResultMenuTemplates::Icon(state, "GiftImage", {}, IconSide, Vector2(0.0f, 200.0f));
    screen.claimButton = ResultMenuTemplates::LabelledButton(state, "ClaimButton", "CLAIM", Vector2(480.0f, 160.0f),
                                                             Vector2(0.0f, -300.0f), Green);
    auto video = ResultMenuTemplates::WaitingVideoButton(root, state, Vector2(480.0f, 160.0f), Vector2(0.0f, -300.0f));
    ResultMenuTemplates::PlayIcon(video.button->gameObject(), 70.0f, Vector2(-150.0f, 0.0f));
    Caption(video.button->gameObject(), "Label", "CLAIM", Vector2(260.0f, 90.0f), Vector2(30.0f, 0.0f), 64,
            Color::white);
    screen.adsClaimButton = video.button;
    screen.adsButtonInternetChecker = video.checker;
    screen.buttonNoThanks = ResultMenuTemplates::NoThanksButton(state, Vector2(0.0f, -480.0f));
    screen.vfxConfetti = ResultMenuTemplates::BuildStarsConfetti();
    screen.vfxConfetti->transform()->SetParent(state->transform(), false);
    screen.vfxConfetti->transform()->SetLocalPosition(Vector3(0.0f, 500.0f, 0.0f));
    screen.vfxConfetti->SetActive(false);
    state->SetActive(false);
}

void GiftsState(const Ref<GameObject>& root, GachaScreen& screen) {
    auto state = Node(root, "GiftsState", Vector2(1000.0f, 1200.0f), Vector2(0.0f, -100.0f));
    screen.giftsState = state;
    screen.headerGiftText =
        Caption(state, "HeaderGift", "NEW GIFT!", Vector2(960.0f, 160.0f), Vector2(0.0f, 720.0f), 96, Gold);
    auto chest = Panel(state, "Chest", Vector2(460.0f, 460.0f), Color(0.0f, 0.0f, 0.0f, 0.0f), Vector2(0.0f, -60.0f));
    chest->SetRaycastTarget(true);
    screen.giftsButton = chest->gameObject()->AddComponent<Engine::UI::Button>();
    screen._safe = Safe::Build(chest->gameObject(), 420.0f)->GetComponent<Safe>();
    auto hint = Caption(state, "OpenInfo", "TAP TO OPEN", Vector2(700.0f, 90.0f), Vector2(0.0f, -380.0f), 58,
                        Color(1.0f, 1.0f, 1.0f, 0.85f));
    screen.openInfoRoot = hint->gameObject();
    ResultMenuTemplates::Swing(screen.openInfoRoot, Engine::TweenAnimation::AnimationType::Scale,
                               Vector3(0.08f, 0.08f, 0.0f), 0.6f)
        ->autoPlay = true;
}

void RewardPanel(const Ref<GameObject>& root, GachaScreen& screen) {
    auto panel = Node(root, "RewardPanel", Vector2(800.0f, 800.0f), Vector2(0.0f, 100.0f));
    screen.shineSystem = Sparks(panel, "Shine", Color(1.0f, 0.95f, 0.6f, 1.0f), true, 7u);
    auto glow = Panel(panel, "Glow", Vector2(720.0f, 720.0f), Color(1.0f, 0.85f, 0.4f, 0.7f));
    glow->SetSprite(ResultMenuTemplates::GlowSprite());
    screen._icon = ResultMenuTemplates::Icon(panel, "Icon", {}, IconSide, Vector2::zero);
    screen._iconIdleAnimation = ResultMenuTemplates::Swing(
        screen._icon->gameObject(), Engine::TweenAnimation::AnimationType::LocalMove, Vector3(0.0f, 16.0f, 0.0f), 0.9f);
    screen._particleSystems = {Sparks(panel, "Burst", Gold, false, 3u),
                               Sparks(panel, "BurstWhite", Color(1.0f, 1.0f, 1.0f, 1.0f), false, 5u)};
    panel->SetActive(false);
    screen._rewardPanel = panel;
}

}  // namespace

Ref<GameObject> GachaScreen::BuildTemplate() {
    auto root = ResultMenuTemplates::ScreenRoot("Gui_Screens_gacha", Color(0.12f, 0.08f, 0.1f, 0.97f));
    auto screen = root->AddComponent<GachaScreen>();
    GiftsState(root, *screen);
    RewardPanel(root, *screen);
    ClaimState(root, *screen);
    screen->noInternetRoot = root->transform();
    return root;
}

Ref<GachaGift> GachaGift::Build(const Ref<GameObject>& parent, float side) {
    auto object = Panel(parent, "GiftBox", Vector2(side, side), Color(0.85f, 0.25f, 0.35f, 1.0f))->gameObject();
    object->GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
    Panel(object, "Ribbon", Vector2(side * 0.18f, side), Gold);
    Panel(object, "RibbonAcross", Vector2(side, side * 0.18f), Gold);
    auto gift = object->AddComponent<GachaGift>();
    gift->giftButton = object->AddComponent<Engine::UI::Button>();
    auto skeleton = Engine::Object::Create<Engine::Spine::SkeletonData>();
    skeleton->AddAnimation("idle", 1.0f);
    skeleton->AddAnimation(BoxOpenAnimationName, BoxOpenSeconds);
    gift->skeletonGraphic = object->AddComponent<Engine::Spine::SkeletonGraphic>();
    gift->skeletonGraphic->skeletonDataAsset = skeleton;
    gift->skeletonGraphic->startingAnimation = "idle";
    gift->skeletonGraphic->startingLoop = true;
    return gift;
}
