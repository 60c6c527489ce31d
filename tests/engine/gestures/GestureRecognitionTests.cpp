// A recognition on a worker: it gives what the recogniser gives, is polled without blocking, and may be dropped
// while it runs.
#include <gtest/gtest.h>

#include <future>
#include <optional>

#include "core/tasks/WorkerPool.h"
#include "engine/gestures/GestureRecognition.h"
#include "engine/gestures/PointCloudRecognizer.h"

namespace {

using Engine::Gestures::GestureLine;
using Engine::Gestures::GestureRecognition;
using Engine::Gestures::PatternLines;
using Engine::Gestures::PointCloudRecognizer;

// Runs recognitions on a pool with a single worker that is first blocked by a gate job, so a test
// can inspect or drop a recognition that has certainly not started. Opening the gate and waiting
// for the pool to go idle then makes the result ready to read. The drawn stroke is nearly level,
// and the level pattern sits at index 1, so 1 is the expected answer.
const std::vector<GestureLine> kDrawn = {{{{10.0f, 10.0f}, {90.0f, 12.0f}}, false}};
const std::vector<PatternLines> kPatterns = {{{{0.5f, 0.2f}, {0.5f, 0.8f}}}, {{{0.2f, 0.5f}, {0.8f, 0.5f}}}};

TEST(GestureRecognition, GivesTheRecognisersAnswerOnceTheWorkerHasFinished) {
    Core::WorkerPool pool(1);
    std::promise<void> gate;
    // Sharing the future makes the capture copyable, and with it the job; a plain future can only
    // be moved.
    pool.Run([opened = gate.get_future().share()] { opened.wait(); });
    const auto recognition = GestureRecognition::Start(kDrawn, kPatterns, true, &pool);
    EXPECT_FALSE(recognition.IsDone());  // queued behind the gate
    EXPECT_FALSE(recognition.Result().has_value());
    // The gate must open before WaitIdle, or the blocked worker would never let the pool go idle.
    gate.set_value();
    pool.WaitIdle();
    ASSERT_TRUE(recognition.IsDone());
    const auto expected = PointCloudRecognizer::Recognize(kDrawn, kPatterns, true);
    ASSERT_TRUE(recognition.Result().has_value());
    EXPECT_EQ(recognition.Result()->patternIndex, expected.patternIndex);
    EXPECT_EQ(recognition.Result()->score, expected.score);
    EXPECT_EQ(expected.patternIndex, 1);
}

TEST(GestureRecognition, WorksOnItsOwnCopiesSoTheCallerMayChangeOrDropItsOwn) {
    Core::WorkerPool pool(1);
    std::promise<void> gate;
    pool.Run([opened = gate.get_future().share()] { opened.wait(); });
    auto drawn = kDrawn;
    auto patterns = kPatterns;
    std::optional<GestureRecognition> dropped = GestureRecognition::Start(drawn, patterns, true, &pool);
    const auto kept = GestureRecognition::Start(drawn, patterns, false, &pool);
    // Both jobs are still queued here, so if they referred to the caller's vectors they would find
    // them empty.
    drawn.clear();
    patterns.clear();
    dropped.reset();  // the owner went away mid-recognition
    gate.set_value();
    // The pool must still go idle with one recognition's owner gone, and the other must be
    // unaffected.
    pool.WaitIdle();
    ASSERT_TRUE(kept.Result().has_value());
    EXPECT_EQ(kept.Result()->patternIndex, 1);
}

TEST(GestureRecognition, NoneIsNeverDone) {
    const GestureRecognition none;
    EXPECT_FALSE(none.IsDone());
    EXPECT_FALSE(none.Result().has_value());
}

}  // namespace
