// Materials: values by name and id, defaults from the shader, and copies with their own values.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderRegistry.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using RenderTests::RenderWorld;

namespace {

// A kernel that draws nothing and matters only for what it declares: two passes and two default
// values. The tests build materials on it through MakeMaterial, then check which values come from
// the shader, which were set on the material, and which passes it accepts.
class DeclaringKernel : public ShaderKernel {
public:
    int passCount() const override { return 2; }
    void DeclareProperties(MaterialPropertyBag& defaults) const override {
        defaults.SetFloat(Shader::PropertyToID("_Strength"), 0.75f);
        defaults.SetColor(Shader::PropertyToID("_Color"), Color::white);
    }
    void Run(const KernelContext&, const PixelBand&) const override {}
};

// The registration check lets tests call this repeatedly, in one test or across several, without
// registering the name twice. Each caller creates its RenderWorld first.
Ref<Material> MakeMaterial() {
    if (!ShaderRegistry::IsRegistered("Test/Declaring")) {
        ShaderRegistry::Register("Test/Declaring", [] { return std::make_unique<DeclaringKernel>(); });
    }
    return Object::Create<Material>(Shader::Find("Test/Declaring"));
}

}  // namespace

TEST(Material, StartsWithTheShadersDeclaredValues) {
    RenderWorld world;
    auto material = MakeMaterial();
    EXPECT_EQ(material->GetFloat("_Strength"), 0.75f);
    EXPECT_TRUE(ExactlyEqual(material->GetColor("_Color"), Color::white));
    EXPECT_TRUE(material->HasProperty("_Strength"));
    EXPECT_FALSE(material->HasProperty("_Unset"));
    // A property the shader never declared can still be set, and from then on it counts as
    // present. Setting by name and asking by id shows that both lead to the same entry.
    material->SetInt("_Unset", 3);
    EXPECT_TRUE(material->HasProperty(Shader::PropertyToID("_Unset")));
    EXPECT_EQ(material->passCount(), 2);
}

TEST(Material, ValuesReadBackByNameAndById) {
    RenderWorld world;
    auto material = MakeMaterial();
    auto texture = Object::Create<Texture2D>(2, 2);
    const std::vector<Vector4> waves = {Vector4(1, 2, 3, 4), Vector4(5, 6, 7, 8)};
    const std::vector<float> weights = {0.5f, 0.25f};
    material->SetFloat("_Power", 1.5f);
    material->SetInt(Shader::PropertyToID("_IsDrawing"), 1);
    material->SetVector("_DistOut0", Vector4(0.1f, 0.2f, 0.15f, 0.002f));
    material->SetTexture("_Mask", texture);
    material->SetVectorArray("_Wave", waves);
    material->SetFloatArray("_Weights", weights);
    EXPECT_EQ(material->GetFloat(Shader::PropertyToID("_Power")), 1.5f);
    EXPECT_EQ(material->GetInt("_Power"), 1);  // truncated toward zero
    // Integers and floats read back through each other's getters: the 1 set as an int comes back
    // as 1.0f.
    EXPECT_EQ(material->GetFloat("_IsDrawing"), 1.0f);
    // A vector and a colour are two views of the same four components, so either getter works on a
    // value set as a vector.
    EXPECT_TRUE(ExactlyEqual(Color(material->GetVector("_DistOut0")), material->GetColor("_DistOut0")));
    EXPECT_TRUE(material->GetTexture("_Mask") == texture);
    ASSERT_EQ(material->GetVectorArray("_Wave").size(), 2u);
    EXPECT_TRUE(ExactlyEqual(material->GetVectorArray("_Wave")[1], Vector4(5, 6, 7, 8)));
    EXPECT_EQ(material->GetFloatArray("_Weights")[1], 0.25f);
    // Missing values and values of another kind answer zero or none.
    EXPECT_EQ(material->GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(material->GetFloat("_Mask"), 0.0f);
    EXPECT_FALSE(material->GetTexture("_Power"));
    EXPECT_TRUE(material->GetVectorArray("_Power").empty());
    // A null texture is accepted and clears the value.
    material->SetTexture("_Mask", nullptr);
    EXPECT_FALSE(material->GetTexture("_Mask"));
    // Set again because the null above cleared it. Destroying the texture must then make the
    // material answer none, with no further call on the material itself.
    material->SetTexture("_Mask", texture);
    Object::DestroyImmediate(texture);
    EXPECT_FALSE(material->GetTexture("_Mask"));
}

TEST(Material, ACopyHasItsOwnValues) {
    RenderWorld world;
    auto shared = MakeMaterial();
    shared->SetName("ResultMaterial");
    shared->SetFloat("_PerimeterCoeff", 0.2f);
    shared->SetVectorArray("_Wave", std::vector<Vector4>{Vector4(1, 1, 1, 1)});
    // The clone is taken while _Color is still the declared white. Every later change, on either
    // side, must stay on the side where it was made, including the contents of the vector array.
    auto copy = shared->Clone();
    copy->SetFloat("_PerimeterCoeff", -0.4f);
    copy->SetVectorArray("_Wave", std::vector<Vector4>{Vector4(2, 2, 2, 2)});
    shared->SetColor("_Color", Color::red);
    EXPECT_EQ(copy->name(), "ResultMaterial");
    EXPECT_TRUE(copy->shader() == shared->shader());
    EXPECT_EQ(shared->GetFloat("_PerimeterCoeff"), 0.2f);
    EXPECT_EQ(copy->GetFloat("_PerimeterCoeff"), -0.4f);
    EXPECT_TRUE(ExactlyEqual(shared->GetVectorArray("_Wave")[0], Vector4(1, 1, 1, 1)));
    EXPECT_TRUE(ExactlyEqual(copy->GetColor("_Color"), Color::white));
    // Built after _Color turned red, so this copy starts with red while the earlier clone still
    // holds white.
    auto direct = Object::Create<Material>(*shared);
    EXPECT_TRUE(ExactlyEqual(direct->GetColor("_Color"), Color::red));
}

// Copying replaces the whole set of values and doesn't merge: _Only, which the source lacks,
// disappears. The target's shader isn't a value and stays as it was.
TEST(Material, CopyPropertiesReplacesEveryValue) {
    RenderWorld world;
    auto from = MakeMaterial();
    auto to = Object::Create<Material>(Shader::Find(BuiltinShaders::Copy));
    to->SetFloat("_Only", 1.0f);
    from->SetFloat("_Strength", 0.1f);
    to->CopyPropertiesFromMaterial(*from);
    EXPECT_FALSE(to->HasProperty("_Only"));
    EXPECT_EQ(to->GetFloat("_Strength"), 0.1f);
    EXPECT_TRUE(to->shader() == Shader::Find(BuiltinShaders::Copy));
}

TEST(Material, NeedsAShader) {
    RenderWorld world;
    // Written out with a catch, since the test also checks which parameter the error names.
    try {
        Object::Create<Material>(Ref<Shader>());
        FAIL() << "no error";
    } catch (const Core::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "shader");
    }
}

TEST(Material, SetPassAcceptsOnlyTheShadersPasses) {
    RenderWorld world;
    auto material = MakeMaterial();
    // The shader declares two passes, so 0 and 1 are valid and 2 is just past the end. A refused
    // pass must not become the active one.
    EXPECT_FALSE(material->SetPass(2));
    // The active pass is static, so this also relies on no earlier test having left a material
    // active.
    EXPECT_FALSE(Material::activePass().material);
    EXPECT_TRUE(material->SetPass(1));
    EXPECT_TRUE(Material::activePass().material == material);
    EXPECT_EQ(Material::activePass().pass, 1);
}

TEST(Material, SwitchingShaderKeepsValuesAndAddsNewDefaults) {
    RenderWorld world;
    auto material = Object::Create<Material>(Shader::Find(BuiltinShaders::Copy));
    // Set before the switch, so 3 must win over the 0.75 that the new shader declares. _Color was
    // never set here and takes the declared white.
    material->SetFloat("_Strength", 3.0f);
    material->SetShader(MakeMaterial()->shader());
    EXPECT_EQ(material->GetFloat("_Strength"), 3.0f);
    EXPECT_TRUE(ExactlyEqual(material->GetColor("_Color"), Color::white));
    // An empty shader is refused here just as in the constructor.
    EXPECT_THROW(material->SetShader({}), Core::ArgumentNullException);
}
