// Checks of the rate-us feedback text: what may stand in the field while it is typed, and a clean name form.
// Hand-written matchers of three fixed patterns, so long texts never go through a backtracking regex engine.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class FeedbackValidator {
public:
    FeedbackValidator() = delete;

    enum class Error { None = 0, TooShort = 1, IsEmpty = 2, BadFormat = 3 };

    static constexpr std::size_t MaxInputLength = 1000;  // UTF-16 units
    static constexpr std::size_t MinNameLength = 3;      // UTF-16 units

    // The patterns the matchers stand for. The class is the ASCII letters, the digits, '-' and '_'.
    static constexpr std::string_view InputValidatePattern = "([a-zA-Z0-9-_]([a-zA-Z0-9-_]| (?! ))*[a-zA-Z0-9-_]*)?";
    static constexpr std::string_view MultipleSpacesPattern = "\\s{2,}";
    static constexpr std::string_view FinalNamePattern =
        "[a-zA-Z0-9-_]([a-zA-Z0-9-_]| (?=[a-zA-Z0-9-_]))*[a-zA-Z0-9-_]*";

    // Empty, or a class character followed by class characters and single spaces (one may end the text), at most
    // MaxInputLength units.
    static bool IsInputValid(std::string_view text);
    // result is the text with every run of two or more white-space characters found in it replaced, wherever that
    // exact run occurs, by one space (runs in the order found); false, and the text unchanged, when it has none.
    static bool TryDeleteMultipleSpaces(std::string_view text, std::string& result);
    // The trimmed and collapsed text as a name: None with the name, or the reason without one.
    static Error TryGetName(std::string_view text, std::optional<std::string>& name);

    // The prefix the input pattern matches at the start of text, in bytes.
    static std::size_t InputMatchLength(std::string_view text);
    // The prefix the name pattern matches at the start of text, in bytes; 0 when it does not match there.
    static std::size_t NameMatchLength(std::string_view text);
    // The length in UTF-16 units of UTF-8 text (a bad byte counts as one unit, as its replacement would).
    static std::size_t Utf16Length(std::string_view text);
    // White space as the runtime's \s and Trim see it (ASCII and Unicode separators); the byte length of the
    // white-space character at `at`, else 0.
    static std::size_t WhiteSpaceLength(std::string_view text, std::size_t at);
    // The text without white space at either end.
    static std::string_view Trim(std::string_view text);
};
