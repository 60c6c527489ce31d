// The engine log: levels, exception texts, object context, nested captures, logging from workers.
#include <gtest/gtest.h>

#include <thread>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

using namespace Engine;

// A LogCapture collects what is logged during its lifetime and keeps the order of the calls, so
// the index of an entry is the number of its call.
TEST(Debug, EveryLevelReachesTheCaptureWithItsType) {
    LogCapture log;
    Debug::Log("info");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    auto entries = log.Entries();
    // This must be fatal, because the lines below index into the entries and would read past the
    // end of a shorter list.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].type, LogType::Log);
    EXPECT_EQ(entries[0].message, "info");
    EXPECT_EQ(entries[1].type, LogType::Warning);
    EXPECT_EQ(entries[2].type, LogType::Error);
    EXPECT_EQ(entries[2].message, "broken");
    // An id of 0 stands for a message without an object.
    EXPECT_EQ(entries[2].contextInstanceId, 0);
}

// The engine's own exceptions are written as "System.", the kind, a colon and the message, while a
// plain standard exception gives its bare text. For the null argument the name "cup" does not
// appear in the logged text.
TEST(Debug, ExceptionsAreDescribedByKind) {
    struct Case {
        std::exception_ptr error;
        const char* expected;
    };
    LogCapture log;
    Case cases[] = {
        {std::make_exception_ptr(Core::InvalidOperationException("No pitcher.")),
         "System.InvalidOperationException: No pitcher."},
        {std::make_exception_ptr(Core::ArgumentNullException("cup")),
         "System.ArgumentNullException: Value cannot be null."},
        {std::make_exception_ptr(std::runtime_error("plain")), "plain"},
    };
    for (const Case& c : cases) {
        // Emptying the capture lets each case expect exactly one entry, at index 0.
        log.Clear();
        Debug::LogException(c.error);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].type, LogType::Exception);
        EXPECT_EQ(log.Entries()[0].message, c.expected);
    }
    log.Clear();
    // An exception object can be passed directly as well and gets the same form of text as one
    // held by a pointer.
    Debug::LogException(Core::NotSupportedException("No ads."));
    EXPECT_TRUE(log.Has(LogType::Exception, "System.NotSupportedException: No ads."));
}

TEST(Debug, ContextNamesTheObjectWhileItLives) {
    TestWorld world;
    LogCapture log;
    auto object = GameObject::Create("Pitcher");
    Debug::LogWarning("tilted", object);
    // Destruction has to be immediate, since no frame is stepped here that could carry out a
    // deferred one. The handle may still be passed on afterwards, and the message is then logged
    // without name or id.
    Object::DestroyImmediate(object);
    Debug::LogWarning("gone", object);
    auto entries = log.Entries(LogType::Warning);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].contextName, "Pitcher");
    EXPECT_NE(entries[0].contextInstanceId, 0);
    EXPECT_EQ(entries[1].contextName, "");
    EXPECT_EQ(entries[1].contextInstanceId, 0);
}

// An inner capture does not take messages away from the outer one: "both" reaches the two of them,
// and with "outer only" the outer one holds 2.
TEST(Debug, CapturesNestAndStopWhenClosed) {
    LogCapture outer;
    {
        LogCapture inner;
        Debug::Log("both");
        EXPECT_TRUE(inner.Has(LogType::Log, "both"));
    }
    Debug::Log("outer only");
    EXPECT_EQ(outer.Entries().size(), 2u);
    // HasContaining accepts a part of the message, whereas Has needs the full text, so "only" is
    // found by the first and not by the second.
    EXPECT_TRUE(outer.HasContaining(LogType::Log, "only"));
    EXPECT_FALSE(outer.Has(LogType::Log, "only"));
}

TEST(Debug, WorkerThreadsMayLog) {
    LogCapture log;
    std::thread worker([] {
        for (int i = 0; i < 100; ++i) Debug::Log("from worker");
    });
    for (int i = 0; i < 100; ++i) Debug::Log("from main");
    // The worker has to be finished before counting. Two threads with 100 messages each must give
    // 200, so a message lost between the threads would show as a smaller number.
    worker.join();
    EXPECT_EQ(log.Entries().size(), 200u);
}
