// Assertions in the debug build: each failing check throws its exact text, or the caller's message.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "framework/helpers/Assert.h"

using Assertions::Assert;
using Assertions::AssertionException;

namespace {

// Runs single assertions and compares the exact text each one throws. FailureOf turns a check into
// an optional: the message of a caught AssertionException, or nullopt when the check returns
// normally, so passing and failing checks are compared in the same way. An exception of another
// type is not caught here and fails the calling test. The first test walks a table of default
// texts; the others cover destroyed objects, caller messages and the recorded stack trace.
std::optional<std::string> FailureOf(const std::function<void()>& check) {
    try {
        check();
    } catch (const AssertionException& error) {
        return error.Message();
    }
    return std::nullopt;
}

}  // namespace

TEST(Assert, DebugBuildFailingChecksThrowTheirDefaultTexts) {
    Engine::TestWorld world;
    auto cup = Engine::GameObject::Create("Cup");
    struct Case {
        const char* name;
        std::function<void()> check;
        std::optional<std::string> failure;
    };
    // The checks on cup capture it by reference, so the table must not outlive it. AreEquals takes
    // the actual value first: AreEquals(2, 3) reports 3 as expected and 2 as found.
    const std::vector<Case> cases = {
        {"IsTrue(true)", [] { Assert::IsTrue(true); }, std::nullopt},
        {"IsTrue(false)", [] { Assert::IsTrue(false); }, "Assertion exception.\nExpected: 'true'\nBut was: 'false'"},
        {"IsNull(null)", [] { Assert::IsNull(std::shared_ptr<int>()); }, std::nullopt},
        {"IsNull(5)", [] { Assert::IsNull(std::make_shared<int>(5)); },
         "Assertion exception.\nExpected: 'null'\nBut was: '5'"},
        {"IsNull(Cup)", [&] { Assert::IsNull(cup); },
         "Assertion exception.\nExpected: 'null'\nBut was: 'Cup (GameObject)'"},
        {"IsNotNull(Cup)", [&] { Assert::IsNotNull(cup); }, std::nullopt},
        {"IsNotNull(null)", [] { Assert::IsNotNull(std::shared_ptr<int>()); },
         "Assertion exception.\nExpected: 'not null'\nBut was: 'null'"},
        {"IsNotNull(nullptr)", [] { Assert::IsNotNull(nullptr); },
         "Assertion exception.\nExpected: 'not null'\nBut was: 'null'"},
        {"AreEquals(3, 3)", [] { Assert::AreEquals(3, 3); }, std::nullopt},
        {"AreEquals(2, 3)", [] { Assert::AreEquals(2, 3); }, "Assertion exception.\nExpected: '3'\nBut was: '2'"},
        {"Throw(null)", [] { Assert::Throw(std::nullopt); }, "Assertion exception was thrown explicitly."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FailureOf(c.check), c.failure);
    }
}

TEST(Assert, DebugBuildADestroyedEngineObjectCountsAsNull) {
    Engine::TestWorld world;
    auto cup = Engine::GameObject::Create("Cup");
    // The handle is still held after this call, yet both checks see null: IsNull passes, and
    // IsNotNull reports 'null' instead of the object's name.
    Engine::Object::DestroyImmediate(cup);
    EXPECT_EQ(FailureOf([&] { Assert::IsNull(cup); }), std::nullopt);
    EXPECT_EQ(FailureOf([&] { Assert::IsNotNull(cup); }),
              "Assertion exception.\nExpected: 'not null'\nBut was: 'null'");
}

TEST(Assert, DebugBuildAGivenMessageReplacesTheDefault) {
    EXPECT_EQ(FailureOf([] { Assert::IsTrue(false, "cup missing"); }), "cup missing");
    EXPECT_EQ(FailureOf([] { Assert::AreEquals(1, 2, std::string("wrong count")); }), "wrong count");
    EXPECT_EQ(FailureOf([] { Assert::Throw("stop"); }), "stop");
}

TEST(Assert, DebugBuildTheFailureRecordsTheCallerAsItsStackTrace) {
    try {
        Assert::Throw();
        FAIL() << "no failure";
    } catch (const AssertionException& error) {
        // The trace must name this file with a colon after it and must not name the assertion
        // header, so it points at the caller and not at the helper.
        EXPECT_NE(error.StackTrace().find("AssertTests.cpp:"), std::string::npos) << error.StackTrace();
        EXPECT_EQ(error.StackTrace().find("Assert.h"), std::string::npos) << error.StackTrace();
    }
}
