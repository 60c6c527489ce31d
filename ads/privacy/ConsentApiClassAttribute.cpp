// The table of consent-receiving classes.
#include "ads/privacy/ConsentApiClassAttribute.h"

#include <map>

namespace Modules::Privacy {

namespace {
// Keeps the consent receivers in one map keyed by full name, built on first use so that
// registration during start-up finds it ready.
std::map<std::string, ConsentApiClass>& Table() {
    static std::map<std::string, ConsentApiClass> table;
    return table;
}
}  // namespace

void ConsentApiClassTable::Register(ConsentApiClass entry) {
    // The key is copied out first because the entry that holds it is moved in the same call.
    std::string name = entry.name;
    Table().insert_or_assign(std::move(name), std::move(entry));
}

std::optional<ConsentApiClass> ConsentApiClassTable::Find(const std::string& name) {
    auto it = Table().find(name);
    if (it == Table().end()) return std::nullopt;
    return it->second;
}

void ConsentApiClassTable::ResetForTests() { Table().clear(); }

}  // namespace Modules::Privacy
