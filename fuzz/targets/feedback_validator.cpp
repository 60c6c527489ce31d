// Feedback text: any text is accepted or refused without a fault, everything typed on the way to an accepted
// text is accepted too, a name comes back as itself, and on short texts the matchers agree with a regex engine
// running the patterns they stand for.
#include <regex>
#include <string>
#include <vector>

#include "fuzz/support/FuzzChecks.h"
#include "ui/screens/FeedbackValidator.h"

namespace {

constexpr std::size_t RegexInputLimit = 64;  // bytes; the regex engine recurses per character

// The patterns in the regex engine's dialect: the same classes, with the hyphen escaped.
const std::regex& InputPattern() {
    static const std::regex pattern("([a-zA-Z0-9_\\-]([a-zA-Z0-9_\\-]| (?! ))*[a-zA-Z0-9_\\-]*)?");
    return pattern;
}
const std::regex& NamePattern() {
    static const std::regex pattern("[a-zA-Z0-9_\\-]([a-zA-Z0-9_\\-]| (?=[a-zA-Z0-9_\\-]))*[a-zA-Z0-9_\\-]*");
    return pattern;
}
const std::regex& SpacesPattern() {
    static const std::regex pattern("\\s{2,}");
    return pattern;
}

bool IsAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// The first match's length when it starts the text, else 0.
std::size_t RegexPrefix(const std::string& text, const std::regex& pattern) {
    std::smatch match;
    if (!std::regex_search(text, match, pattern)) return 0;
    return match.position(0) == 0 ? static_cast<std::size_t>(match.length(0)) : 0;
}

std::string RegexCollapse(const std::string& text, bool& found) {
    std::vector<std::string> runs;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), SpacesPattern()); it != std::sregex_iterator();
         ++it) {
        runs.push_back(it->str());
    }
    found = !runs.empty();
    std::string result = text;
    for (const std::string& run : runs) {
        std::string out;
        std::size_t from = 0;
        for (std::size_t at = result.find(run); at != std::string::npos; at = result.find(run, from)) {
            out.append(result, from, at - from);
            out += ' ';
            from = at + run.size();
        }
        out.append(result, from);
        result = std::move(out);
    }
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    if (FeedbackValidator::IsInputValid(text)) {
        FUZZ_CHECK(FeedbackValidator::IsInputValid(std::string(text)));
        for (std::size_t typed = 0; typed < text.size(); ++typed) {
            FUZZ_CHECK(FeedbackValidator::IsInputValid(text.substr(0, typed)));
        }
    }

    std::optional<std::string> name;
    const FeedbackValidator::Error error = FeedbackValidator::TryGetName(text, name);
    FUZZ_CHECK((error == FeedbackValidator::Error::None) == name.has_value());
    if (name) {
        std::optional<std::string> again;
        FUZZ_CHECK(FeedbackValidator::TryGetName(*name, again) == FeedbackValidator::Error::None);
        FUZZ_CHECK(again == name);
        if (name->size() <= FeedbackValidator::MaxInputLength) FUZZ_CHECK(FeedbackValidator::IsInputValid(*name));
    }
    std::string collapsed;
    const bool found = FeedbackValidator::TryDeleteMultipleSpaces(text, collapsed);
    FUZZ_CHECK(found || collapsed == text);

    if (size > RegexInputLimit) return 0;
    const std::string copy(text);
    FUZZ_CHECK(RegexPrefix(copy, InputPattern()) == FeedbackValidator::InputMatchLength(copy));
    FUZZ_CHECK(RegexPrefix(copy, NamePattern()) == FeedbackValidator::NameMatchLength(copy));
    // The engine's \s is ASCII white space; the runtime's also takes the Unicode separators.
    if (IsAscii(copy)) {
        bool regexFound = false;
        FUZZ_CHECK(RegexCollapse(copy, regexFound) == collapsed);
        FUZZ_CHECK(regexFound == found);
    }
    return 0;
}
