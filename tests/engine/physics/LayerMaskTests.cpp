// The layer-name table: built-in names, the project's own names, masks from names, and the guard rails.
#include <gtest/gtest.h>

#include <string>

#include "core/errors/Exception.h"
#include "engine/physics/LayerMask.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace Engine;

TEST(LayerMask, BuiltInLayersHaveTheirNames) {
    PhysicsTests::PhysicsWorld world;
    const struct {
        int layer;
        const char* name;
    } cases[] = {{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
    for (const auto& c : cases) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    // Slot 3 lies among the built-in layers but has no name of its own, so it reads as empty just
    // like an unused slot at the top of the table.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(31), "");
}

TEST(LayerMask, UnknownNamesAndIndicesAnswerNothing) {
    PhysicsTests::PhysicsWorld world;
    EXPECT_EQ(LayerMask::NameToLayer("Result"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::NameToLayer("default"), -1);  // names compare exactly
    // -1 and 32 are the first indices outside the table of 32. Lookups answer with an empty name
    // there, while SetLayerName throws for such an index.
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
}

TEST(LayerMask, ProjectLayersResolveToIndicesAndMasks) {
    PhysicsTests::PhysicsWorld world;
    LayerMask::SetLayerName(8, "Result");
    LayerMask::SetLayerName(9, "Input");
    LayerMask::SetLayerName(31, "Key");
    EXPECT_EQ(LayerMask::NameToLayer("Input"), 9);
    EXPECT_EQ(LayerMask::LayerToName(8), "Result");
    // Each known name contributes the bit of its index: 256 for layer 8 and 512 for layer 9, so
    // 768 together.
    EXPECT_EQ(LayerMask::GetMask("Result", "Input"), (1 << 8) | (1 << 9));
    // Layer 31 is the sign bit of a 32-bit int, so this mask is negative. The shift is done on an
    // unsigned value and converted afterwards. Code testing masks should compare with 0 by !=
    // rather than by >.
    EXPECT_EQ(LayerMask::GetMask("Key"), static_cast<int>(1u << 31));
    EXPECT_EQ(LayerMask::GetMask(std::string("Default"), "Water"), (1 << 0) | (1 << 4));
    // Unknown names add nothing.
    EXPECT_EQ(LayerMask::GetMask("Result", "ResultScreenShot"), 1 << 8);
    EXPECT_EQ(LayerMask::GetMask({}), 0);
}

TEST(LayerMask, EmptyNameClearsAUserSlotAndResetForgetsProjectNames) {
    PhysicsTests::PhysicsWorld world;
    LayerMask::SetLayerName(8, "Result");
    LayerMask::SetLayerName(8, "");
    EXPECT_EQ(LayerMask::NameToLayer("Result"), -1);
    // Unlike the named built-in slots, slot 3 accepts a project name. The reset has to drop it and
    // still keep the built-in names such as UI.
    LayerMask::SetLayerName(3, "Character");
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Character"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
}

TEST(LayerMask, GuardsTheTable) {
    PhysicsTests::PhysicsWorld world;
    // Written with try and catch rather than EXPECT_THROW because the parameter name and message
    // are checked too. FAIL is reached only if the call did not throw.
    try {
        LayerMask::SetLayerName(32, "Far");
        FAIL();
    } catch (const Core::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "layer");
    }
    try {
        LayerMask::SetLayerName(2, "Raycast Me");
        FAIL();
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "The built-in layer \"Ignore Raycast\" cannot be renamed.");
    }
    LayerMask::SetLayerName(8, "Result");
    try {
        // A name may belong to one layer only, since NameToLayer can return just one index. The
        // message names the layer that already holds it.
        LayerMask::SetLayerName(9, "Result");
        FAIL();
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "The layer name \"Result\" is already used by layer 8.");
        EXPECT_EQ(error.ParamName(), "name");
    }
    // The duplicate check must leave out the slot being named, or repeating the same setup would
    // throw.
    LayerMask::SetLayerName(8, "Result");  // the same slot may be named again
    EXPECT_EQ(LayerMask::NameToLayer("Result"), 8);
}

TEST(LayerMask, ConvertsToAndFromItsBits) {
    // Conversion works implicitly both ways, so a mask can be passed where an int of bits is
    // expected and the reverse. No world is needed, as the name table is not involved.
    LayerMask mask = 1 << 8;
    EXPECT_EQ(mask.value, 256);
    int bits = mask;
    EXPECT_EQ(bits, 256);
}
