// The older notification facade: what Init keeps from its settings, the twelve arguments of a scheduled
// notification in their order, cancelling by key, and the builder's checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "android/java/JavaException.h"
#include "android/xubridge/XUNotificationManagerJava.h"
#include "core/errors/Exception.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "framework/helpers/EngineSingleton.h"
#include "platform/notifications/Obsolete/NotificationDataBuilder.h"
#include "platform/notifications/Obsolete/XUNotificationManager.h"
#include "platform/notifications/Obsolete/XUNotificationSettings.h"
#include "tests/platform/bridge/BridgeFixture.h"
#include "tests/support/TemporaryFolder.h"

using namespace Modules::Notification::Obsolete;
using Android::JavaArgs;
using Android::JavaValue;
using Android::XUBridge::XUNotificationManagerJava;

namespace {

// Drives the static notification facade against a recorded Java class and compares the calls that
// arrive there. Settings come from a JSON asset in a temporary content root, pass through Init
// into static fields, and from there into the arguments of each scheduled notification. Because
// the facade, the resources and the singletons are all static, they are reset both before and
// after each test. The last two tests use the builder alone and need no Java side.
class XUNotificationManagerTest : public BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        Reset();
        Engine::Resources::SetContentRoot(folder.string());
        XUNotificationSettings::RegisterAsset();
    }
    void TearDown() override {
        Reset();
        BridgeFixture::TearDown();
    }
    // Used at both ends of a test, so neither leftovers from an earlier suite nor this test's own
    // settings reach the next one.
    static void Reset() {
        XUNotificationManager::ResetForTests();
        Engine::Resources::ResetForTests();
        Modules::General::Singletons::ResetAllForTests();
    }
    // Every value differs from the builder's defaults and from its neighbours, so an argument that
    // is swapped or dropped shows up in the comparison. The single-digit minute and second also
    // show the zero padding: 18:05:09.
    static NotificationData Record() {
        return NotificationDataBuilder()
            .SetKey("daily")
            .SetId("7")
            .SetTitle("Your latte")
            .SetDescription("is getting cold")
            .SetFireDate(Core::DateTime(2024, 3, 1, 18, 5, 9, Core::DateTimeKind::Local))
            .SetDaysRepeat(3)
            .SetCustomViewFactoryClassName("com.example.ViewFactory")
            .Build();
    }
    static JavaArgs ScheduledArgs() {
        // EXPECT is used because ASSERT cannot return from a function with a result. The empty
        // list keeps a missing call from reading past the end.
        const auto calls = XUNotificationManagerJava::Calls();
        EXPECT_EQ(calls.size(), 1u);
        return calls.empty() ? JavaArgs{} : calls.back().args;
    }

    // Built before SetUp, which already needs its path for the content root.
    TestSupport::TemporaryFolder folder{"xu-notifications"};
};

}  // namespace

TEST_F(XUNotificationManagerTest, InitKeepsTheTextureNamesAndPackedColoursThenInitialisesTheJavaSide) {
    std::filesystem::create_directories(folder / "Textures");
    ASSERT_TRUE(Engine::Texture2D(2, 2).WritePng((folder / "Textures/bell.png").string()));
    // The unnamed stream closes at the end of this statement, so the file is complete before Init
    // reads it. One texture is given, one is an explicit null and the background is left out; the
    // last two must both end as nullopt.
    std::ofstream(folder / "XUNotificationSettings.json") << R"({"$type": "XUNotificationSettings",
        "notificationIconTexture": "Textures/bell", "viewIconTexture": null,
        "titleColor": {"r": 255, "g": 128, "b": 0, "a": 255}, "descriptionColor": {"r": 1, "g": 2, "b": 3, "a": 4}})";

    XUNotificationManager::Init();

    // Only the last part of the path is kept: "Textures/bell" becomes "bell", without folder or
    // extension.
    EXPECT_EQ(XUNotificationManager::notificationIconTextureName, "bell");
    EXPECT_EQ(XUNotificationManager::viewIconTextureName, std::nullopt);
    EXPECT_EQ(XUNotificationManager::viewBackgroundTextureName, std::nullopt);
    // Colours are packed as alpha, red, green, blue from the top byte down: 255, 255, 128, 0 gives
    // FF FF 80 00. The cast is needed because the stored value is signed and this one is negative.
    EXPECT_EQ(static_cast<uint32_t>(XUNotificationManager::titleColor), 0xFFFF8000u);
    EXPECT_EQ(XUNotificationManager::descriptionColor, 0x04010203);
    const auto calls = XUNotificationManagerJava::Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "XUNotificationInit");
    EXPECT_TRUE(calls[0].args.empty());
}

TEST_F(XUNotificationManagerTest, AScheduledNotificationPassesItsTwelveArgumentsInOrder) {
    XUNotificationManager::Init();  // no asset: null textures, opaque black
    // Drops the call that Init made, since ScheduledArgs expects exactly one call in the log.
    Android::JavaClassLoader::Lookup(XUNotificationManagerJava::ClassName)->ClearCalls();

    XUNotificationManager::ScheduleLocalNotification(Record());

    // -16777216 is 0xFF000000, opaque black as a signed integer. The three null values between the
    // id and the title are the texture names that Init left unset.
    const JavaArgs expected{"daily",     "7",
                            JavaValue(), JavaValue(),
                            JavaValue(), "Your latte",
                            -16777216,   "is getting cold",
                            -16777216,   "03/01/2024 18:05:09",
                            3,           "com.example.ViewFactory"};
    EXPECT_EQ(ScheduledArgs(), expected);
    EXPECT_EQ(XUNotificationManagerJava::Calls().back().method, "XUNotificationScheduleLocalNotification");
}

TEST_F(XUNotificationManagerTest, TheOlderOverloadRepeatsOnceAndNamesNoViewFactory) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    XUNotificationManager::ScheduleLocalNotification("key", "id", "title", "text",
                                                     Core::DateTime(2024, 12, 24, 9, 0, 0));
#pragma GCC diagnostic pop
    const JavaArgs args = ScheduledArgs();
    ASSERT_EQ(args.size(), 12u);
    // Day 24 cannot be a month, so this pins the month-first order.
    EXPECT_EQ(args[9], JavaValue("12/24/2024 09:00:00"));
    EXPECT_EQ(args[10], JavaValue(1));
    EXPECT_TRUE(args[11].IsNull());
}

TEST_F(XUNotificationManagerTest, CancellingPassesTheKeyAndJavaErrorsReachTheCaller) {
    XUNotificationManager::CancelAllLocalNotification("daily");
    const auto calls = XUNotificationManagerJava::Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "XUNotificationCancelAllLocalNotificationWithKey");
    EXPECT_EQ(calls[0].args, (JavaArgs{"daily"}));

    // With the facade and the class loader both reset, the call that succeeded above must now
    // throw, and the facade must let the exception through.
    XUNotificationManager::ResetForTests();
    Android::JavaClassLoader::ResetForTests();
    EXPECT_THROW(XUNotificationManager::CancelAllLocalNotification("daily"), Android::JavaException);
}

TEST_F(XUNotificationManagerTest, BuildNamesTheFirstMissingOfKeyIdAndTitle) {
    struct Case {
        std::optional<std::string> key, id, title;
        const char* missing;
    };
    // Each row fills in one more field, so the name reported also proves the order of the checks:
    // with all three missing it is Key, not Id or Title.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, "Key"},
        {"k", std::nullopt, std::nullopt, "Id"},
        {"k", "i", std::nullopt, "Title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        try {
            NotificationDataBuilder().SetKey(c.key).SetId(c.id).SetTitle(c.title).Build();
            // Reached only if Build returned. An exception of another type is not caught here and
            // fails the test by itself.
            ADD_FAILURE() << "no exception";
        } catch (const Core::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), c.missing);
        }
    }
    // Empty strings count as present; only nullopt is refused. The fields not set here show the
    // defaults: one day of repeat and no description.
    const NotificationData empty = NotificationDataBuilder().SetKey("").SetId("").SetTitle("").Build();
    EXPECT_EQ(empty.Key, "");
    EXPECT_EQ(empty.DaysRepeat, 1);
    EXPECT_EQ(empty.Description, std::nullopt);
}

TEST_F(XUNotificationManagerTest, ABuiltRecordIsACopyThatLaterSettersLeaveAlone) {
    NotificationDataBuilder builder;
    builder.SetKey("k").SetId("i").SetTitle("first");
    const NotificationData first = builder.Build();
    builder.SetTitle("second").SetDaysRepeat(5);
    EXPECT_EQ(first.Title, "first");
    EXPECT_EQ(first.DaysRepeat, 1);
    // The same builder can build again, and its second record carries the later title while the
    // first keeps its own.
    EXPECT_EQ(builder.Build().Title, "second");
}
