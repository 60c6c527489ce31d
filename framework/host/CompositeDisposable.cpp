// Membership and disposal of the composite disposable.
#include "framework/host/CompositeDisposable.h"

#include <algorithm>

#include "core/errors/Exception.h"

namespace Modules::Quarrin::Host {

// Keeps an optional vector of shared disposables, where an empty optional means disposed. Each
// other method here except Dispose calls this check first, so the dereference after it has a
// vector to work on. Dispose empties the optional, and nothing here fills it again.
void CompositeDisposable::ThrowIfDisposed() const {
    if (!disposables) throw Core::ObjectDisposedException("CompositeDisposable");
}

void CompositeDisposable::Add(const Item& item) {
    ThrowIfDisposed();
    if (item) disposables->push_back(item);
}

bool CompositeDisposable::Remove(const Item& item) {
    ThrowIfDisposed();
    if (!item) return false;
    // Shared pointers compare by address, and only the first match is erased, so an item added
    // twice needs two Remove calls.
    auto found = std::find(disposables->begin(), disposables->end(), item);
    if (found == disposables->end()) return false;
    disposables->erase(found);
    return true;
}

bool CompositeDisposable::Contains(const Item& item) const {
    ThrowIfDisposed();
    return item && std::find(disposables->begin(), disposables->end(), item) != disposables->end();
}

void CompositeDisposable::Clear() {
    ThrowIfDisposed();
    // Only drops the references; the items are not disposed, and the composite stays usable.
    disposables->clear();
}

void CompositeDisposable::CopyTo(std::vector<Item>& array, std::size_t index) const {
    ThrowIfDisposed();
    // Testing the index first keeps the unsigned subtraction from wrapping. With array size 5 and
    // index 3, two places remain, so three items throw.
    if (index > array.size() || array.size() - index < disposables->size()) {
        throw Core::ArgumentException(
            "Destination array is not long enough to copy all the items in the collection. Check array index and "
            "length.");
    }
    std::copy(disposables->begin(), disposables->end(), array.begin() + static_cast<std::ptrdiff_t>(index));
}

const std::vector<CompositeDisposable::Item>& CompositeDisposable::Items() const {
    ThrowIfDisposed();
    return *disposables;
}

void CompositeDisposable::Dispose() {
    if (!disposables) return;
    for (const Item& item : *disposables) {
        // Add filters out null items, but the constructor taking a vector does not, hence the
        // test.
        if (item) item->Dispose();
    }
    disposables.reset();
}

}  // namespace Modules::Quarrin::Host
