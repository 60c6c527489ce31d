// IStorage over the engine's key-value store: saves are not flushed, removals are.
#pragma once

#include "framework/storage/IStorage.h"

namespace Modules::General {

class AndroidPlayerPrefsStorage : public IStorage {
public:
    void Initialize() override {}
    std::string Load(const std::string& key) override;
    void Save(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override;
};

// The editor's twin of AndroidPlayerPrefsStorage, with identical behaviour.
class EditorStorage : public AndroidPlayerPrefsStorage {};

}  // namespace Modules::General
