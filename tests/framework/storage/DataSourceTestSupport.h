// A small data model, a unique temporary directory and an attached host whose storage answers from it.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/loop/Application.h"
#include "framework/helpers/JsonSerializer.h"
#include "framework/host/AppHost.h"
#include "framework/host/IAppHost.h"
#include "framework/storage/DataModel.h"
#include "framework/storage/StorageServiceBase.h"
#include "tests/support/TemporaryFolder.h"

namespace DataSourceTests {

struct Profile : Modules::Quarrin::Storage::DataModel {
    // Tests read this initial value as the sign of a fresh model, so changing it breaks their
    // expectations.
    std::string name = "new";
    int level = 0;
    // Not persisted: counts the hooks on this copy.
    int afterLoadCalls = 0;
    // Raised by the hook just before a save, so a test can tell whether saving went through the
    // model.
    int beforeSaveCalls = 0;
    bool linkedDuringAfterLoad = false;

protected:
    void OnAfterLoad() override {
        ++afterLoadCalls;
        // Records whether the model already knew its data source when the hook ran, which a check
        // made after loading could not show.
        linkedDuringAfterLoad = DataSource() != nullptr;
    }
    void OnBeforeSave() override { ++beforeSaveCalls; }
};

// The JSON library finds this pair of functions by argument type, so they must stay in the model's
// namespace.
inline void to_json(Modules::Quarrin::Serialization::Json& node, const Profile& value) {
    node = {{"name", value.name}, {"level", value.level}};
}
inline void from_json(const Modules::Quarrin::Serialization::Json& node, Profile& value) {
    // at() throws when a field is missing, so incomplete data fails instead of giving a
    // half-filled model.
    node.at("name").get_to(value.name);
    node.at("level").get_to(value.level);
}

// A second, unrelated model for tests that ask for the wrong type.
struct Settings : Modules::Quarrin::Storage::DataModel {
    int volume = 5;
};
inline void to_json(Modules::Quarrin::Serialization::Json& node, const Settings& value) {
    node = {{"volume", value.volume}};
}
inline void from_json(const Modules::Quarrin::Serialization::Json& node, Settings& value) {
    node.at("volume").get_to(value.volume);
}

// Registers the name that identifiers and error messages show for the model, and its base class.
BREWDOCK_CLASS(Profile, "DataSourceTests", "Profile") { type.Base<Modules::Quarrin::Storage::DataModel>(); }
BREWDOCK_CLASS(Settings, "DataSourceTests", "Settings") { type.Base<Modules::Quarrin::Storage::DataModel>(); }

// Removed with everything in it when the test ends.
using TempDirectory = TestSupport::TemporaryFolder;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as empty text, so a
// test that needs to know whether it exists must check that separately.
inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
inline void WriteAll(const std::filesystem::path& file, const std::string& text) {
    // Replaces earlier contents but does not create parent directories. The data is flushed when
    // the stream is destroyed at the end of the function.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// A host that only answers its storage service.
class StorageOnlyHost : public Modules::Quarrin::Host::IAppHost {
public:
    explicit StorageOnlyHost(std::shared_ptr<Modules::Quarrin::Storage::IStorageService> service)
        : service(std::move(service)) {}
    std::shared_ptr<Modules::General::Ioc::IServiceContainer> ServiceContainer() const override { return nullptr; }
    std::shared_ptr<Modules::General::Ioc::IEventAggregator> EventAggregator() const override { return nullptr; }
    Modules::Quarrin::Host::IAppLifecycleDispatcher& AppLifecycleDispatcher() override {
        // A reference cannot be null as the other unused services are, so asking for this one
        // throws.
        throw Core::NotSupportedException();
    }
    std::shared_ptr<Modules::Quarrin::Storage::IStorageService> StorageService() override { return service; }
    // Already completed, so awaiting it returns at once.
    Core::Task<> RunAsync() override { return Core::Task<>::CompletedTask(); }

private:
    std::shared_ptr<Modules::Quarrin::Storage::IStorageService> service;
};

// Attaches a host whose generic storage service roots at a fresh temporary directory; detaches it at the end.
class AttachedStorage {
public:
    // The paths are set before the service is created, so it sees the temporary ones whether it
    // reads them in its constructor or later.
    AttachedStorage() {
        Engine::Application::SetPersistentDataPath((directory / "persistent").string());
        Engine::Application::SetTemporaryCachePath((directory / "cache").string());
        host = std::make_shared<StorageOnlyHost>(std::make_shared<Modules::Quarrin::Storage::StorageServiceGeneric>());
        Modules::Quarrin::Host::AppHost::AttachAppHost(host);
    }
    // Passes its own host, so the call names exactly the one that was attached here.
    ~AttachedStorage() { Modules::Quarrin::Host::AppHost::DetachAppHost(host.get()); }
    // The folder where files of the Roaming scope are expected, for tests that look at the disk
    // directly.
    std::filesystem::path Roaming() const { return directory / "persistent" / "Roaming"; }

    // Declared before the host, so it is created first and removed last, after this object has let
    // go of the host.
    TempDirectory directory;
    std::shared_ptr<StorageOnlyHost> host;
};

}  // namespace DataSourceTests
