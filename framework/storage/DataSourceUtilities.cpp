// Type names for data-source identifiers, and the model's link to its source.
#include "framework/storage/DataSourceUtilities.h"

#include <cxxabi.h>

#include <cstdlib>

#include "framework/storage/DataModel.h"
#include "framework/storage/IDataSource.h"

namespace Modules::Quarrin::Storage {

std::string DataSourceUtilities::SimpleTypeName(const std::type_index& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Drop template arguments, then every enclosing namespace or class.
    if (auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

std::string DataSourceUtilities::FullTypeName(const std::type_index& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) {
        name.replace(at, 2, ".");
    }
    return name;
}

void DataModel::Close() {
    if (auto source = DataSource()) source->Close(true);
}

bool DataModel::Save() {
    auto source = DataSource();
    return source ? source->Save() : false;
}

}  // namespace Modules::Quarrin::Storage
