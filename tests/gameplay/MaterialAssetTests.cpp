// Material assets: the shader by name, typed values, and refusal of files that would run the wrong kernel.
#include <gtest/gtest.h>

#include "engine/loop/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/Texture2D.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::Material;
using Engine::Resources;

// Loads material files through Resources::Load and checks what arrives. A good file must bring its
// registered shader and a value of each kind under the property's name, with the texture given by
// its resource path. A bad file must yield no material and leave an error in the log, so a caller
// sees an empty reference and not a half-read material.
TEST(MaterialAsset, ReadsItsShaderAndEveryKindOfValue) {
    GameplayTests::ContentWorld content;
    content.WriteTexture("Textures/Mask");
    content.WriteAsset<Material>("Materials/Tinted.json", R"({
        "shader": "Engine/Clear",
        "floats": {"_Strength": 0.5}, "ints": {"_Flag": 3},
        "colors": {"_Color": {"r": 1, "g": 0.5, "b": 0, "a": 1}},
        "vectors": {"_Dir": [1, 2, 3, 4]}, "textures": {"_Mask": "Textures/Mask"}})");

    auto material = Resources::Load<Material>("Materials/Tinted");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shader()->name(), Engine::BuiltinShaders::Clear);
    EXPECT_FLOAT_EQ(material->GetFloat("_Strength"), 0.5f);
    EXPECT_EQ(material->GetInt("_Flag"), 3);
    EXPECT_EQ(material->GetColor("_Color"), Engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(material->GetVector("_Dir"), Engine::Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_TRUE(material->GetTexture("_Mask"));
    // Nothing of the plain mesh shader it started from is left behind.
    EXPECT_FALSE(material->HasProperty("_MainTex") && material->GetTexture("_MainTex"));
}

// The first two files fail on the shader. The others name a registered one, so the badly typed
// value is the sole reason for refusal: a fraction is not rounded to an int, and a vector of three
// is not padded to four.
TEST(MaterialAsset, AFileThatNamesNoUsableShaderDoesNotLoad) {
    struct Case {
        const char* name;
        const char* document;
    };
    const Case cases[] = {
        {"unknown shader", R"({"shader": "Nobody/Registered"})"},
        {"no shader", R"({"floats": {"_A": 1}})"},
        {"float of the wrong kind", R"({"shader": "Engine/Clear", "floats": {"_A": "big"}})"},
        {"vector of three", R"({"shader": "Engine/Clear", "vectors": {"_V": [1, 2, 3]}})"},
        {"int that is a fraction", R"({"shader": "Engine/Clear", "ints": {"_I": 1.5}})"},
    };
    for (const Case& c : cases) {
        // A new content world for each case, since all of them write and load the same path.
        GameplayTests::ContentWorld content;
        content.WriteAsset<Material>("Materials/Broken.json", c.document);
        // The capture has to exist before the load, as the error is logged during it. Checking the
        // log as well as the empty result shows that the refusal is reported.
        Engine::LogCapture log;
        EXPECT_FALSE(Resources::Load<Material>("Materials/Broken")) << c.name;
        EXPECT_FALSE(log.Entries(Engine::LogType::Error).empty()) << c.name;
    }
}

}  // namespace
