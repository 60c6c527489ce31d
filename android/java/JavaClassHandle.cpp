// Release counts by class name under one lock, since any attached thread may hold a handle.
#include "android/java/JavaClassHandle.h"

#include <map>
#include <mutex>
#include <utility>

#include "core/errors/Exception.h"

namespace Android {

namespace {

// Holds a loaded class through a shared pointer and counts releases in a map keyed by class name.
// The pointer doubles as the held flag: Release, called directly or by the destructor, counts only
// while it is set and then clears it, so one handle adds at most one.
std::mutex countsMutex;
std::map<std::string, uint64_t> releaseCounts;

}  // namespace

JavaClassHandle::JavaClassHandle(const std::string& className) : bound(JavaClassLoader::FindClass(className)) {}

JavaClassHandle::~JavaClassHandle() { Release(); }

// The move leaves the source's pointer null, so its destructor counts nothing and the release
// passes to the new handle.
JavaClassHandle::JavaClassHandle(JavaClassHandle&& other) noexcept : bound(std::move(other.bound)) {}

JavaClass& JavaClassHandle::operator*() const {
    if (!bound) throw Core::InvalidOperationException("The Java class handle was released.");
    return *bound;
}

void JavaClassHandle::Release() {
    if (!bound) return;
    std::lock_guard<std::mutex> lock(countsMutex);
    // The name is read before the reset, since this may be the last pointer keeping the class
    // alive.
    ++releaseCounts[bound->Name()];
    bound.reset();
}

uint64_t JavaClassHandle::ReleaseCount(const std::string& className) {
    std::lock_guard<std::mutex> lock(countsMutex);
    auto it = releaseCounts.find(className);
    return it == releaseCounts.end() ? 0 : it->second;
}

void JavaClassHandle::ResetCountsForTests() {
    std::lock_guard<std::mutex> lock(countsMutex);
    releaseCounts.clear();
}

}  // namespace Android
