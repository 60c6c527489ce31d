// The toppings' looks and their build on the cinnamon.
#include "gameplay/templates/SprinkleLooks.h"

#include "core/enums/EnumNames.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/DecorationTemplates.h"

namespace ItemTemplates {

namespace {

// Keeps a fixed table of topping looks and turns one row into a game object. The builder starts
// from the cinnamon's finished build and overrides only its name and a few settings of its
// particle system, so whatever else the cinnamon sets up carries over to these toppings as well.
Engine::Color Rgb(float r, float g, float b) { return Engine::Color(r, g, b, 1.0f); }

}  // namespace

const std::vector<SprinkleLook>& SprinkleLooks() {
    // Filled on the first call and shared by reference afterwards. Rows are positional: type, the
    // two colours, smallest size, largest size, then rate, so swapping two of the floats would
    // still compile.
    static const std::vector<SprinkleLook> looks{
        {SprinkleType::Colored, Rgb(0.95f, 0.25f, 0.45f), Rgb(0.3f, 0.7f, 0.95f), 0.12f, 0.22f, 150.0f},
        {SprinkleType::Marshmallows, Rgb(0.98f, 0.95f, 0.96f), Rgb(0.98f, 0.78f, 0.86f), 0.45f, 0.7f, 40.0f},
        {SprinkleType::Leaves, Rgb(0.36f, 0.62f, 0.24f), Rgb(0.62f, 0.8f, 0.3f), 0.3f, 0.5f, 60.0f},
        {SprinkleType::Stars, Rgb(0.98f, 0.84f, 0.2f), Rgb(1.0f, 0.96f, 0.6f), 0.25f, 0.4f, 80.0f},
        {SprinkleType::Berries, Rgb(0.5f, 0.1f, 0.3f), Rgb(0.86f, 0.16f, 0.2f), 0.35f, 0.55f, 50.0f},
        {SprinkleType::Donut, Rgb(0.86f, 0.6f, 0.34f), Rgb(0.96f, 0.56f, 0.7f), 0.4f, 0.6f, 40.0f},
        {SprinkleType::Oreo, Rgb(0.12f, 0.08f, 0.06f), Rgb(0.96f, 0.95f, 0.92f), 0.2f, 0.4f, 90.0f},
        {SprinkleType::Tubes, Rgb(0.98f, 0.6f, 0.2f), Rgb(0.98f, 0.9f, 0.8f), 0.2f, 0.35f, 90.0f},
        {SprinkleType::webCookie, Rgb(0.98f, 0.98f, 0.96f), Rgb(0.4f, 0.26f, 0.16f), 0.25f, 0.45f, 70.0f},
        {SprinkleType::CookieCouple, Rgb(0.78f, 0.54f, 0.3f), Rgb(0.36f, 0.2f, 0.1f), 0.35f, 0.55f, 50.0f},
    };
    return looks;
}

Engine::Ref<Engine::GameObject> BuildSprinkle(const SprinkleLook& look) {
    auto root = DecorationTemplates::BuildCinnamon();
    root->SetName("Sprinkle_" + Core::EnumName(look.type));
    // A build without a particle system is still returned, changed in name only.
    if (auto specks = root->GetComponentInChildren<Engine::ParticleSystem>(true)) {
        auto& main = specks->main();
        main.startColor = Engine::MinMaxGradient(look.from, look.to);
        main.startSize = Engine::MinMaxCurve(look.smallest, look.largest);
        specks->emission().rateOverTime = look.rate;
        // The seed depends on the type alone, so a topping gets the same seed at every build.
        specks->SetRandomSeed(static_cast<uint32_t>(look.type) + 5u);
    }
    return root;
}

}  // namespace ItemTemplates
