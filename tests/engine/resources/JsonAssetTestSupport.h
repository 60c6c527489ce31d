// Fixture JSON stamped with the type it is written for, as every shipped JSON asset records it, and the check of
// the one engine error line a refused load writes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/loop/Debug.h"
#include "engine/resources/Resources.h"

namespace ResourcesTests {

// objectText with `"$type": "<type>"` as the first member of its first object. Works on the text, so a fixture
// that is deliberately not valid JSON stays invalid; text without an object comes back unchanged.
inline std::string TypedJson(std::string_view type, std::string_view objectText) {
    std::string text(objectText);
    const std::size_t open = text.find('{');
    if (open == std::string::npos) return text;
    const std::size_t next = text.find_first_not_of(" \t\r\n", open + 1);
    const bool empty = next != std::string::npos && text[next] == '}';
    const std::string member =
        "\"" + std::string(Engine::Resources::TypeKey) + "\": \"" + std::string(type) + "\"" + (empty ? "" : ", ");
    text.insert(open + 1, member);
    return text;
}

template <class T>
std::string TypedJson(std::string_view objectText) {
    return TypedJson(Engine::Resources::TypeName<T>(), objectText);
}

// expected is the whole of the one error line the log holds, or its start when it ends in ": " (a parser's own
// words follow); nullptr means no log line at all.
inline void ExpectOneErrorLine(const Engine::LogCapture& log, const char* expected, std::string_view label) {
    if (!expected) {
        EXPECT_TRUE(log.Entries().empty()) << label;
        return;
    }
    const auto errors = log.Entries(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u) << label;
    const std::string_view text = expected;
    if (text.ends_with(": ")) {
        EXPECT_TRUE(errors[0].message.starts_with(text)) << errors[0].message;
    } else {
        EXPECT_EQ(errors[0].message, text) << label;
    }
}

}  // namespace ResourcesTests
