// The trajectory design scene's tools: key and pitcher paths made with their settings and kept in the surface's
// plane, the count and cache of the pitcher paths, the mask preview and its warnings, and the black paint texture.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Shader.h"
#include "gameplay/KeyTrajectory.h"
#include "gameplay/KeyTrajectoryEditor.h"
#include "gameplay/PitcherTrajectory.h"
#include "gameplay/PitcherTrajectoryEditorManager.h"
#include "gameplay/PitcherTrajectoryElement.h"
#include "gameplay/shaders/SurfaceShaders.h"
#include "tests/gameplay/EarlierPipelineRig.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::Vector3;

// Gives the tests a surface root and a result material. The tools place objects under the root or
// write textures to the material, and the tests read both back, so the material must be the same
// instance that the tool received.
class TrajectoryTools : public ::testing::Test {
protected:
    TrajectoryTools() {
        // The content root points at the project's own resources, since one test reads the masks
        // of a real picture.
        Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
        Engine::FrameLoop::Start();
        surfaceRoot = Engine::GameObject::Create("SurfaceRoot")->transform();
        // Away from the origin on three different coordinates, so that a mix-up of local and world
        // positions or of axes shows. The surface's plane is therefore y = 2.
        surfaceRoot->SetPosition(Vector3(1.0f, 2.0f, 3.0f));
        result = GameplayTests::MaterialOn(SurfaceShaders::SurfaceResult);
    }

    static std::shared_ptr<CoffeeSurfaceData::CoffeeMaskInfo> Info(LiquidType liquid) {
        auto info = std::make_shared<CoffeeSurfaceData::CoffeeMaskInfo>();
        info->liquidType = liquid;
        // Each mask gets its own small texture. Its pixels don't matter, because the tests compare
        // only which texture is bound.
        info->mask = Engine::Object::Create<Engine::Texture2D>(4, 4, Engine::TextureFormat::R8, false);
        return info;
    }
    Engine::Ref<PitcherTrajectory> Trajectory(SurfacePictureType picture = SurfacePictureType::None) {
        auto object = Engine::GameObject::Create("Trajectories");
        // Kept inactive until material, picture and parent are set, because enabling it with a
        // picture already shows a mask.
        object->SetActive(false);
        auto trajectory = object->AddComponent<PitcherTrajectory>();
        trajectory->SetMaterial(result, picture);
        // False keeps the local position of zero, so the object lands on the root at (1, 2, 3)
        // instead of staying at the world origin.
        object->transform()->SetParent(surfaceRoot, false);
        object->SetActive(true);
        return trajectory;
    }

    GameplayTests::ContentWorld content;
    Engine::Ref<Engine::Transform> surfaceRoot;
    Engine::Ref<Engine::Material> result;
};

}  // namespace

TEST_F(TrajectoryTools, AKeyTrajectoryIsMadeOnTheSurfaceWithOneWaypointAndTheSmoothLinearSettings) {
    auto editor = Engine::GameObject::Create("KeyEditor")->AddComponent<KeyTrajectoryEditor>();
    editor->surfaceRoot = surfaceRoot;
    editor->keyTrajectoryType = KeyTrajectoryType::Path3;
    auto made = editor->CreateKeyTrajectory();
    EXPECT_EQ(made->name(), "Path3_key_trajectory");
    // The root's world position, taken over by the new object.
    EXPECT_EQ(made->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(made->GetComponent<KeyTrajectory>()->keyTrajectoryType, KeyTrajectoryType::Path3);
    auto path = made->GetComponent<Engine::TweenPathComponent>();
    ASSERT_TRUE(path);
    // One waypoint at zero on a local, relative path means that the path begins where the object
    // stands.
    EXPECT_EQ(path->wps, (std::vector<Vector3>{Vector3::zero}));
    EXPECT_EQ(path->duration, 3.0f);
    EXPECT_EQ(path->easeType, Engine::Ease::Linear);
    EXPECT_EQ(path->pathType, Engine::PathType::CatmullRom);
    EXPECT_TRUE(path->relative && path->isLocal && path->showIndexes && path->showWpLength && path->livePreview);
    EXPECT_EQ(path->handlesType, Engine::TweenPathComponent::HandlesType::Free);
    EXPECT_EQ(path->handlesDrawMode, Engine::TweenPathComponent::HandlesDrawMode::Orthographic);
    EXPECT_EQ(path->pathColor, Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(TrajectoryTools, PathsStayInTheSurfacesPlane) {
    auto key = Engine::GameObject::Create("Key");
    // This object has no surface root, so its own height of 4 is the plane for its waypoints.
    key->transform()->SetPosition(Vector3(0.0f, 4.0f, 0.0f));
    auto keyPath = key->AddComponent<Engine::TweenPathComponent>();
    auto keyTrajectory = key->AddComponent<KeyTrajectory>();
    // One point lies above the plane and one below: both heights become 4, while x and z stay.
    keyPath->wps = {Vector3(1.0f, 7.0f, 1.0f), Vector3(2.0f, -1.0f, 2.0f)};
    keyTrajectory->isClosePath = true;
    keyTrajectory->ClosePathChangeValue();

    auto trajectory = Trajectory();
    auto element = trajectory->CreateTrajectoryPath();
    // Placed at height 9, well off the surface, to show that an element's path takes its height
    // from the surface and not from the element.
    element->transform()->SetPosition(Vector3(5.0f, 9.0f, 6.0f));
    auto elementPath = element->GetComponent<Engine::TweenPathComponent>();
    // The first waypoint is tied to the element and becomes (5, 2, 6), its x and z at the
    // surface's height. The second keeps its own x and z and only drops from 8 to 2.
    elementPath->wps = {Vector3(0.0f, 0.0f, 0.0f), Vector3(3.0f, 8.0f, 3.0f)};

    // A single frame is enough for both components to correct their waypoints.
    Engine::FrameLoop::Step(1.0f / 60.0f);
    EXPECT_TRUE(keyPath->isClosedPath);
    EXPECT_EQ(keyPath->wps, (std::vector<Vector3>{Vector3(1.0f, 4.0f, 1.0f), Vector3(2.0f, 4.0f, 2.0f)}));
    EXPECT_EQ(elementPath->wps, (std::vector<Vector3>{Vector3(5.0f, 2.0f, 6.0f), Vector3(3.0f, 2.0f, 3.0f)}));
}

TEST_F(TrajectoryTools, PitcherPathsAreNumberedCountedAndCached) {
    auto trajectory = Trajectory();
    auto first = trajectory->CreateTrajectoryPath();
    auto second = trajectory->CreateTrajectoryPath();
    // Numbers start at 1 and follow the order of creation.
    EXPECT_EQ(first->name(), "Trajectory_1");
    EXPECT_EQ(second->name(), "Trajectory_2");
    EXPECT_EQ(second->transform()->parent(), trajectory->transform());
    EXPECT_EQ(second->transform()->localPosition(), Vector3::zero);
    // A pitcher path starts without waypoints, unlike a key path, which gets one.
    EXPECT_TRUE(second->GetComponent<Engine::TweenPathComponent>()->wps.empty());
    // The return value is the number of paths under the trajectory object.
    EXPECT_EQ(trajectory->UpdatesTrajectories(), 2);
    trajectory->ShowAllTrajectories();
    EXPECT_EQ(trajectory->CachedTrajectoryElements().size(), 2u);

    auto element = first->GetComponent<PitcherTrajectoryElement>();
    EXPECT_EQ(element->LiquidType(), LiquidType::Milk);
    EXPECT_EQ(element->ToolType(), CoffeeToolType::Liquid);
    EXPECT_EQ(element->TwistRadius(), 7.0f);
    // With no delays set the getter gives an empty list, so callers can loop over it without a
    // check.
    EXPECT_TRUE(element->PointDelays().empty());
    // Points are entered counting from 1 and read counting from 0: point 3 gives index 2.
    element->pointDelays = std::vector<PitcherTrajectoryElement::PointDelay>{{3, 0.5f}};
    EXPECT_EQ(element->PointDelays().front().GetIndexPoint(), 2);
}

TEST_F(TrajectoryTools, TheMaskPreviewGivesTheFirstThreeLiquidsRGAndBAndShowsOnlyTheCurrentOne) {
    auto trajectory = Trajectory();
    // The order of this list decides the channels, whichever liquid is shown. Honey comes fourth,
    // after R, G and B are taken, and gets none.
    const PitcherTrajectory::MaskList masks{Info(LiquidType::Coffee), Info(LiquidType::Milk),
                                            Info(LiquidType::Chocolate), Info(LiquidType::Honey)};
    trajectory->SetMask(masks, LiquidType::Milk);
    const auto& channels = trajectory->LiquidChannelConnection();
    EXPECT_EQ(channels.at(LiquidType::Coffee), RGBChannelType::R);
    EXPECT_EQ(channels.at(LiquidType::Milk), RGBChannelType::G);
    EXPECT_EQ(channels.at(LiquidType::Chocolate), RGBChannelType::B);
    EXPECT_FALSE(channels.contains(LiquidType::Honey));
    // Held as a base texture reference so that it compares with what GetTexture returns.
    const Engine::Ref<Engine::Texture> black = Engine::Texture2D::blackTexture();
    // Milk has G, so only that slot holds a mask; the other two are set to black so that they show
    // nothing.
    EXPECT_EQ(result->GetTexture("_MaskG"), masks[1]->mask);
    EXPECT_EQ(result->GetTexture("_MaskR"), black);
    EXPECT_EQ(result->GetTexture("_MaskB"), black);
    EXPECT_EQ(trajectory->ColorsByChannels().at(RGBChannelType::G), Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));

    // Capture starts after the first call, so the warning found below belongs to the second.
    Engine::LogCapture log;
    trajectory->surfacePictureType = SurfacePictureType::Heart;
    // Honey is in the list but has no channel, so the call warns as for a missing liquid. It also
    // clears the milk mask shown before, and no old preview remains.
    trajectory->SetMask(masks, LiquidType::Honey);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "In surface Heart not exists liquid Honey!"));
    EXPECT_EQ(result->GetTexture("_MaskG"), black);
}

TEST_F(TrajectoryTools, AnElementAsksForItsLiquidsMaskOfTheShippedPicture) {
    auto trajectory = Trajectory(SurfacePictureType::Heart);  // enabled with a picture: the first liquid shows
    // Enabling has already filled this map from the picture's content, before an element asks for
    // a mask.
    EXPECT_TRUE(trajectory->MaskByLiquidType().contains(LiquidType::Milk));
    auto element = trajectory->CreateTrajectoryPath()->GetComponent<PitcherTrajectoryElement>();
    element->liquidType = LiquidType::Milk;
    // Setting the field alone is not the request; this call passes the element's liquid on to the
    // trajectory, which binds the mask.
    element->LiquidChanged();
    EXPECT_EQ(result->GetTexture("_MaskR"), trajectory->MaskByLiquidType().at(LiquidType::Milk));
    // Disabling takes the preview off the shared material again.
    trajectory->gameObject()->SetActive(false);
    EXPECT_EQ(result->GetTexture("_MaskR"), Engine::Ref<Engine::Texture>(Engine::Texture2D::blackTexture()));
}

TEST_F(TrajectoryTools, CreateDataNeedsAPictureAndThenBlacksThePaint) {
    // Made without a picture, which is the case that must be refused.
    auto trajectory = Trajectory();
    Engine::LogCapture log;
    trajectory->CreateData();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "SurfacePictureType is none!"));
    // The refusal comes before the material is touched: the paint slot is still empty.
    EXPECT_FALSE(result->GetTexture("_Texture"));
    trajectory->surfacePictureType = SurfacePictureType::Tulip;
    trajectory->CreateData();
    EXPECT_EQ(result->GetTexture("_Texture"), Engine::Ref<Engine::Texture>(Engine::Texture2D::blackTexture()));
}

TEST_F(TrajectoryTools, TheEditorManagerKeepsTheResultPaintBlack) {
    auto object = Engine::GameObject::Create("Manager");
    // Inactive until the material is assigned, because enabling already blackens it.
    object->SetActive(false);
    auto manager = object->AddComponent<PitcherTrajectoryEditorManager>();
    manager->resultMaterial = result;
    object->SetActive(true);
    EXPECT_EQ(manager->BlackTexture(), Engine::Texture2D::blackTexture());
    EXPECT_TRUE(Data::CoffeeSurface());  // the hub is loaded
    const Engine::Ref<Engine::Texture> black = Engine::Texture2D::blackTexture();
    EXPECT_EQ(result->GetTexture("_Texture"), black);
    // Another texture is put in on purpose. One frame later it is black again, so the manager sets
    // the paint while it runs and not only when enabled.
    result->SetTexture("_Texture", Engine::Texture2D::whiteTexture());
    Engine::FrameLoop::Step(1.0f / 60.0f);
    EXPECT_EQ(result->GetTexture("_Texture"), black);
}
