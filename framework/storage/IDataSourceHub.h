// The host's data sources by identifier, saved, closed or deleted together.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "framework/storage/IDataSource.h"

namespace Modules::Quarrin::Storage {

class IDataSourceHub {
public:
    using SourcePtr = std::shared_ptr<IDataSource>;
    virtual ~IDataSourceHub() = default;

    virtual bool Contains(const std::string& identifier) const = 0;
    virtual bool Remove(const std::string& identifier) = 0;
    // None when absent.
    virtual SourcePtr GetDataSource(const std::string& identifier) const = 0;
    // The indexer: KeyNotFoundException when absent.
    virtual SourcePtr At(const std::string& identifier) const = 0;
    // Each walks every source; errors are collected and raised afterwards as one AggregateException.
    virtual void SaveAll() = 0;
    virtual void CloseAll(bool save = true) = 0;
    virtual void DeleteAll() = 0;

    virtual int Count() const = 0;
    virtual bool IsReadOnly() const = 0;
    // ArgumentException for an identifier already registered.
    virtual void Add(const SourcePtr& source) = 0;
    virtual void Clear() = 0;
    // The source registered under its identifier is this very source.
    virtual bool Contains(const SourcePtr& source) const = 0;
    virtual void CopyTo(std::vector<SourcePtr>& array, std::size_t index) const = 0;
    virtual bool Remove(const SourcePtr& source) = 0;
    // The sources in registration order.
    virtual std::vector<SourcePtr> Sources() const = 0;
};

}  // namespace Modules::Quarrin::Storage
