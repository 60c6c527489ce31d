// Readable names of runtime types for diagnostics: "Lib.Map<int, Lib.List<string>>", "int[][,]".
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "core/types/Type.h"

namespace Modules::General {

struct DisplayNameOptions {
    DisplayNameOptions(bool fullName, bool includeGenericParameterNames)
        : FullName(fullName), IncludeGenericParameterNames(includeGenericParameterNames) {}
    bool FullName;
    bool IncludeGenericParameterNames;
};

// Every message of the service container that names a type renders it here, with full names and without
// generic parameter names.
class TypeNameHelper {
public:
    TypeNameHelper() = delete;

    // The 16 built-in aliases ("int", "string", ...), keyed by descriptor.
    static const std::unordered_map<const Core::Type*, std::string>& BuiltInTypeNames();

    // ArgumentNullException when type is absent.
    static std::string GetTypeDisplayName(const Core::Type* type, bool fullName = true,
                                          bool includeGenericParameterNames = false);
    // The display name of the item's runtime type; absent item gives an absent result.
    static std::optional<std::string> GetTypeDisplayName(const Core::Object& item, bool fullName = true);
    template <class T>
    static std::string GetTypeDisplayName() {
        return GetTypeDisplayName(Core::TypeOf<T>(), true, false);
    }

private:
    static void ProcessType(std::string& builder, const Core::Type* type, const DisplayNameOptions& options);
    static void ProcessGenericType(std::string& builder, const Core::Type* type,
                                   const std::vector<const Core::Type*>& arguments, std::size_t length,
                                   const DisplayNameOptions& options);
    static void ProcessArrayType(std::string& builder, const Core::Type* type, const DisplayNameOptions& options);
};

}  // namespace Modules::General
