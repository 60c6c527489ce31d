// The build's GUID map file as the streaming assets hold it: reading it never fails, and every lookup answers.
#include "engine/loop/Application.h"
#include "framework/storage/GUIDMapper.h"
#include "fuzz/support/FuzzChecks.h"
#include "fuzz/support/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Modules::General::GUIDMapper;
    static const bool ready = [] {
        Engine::Application::SetStreamingAssetsPath(Fuzz::ScratchFolder().string());
        return true;
    }();
    (void)ready;
    Fuzz::WriteFile(Fuzz::ScratchFolder() / GUIDMapper::GUIDS_FILE, Fuzz::Text(data, size));
    GUIDMapper::ResetForTests();
    GUIDMapper::Parse();
    FUZZ_CHECK(GUIDMapper::isParsed());
    GUIDMapper::GUIDToAssetPath("00000000000000000000000000000000");
    return 0;
}
