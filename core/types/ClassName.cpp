// Class names from descriptors, and the C++ spelling of a type that has none.
#include "core/types/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Core {

namespace {

// Names a C++ type from its descriptor when FindType knows it, and otherwise demangles the
// compiler's name and reduces it to a dotted or simple one.
std::string Demangled(std::type_index cppType) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(cppType.name(), nullptr, nullptr, &status),
                                                &std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(cppType.name());
}

// "Lib::Outer::Map<int, Lib::X>" -> "Lib.Outer.Map" (full) or "Map" (simple).
std::string SpellingWithoutArguments(const std::string& spelling, bool fullName) {
    std::string plain;
    int depth = 0;
    for (char c : spelling) {
        // The depth rises before the copy test and falls after it, so both brackets are dropped
        // with the text between them. Any "::" inside the arguments is thus gone before the split
        // below.
        if (c == '<') ++depth;
        if (depth == 0) plain += c;
        if (c == '>' && depth > 0) --depth;
    }
    std::string named;
    std::size_t start = 0;
    while (true) {
        std::size_t separator = plain.find("::", start);
        std::string part = plain.substr(start, separator == std::string::npos ? std::string::npos : separator - start);
        if (fullName) {
            if (!named.empty()) named += '.';
            named += part;
        } else {
            // Each part replaces the one before, leaving the last.
            named = part;
        }
        if (separator == std::string::npos) break;
        start = separator + 2;
    }
    return named;
}

}  // namespace

std::string ClassName(std::type_index cppType, bool fullName) {
    if (const Type* type = FindType(cppType)) return fullName ? type->FullName() : type->Name();
    return SpellingWithoutArguments(Demangled(cppType), fullName);
}

}  // namespace Core
