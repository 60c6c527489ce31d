// Floating messages: hiding them all at once, showing each type with its text, size, timing and effect from the
// shipped template, and the order bubble over the front customer.
#include <gtest/gtest.h>

#include <cmath>

#include "core/errors/Exception.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/helpers/Obsolete/ObjectPool.h"
#include "framework/helpers/Obsolete/PoolManager.h"
#include "framework/helpers/Obsolete/PoolableObjectInfo.h"
#include "game/flow/Data.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Services.h"
#include "game/presentation/FloatingMessageService.h"
#include "game/presentation/FloatingMessageTemplate.h"
#include "tests/gameplay/GameplayTestSupport.h"
#include "ui/screens/OrderMessageTemplate.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Modules::General::Obsolete::ObjectPool;
using Modules::General::Obsolete::PoolableObjectInfo;

// Messages here are assembled by hand and registered straight with the service, so hiding is
// tested without the template, the texts or the appearing phase. A test sets each message's hide
// time and steps frames of 0.02 seconds to watch it shrink.
class FloatingMessages : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TweenManager::AttachToFrameLoop();
        pool = GameObject::Create("Pool")->AddComponent<ObjectPool>();
    }
    Ref<FloatingMessage> Message(const char* name, float hideDuration) {
        auto object = GameObject::Create(name);
        // Ties the object to the fixture's pool, which is where a hidden message is parked and
        // what the tests count.
        object->AddComponent<PoolableObjectInfo>()->poolReference = pool;
        auto message = object->AddComponent<FloatingMessage>();
        message->vfxRoot = GameObject::Create("Vfx");
        message->hideDuration = hideDuration;
        // Puts the message on the active list directly, in place of a call that would show it.
        service.AddActiveMessage(message);
        return message;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::FrameLoop::Step(0.02f);
    }

    GameplayTests::ContentWorld content;
    Ref<ObjectPool> pool;
    FloatingMessageService service;
};

TEST_F(FloatingMessages, HidingAllShrinksEachAwayThenParksItInItsPool) {
    auto first = Message("First", 0.1f);
    auto second = Message("Second", 0.1f);
    ASSERT_EQ(service.ActiveMessages().size(), 2u);
    service.HideAllMessages();
    // Hiding takes 0.1 seconds, or five frames. After two it is partly shrunk, and after seven in
    // total it has finished.
    Frames(2);
    EXPECT_TRUE(first->gameObject()->activeSelf());  // still shrinking
    EXPECT_LT(first->transform()->localScale().x, 1.0f);
    Frames(5);
    EXPECT_TRUE(service.ActiveMessages().empty());
    for (const auto& message : {first, second}) {
        // The handle must still be valid: a hidden message is deactivated and kept for reuse, not
        // destroyed.
        ASSERT_TRUE(message);
        EXPECT_FALSE(message->gameObject()->activeSelf());
        EXPECT_FALSE(message->vfxRoot->activeSelf());
        EXPECT_FALSE(message->IsShowing());
    }
    EXPECT_EQ(pool->GetObjectsCount(), 2);
}

TEST_F(FloatingMessages, HidingTwiceOrAHiddenMessageDoesNothingMore) {
    auto message = Message("Only", 0.0f);
    int hidden = 0;
    // Counts completed hides, so a second pass through the hiding path would show up as 2.
    message->SetOnHideCallback([&] { ++hidden; });
    service.HideAllMessages();
    // The second call comes before any frame has run, and the direct Hide further down comes when
    // the message is already parked. Neither may call back or return it to the pool again.
    service.HideAllMessages();
    Frames(3);
    message->Hide();
    Frames(2);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(pool->GetObjectsCount(), 1);
}

TEST_F(FloatingMessages, AnInactiveMessageHidesAtOnceAndADestroyedOneIsForgotten) {
    auto inactive = Message("Inactive", 0.5f);
    auto destroyed = Message("Destroyed", 0.5f);
    // The service still lists this message, so hiding them all has to cope with an entry whose
    // object is gone.
    Engine::Object::DestroyImmediate(destroyed->gameObject());
    inactive->gameObject()->SetActive(false);  // disabling a showing message hides it
    EXPECT_FALSE(inactive->IsShowing());
    service.HideAllMessages();
    // No frame is stepped in this test, so the list must empty at once in spite of the half-second
    // hide times.
    EXPECT_TRUE(service.ActiveMessages().empty());
    // Just the inactive message reaches the pool; the destroyed one has nothing left to park.
    EXPECT_EQ(pool->GetObjectsCount(), 1);
}

}  // namespace

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Type = FloatingMessagesData::Type;

// Runs the service as the game does: registered templates, message data, an interface root and
// player data are set up, then a message is shown by type. The short linear timings make its
// phases easy to place on the 0.02 second frames.
class ShownMessages : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TweenManager::AttachToFrameLoop();
        Engine::Screen::SetSize(1080, 1920);
        FloatingMessageTemplate::Register();
        OrderMessageTemplate::Register();
        data = Engine::ScriptableObject::CreateInstance<FloatingMessagesData>();
        // One text in each list, so the expected text is known however an entry is picked. The
        // coffee list has an entry for one star only and the character list for zero stars only,
        // which leaves gaps for the fallback text.
        data->perfectMessages = {"Perfect!"};
        data->coffeeResultMessages = {{1, {"Nice coffee"}}};
        data->characterResultMessages = {{0, {"Hmm"}}};
        // Appears for 0.1 seconds, shows for 0.2 and hides for 0.1, so a message is gone 0.4
        // seconds after it was asked for.
        data->messageSettings = {0.1f, 0.2f, 0.1f, Engine::Ease::Linear, Engine::Ease::Linear};
        Data::SetFloatingMessages(data);
        auto gui = GameObject::Create("GuiRoot");
        gui->AddComponent<Engine::RectTransform>()->SetSizeDelta(Vector2(1080, 1920));
        gui->AddComponent<Engine::Canvas>();
        GameRoots::SetGuiRoot(gui->transform());
        Services::SetPlayerData(std::make_shared<PlayerDataService>());
        service = std::make_unique<FloatingMessageService>();
    }
    // The screen size is global, and the sizing test changes it.
    void TearDown() override { Engine::Screen::SetSize(1080, 1920); }
    static void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.02f)); ++i) Engine::FrameLoop::Step(0.02f);
    }
    Ref<FloatingMessage> Show(Type type) { return service->ShowMessage(type, Vector2(0.5f, 0.8f), Vector2::zero); }

    GameplayTests::ContentWorld content;
    Ref<FloatingMessagesData> data;
    std::unique_ptr<FloatingMessageService> service;
};

TEST_F(ShownMessages, TheTextIsChosenForTheTypeAndTheStarsOfTheLevelJustPlayed) {
    struct Case {
        Type type;
        int stars;
        const char* text;
    };
    // A star count without an entry gives the fallback text with that count in it; it is not an
    // error and the message still appears.
    const Case cases[] = {{Type::Perfect, 0, "Perfect!"},
                          {Type::CoffeeResult, 1, "Nice coffee"},
                          {Type::CoffeeResult, 0, "NOT FOUND MESSAGE ON STARS 0"},
                          {Type::CharacterResult, 0, "Hmm"},
                          {Type::CharacterResult, 3, "NOT FOUND MESSAGE ON STARS 3"}};
    for (const auto& c : cases) {
        // Set before showing, because the text is chosen from the stars stored at that moment.
        Services::PlayerData()->SetLastGetStars(c.stars);
        auto message = Show(c.type);
        ASSERT_TRUE(message) << c.text;
        EXPECT_EQ(message->label->text(), c.text);
        EXPECT_EQ(message->MessageType(), c.type);
        service->HideAllMessages();
        // Twice the 0.1 second hide time, so this message is parked before the next case asks for
        // one.
        Seconds(0.2f);
    }
}

TEST_F(ShownMessages, VerdictsAreSizedByTheScreenWidthWhilePerfectKeepsTheTemplatesSize) {
    struct Case {
        int width;
        Type type;
        int maxSize;
    };
    // The verdict sizes keep one ratio to the width: 165 at 1080 becomes 165 * 720 / 1080 = 110 at
    // 720. Perfect has the same size at both widths.
    const Case cases[] = {{1080, Type::CoffeeResult, 165},
                          {720, Type::CoffeeResult, 110},
                          {1080, Type::CharacterResult, 165},
                          {720, Type::CharacterResult, 110},
                          {1080, Type::Perfect, FloatingMessageTemplate::LabelMaxSize},
                          {720, Type::Perfect, FloatingMessageTemplate::LabelMaxSize}};
    for (const auto& c : cases) {
        // Keeps the 9:16 shape, so 720 wide is 1280 high. The size must be set before showing, as
        // the label is sized then.
        Engine::Screen::SetSize(c.width, c.width * 16 / 9);
        auto message = Show(c.type);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->label->resizeTextMaxSize(), c.maxSize) << c.width << " " << Core::EnumName(c.type);
        // The cached size stays the template's even where the label itself was scaled.
        EXPECT_FLOAT_EQ(message->CachedFontSize(), static_cast<float>(FloatingMessageTemplate::LabelMaxSize));
    }
}

TEST_F(ShownMessages, AMessageGrowsInStaysAndShrinksAwayThenGoesBackToItsPool) {
    auto message = Show(Type::Perfect);
    ASSERT_TRUE(message);
    auto group = message->gameObject()->GetComponent<Engine::CanvasGroup>();
    ASSERT_EQ(service->ActiveMessages().size(), 1u);
    // Before the first frame the message is already active but fully transparent and at scale
    // zero, so it cannot flash at full size.
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(message->transform()->localScale().x, 0.0f);
    EXPECT_TRUE(message->vfxRoot->activeSelf());
    Seconds(0.2f);  // appeared, showing
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(message->transform()->localScale().x, 1.0f);
    // At 0.36 seconds, 0.06 into the hide that began at 0.3: partly faded, yet still active.
    Seconds(0.16f);  // hiding
    EXPECT_LT(group->alpha(), 1.0f);
    EXPECT_TRUE(message->gameObject()->activeSelf());
    // At 0.46 seconds the 0.4 second life is over.
    Seconds(0.1f);
    EXPECT_FALSE(message->gameObject()->activeSelf());
    EXPECT_FALSE(message->vfxRoot->activeSelf());
    EXPECT_TRUE(service->ActiveMessages().empty());
    auto again = Show(Type::Perfect);
    EXPECT_EQ(again, message);  // the pooled instance is reused
}

TEST_F(ShownMessages, AMessageAppearsWhereItsRootIsButDrawsWithTheInterface) {
    auto screen = GameObject::Create("GameScreen");
    screen->AddComponent<Engine::RectTransform>()->SetSizeDelta(Vector2(1080, 1920));
    screen->transform()->SetParent(GameRoots::GuiRoot(), false);
    auto anchor = GameObject::Create("PerfectAnchor");
    anchor->AddComponent<Engine::RectTransform>()->SetSizeDelta(Vector2::zero);
    anchor->transform()->SetParent(screen->transform(), false);
    // Placed after parenting, as a world position, so the anchor lies away from the interface
    // root's own place and a message put at the root would be noticed.
    anchor->transform()->SetPosition(Vector3(120, -300, 0));
    auto message = service->ShowMessage(Type::Perfect, anchor->transform(), Vector2(0.0f, 0.5f));
    ASSERT_TRUE(message);
    // Parented to the interface root, not to the anchor it was given; just the place is taken from
    // the anchor.
    EXPECT_EQ(message->transform()->parent(), GameRoots::GuiRoot());
    const Vector3 at = message->transform()->position();
    const Vector3 expected = anchor->transform()->position();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
    EXPECT_EQ(message->gameObject()->GetComponent<Engine::RectTransform>()->pivot(), Vector2(0.0f, 0.5f));
    Engine::Object::Destroy(screen);  // its screen closing does not take the message along
    // Two frames give the destruction of the screen, and of the anchor under it, time to take
    // effect.
    Seconds(0.04f);
    EXPECT_TRUE(message);
}

TEST_F(ShownMessages, TheTypesEffectIsMadeUnderTheEffectRootAndGoesAfterOnePointThreeSeconds) {
    Engine::Resources::RegisterTemplate("Templates/Vfx/Sparkle", [] { return GameObject::Create("Sparkle"); });
    data->effectsByMessageType = {{Type::CoffeeResult, "Templates/Vfx/Sparkle"}};
    // With the usual 0.2 seconds the message would be hidden long before the effect's 1.3 seconds
    // were up. Now the effect's own timer is what removes it.
    data->messageSettings.showDuration = 3.0f;
    auto message = Show(Type::CoffeeResult);
    ASSERT_EQ(message->vfxRoot->transform()->childCount(), 1);
    // 1.2 seconds is just before the effect's end, and the 0.16 that follow make 1.36, just after
    // it.
    Seconds(1.2f);
    EXPECT_EQ(message->vfxRoot->transform()->childCount(), 1);
    Seconds(0.16f);
    EXPECT_EQ(message->vfxRoot->transform()->childCount(), 0);
    // Perfect has no entry in the effect table, so it is shown with an empty effect root.
    EXPECT_EQ(Show(Type::Perfect)->vfxRoot->transform()->childCount(), 0);
}

TEST_F(ShownMessages, ATypeOutsideTheThreeIsAnArgumentErrorNamingTypeAndShowsNothing) {
    // One declared value that stands for no message, and one number cast from outside the enum.
    for (Type type : {Type::None, static_cast<Type>(4)}) {
        try {
            Show(type);
            FAIL() << "no error for " << static_cast<int>(type);
        } catch (const Core::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "type");
        }
    }
    EXPECT_TRUE(service->ActiveMessages().empty());
    // The type is rejected before a pool has been made for it, so a bad call leaves nothing
    // behind.
    EXPECT_TRUE(Modules::General::Obsolete::PoolManager::Instance()->Pools().empty());
}

TEST_F(ShownMessages, WithoutTheDataNothingShowsAndTheGapIsLogged) {
    Data::SetFloatingMessages({});
    Engine::LogCapture log;
    // Missing data gives an empty handle and a log line, unlike a bad type, which throws.
    EXPECT_FALSE(Show(Type::Perfect));
    EXPECT_TRUE(log.Has(Engine::LogType::Error,
                        "[FloatingMessageService]: no floating-message data at "
                        "\"Data/FloatingMessage/Data_FloatingMessages\"; the message is not shown."));
}

TEST_F(ShownMessages, EachInstanceShowsOneEmojiForItsWholeLife) {
    auto message = Show(Type::Perfect);
    // Returns the index of the active emoji and checks on each call that exactly one is active. It
    // uses EXPECT because a gtest ASSERT cannot be used in a lambda that returns a value.
    auto shown = [&] {
        int count = 0, which = -1;
        for (size_t i = 0; i < message->emojis.size(); ++i) {
            if (message->emojis[i]->activeSelf()) ++count, which = static_cast<int>(i);
        }
        EXPECT_EQ(count, 1);
        return which;
    };
    ASSERT_EQ(message->emojis.size(), 3u);
    const int first = shown();
    // Longer than the 0.4 second life, so the message has gone back to its pool and can be handed
    // out again.
    Seconds(0.5f);
    // Must be the same instance, or comparing the two emoji indices would prove nothing about
    // reuse.
    ASSERT_EQ(Show(Type::Perfect), message);
    EXPECT_EQ(shown(), first);
}

class OrderBubble : public ShownMessages {
protected:
    void SetUp() override {
        // The base sets up the data, the interface root and the service; this fixture adds the
        // camera and the anchor over the customer.
        ShownMessages::SetUp();
        auto eye = GameObject::Create("GameCamera");
        eye->transform()->SetPosition(Vector3(0, 3, -10));
        GameRoots::SetGameCamera(eye->AddComponent<Engine::Camera>());
        customer = GameObject::Create("OrderMessageRoot")->transform();
        customer->SetPosition(Vector3(1, 2.5f, 0));
    }
    void TearDown() override { GameRoots::SetGameCamera({}); }
    Ref<Engine::Transform> customer;
};

TEST_F(OrderBubble, TheBubbleStandsOnTheCustomersAnchorTurnedAwayFromTheCamera) {
    service->ShowMessageOrder(LevelInfo{}, customer);
    auto bubble = service->ActiveOrderMessage();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->transform()->parent(), customer);
    EXPECT_EQ(bubble->transform()->localPosition(), Vector3::zero);
    // It looks at twice its place as made (the template's, the origin) minus the camera's position.
    const Vector3 target = Vector3(0, -3, 10);
    // From the anchor at (1, 2.5, 0) the direction is (-1, -5.5, 10), about (-0.09, -0.48, 0.87)
    // once normalized. The positive z points away from the camera, which stands at z -10.
    const Vector3 expected = (target - customer->position()).normalized();
    const Vector3 forward = bubble->transform()->forward();
    EXPECT_NEAR(forward.x, expected.x, 1e-4f);
    EXPECT_NEAR(forward.y, expected.y, 1e-4f);
    EXPECT_NEAR(forward.z, expected.z, 1e-4f);
}

TEST_F(OrderBubble, ANewOrderShrinksTheShownBubbleAwayAndShowsItsOwn) {
    service->ShowMessageOrder(LevelInfo{}, customer);
    auto old = service->ActiveOrderMessage();
    service->ShowMessageOrder(LevelInfo{}, customer);
    auto shown = service->ActiveOrderMessage();
    ASSERT_TRUE(old && shown);
    // The second order gets a bubble of its own while the first is still shrinking, so for a while
    // both exist and the service tracks just the newer one.
    EXPECT_NE(old, shown);
    Seconds(0.2f);
    // Compared with the bubble's own cached scale, since its full size need not be 1.
    EXPECT_LT(old->transform()->localScale().x, old->CachedScale().x);
    EXPECT_GT(old->transform()->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(shown->transform()->localScale().x, shown->CachedScale().x);
    Seconds(0.24f);
    // A hidden bubble is destroyed, so its handle turns false; the floating messages are parked in
    // a pool instead.
    EXPECT_FALSE(old);
    EXPECT_TRUE(shown);

    service->HideMessageOrder();
    EXPECT_FALSE(service->ActiveOrderMessage());  // forgotten at once
    // The object outlives the service's reference to it: it still has to shrink, and is gone after
    // the 0.44 seconds below.
    EXPECT_TRUE(shown);
    Seconds(0.44f);
    EXPECT_FALSE(shown);
    service->HideMessageOrder();  // nothing shown: nothing happens
}

}  // namespace
