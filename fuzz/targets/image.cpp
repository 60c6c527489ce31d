// Image bytes through the engine's loading: bytes that are no image leave the texture as it was.
#include "engine/objects/World.h"
#include "engine/render/Texture2D.h"
#include "fuzz/support/FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto texture = Engine::Object::Create<Engine::Texture2D>(1, 1);
    texture->SetPixel(0, 0, Engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    texture->Apply();
    const auto before = texture->GetPixels32();
    if (texture->LoadImage(Fuzz::Bytes(data, size))) {
        FUZZ_CHECK(texture->width() > 0 && texture->height() > 0);
        FUZZ_CHECK(texture->GetPixels32().size() == std::size_t(texture->width()) * std::size_t(texture->height()));
    } else {
        FUZZ_CHECK(texture->width() == 1 && texture->GetPixels32() == before);
    }
    // A clean world: without frames, destroyed objects would never be freed and a long run would run out of memory.
    Engine::World::ResetForTests();
    return 0;
}
