// A collection of disposables that disposes them all, in insertion order, when disposed itself.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "framework/ioc/IDisposable.h"

namespace Modules::Quarrin::Host {

class CompositeDisposable : public General::Ioc::IDisposable {
public:
    using Item = std::shared_ptr<General::Ioc::IDisposable>;

    CompositeDisposable() : disposables(std::vector<Item>()) {}
    explicit CompositeDisposable(std::size_t capacity) : CompositeDisposable() { disposables->reserve(capacity); }
    explicit CompositeDisposable(std::vector<Item> items) : disposables(std::move(items)) {}

    // 0 once disposed.
    int Count() const { return disposables ? static_cast<int>(disposables->size()) : 0; }
    bool IsReadOnly() const { return false; }
    bool IsDisposed() const { return !disposables.has_value(); }
    // After disposal each of these fails with ObjectDisposedException("CompositeDisposable").
    void Add(const Item& item);
    bool Remove(const Item& item);
    bool Contains(const Item& item) const;
    void Clear();
    void CopyTo(std::vector<Item>& array, std::size_t index) const;
    const std::vector<Item>& Items() const;

    // A failing item stops the disposal there; the composite then still holds every item and is not disposed.
    void Dispose() override;

private:
    void ThrowIfDisposed() const;
    std::optional<std::vector<Item>> disposables;
};

}  // namespace Modules::Quarrin::Host
