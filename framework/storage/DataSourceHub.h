// The data-source hub over one map from identifier to source, in registration order.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/storage/IDataSourceHub.h"

namespace Modules::Quarrin::Storage {

// Holds shared ownership of its sources under unique identifiers, and offers access both by
// identifier and by source object. Removing an entry only releases the hub's pointer, so a source
// lives on while someone else holds it. No member takes a lock, so use from several threads needs
// a guard outside.
class DataSourceHub : public IDataSourceHub {
public:
    bool Contains(const std::string& identifier) const override;
    bool Remove(const std::string& identifier) override;
    SourcePtr GetDataSource(const std::string& identifier) const override;
    SourcePtr At(const std::string& identifier) const override;
    void SaveAll() override;
    void CloseAll(bool save = true) override;
    void DeleteAll() override;

    int Count() const override { return static_cast<int>(dataSources.size()); }
    bool IsReadOnly() const override { return false; }
    void Add(const SourcePtr& source) override;
    // Neither saves nor closes the sources; call CloseAll first if loaded models must be written.
    void Clear() override { dataSources.clear(); }
    bool Contains(const SourcePtr& source) const override;
    void CopyTo(std::vector<SourcePtr>& array, std::size_t index) const override;
    bool Remove(const SourcePtr& source) override;
    std::vector<SourcePtr> Sources() const override;

private:
    void EnumerateSafety(const std::string& methodName, const std::function<void(IDataSource&)>& action);
    // The iterator holds only until the next Add, Remove or Clear.
    std::vector<std::pair<std::string, SourcePtr>>::const_iterator Find(const std::string& identifier) const;

    std::vector<std::pair<std::string, SourcePtr>> dataSources;
};

}  // namespace Modules::Quarrin::Storage
