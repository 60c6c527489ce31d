// Assertions in the shipped build have no effect; the exception's recorded call site is its stack trace.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/helpers/Assert.h"

using Assertions::Assert;
using Assertions::AssertionException;
using Assertions::ExceptionExtensions;

// Calls the assertion methods with failing conditions and expects no exception from them. It then
// checks that AssertionException turns the source location it was given into the text of a stack
// trace, and that an exception of another type yields an empty trace.
TEST(Assert, TheShippedBuildNeverFails) {
    EXPECT_NO_THROW(Assert::IsTrue(false));
    EXPECT_NO_THROW(Assert::IsNull(std::make_shared<int>(1)));
    EXPECT_NO_THROW(Assert::IsNotNull(std::shared_ptr<int>()));
    EXPECT_NO_THROW(Assert::AreEquals(2, 3));
    EXPECT_NO_THROW(Assert::Throw());
}

TEST(AssertionException, TheStackTraceIsTheRecordedCallSiteInnermostFirst) {
    const AssertionException error("broken", std::source_location::current());
    const std::string trace = error.StackTrace();
    EXPECT_EQ(error.Message(), "broken");
    // Only the file name and the colon are searched for, because the line number after it shifts
    // whenever this file is edited.
    EXPECT_NE(trace.find("AssertTests.cpp:"), std::string::npos) << trace;
    EXPECT_NE(trace.find(" (at "), std::string::npos) << trace;
    EXPECT_EQ(trace.back(), '\n');
    EXPECT_EQ(&error.StackTrace(), &error.StackTrace());  // computed once, then kept
    EXPECT_EQ(ExceptionExtensions::GetStackTraceWithoutHiddenMethods(error), trace);
}

TEST(AssertionException, OtherExceptionsRecordNoFrames) {
    EXPECT_EQ(ExceptionExtensions::GetStackTraceWithoutHiddenMethods(std::runtime_error("plain")), "");
}
