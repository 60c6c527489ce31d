// Leaderboards: the score requests Java receives, the replies read defensively on the Java thread, and a
// board's chain of its rows then the player's own score.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "platform/gpgs/LeaderboardGpgs.h"
#include "platform/gpgs/ScoreGpgs.h"
#include "tests/platform/gpgs/GpgsFixture.h"

using namespace Modules::Gpgs;
using Engine::TimeScope;

namespace {

// Checks that score requests reach Java with the right arguments and that its replies become
// scores, board contents and answers. A test sets a JSON reply for a leaderboard type, asks
// through the facade or a LeaderboardGpgs, waits for the Java thread and then looks at the
// recorded calls and at what was delivered. Replies are keyed by the type's number, 0 for the
// current player, 1 for centred and 2 for top, so the two requests of one board can get different
// replies. Tests that expect an answer from Java gather it in Received, while those without a
// facade are answered synchronously and use a plain vector.
constexpr const char* ThreeRows =
    R"([{"score":900,"timestampMillis":1000,"displayScore":"900 pts","playerId":"p1","rank":1},
        {"score":800,"displayScore":"800 pts","playerId":"p2","rank":4294967298},
        {"score":700,"displayScore":"700 pts","playerId":"p3","rank":3}])";
// One object instead of a list, the form a request for the current player expects. The id "me"
// occurs in none of the three rows, so a test can tell where a score came from.
constexpr const char* OwnRow = R"({"score":750,"displayScore":"750 pts","playerId":"me","rank":12})";

class LeaderboardGpgsTest : public GpgsFixture {
protected:
    // What the facade delivers for one request: nullopt when it gave no array.
    Engine::SocialArray<Engine::IScore> Load(LeaderboardType type, TimeScope scope = TimeScope::AllTime,
                                             int32_t rows = 10) {
        // The callback holds a reference to this local, so the wait below must finish before the
        // method returns.
        Received<Engine::SocialArray<Engine::IScore>> answers;
        facade->LoadScores("b", type, scope, rows,
                           [&](Engine::SocialArray<Engine::IScore> scores) { answers.Add(scores); });
        WaitForReplies();
        EXPECT_EQ(answers.Values().size(), 1u);
        // No array and no answer both end as nullopt here; the expectation above is what tells
        // them apart.
        return answers.Values().empty() ? std::nullopt : answers.Values()[0];
    }
    std::shared_ptr<LeaderboardGpgs> Board(LeaderboardType type) {
        // Week travels to Java as 1. The id has to be set by hand, since a new board starts with
        // an empty one.
        auto board = std::make_shared<LeaderboardGpgs>(type, TimeScope::Week, facade);
        board->SetId("b");
        return board;
    }

    std::shared_ptr<SocialGpgs> facade = MakeFacade();
};

}  // namespace

TEST_F(LeaderboardGpgsTest, TopScoresAreAskedWithTypeScopeAndRowsAndComeBackInOrder) {
    SocialJava::SetScoresReply(2, ThreeRows);
    // 5 is cast in as a scope that does not exist, and has to reach Java as 2, the number for all
    // time.
    auto scores = Load(LeaderboardType::Top, static_cast<TimeScope>(5), 10);
    auto calls = SocialCalls("XUSocialGPGSLoadScores");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].args.size(), 5u);
    EXPECT_EQ(calls[0].args[0], Android::JavaValue("b"));
    EXPECT_EQ(calls[0].args[1], Android::JavaValue(2));
    EXPECT_EQ(calls[0].args[2], Android::JavaValue(2));
    EXPECT_EQ(calls[0].args[3], Android::JavaValue(10));
    // The last argument is the callback object through which Java delivers its reply.
    EXPECT_EQ(calls[0].args[4].Kind(), Android::JavaValueKind::Proxy);

    ASSERT_TRUE(scores);
    ASSERT_EQ(scores->size(), 3u);
    EXPECT_EQ((*scores)[0]->value(), 900);
    EXPECT_EQ((*scores)[1]->value(), 800);
    EXPECT_EQ((*scores)[2]->value(), 700);
    EXPECT_EQ((*scores)[0]->formattedValue(), "900 pts");
    EXPECT_EQ((*scores)[0]->userID(), "p1");
    EXPECT_EQ((*scores)[0]->leaderboardID(), "b");
    // The row's timestamp is 1000 milliseconds after the Unix epoch, hence one second past
    // midnight in UTC.
    EXPECT_EQ((*scores)[0]->date(), Core::DateTime(1970, 1, 1, 0, 0, 1, Core::DateTimeKind::Utc));
    // The row's rank is 4294967298, which is 2^32 + 2; narrowing it to 32 bits leaves 2.
    EXPECT_EQ((*scores)[1]->rank(), 2) << "the low 32 bits";
}

TEST_F(LeaderboardGpgsTest, TodayAndWeekTravelAsTheyAreEveryOtherScopeAsAllTime) {
    struct Case {
        int scope;
        int sent;
    };
    // 0 and 1 pass through and 2 is all time itself; 5 and -1 lie on either side of the known
    // values and must both fall back to 2.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{5, 2}, Case{-1, 2}}) {
        // Calls pile up over the loop, so without clearing them index 0 would keep showing the
        // first round's request.
        Android::JavaClassLoader::Lookup(SocialJava::ClassName)->ClearCalls();
        Load(LeaderboardType::Centered, static_cast<TimeScope>(c.scope));
        EXPECT_EQ(SocialCalls("XUSocialGPGSLoadScores")[0].args[2], Android::JavaValue(c.sent)) << c.scope;
    }
}

TEST_F(LeaderboardGpgsTest, TheReplyIsOneObjectForThePlayerAndAListForTheOthers) {
    struct Case {
        LeaderboardType type;
        std::string reply;
        std::optional<std::size_t> count;  // nullopt: no array
    };
    using L = LeaderboardType;
    // The shape must fit the type: a list is refused for the current player and a single object
    // for the others. "[]" is a valid answer with zero scores, whereas empty text, null and broken
    // JSON give no array. One row with a score of the wrong kind costs the whole list.
    const Case cases[] = {
        {L::CurrentPlayer, OwnRow, 1},
        {L::CurrentPlayer, "", std::nullopt},
        {L::CurrentPlayer, "null", std::nullopt},
        {L::CurrentPlayer, ThreeRows, std::nullopt},
        {L::Top, ThreeRows, 3},
        {L::Top, "[]", 0},
        {L::Top, "", std::nullopt},
        {L::Top, "null", std::nullopt},
        {L::Top, "{oops", std::nullopt},
        {L::Centered, OwnRow, std::nullopt},
        {L::Centered, R"([{"score":"high"}])", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Core::EnumName(c.type)) + " " + c.reply);
        Engine::LogCapture log;
        SocialJava::SetScoresReply(static_cast<int32_t>(c.type), c.reply);
        auto scores = Load(c.type);
        // Asserted before the count is read, because *c.count is valid only when both sides hold a
        // value.
        ASSERT_EQ(scores.has_value(), c.count.has_value());
        if (scores) {
            EXPECT_EQ(scores->size(), *c.count);
        }
        EXPECT_TRUE(log.Entries(Engine::LogType::Exception).empty()) << "nothing escapes on the Java thread";
    }
}

TEST_F(LeaderboardGpgsTest, LoadingWithoutACallbackAsksNothing) {
    // Both overloads have to stop before the Java call, as nobody would receive the rows.
    facade->LoadScores("b", LeaderboardType::Top, TimeScope::Week, 3, nullptr);
    facade->LoadScores("b", nullptr);
    EXPECT_TRUE(SocialCalls("XUSocialGPGSLoadScores").empty());
}

TEST_F(LeaderboardGpgsTest, TheShortFormUsesTheLeaderboardConfiguration) {
    EXPECT_EQ(facade->GetLeaderboardConfiguration(), LeaderboardConfiguration{});
    facade->SetLeaderboardConfiguration({LeaderboardType::Centered, TimeScope::Week, 7});
    facade->LoadScores("b", [](Engine::SocialArray<Engine::IScore>) {});
    WaitForReplies();
    // Centered and Week both travel as 1, so the first two checks cannot reveal swapped arguments;
    // the 7 confirms that the row count comes from the configuration.
    EXPECT_EQ(SocialCalls("XUSocialGPGSLoadScores")[0].args[1], Android::JavaValue(1));
    EXPECT_EQ(SocialCalls("XUSocialGPGSLoadScores")[0].args[2], Android::JavaValue(1));
    EXPECT_EQ(SocialCalls("XUSocialGPGSLoadScores")[0].args[3], Android::JavaValue(7));
}

TEST_F(LeaderboardGpgsTest, ATopBoardLoadsItsRowsThenThePlayersScoreAndAnswersOnce) {
    SocialJava::SetScoresReply(2, ThreeRows);
    SocialJava::SetScoresReply(0, OwnRow);
    auto board = Board(LeaderboardType::Top);
    // Holding the replies freezes the board between its two requests. Otherwise the Java thread
    // could finish both before the intermediate state is checked.
    Device::HoldReplies(true);
    Received<bool> answers;
    board->LoadScores([&](bool loaded) { answers.Add(loaded); });
    EXPECT_TRUE(board->loading());
    EXPECT_TRUE(facade->GetLoading(*board));
    Device::AnswerHeld();  // the rows; the player's score is asked next
    EXPECT_TRUE(board->loading()) << "loading through both requests";
    EXPECT_TRUE(answers.Values().empty());
    Device::AnswerHeld();
    EXPECT_FALSE(board->loading());
    // Only one answer for two replies: the caller hears nothing about the rows until the player's
    // own score has arrived too.
    EXPECT_EQ(answers.Values(), (std::vector<bool>{true}));

    auto calls = SocialCalls("XUSocialGPGSLoadScores");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args[1], Android::JavaValue(2));
    EXPECT_EQ(calls[0].args[2], Android::JavaValue(1));
    // A board sends -1 as its row count in both requests, not its maxRange of 25 and not the
    // configuration's rows.
    EXPECT_EQ(calls[0].args[3], Android::JavaValue(-1));
    EXPECT_EQ(calls[1].args[0], Android::JavaValue("b"));
    EXPECT_EQ(calls[1].args[1], Android::JavaValue(0));
    EXPECT_EQ(calls[1].args[3], Android::JavaValue(-1));
    ASSERT_TRUE(board->scores());
    EXPECT_EQ(board->scores()->size(), 3u);
    ASSERT_TRUE(board->localUserScore());
    // "me" occurs only in OwnRow, so this score came from the second reply and was not picked out
    // of the rows.
    EXPECT_EQ(board->localUserScore()->userID(), "me");
}

TEST_F(LeaderboardGpgsTest, APlayerBoardMakesOneRequestAndLeavesTheOwnScore) {
    SocialJava::SetScoresReply(0, OwnRow);
    auto board = Board(LeaderboardType::CurrentPlayer);
    Received<bool> answers;
    // Enters through the facade's overload that takes a board, where the previous test called the
    // board itself.
    facade->LoadScores(*board, [&](bool loaded) { answers.Add(loaded); });
    WaitForReplies();
    EXPECT_EQ(answers.Values(), (std::vector<bool>{true}));
    EXPECT_EQ(SocialCalls("XUSocialGPGSLoadScores").size(), 1u);
    EXPECT_EQ(board->scores()->size(), 1u);
    // The player's score is this board's only row and lands in scores(). Code that reads
    // localUserScore() after such a load gets null.
    EXPECT_EQ(board->localUserScore(), nullptr);
}

TEST_F(LeaderboardGpgsTest, ATopBoardWhosePlayerScoreIsMissingAnswersFalse) {
    // Only type 2 gets a reply, so the follow-up request for the player's score brings back
    // nothing.
    SocialJava::SetScoresReply(2, ThreeRows);
    auto board = Board(LeaderboardType::Top);
    Received<bool> answers;
    board->LoadScores([&](bool loaded) { answers.Add(loaded); });
    WaitForReplies();
    EXPECT_EQ(answers.Values(), (std::vector<bool>{false}));
    // The rows of the first request stay although the answer was false, so false does not mean
    // that the board is empty.
    EXPECT_EQ(board->scores()->size(), 3u);
    EXPECT_FALSE(board->loading());
}

TEST_F(LeaderboardGpgsTest, EmptyRepliesKeepWhatTheBoardHeld) {
    SocialJava::SetScoresReply(0, OwnRow);
    auto board = Board(LeaderboardType::CurrentPlayer);
    // Without a callback a board must still ask and keep the result, unlike the facade's
    // LoadScores; the assertion on own depends on it.
    board->LoadScores(nullptr);
    board->LoadLocalUserScore(nullptr);
    WaitForReplies();
    auto rows = board->scores();
    auto own = board->localUserScore();
    ASSERT_TRUE(own);

    // From here on the same requests get empty text, so anything the board still holds dates from
    // the first round.
    SocialJava::SetScoresReply(0, "");
    Received<bool> answers;
    board->LoadScores([&](bool loaded) { answers.Add(loaded); });
    board->LoadLocalUserScore([&](bool loaded) { answers.Add(loaded); });
    WaitForReplies();
    EXPECT_EQ(answers.Values(), (std::vector<bool>{false, false}));
    EXPECT_EQ(board->scores(), rows);
    // Compares pointers, so the earlier score object itself has to survive, not an equal copy. The
    // false answers tell the caller that these contents are old.
    EXPECT_EQ(board->localUserScore(), own);
    EXPECT_FALSE(board->loading());
}

TEST_F(LeaderboardGpgsTest, WithoutAFacadeABoardAnswersFalse) {
    // With no facade there is nothing to ask, so both callbacks run inside the call and no wait is
    // needed.
    auto board = std::make_shared<LeaderboardGpgs>(nullptr);
    std::vector<bool> answers;
    board->LoadScores([&](bool loaded) { answers.push_back(loaded); });
    board->LoadLocalUserScore([&](bool loaded) { answers.push_back(loaded); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(board->loading());
}

TEST_F(LeaderboardGpgsTest, NewBoardsTakeTheConfigurationsTypeAndScope) {
    auto fresh = std::make_shared<LeaderboardGpgs>(nullptr);
    EXPECT_EQ(fresh->title(), "Default");
    EXPECT_EQ(fresh->maxRange(), 25u);
    EXPECT_EQ(fresh->GetLeaderboardType(), LeaderboardType::CurrentPlayer);
    EXPECT_EQ(fresh->timeScope(), TimeScope::AllTime);
    EXPECT_EQ(fresh->id(), "");
    EXPECT_EQ(fresh->scores(), std::nullopt);

    facade->SetLeaderboardConfiguration({LeaderboardType::Top, TimeScope::Today, 3});
    auto made = std::dynamic_pointer_cast<LeaderboardGpgs>(facade->CreateLeaderboard());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetLeaderboardType(), LeaderboardType::Top);
    EXPECT_EQ(made->timeScope(), TimeScope::Today);
    // The configuration's 3 rows are not carried over to the board; only type and scope are.
    EXPECT_EQ(made->maxRange(), 25u);
}

TEST_F(LeaderboardGpgsTest, UserScopeRangeAndFilterAreNotImplemented) {
    auto board = Board(LeaderboardType::Top);
    // The getters throw as well as the setters, so code working with boards in general must not
    // even read these properties.
    EXPECT_THROW(board->userScope(), Core::NotImplementedException);
    EXPECT_THROW(board->SetUserScope(Engine::UserScope::Global), Core::NotImplementedException);
    EXPECT_THROW(board->range(), Core::NotImplementedException);
    EXPECT_THROW(board->SetRange({1, 10}), Core::NotImplementedException);
    EXPECT_THROW(board->SetUserFilter({"p1"}), Core::NotImplementedException);
}

TEST_F(LeaderboardGpgsTest, ScoresAreSubmittedAsLongWithTheBoard) {
    // Makes Java itself report failure, so the false below is its reply passed on.
    SocialJava::SetSubmitResult(false);
    Received<bool> answers;
    // 5000000000 does not fit into 32 bits and would arrive changed if it were narrowed anywhere
    // on the way.
    facade->ReportScore(int64_t{5000000000}, "b", [&](bool sent) { answers.Add(sent); });
    ScoreGpgs score("c", NativeScore{12, 0, "12", "me", 1}, facade);
    // Replaces the 12 from the native score, and the second call must carry 13.
    score.SetValue(13);
    // Unlike a load, a report without a callback is still sent, and Java still gets a proxy as
    // third argument.
    score.ReportScore(nullptr);
    WaitForReplies();
    EXPECT_EQ(answers.Values(), (std::vector<bool>{false}));
    auto calls = SocialCalls("XUSocialGPGSSubmitScore");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args[0], Android::JavaValue(int64_t{5000000000}));
    EXPECT_EQ(calls[0].args[1], Android::JavaValue("b"));
    EXPECT_EQ(calls[1].args[0], Android::JavaValue(int64_t{13}));
    EXPECT_EQ(calls[1].args[1], Android::JavaValue("c"));
    EXPECT_EQ(calls[1].args[2].Kind(), Android::JavaValueKind::Proxy);
}

TEST(ScoreGpgs, WithoutAFacadeReportingAnswersFalse) {
    ScoreGpgs score("b", NativeScore{}, nullptr);
    std::vector<bool> answers;
    // The callback has to run even though nothing can be sent, or a caller would wait for an
    // answer that never comes.
    score.ReportScore([&](bool sent) { answers.push_back(sent); });
    EXPECT_EQ(answers, (std::vector<bool>{false}));
}

TEST(NativeScore, TextForm) {
    // Each field has a different value, so two swapped fields would show in the text.
    NativeScore score{5, 6, "five", "p", 7};
    EXPECT_EQ(score.ToString(), "[NativeScore] score=5, timestampMillis=6, displayScore=five, playerId=p, rank=7.");
}
