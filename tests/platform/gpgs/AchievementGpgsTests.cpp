// Achievements: progress and points from the listed records, unlocking only at 100, and list replies read
// defensively on the Java thread.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "platform/gpgs/AchievementGpgs.h"
#include "tests/platform/gpgs/GpgsFixture.h"

using namespace Modules::Gpgs;

namespace {

// A list test scripts the text Java will answer with, asks the facade, waits for the replies and
// inspects what the callback received. The facade is built with the fixture object, before SetUp
// runs, and the tests that need no Java construct the achievement directly.
class AchievementGpgsTest : public GpgsFixture {
protected:
    // The list the facade delivers for this reply text: nullopt when it gave no array.
    std::optional<std::vector<std::shared_ptr<Engine::IAchievement>>> ListFor(const std::string& reply) {
        SocialJava::SetAchievementsReply(reply);
        Received<Engine::SocialArray<Engine::IAchievement>> answers;
        facade->LoadAchievements([&](Engine::SocialArray<Engine::IAchievement> list) { answers.Add(list); });
        WaitForReplies();
        // This expectation does not stop the function, so the next line guards against an empty
        // list itself. A missing answer also comes back as nullopt, but the test has then already
        // failed here.
        EXPECT_EQ(answers.Values().size(), 1u);
        return answers.Values().empty() ? std::nullopt : answers.Values()[0];
    }

    std::shared_ptr<SocialGpgs> facade = MakeFacade();
};

// Fills in the fields that progress depends on and leaves the texts, points and date to the tests
// that need them.
NativeAchievement Record(AchievementType type, AchievementState state, int32_t current, int32_t total) {
    NativeAchievement record;
    record.id = "a1";
    record.type = type;
    record.state = state;
    record.currentSteps = current;
    record.totalSteps = total;
    return record;
}

}  // namespace

TEST(AchievementGpgs, ProgressComesFromStepsOrState) {
    struct Case {
        AchievementType type;
        AchievementState state;
        int32_t current, total;
        double percent;
        bool completed, hidden;
    };
    using T = AchievementType;
    using S = AchievementState;
    // An incremental record divides its steps, so 3 of 4 is 75 percent, and a total of zero or
    // below gives 0 instead of a division. A standard record ignores its steps and is either 100
    // when unlocked or 0.
    const Case cases[] = {
        {T::Incremental, S::Revealed, 3, 4, 75.0, false, false},
        {T::Incremental, S::Revealed, 3, 0, 0.0, false, false},
        {T::Incremental, S::Revealed, 3, -2, 0.0, false, false},
        {T::Incremental, S::Unlocked, 4, 4, 100.0, true, false},
        {T::Standart, S::Revealed, 0, 0, 0.0, false, false},
        {T::Standart, S::Unlocked, 0, 0, 100.0, true, false},
        {T::Standart, S::Hidden, 0, 0, 0.0, false, true},
    };
    for (const Case& c : cases) {
        // The null facade is enough here, as these values come from the record alone.
        AchievementGpgs achievement(Record(c.type, c.state, c.current, c.total), nullptr);
        EXPECT_DOUBLE_EQ(achievement.percentCompleted(), c.percent) << c.current << "/" << c.total;
        EXPECT_EQ(achievement.completed(), c.completed);
        EXPECT_EQ(achievement.hidden(), c.hidden);
        EXPECT_EQ(achievement.IsIncremental(), c.type == T::Incremental);
    }
}

TEST(AchievementGpgs, ARecordGivesTitleTextsPointsAndDate) {
    NativeAchievement record = Record(AchievementType::Standart, AchievementState::Revealed, 0, 0);
    record.name = "First latte";
    record.description = "Pour one heart";
    // The record's value is wider than the points. Only the low 32 bits survive, so 2^32 + 7
    // becomes 7.
    record.xpValue = 4294967303;  // 2^32 + 7
    record.lastUpdatedTimestamp = 0;
    AchievementGpgs achievement(record, nullptr);
    EXPECT_EQ(achievement.id(), "a1");
    EXPECT_EQ(achievement.title(), "First latte");
    // The record has one description, which serves both before and after the achievement is
    // earned.
    EXPECT_EQ(achievement.achievedDescription(), "Pour one heart");
    EXPECT_EQ(achievement.unachievedDescription(), "Pour one heart");
    EXPECT_EQ(achievement.points(), 7);
    EXPECT_EQ(achievement.lastReportedDate(), Core::DateTime(1970, 1, 1, 0, 0, 0, Core::DateTimeKind::Utc));
    EXPECT_EQ(achievement.lastReportedDate().Kind(), Core::DateTimeKind::Utc);
    EXPECT_FALSE(achievement.image());
}

// The refusal is an exception and not a false answer, even though the facade is null too, so the
// type is looked at before the facade is needed.
TEST(AchievementGpgs, IncrementalAchievementsCannotBeReported) {
    AchievementGpgs achievement(Record(AchievementType::Incremental, AchievementState::Revealed, 1, 2), nullptr);
    EXPECT_THROW(achievement.ReportProgress([](bool) {}), Core::NotImplementedException);
}

// The answer arrives before ReportProgress returns, so the test needs no wait. Even at 100 percent
// there is nobody to pass the unlock to, and the caller still gets a reply.
TEST(AchievementGpgs, WithoutAFacadeReportingAnswersFalse) {
    AchievementGpgs achievement(nullptr);
    achievement.SetPercentCompleted(100.0);
    std::vector<bool> answers;
    achievement.ReportProgress([&](bool done) { answers.push_back(done); });
    EXPECT_EQ(answers, (std::vector<bool>{false}));
}

TEST(NativeAchievement, TextForm) {
    NativeAchievement record = Record(AchievementType::Incremental, AchievementState::Hidden, 2, 5);
    record.name = "n";
    record.description = "d";
    record.xpValue = 10;
    record.lastUpdatedTimestamp = 99;
    record.revealedImageUri = "r";
    record.unlockedImageUri = "u";
    // State and type are written by name, and the two step counts are joined as 2/5.
    EXPECT_EQ(record.ToString(),
              "[NativeAchievement] id=a1, name=n, description=d, xpValue=10, state=Hidden, type=Incremental, "
              "lastUpdatedTimestamp=99, steps=2/5, revealedImageUri=r, unlockedImageUri=u.");
}

TEST_F(AchievementGpgsTest, OnlyExactlyOneHundredUnlocks) {
    struct Case {
        double progress;
        std::size_t javaCalls;
    };
    // The comparison is exact on both sides: 99.9 falls short, and 100.5 is refused instead of
    // being capped to 100.
    for (const Case& c : {Case{99.9, 0}, Case{0.0, 0}, Case{100.5, 0}, Case{100.0, 1}}) {
        // Clears the recorded calls so that each row counts its own.
        Android::JavaClassLoader::Lookup(SocialJava::ClassName)->ClearCalls();
        Received<bool> answers;
        facade->ReportProgress("a1", c.progress, [&](bool done) { answers.Add(done); });
        WaitForReplies();
        auto calls = SocialCalls("XUSocialGPGSUnlockAchievement");
        // This check stops the test on a mismatch because the first call is indexed below.
        ASSERT_EQ(calls.size(), c.javaCalls) << c.progress;
        EXPECT_EQ(answers.Values(), (std::vector<bool>{c.javaCalls == 1}));
        if (c.javaCalls) {
            EXPECT_EQ(calls[0].args[0], Android::JavaValue("a1"));
            // The callback has no fixed thread: an unlock is answered on the Java library's
            // thread, a refused progress value on the caller's own. Code in the callback must be
            // ready for either.
            EXPECT_EQ(answers.Threads()[0], Android::JavaLibraryThread::Id());
        } else {
            EXPECT_EQ(answers.Threads()[0], std::this_thread::get_id()) << "answered at once";
        }
    }
}

// A new achievement starts with an empty id and no progress, so both must be set before reporting.
// The false here is Java's answer passed on, not a local refusal, which the recorded call with id
// a9 confirms.
TEST_F(AchievementGpgsTest, AnAchievementObjectReportsThroughItsFacade) {
    auto achievement = facade->CreateAchievement();
    EXPECT_EQ(achievement->id(), "");
    EXPECT_EQ(achievement->percentCompleted(), 0.0);
    achievement->SetId("a9");
    achievement->SetPercentCompleted(100.0);
    SocialJava::SetUnlockResult(false);
    Received<bool> answers;
    achievement->ReportProgress([&](bool done) { answers.Add(done); });
    WaitForReplies();
    EXPECT_EQ(answers.Values(), (std::vector<bool>{false}));
    ASSERT_EQ(SocialCalls("XUSocialGPGSUnlockAchievement").size(), 1u);
    EXPECT_EQ(SocialCalls("XUSocialGPGSUnlockAchievement")[0].args[0], Android::JavaValue("a9"));
}

// The unlock has an effect of its own, so it is sent even when nobody wants the answer. Java still
// receives a proxy object as its second argument, not a null.
TEST_F(AchievementGpgsTest, UnlockingWithoutACallbackStillAsksJava) {
    facade->ReportProgress("a1", 100.0, nullptr);
    EXPECT_EQ(SocialCalls("XUSocialGPGSUnlockAchievement")[0].args[1].Kind(), Android::JavaValueKind::Proxy);
}

TEST_F(AchievementGpgsTest, RepliesWithoutAchievementsGiveNoArray) {
    // The replies cover empty text, an empty array, JSON null, broken JSON, an object in place of
    // the array, an id that is not text and an element that is not an object. An empty array also
    // gives nullopt, so callers cannot tell "no achievements" from a failed reading.
    const char* replies[] = {"", "[]", "null", "{oops", R"({"id":"a1"})", R"([{"id":5}])", "[1]"};
    for (const char* reply : replies) {
        Engine::LogCapture log;
        EXPECT_EQ(ListFor(reply), std::nullopt) << reply;
        EXPECT_TRUE(log.Entries(Engine::LogType::Exception).empty()) << reply << ": nothing escapes";
    }
}

// The ids come in the order b, a to show that the list is not sorted. State 0 is read as unlocked,
// and type 1 as incremental, where 1 of 4 steps gives 25 percent. The first record has no step
// fields and is still accepted.
TEST_F(AchievementGpgsTest, AListGivesOneAchievementPerRecordInOrder) {
    auto list = ListFor(R"([{"id":"b","name":"B","state":0,"type":0},
                            {"id":"a","name":"A","state":1,"type":1,"currentSteps":1,"totalSteps":4}])");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->id(), "b");
    EXPECT_TRUE((*list)[0]->completed());
    EXPECT_EQ((*list)[1]->id(), "a");
    EXPECT_DOUBLE_EQ((*list)[1]->percentCompleted(), 25.0);
}

TEST_F(AchievementGpgsTest, DescriptionsComeFromTheSameList) {
    SocialJava::SetAchievementsReply(R"([{"id":"a","name":"A","description":"D","xpValue":5}])");
    Received<Engine::SocialArray<Engine::IAchievementDescription>> answers;
    facade->LoadAchievementDescriptions(
        [&](Engine::SocialArray<Engine::IAchievementDescription> list) { answers.Add(list); });
    WaitForReplies();
    auto lists = answers.Values();
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_TRUE(lists[0]);
    auto description = lists[0]->at(0);
    EXPECT_EQ(description->title(), "A");
    EXPECT_EQ(description->points(), 5);
    // Descriptions have no Java request of their own; one achievements request supplies them, with
    // xpValue becoming the points.
    EXPECT_EQ(SocialCalls("XUSocialGPGSLoadAchievements").size(), 1u);
}

// Unlike an unlock, a list without a receiver has no effect worth a call, so Java is not asked.
TEST_F(AchievementGpgsTest, ListingWithoutACallbackAsksNothing) {
    facade->LoadAchievements(nullptr);
    facade->LoadAchievementDescriptions(nullptr);
    EXPECT_TRUE(SocialCalls("XUSocialGPGSLoadAchievements").empty());
}

TEST_F(AchievementGpgsTest, TheNativeScreensAreOpenedByJava) {
    facade->ShowAchievementsUI();
    facade->ShowLeaderboardUI();
    // The journal compares the names in order, so it also shows that each screen was opened once.
    EXPECT_EQ(Device::Journal(),
              (std::vector<std::string>{"XUSocialGPGSShowAchievementsUI", "XUSocialGPGSShowLeaderboardUI"}));
}
