// Templates: what loading one gives, and copies built from it with their names, hierarchy and placement.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/objects/LifecycleProbe.h"
#include "tests/engine/resources/ResourcesTestSupport.h"

using namespace Engine;
using EngineTests::Journal;
using EngineTests::Probe;
using ResourcesTests::ResourcesWorld;

namespace {

// Runs templates through Resources and Instantiate and checks the objects that come out.
// CupTemplate registers a factory and counts its runs, while the Probes it attaches write their
// lifecycle calls to the test's Journal; the count tells a rebuilt copy from a cloned one, and the
// journal shows what woke and in which order. The template itself takes one run and stays asleep.
// Instantiating it, or the root of a copy, takes another run, while a part inside a copy is
// duplicated as it stands.
struct Handle : SceneComponent {};

// "Templates/Coffee/Cup": a root with a Probe and a Handle, a child "Saucer" with a Probe, placed at (1, 2, 3).
class CupTemplate {
public:
    explicit CupTemplate(Journal& journal) : journal(journal) {
        // The factory captures this, so the CupTemplate must stay at one address and live for as
        // long as its template may still be built.
        Resources::RegisterTemplate("Templates/Coffee/Cup", [this] { return Build(); });
    }
    int builds = 0;

private:
    Ref<GameObject> Build() {
        ++builds;
        // This name differs from the last part of the path, so a loaded root called "Cup" shows
        // that the path decides the name.
        auto root = GameObject::Create("Built cup");
        root->AddComponent<Probe>("Cup", journal);
        root->AddComponent<Handle>();
        auto saucer = GameObject::Create("Saucer");
        saucer->AddComponent<Probe>("Saucer", journal);
        saucer->transform()->SetParent(root->transform(), false);
        // Set after parenting, so it is relative to the root: with the root at (1, 2, 3), the
        // saucer stands at (1, 1, 3) in the world.
        saucer->transform()->SetLocalPosition({0.0f, -1.0f, 0.0f});
        root->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
        return root;
    }
    Journal& journal;
};

// Allows 1e-4 per axis because world positions are worked out through parent transforms and may
// round.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST(Templates, LoadGivesTheTemplateNamedByThePathInactiveInNoSceneAndNeverAwake) {
    ResourcesWorld resources;
    Journal journal;
    CupTemplate cup(journal);
    auto prefab = Resources::Load<GameObject>("Templates/Coffee/Cup");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->name(), "Cup");
    EXPECT_EQ(prefab->templatePath(), "Templates/Coffee/Cup");
    EXPECT_FALSE(prefab->activeSelf());
    EXPECT_FALSE(prefab->scene().isLoaded());
    EXPECT_EQ(prefab->transform()->childCount(), 1);
    EXPECT_TRUE(prefab->GetComponent<Handle>());
    EXPECT_TRUE(journal.empty());
    // Neither a search by name nor the active scene's root count may reveal the template.
    EXPECT_FALSE(GameObject::Find("Cup"));
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    EXPECT_TRUE(Resources::Load<GameObject>("Templates/Coffee/Cup") == prefab);
    EXPECT_TRUE(Resources::HasTemplate("Templates/Coffee/Cup"));
    // A whole frame passes to show that the template is not woken late, and the single build shows
    // that the second Load reused the first result.
    FrameLoop::Step(0.02f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(cup.builds, 1);
}

TEST(Templates, CopyIsNamedWithCloneAndBuiltWholeBeforeAnythingAwakes) {
    ResourcesWorld resources;
    Journal journal;
    CupTemplate cup(journal);
    auto prefab = Resources::Load<GameObject>("Templates/Coffee/Cup");
    // Empties the journal so that what follows can come only from the copy.
    journal.clear();

    auto copy = Instantiate(prefab);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Cup(Clone)");
    EXPECT_EQ(copy->templatePath(), "Templates/Coffee/Cup");
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_TRUE(copy->scene() == SceneManager::GetActiveScene());
    ASSERT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(copy->transform()->GetChild(0)->name(), "Saucer");
    ExpectNear(copy->transform()->position(), {1.0f, 2.0f, 3.0f});
    // Each object is woken and enabled before the next one, parent before child. The Saucer's
    // child position is already in place by then, since the hierarchy is built before the first
    // Awake.
    EXPECT_EQ(journal, (Journal{"Cup.Awake", "Cup.OnEnable", "Saucer.Awake", "Saucer.OnEnable"}));
    EXPECT_TRUE(GameObject::Find("Cup(Clone)") == copy);
    EXPECT_FALSE(prefab->activeSelf());
}

TEST(Templates, CopyOfACopyRunsTheTemplateAgainWithoutCopyingInstanceChanges) {
    ResourcesWorld resources;
    Journal journal;
    CupTemplate cup(journal);
    auto first = Instantiate(Resources::Load<GameObject>("Templates/Coffee/Cup"));
    // Changes the first copy in three ways, by a child's name, a position and an extra component,
    // none of which may turn up in the second copy.
    first->transform()->GetChild(0)->gameObject()->SetName("Renamed saucer");
    first->transform()->SetPosition({9.0f, 9.0f, 9.0f});
    first->AddComponent<Probe>("Extra", journal);

    auto second = Instantiate(first);
    ASSERT_TRUE(second);
    // The name is the exception: it is taken from the object passed in, so a second "(Clone)" is
    // added to the first, while the content comes from the factory.
    EXPECT_EQ(second->name(), "Cup(Clone)(Clone)");
    EXPECT_EQ(second->transform()->GetChild(0)->name(), "Saucer");
    ExpectNear(second->transform()->position(), {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(second->GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(cup.builds, 3);  // the template, then each copy
}

TEST(Templates, CopyUnderAParentKeepsItsLocalPlacementOrItsWorldPlacement) {
    ResourcesWorld resources;
    Journal journal;
    CupTemplate cup(journal);
    auto prefab = Resources::Load<GameObject>("Templates/Coffee/Cup");
    auto tray = GameObject::Create("Tray");
    tray->transform()->SetPosition({10.0f, 0.0f, 0.0f});

    // Without the third argument the template's position is read as local to the parent: 10 from
    // the tray plus 1 gives a world x of 11.
    auto local = Instantiate(prefab, tray->transform());
    EXPECT_TRUE(local->transform()->parent() == tray->transform());
    ExpectNear(local->transform()->localPosition(), {1.0f, 2.0f, 3.0f});
    ExpectNear(local->transform()->position(), {11.0f, 2.0f, 3.0f});

    // With true the world position stays at (1, 2, 3), which under the tray means a local x of -9.
    auto world = Instantiate(prefab, tray->transform(), true);
    EXPECT_TRUE(world->transform()->parent() == tray->transform());
    ExpectNear(world->transform()->position(), {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(tray->transform()->childCount(), 2);
}

TEST(Templates, CopyAtAPoseTakesThatWorldPositionAndRotation) {
    ResourcesWorld resources;
    Journal journal;
    CupTemplate cup(journal);
    auto prefab = Resources::Load<GameObject>("Templates/Coffee/Cup");
    auto tray = GameObject::Create("Tray");
    tray->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    // The scaled parent makes a world position differ clearly from a local one: world (4, 1, 0)
    // under a tray at x = 10 with scale 2 is local (-3, 0.5, 0).
    tray->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    Quaternion turn = Quaternion::Euler(0.0f, 90.0f, 0.0f);

    auto atRoot = Instantiate(prefab, Vector3(5.0f, 0.0f, 0.0f), turn);
    ExpectNear(atRoot->transform()->position(), {5.0f, 0.0f, 0.0f});
    // Compares rotations by the angle between them, because a quaternion and its negation describe
    // the same turn while their components differ.
    EXPECT_NEAR(Quaternion::Angle(atRoot->transform()->rotation(), turn), 0.0f, 0.01f);
    EXPECT_FALSE(atRoot->transform()->parent());

    auto onTray = Instantiate(prefab, Vector3(4.0f, 1.0f, 0.0f), turn, tray->transform());
    EXPECT_TRUE(onTray->transform()->parent() == tray->transform());
    ExpectNear(onTray->transform()->position(), {4.0f, 1.0f, 0.0f});
    EXPECT_NEAR(Quaternion::Angle(onTray->transform()->rotation(), turn), 0.0f, 0.01f);
    // The pose sets position and rotation only. The local scale stays 1, so the copy appears twice
    // as large through the tray.
    ExpectNear(onTray->transform()->localScale(), {1.0f, 1.0f, 1.0f});
}

TEST(Templates, ComponentsAwakeAfterTheCopyIsNamedAndPlaced) {
    ResourcesWorld resources;
    Journal journal;
    Resources::RegisterTemplate("Templates/Spy", [&journal] {
        auto root = GameObject::Create("Spy");
        auto probe = root->AddComponent<Probe>("Spy", journal);
        // Each run of the factory captures the probe it has just built, so the line written at
        // Awake describes that probe's own object.
        probe->onAwake = [probe, &journal] {
            journal.push_back(probe->name() + " at " + std::to_string(probe->transform()->position().x));
        };
        return root;
    });
    Instantiate(Resources::Load<GameObject>("Templates/Spy"), Vector3(7.0f, 0.0f, 0.0f), Quaternion::identity);
    // The middle entry carries both the "(Clone)" name and x = 7, so naming and placing were
    // finished when Awake ran. The template's own probe adds nothing, as it stays asleep.
    EXPECT_EQ(journal, (Journal{"Spy.Awake", "Spy(Clone) at 7.000000", "Spy.OnEnable"}));
}

TEST(Templates, InstantiatingAComponentGivesTheCopysMatchingComponent) {
    ResourcesWorld resources;
    Journal journal;
    CupTemplate cup(journal);
    // Passing a component copies the whole object it sits on and returns the component of the same
    // type on the copy, so the caller needs no second lookup.
    auto handle = Resources::Load<GameObject>("Templates/Coffee/Cup")->GetComponent<Handle>();
    auto tray = GameObject::Create("Tray");

    Ref<Handle> copied = Instantiate(handle, tray->transform());
    ASSERT_TRUE(copied);
    EXPECT_FALSE(copied == handle);
    EXPECT_EQ(copied->gameObject()->name(), "Cup(Clone)");
    EXPECT_TRUE(copied->transform()->parent() == tray->transform());
    // The same holds for a Transform, here with a world pose instead of a parent.
    Ref<Transform> placed = Instantiate(handle->transform(), Vector3(0.0f, 5.0f, 0.0f), Quaternion::identity);
    ExpectNear(placed->position(), {0.0f, 5.0f, 0.0f});
}

TEST(Templates, InstantiateFailuresAreProgrammingMistakes) {
    ResourcesWorld resources;
    try {
        Instantiate(Ref<GameObject>());
        // Reached only if nothing was thrown; an exception of another type escapes the catch and
        // fails the test as well.
        FAIL() << "expected ArgumentException";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "The Object you want to instantiate is null.");
        EXPECT_EQ(error.ParamName(), "original");
    }
    EXPECT_THROW(Instantiate(Ref<Handle>()), Core::ArgumentException);

    Journal journal;
    CupTemplate cup(journal);
    auto copy = Instantiate(Resources::Load<GameObject>("Templates/Coffee/Cup"));
    // After DestroyImmediate the reference still exists but its object does not, and Instantiate
    // must refuse it as it refuses an empty one.
    Object::DestroyImmediate(copy);
    EXPECT_THROW(Instantiate(copy), Core::ArgumentException);
}

TEST(Templates, APartOfACopyIsCopiedAsItStandsRatherThanRebuilt) {
    ResourcesWorld resources;
    Journal journal;
    CupTemplate cup(journal);
    auto copy = Instantiate(Resources::Load<GameObject>("Templates/Coffee/Cup"));
    auto saucer = copy->transform()->GetChild(0)->gameObject();
    // A scale the factory does not set, so finding it on the copy proves that the saucer's current
    // state was duplicated.
    saucer->transform()->SetLocalScale({3.0f, 3.0f, 3.0f});
    journal.clear();

    auto saucerCopy = Instantiate(saucer);
    EXPECT_EQ(saucerCopy->name(), "Saucer(Clone)");
    // Only a template's root carries the path. An empty path here means that the copied part has
    // no factory to be rebuilt from.
    EXPECT_EQ(saucerCopy->templatePath(), "");
    ExpectNear(saucerCopy->transform()->localScale(), {3.0f, 3.0f, 3.0f});
    EXPECT_EQ(journal, (Journal{"Saucer.Awake", "Saucer.OnEnable"}));
    EXPECT_EQ(cup.builds, 2);  // the template and the first copy only
}

TEST(Templates, TemplateOutlivesSceneLoads) {
    ResourcesWorld resources;
    Journal journal;
    CupTemplate cup(journal);
    SceneManager::RegisterScene("Menu", [] { GameObject::Create("Menu root"); });
    auto prefab = Resources::Load<GameObject>("Templates/Coffee/Cup");
    auto copy = Instantiate(prefab);
    SceneManager::LoadScene("Menu");
    // References turn false once their object is destroyed. The copy lived in the scene that was
    // replaced and goes during LoadScene, while the template belongs to no scene and survives.
    EXPECT_FALSE(copy);
    EXPECT_TRUE(prefab);
    EXPECT_TRUE(Resources::Load<GameObject>("Templates/Coffee/Cup") == prefab);
}

TEST(Templates, RegisteringAPathAgainReplacesTheFactoryAndTheTemplateObject) {
    ResourcesWorld resources;
    Resources::RegisterTemplate("Templates/Mug", [] { return GameObject::Create("old"); });
    auto old = Resources::Load<GameObject>("Templates/Mug");
    Resources::RegisterTemplate("Templates/Mug", [] {
        auto root = GameObject::Create("new");
        GameObject::Create("Handle")->transform()->SetParent(root->transform(), false);
        return root;
    });
    // Registering again destroys the template object already built, so references held to it turn
    // false before the next Load.
    EXPECT_FALSE(old);
    auto fresh = Resources::Load<GameObject>("Templates/Mug");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->transform()->childCount(), 1);
    // The copy has the child as well, so Instantiate uses the new factory and not the one it
    // replaced.
    EXPECT_EQ(Instantiate(fresh)->transform()->childCount(), 1);
}

TEST(Templates, RegistrationNeedsAResourcePathAndAFactory) {
    ResourcesWorld resources;
    auto factory = [] { return GameObject::Create(); };
    // Covers an empty path, one that climbs out of its folder, one with a leading slash and one
    // with a backslash as separator. Each must be blamed on the path parameter.
    for (const char* path : {"", "../Cup", "/Cup", "Cups\\Cup"}) {
        try {
            Resources::RegisterTemplate(path, factory);
            FAIL() << path;
        } catch (const Core::ArgumentException& error) {
            EXPECT_EQ(error.ParamName(), "path");
        }
    }
    // The path is valid here, so only the missing factory can cause the exception.
    EXPECT_THROW(Resources::RegisterTemplate("Cup", nullptr), Core::ArgumentNullException);
}

TEST(Templates, FactoryThatBuildsNothingIsAnErrorLineAndNone) {
    ResourcesWorld resources;
    Resources::RegisterTemplate("Templates/Empty", [] { return Ref<GameObject>(); });
    LogCapture log;
    EXPECT_FALSE(Resources::Load<GameObject>("Templates/Empty"));
    EXPECT_TRUE(log.Has(LogType::Error, "The template 'Templates/Empty' built no object."));
}

TEST(Templates, UnusedTemplateIsUnloadedUnlessItOrAPartOfItIsHeld) {
    ResourcesWorld resources;
    Resources::InstallFrameHook();
    Journal journal;
    CupTemplate cup(journal);
    Resources::RegisterTemplate("Templates/Mug", [] { return GameObject::Create("Mug"); });
    // The references made along this chain end with the statement, leaving a component on the
    // child as the sole hold on the cup's template.
    auto saucerProbe = Resources::Load<GameObject>("Templates/Coffee/Cup")
                           ->transform()
                           ->GetChild(0)
                           ->gameObject()
                           ->GetComponent<Probe>();
    // Keeps the number rather than a reference, because a reference would count as use and stop
    // the mug from being unloaded.
    const int mugId = Resources::Load<GameObject>("Templates/Mug")->GetInstanceID();

    Resources::UnloadUnusedAssets();
    // The unused templates are checked after a full frame has followed the request to unload.
    FrameLoop::Step(0.02f);

    EXPECT_TRUE(saucerProbe);
    EXPECT_EQ(cup.builds, 1);
    // A different id means that the mug was unloaded and built afresh by this Load.
    EXPECT_NE(Resources::Load<GameObject>("Templates/Mug")->GetInstanceID(), mugId);
    // Loading the cup again reaches the same saucer object, so the template was kept whole and not
    // rebuilt around the held part.
    EXPECT_TRUE(Resources::Load<GameObject>("Templates/Coffee/Cup")->transform()->GetChild(0)->gameObject() ==
                saucerProbe->gameObject());
}
