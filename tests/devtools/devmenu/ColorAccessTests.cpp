// Colour access of each kind the older schemes colour, the material adapter, applying and reverting schemes
// (direct and through markers), the gradient texture and the storage asset.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "devtools/devmenu/ColorAccesses.h"
#include "devtools/devmenu/ColorScheme.h"
#include "devtools/devmenu/ColorSchemeStorage.h"
#include "devtools/devmenu/ColorSchemeTargetMarker.h"
#include "devtools/devmenu/ShaderUtils.h"
#include "engine/render/AdvancedText.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshUnlitKernel.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "tests/gameplay/GameplayTestSupport.h"

using Engine::Color;

namespace {

// Red, green and blue differ within each colour, so swapped channels would show, and the half
// alpha of the second shows whether alpha is carried too.
const Color Tea(0.6f, 0.4f, 0.2f, 1.0f);
const Color Mint(0.2f, 0.9f, 0.6f, 0.5f);

// One row of the check shared by the kinds with a single colour. The make function creates a
// target, and read takes the colour straight from the component, so writing through the access is
// proved without trusting its own reading. Because read casts a reference, a target of the wrong
// kind would throw instead of giving a colour.
struct AccessCase {
    const char* name;
    SchemeType type;
    std::function<Engine::Ref<Engine::Object>()> make;
    std::function<Color(Engine::Object&)> read;
};

Engine::Ref<Engine::GameObject> Object(const char* name) { return Engine::GameObject::Create(name); }

// The table is built at the first call and lives on, so the returned reference stays valid. It
// holds functions rather than targets: each target is created only when a test calls make, inside
// that test's content world.
const std::vector<AccessCase>& OneColourKinds() {
    static const std::vector<AccessCase> cases{
        {"UI image", SchemeType::UiImage,
         [] { return Engine::Ref<Engine::Object>(Object("Image")->AddComponent<Engine::UI::Image>()); },
         [](Engine::Object& o) { return dynamic_cast<Engine::UI::Image&>(o).color(); }},
        {"3D text mesh", SchemeType::TextMesh,
         [] { return Engine::Ref<Engine::Object>(Object("Text")->AddComponent<Engine::TextMesh>()); },
         [](Engine::Object& o) { return dynamic_cast<Engine::TextMesh&>(o).color; }},
        {"advanced text", SchemeType::AdvancedText,
         [] { return Engine::Ref<Engine::Object>(Object("Text")->AddComponent<Engine::AdvancedText>()); },
         [](Engine::Object& o) { return dynamic_cast<Engine::AdvancedText&>(o).color(); }},
    };
    return cases;
}

}  // namespace

TEST(ColorAccess, EachOneColourKindReadsAndWritesItsColourAndRefusesOtherKinds) {
    GameplayTests::ContentWorld content;
    for (const auto& kind : OneColourKinds()) {
        ColorScheme scheme("s", 1);
        scheme.schemeType = kind.type;
        IColorAccess* access = scheme.ColorAccess();
        // Stops the test here, since the pointer is used without a further check below.
        ASSERT_NE(access, nullptr) << kind.name;
        auto target = kind.make();
        const std::vector<Color> colors{Tea};
        // Colours go in by pointer because a missing array and an empty one mean different things:
        // null leaves the target alone, while an empty array writes transparent black.
        access->SetColor(target.Get(), &colors);
        EXPECT_EQ(kind.read(*target), Tea) << kind.name;
        EXPECT_EQ(access->GetColor(target.Get()), std::optional(colors)) << kind.name;
        EXPECT_EQ(access->ColorsCount(), 1);
        EXPECT_EQ(access->GetColorFieldNameByIndex(0), "Color");
        EXPECT_FALSE(access->IsGradientApplicable());

        const std::vector<Color> none;
        access->SetColor(target.Get(), &none);
        EXPECT_EQ(kind.read(*target), Color(0, 0, 0, 0)) << kind.name << ": an empty array gives transparent black";
        // A line renderer is none of the kinds in the table, so each access must answer with no
        // value instead of a colour.
        auto other = Object("Other")->AddComponent<Engine::LineRenderer>();
        EXPECT_FALSE(access->GetColor(other.Get())) << kind.name;
        access->SetColor(target.Get(), nullptr);
        EXPECT_EQ(kind.read(*target), Color(0, 0, 0, 0)) << kind.name << ": no array changes nothing";
    }
}

TEST(ColorAccess, ALineRendererTakesStartAndEndColoursAndItsGradient) {
    GameplayTests::ContentWorld content;
    LineRendererColorAccess access;
    auto line = Object("Line")->AddComponent<Engine::LineRenderer>();
    const std::vector<Color> both{Tea, Mint};
    access.SetColor(line.Get(), &both);
    EXPECT_EQ(line->startColor, Tea);
    EXPECT_EQ(line->endColor, Mint);
    const std::vector<Color> one{Color::red};
    // A shorter array writes only the colours it has. The end colour is still the one from the
    // call before.
    access.SetColor(line.Get(), &one);
    EXPECT_EQ(line->startColor, Color::red);
    EXPECT_EQ(line->endColor, Mint) << "one colour keeps the end colour";
    EXPECT_EQ(access.GetColor(line.Get()), std::optional(std::vector<Color>{Color::red, Mint}));

    Engine::Gradient gradient;
    const Engine::GradientColorKey keys[] = {{Tea, 0.0f}, {Mint, 1.0f}};
    const Engine::GradientAlphaKey alphas[] = {{1.0f, 0.0f}};
    gradient.SetKeys(keys, alphas);
    access.SetGradient(line.Get(), &gradient);
    // Alpha comes from the alpha keys and not from the colour keys. The single alpha key holds 1
    // for the whole range, so the end has the colour of Mint but not its alpha of 0.5.
    EXPECT_EQ(access.GetGradient(line.Get())->Evaluate(1.0f), Color(Mint.r, Mint.g, Mint.b, 1.0f));
    EXPECT_TRUE(access.IsGradientApplicable());
    EXPECT_EQ(access.GetColorFieldNameByIndex(0), "StartColor");
    // An index far beyond the two colours still answers with the end colour's name; unlike the
    // material adapter, this access does not give an empty name.
    EXPECT_EQ(access.GetColorFieldNameByIndex(5), "EndColor");
}

TEST(ColorAccess, AMaterialAdapterSetsOnlyThePropertiesItHasColoursFor) {
    GameplayTests::ContentWorld content;
    auto adapter = Engine::ScriptableObject::CreateInstance<MaterialSchemeAdapter>();
    adapter->shaderProperties = {"_Color", "_RimColor", "_FoamColor"};
    auto material = Engine::Object::Create<Engine::Material>(Engine::MeshUnlitKernel::SharedShader());
    // The third property gets a known colour first, so that a write to it would show: only two
    // colours are passed for three properties.
    material->SetColor("_FoamColor", Color::gray);
    const std::vector<Color> two{Tea, Mint};

    adapter->SetColor(material.Get(), &two);

    EXPECT_EQ(material->GetColor("_Color"), Tea);
    EXPECT_EQ(material->GetColor("_RimColor"), Mint);
    EXPECT_EQ(material->GetColor("_FoamColor"), Color::gray);
    // Reading gives one colour for each listed property, so three come back although two were
    // written.
    EXPECT_EQ(adapter->GetColor(material.Get())->size(), 3u);
    EXPECT_EQ(adapter->GetColorFieldNameByIndex(1), "_RimColor");
    // The valid indices are 0 to 2. The ones just outside on either side give an empty name and do
    // not fail.
    EXPECT_EQ(adapter->GetColorFieldNameByIndex(-1), "");
    EXPECT_EQ(adapter->GetColorFieldNameByIndex(3), "");
}

TEST(ColorScheme, ANoneSchemeOnAMaterialReportsMaterialAndUsesItsAdapter) {
    GameplayTests::ContentWorld content;
    ColorScheme scheme("Cups", 3);
    // Only the target is set; the scheme's own type is still None. Asking for the type below works
    // it out from the target.
    scheme.target = Engine::Object::Create<Engine::Material>(Engine::MeshUnlitKernel::SharedShader());
    EXPECT_EQ(scheme.ColorAccess(), nullptr) << "a material without adapter has no access";
    EXPECT_EQ(scheme.GetSchemeType(), SchemeType::Material);
    EXPECT_EQ(scheme.schemeType, SchemeType::Material) << "stored from then on";
    EXPECT_TRUE(scheme.IsNeedDrawSchemeAdapter());
    scheme.schemeAdapter = Engine::ScriptableObject::CreateInstance<MaterialSchemeAdapter>();
    // The access is the adapter itself and not a wrapper around it, so the scheme's answer lives
    // only as long as the adapter does.
    EXPECT_EQ(scheme.ColorAccess(), scheme.schemeAdapter.Get());
    EXPECT_FALSE(scheme.IsNeedDrawGradient());

    // With no target there is nothing to work the type out from, so it stays None and no adapter
    // is asked for.
    ColorScheme loose("Loose", 4);
    EXPECT_EQ(loose.GetSchemeType(), SchemeType::None);
    EXPECT_FALSE(loose.IsNeedDrawSchemeAdapter());
}

TEST(ColorScheme, AMarkerSchemeColoursOnlyActiveMarkerTargetsOfItsId) {
    GameplayTests::ContentWorld content;
    // Makes an object with an image and a marker pointing at it, and returns the image, whose
    // colour shows whether the scheme reached it. The object is switched off last, after the
    // marker is filled in, so the inactive case differs from the others in nothing else.
    auto marked = [](int id, bool active) {
        auto object = Object("Marked");
        auto image = object->AddComponent<Engine::UI::Image>();
        auto marker = object->AddComponent<ColorSchemeTargetMarker>();
        marker->target = image;
        marker->id = id;
        object->SetActive(active);
        return image;
    };
    auto first = marked(7, true);
    auto second = marked(7, true);
    auto otherId = marked(8, true);
    auto inactive = marked(7, false);
    ColorScheme scheme("Walls", 1);
    scheme.schemeType = SchemeType::UiImage;
    // The scheme has no target of its own and finds its images by this id. Three markers carry 7,
    // but one of them is on an inactive object, so two images change.
    scheme.targetId = 7;
    ColorSchemePreset preset(1);
    // Constructing the preset with 1 gives it one colour slot, which this assignment by index
    // needs.
    preset.Colors[0] = Tea;

    scheme.Apply(preset);

    EXPECT_EQ(first->color(), Tea);
    EXPECT_EQ(second->color(), Tea);
    // White is the colour an image has when nothing has coloured it.
    EXPECT_EQ(otherId->color(), Color::white);
    EXPECT_EQ(inactive->color(), Color::white);
}

TEST(ColorScheme, ApplyingTwiceAndRevertingRestoresTheColoursBeforeTheFirst) {
    GameplayTests::ContentWorld content;
    auto line = Object("Line")->AddComponent<Engine::LineRenderer>();
    // These are the colours the revert has to bring back. They match neither preset, so a revert
    // to the wrong state would show.
    line->startColor = Color::red;
    line->endColor = Color::blue;
    ColorScheme scheme("Trail", 2);
    scheme.schemeType = SchemeType::LineRenderer;
    scheme.target = line;
    ColorSchemePreset warm(2), cool(2);
    warm.Colors = {Tea, Tea};
    cool.Colors = {Mint, Mint};
    const Engine::GradientColorKey keys[] = {{Color::green, 0.0f}};
    // The single colour key holds over the whole range, and without alpha keys the gradient is
    // opaque, so the middle reads as plain green.
    cool.Gradient.SetKeys(keys, {});

    scheme.Apply(warm);
    // The second preset goes on without a revert in between. If the remembered colours were taken
    // afresh here, the revert would bring back the first preset's Tea instead of red and blue.
    scheme.Apply(cool);
    EXPECT_EQ(line->startColor, Mint);
    EXPECT_EQ(line->colorGradient.Evaluate(0.5f), Color::green);
    scheme.RevertChanges();

    EXPECT_EQ(line->startColor, Color::red);
    EXPECT_EQ(line->endColor, Color::blue);
    // The line's gradient was not set before the first preset, so the revert has to return it to
    // its white default.
    EXPECT_EQ(line->colorGradient.Evaluate(0.5f), Color::white);
}

TEST(ShaderUtils, TheGradientTextureHoldsTheGradientAtEachColumnOnEveryRow) {
    GameplayTests::ContentWorld content;
    Engine::Gradient gradient;
    const Engine::GradientColorKey keys[] = {{Color::black, 0.0f}, {Color::red, 0.5f}, {Color::blue, 1.0f}};
    const Engine::GradientAlphaKey alphas[] = {{1.0f, 0.0f}, {0.0f, 1.0f}};
    gradient.SetKeys(keys, alphas);

    auto texture = ShaderUtils::GenerateTextureFromGradient(gradient, 256, 8);

    ASSERT_EQ(texture->width(), 256);
    ASSERT_EQ(texture->height(), 8);
    EXPECT_EQ(texture->anisoLevel(), 8);
    EXPECT_EQ(texture->wrapMode(), Engine::TextureWrapMode::Clamp);
    // These columns cover both ends, the neighbour of the first, an uneven place and the middle
    // key: 128 / 256 is 0.5, which is red at half alpha. The last column is sampled at 255 / 256,
    // so it comes close to the blue key at 1 without reaching it.
    for (int x : {0, 1, 100, 128, 255}) {
        // Both sides go through the conversion to whole channel values, so the comparison is exact
        // and needs no tolerance.
        const Engine::Color32 expected(gradient.Evaluate(x / 256.0f));
        // The first and last of the eight rows; the gradient runs along x only, so they must
        // agree.
        for (int y : {0, 7}) {
            const Engine::Color32 got(texture->GetPixel(x, y));
            EXPECT_EQ(got.r, expected.r) << x;
            EXPECT_EQ(got.b, expected.b) << x;
            EXPECT_EQ(got.a, expected.a) << x;
        }
    }
}

TEST(ColorSchemeStorage, TheAssetGivesItsSchemesAndWithoutItTheStorageIsEmpty) {
    GameplayTests::ContentWorld content;
    // Both kinds are registered before the storage is first asked for, because a storage asset can
    // refer to an adapter asset.
    ColorSchemeStorage::RegisterAsset();
    MaterialSchemeAdapter::RegisterAsset();
    EXPECT_TRUE(ColorSchemeStorage::Instance()->Schemes().empty());
    // With no schemes the highest id is -1, which is below the ids used by the asset further down.
    EXPECT_EQ(ColorSchemeStorage::Instance()->GetMaxSchemeId(), -1);
    EXPECT_TRUE(ColorSchemeStorage::DoesInstanceExist()) << "the defaults are kept once made";

    // The empty storage made above is kept, so it has to be forgotten before the assets written
    // next can be loaded.
    ColorSchemeStorage::ResetForTests();
    content.WriteAsset<MaterialSchemeAdapter>("Cup.json", R"({"shaderProperties": ["_Color", "_Rim"]})");
    // The second scheme leaves out its type, target id and presets, and names its adapter by the
    // file name without the ending. The ids 4 and 9 have a gap, so the highest id cannot be
    // confused with the number of schemes.
    content.WriteAsset<ColorSchemeStorage>("ColorSchemeStorage.json", R"({"schemes": [
        {"schemeName": "Walls", "schemeType": "UiImage", "targetId": 7, "schemeId": 4,
         "colorSchemes": [{"PresetAlias": "Warm", "Colors": [{"r": 1, "g": 0.5, "b": 0, "a": 1}],
                           "Gradient": {"colorKeys": [{"color": {"r": 0, "g": 1, "b": 0}, "time": 0}]}}]},
        {"schemeName": "Cups", "schemeAdapter": "Cup", "schemeId": 9}]})");
    auto& schemes = ColorSchemeStorage::Instance()->Schemes();
    ASSERT_EQ(schemes.size(), 2u);
    EXPECT_EQ(schemes[0].schemeType, SchemeType::UiImage);
    EXPECT_EQ(schemes[0].targetId, 7);
    ASSERT_EQ(schemes[0].Presets().size(), 1u);
    EXPECT_EQ(schemes[0].Presets()[0].PresetAlias, "Warm");
    EXPECT_EQ(schemes[0].Presets()[0].Colors, (std::vector<Color>{Color(1, 0.5f, 0, 1)}));
    // One colour key and no alpha keys give opaque green at any time, although the key's colour in
    // the text has no alpha either.
    EXPECT_EQ(schemes[0].Presets()[0].Gradient.Evaluate(0.3f), Color::green);
    ASSERT_TRUE(schemes[1].schemeAdapter);
    // The count of 2 comes from the two properties in the adapter's own file, which shows that the
    // name was resolved to that asset.
    EXPECT_EQ(schemes[1].schemeAdapter->ColorsCount(), 2);
    EXPECT_EQ(ColorSchemeStorage::Instance()->GetMaxSchemeId(), 9);
}

TEST(ColorSchemeStorage, TheShippedExampleLoadsWithPresetsForEveryColour) {
    GameplayTests::ContentWorld content;
    ColorSchemeStorage::RegisterAsset();
    MaterialSchemeAdapter::RegisterAsset();
    // The content root moves to the shipped resources before anything asks for the storage, since
    // an instance is kept once it is made.
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    ASSERT_TRUE(ColorSchemeStorage::DoesInstanceExist());
    for (auto& scheme : ColorSchemeStorage::Instance()->Schemes()) {
        ASSERT_NE(scheme.ColorAccess(), nullptr) << scheme.schemeName;
        EXPECT_GE(scheme.Presets().size(), 2u) << scheme.schemeName;
        for (const auto& preset : scheme.Presets()) {
            // A preset with too few colours would leave the remaining ones of a line or material
            // as they were, so the result would depend on the preset applied before it.
            EXPECT_EQ(static_cast<int>(preset.Colors.size()), scheme.ColorAccess()->ColorsCount()) << scheme.schemeName;
        }
    }
}
