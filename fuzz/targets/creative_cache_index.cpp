// The creative cache's index ("context.json"), as the cache reads it when it starts: whatever the index names, the
// start deletes nothing outside the cache's own folders; an index it keeps writes back as it was read.
#include <filesystem>
#include <string>

#include "ads/crosspromo/content/CacheFolder.h"
#include "ads/crosspromo/content/ContentProvider.h"
#include "ads/crosspromo/content/ContentProviderContext.h"
#include "fuzz/support/FuzzChecks.h"
#include "fuzz/support/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace CrossPromo::Content;
    namespace fs = std::filesystem;
    const std::string index(Fuzz::Text(data, size));
    const fs::path root = Fuzz::ScratchFolder() / CacheFolder::RootName;
    const fs::path outside = Fuzz::ScratchFolder() / "outside.txt";
    const fs::path beside = Fuzz::ScratchFolder() / "xpromo-cache-other" / "data" / "kept.png";
    std::error_code ignored;
    fs::remove_all(root, ignored);
    Fuzz::WriteFile(outside, "kept");
    Fuzz::WriteFile(beside, "kept");

    auto folder = std::make_shared<const CacheFolder>(root.string(), std::make_shared<ContentFileSystem>());
    Fuzz::WriteFile(folder->ContextFilePath(), index);
    std::shared_ptr<ContentProviderContext> read;
    // The cache takes any failure to read its index as no index, so every throw here is a designed refusal.
    try {
        read = ContentProviderContext::FromJson(index, folder);
    } catch (...) {
    }
    if (read) FUZZ_CHECK(ContentProviderContext::FromJson(read->ToJson(), folder)->ToJson() == read->ToJson());

    const ContentProvider provider(root.string(), nullptr);
    FUZZ_CHECK(provider.IsReady());
    FUZZ_CHECK(Fuzz::ReadFile(outside) == "kept");
    FUZZ_CHECK(Fuzz::ReadFile(beside) == "kept");
    return 0;
}
