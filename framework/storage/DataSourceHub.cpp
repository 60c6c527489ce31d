// Registration, lookup and the error-collecting walks of the data-source hub.
#include "framework/storage/DataSourceHub.h"

#include <algorithm>
#include <exception>

#include "core/errors/DuplicateKeyError.h"
#include "core/errors/Exception.h"

namespace Modules::Quarrin::Storage {

// Keeps sources in a vector of identifier and pointer pairs and searches it from the front through
// Find, on which the lookups, the checks and the removals all rest. Add is the one place that
// inserts, and it refuses an identifier already present, so Find has at most one match. SaveAll,
// CloseAll and DeleteAll run through EnumerateSafety, which visits a snapshot of the sources and
// reports failures together at the end.
std::vector<std::pair<std::string, IDataSourceHub::SourcePtr>>::const_iterator DataSourceHub::Find(
    const std::string& identifier) const {
    return std::find_if(dataSources.begin(), dataSources.end(),
                        [&](const auto& entry) { return entry.first == identifier; });
}

bool DataSourceHub::Contains(const std::string& identifier) const { return Find(identifier) != dataSources.end(); }

bool DataSourceHub::Remove(const std::string& identifier) {
    auto found = Find(identifier);
    if (found == dataSources.end()) return false;
    // Erasing shifts the later entries forward, which keeps registration order and makes iterators
    // from earlier Find calls invalid.
    dataSources.erase(found);
    return true;
}

IDataSourceHub::SourcePtr DataSourceHub::GetDataSource(const std::string& identifier) const {
    auto found = Find(identifier);
    return found == dataSources.end() ? nullptr : found->second;
}

// For callers that require the source: an absent identifier throws here, where GetDataSource
// returns null.
IDataSourceHub::SourcePtr DataSourceHub::At(const std::string& identifier) const {
    auto found = Find(identifier);
    if (found == dataSources.end()) {
        throw Core::KeyNotFoundException("The given key '" + identifier + "' was not present in the dictionary.");
    }
    return found->second;
}

// A source whose Save returns false goes unreported; only exceptions are collected.
void DataSourceHub::SaveAll() {
    EnumerateSafety("SaveAll", [](IDataSource& source) { source.Save(); });
}

void DataSourceHub::CloseAll(bool save) {
    EnumerateSafety("CloseAll", [save](IDataSource& source) { source.Close(save); });
}

// Deleted sources stay registered, as do closed ones after CloseAll; dropping the entries takes
// Remove or Clear.
void DataSourceHub::DeleteAll() {
    EnumerateSafety("DeleteAll", [](IDataSource& source) { source.Delete(); });
}

void DataSourceHub::Add(const SourcePtr& source) {
    if (!source) throw Core::ArgumentNullException("item");
    const std::string& identifier = source->Identifier();
    if (Contains(identifier)) {
        throw Core::DuplicateKeyError(identifier);
    }
    // The pair stores its own copy of the identifier, and lookups compare against that copy
    // without asking the source again.
    dataSources.emplace_back(identifier, source);
}

bool DataSourceHub::Contains(const SourcePtr& source) const {
    if (!source) return false;
    auto found = Find(source->Identifier());
    // The same object is required, not just the same identifier, so another source with an equal
    // name neither counts as contained nor gets removed by Remove(source).
    return found != dataSources.end() && found->second == source;
}

void DataSourceHub::CopyTo(std::vector<SourcePtr>& array, std::size_t index) const {
    // Testing index first keeps the unsigned subtraction from wrapping. With an array of 5, index
    // 3 and 3 sources, 5 - 3 = 2 is less than 3, so it throws before anything is written.
    if (index > array.size() || array.size() - index < dataSources.size()) {
        throw Core::ArgumentException(
            "Destination array is not long enough to copy all the items in the collection. Check array index and "
            "length.");
    }
    for (const auto& entry : dataSources) array[index++] = entry.second;
}

bool DataSourceHub::Remove(const SourcePtr& source) {
    if (!Contains(source)) return false;
    return Remove(source->Identifier());
}

std::vector<IDataSourceHub::SourcePtr> DataSourceHub::Sources() const {
    std::vector<SourcePtr> sources;
    sources.reserve(dataSources.size());
    for (const auto& entry : dataSources) sources.push_back(entry.second);
    return sources;
}

// One failing source does not stop the others: each exception is kept as an exception_ptr, and a
// single AggregateException follows after the last source. The snapshot's shared pointers also
// keep a source alive if an action removes it from the hub, and such a source is still visited.
void DataSourceHub::EnumerateSafety(const std::string& methodName, const std::function<void(IDataSource&)>& action) {
    std::vector<std::exception_ptr> errors;
    // A copy: an action may add or remove sources without breaking the walk.
    for (const SourcePtr& source : Sources()) {
        try {
            action(*source);
        } catch (...) {
            errors.push_back(std::current_exception());
        }
    }
    if (!errors.empty()) {
        throw Core::AggregateException(std::move(errors),
                                       "One or more exceptions occurred in method '" + methodName + "'.");
    }
}

}  // namespace Modules::Quarrin::Storage
