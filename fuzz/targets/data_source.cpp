// A saved file as the disk hands it back, in both stored formats (the first byte picks JSON or BSON): loading it
// never fails, falls back on the previous copy when the file is unreadable, and leaves that copy as it was.
#include "fuzz/support/FuzzChecks.h"
#include "fuzz/support/ScratchFolder.h"
#include "framework/storage/BsonBinarySerializer.h"
#include "framework/storage/CommonFileSystemStorage.h"
#include "framework/storage/DataModel.h"
#include "framework/storage/FileSystemDataSource.h"
#include "framework/storage/JsonTextSerializer.h"

namespace {

namespace Storage = Modules::Quarrin::Storage;
namespace Serialization = Modules::Quarrin::Serialization;
namespace fs = std::filesystem;

struct Progress : Storage::DataModel {
    std::string name = "new";
    int level = 0;
};
void to_json(Serialization::Json& node, const Progress& value) { node = {{"name", value.name}, {"level", value.level}}; }
void from_json(const Serialization::Json& node, Progress& value) {
    node.at("name").get_to(value.name);
    node.at("level").get_to(value.level);
}

BREWDOCK_CLASS(Progress, "Fuzz", "Progress") { type.Base<Storage::DataModel>(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::shared_ptr<Serialization::ISerializer> serializer;
    if (data[0] % 2 == 0) {
        serializer = std::make_shared<Serialization::JsonTextSerializer>();
    } else {
        serializer = std::make_shared<Serialization::BsonBinarySerializer>();
    }
    const fs::path actual = Fuzz::ScratchFolder() / "Progress.dat";
    const fs::path backup = Fuzz::ScratchFolder() / "Progress_bak.dat";
    fs::remove(actual);
    fs::remove(backup);
    auto storage = std::make_shared<Storage::CommonFileSystemStorage>();
    const std::string path = actual.string();
    {
        // Two saves, so the previous copy exists beside the file.
        auto saving = std::make_shared<Storage::FileSystemDataSource<Progress>>(path, storage, serializer);
        saving->Load();
        saving->TypedDataModel()->name = "saved";
        saving->TypedDataModel()->level = 7;
        FUZZ_CHECK(saving->Save());
        FUZZ_CHECK(saving->Save());
    }
    const std::string previous = Fuzz::ReadFile(backup);
    FUZZ_CHECK(!previous.empty());
    Fuzz::WriteFile(actual, Fuzz::Text(data + 1, size - 1));
    auto loading = std::make_shared<Storage::FileSystemDataSource<Progress>>(path, storage, serializer);
    const auto readable = loading->Peek(Storage::DataSourceFileKind::Actual);
    loading->Load();
    const auto& model = *loading->TypedDataModel();
    if (readable) {
        FUZZ_CHECK(model.name == readable->name && model.level == readable->level);
    } else {
        FUZZ_CHECK(model.name == "saved" && model.level == 7);
    }
    FUZZ_CHECK(Fuzz::ReadFile(backup) == previous);
    return 0;
}
