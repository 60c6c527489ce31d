/*
 * Checks that a duplicate key error is an ArgumentException whose message ends with the offending
 * key and which names no parameter.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/errors/DuplicateKeyError.h"

TEST(DuplicateKeyError, NamesTheKeyAsTheRuntimeDoes) {
    struct Case {
        std::string key;
        std::string message;
    };
    // The key is inserted verbatim, without quotes or escaping, so an empty key leaves the message
    // ending in a space.
    const Case cases[] = {
        {"mocha", "An item with the same key has already been added. Key: mocha"},
        {"", "An item with the same key has already been added. Key: "},
        {"a b=c", "An item with the same key has already been added. Key: a b=c"},
    };
    for (const Case& c : cases) {
        const Core::ArgumentException error = Core::DuplicateKeyError(c.key);
        EXPECT_EQ(error.Message(), c.message) << c.key;
        EXPECT_EQ(error.ParamName(), "") << c.key;
        EXPECT_STREQ(error.TypeName(), "System.ArgumentException");
    }
}
