/*
 * Checks the exception types' texts, the base types they can be caught as, and the order in which
 * an aggregate keeps its inner exceptions.
 */
#include "core/errors/Exception.h"

#include <gtest/gtest.h>

using namespace Core;

TEST(Exception, ArgumentKeepsMessageAndParameterApart) {
    ArgumentException error("Bad value.", "count");
    EXPECT_EQ(error.Message(), "Bad value.");
    EXPECT_EQ(error.ParamName(), "count");
    // Only FullMessage joins the two parts; Message stays free of the parameter suffix.
    EXPECT_EQ(error.FullMessage(), "Bad value. (Parameter 'count')");
    EXPECT_STREQ(error.TypeName(), "System.ArgumentException");
}

TEST(Exception, KindsCatchAsTheirBases) {
    try {
        // The single argument is the parameter name, not the message, which is a fixed text.
        throw ArgumentNullException("name");
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "name");
        EXPECT_EQ(error.Message(), "Value cannot be null.");
    }
    try {
        throw ObjectDisposedException("Pool");
    } catch (const InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Cannot access a disposed object.");
    }
}

TEST(Exception, AggregateKeepsInnerOrder) {
    // An exception_ptr keeps the thrown type, so DescribeException can still report each one's own
    // type name.
    std::vector<std::exception_ptr> inner{std::make_exception_ptr(FormatException("first")),
                                          std::make_exception_ptr(KeyNotFoundException("second"))};
    AggregateException error(inner, "One or more exceptions occurred in method 'SaveAll'.");
    ASSERT_EQ(error.InnerExceptions().size(), 2u);
    EXPECT_EQ(DescribeException(error.InnerExceptions()[0]), "System.FormatException: first");
    EXPECT_EQ(DescribeException(error.InnerExceptions()[1]),
              "System.Collections.Generic.KeyNotFoundException: second");
    EXPECT_EQ(error.Message(), "One or more exceptions occurred in method 'SaveAll'.");
}
