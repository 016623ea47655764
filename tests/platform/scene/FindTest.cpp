/*
 * Tests that looking up objects by path gives current answers although earlier answers are
 * remembered. Each `Case` asks for a path, changes a small hierarchy, asks again in the same frame
 * and once more after it, so a stale answer shows up at either point. The remaining tests cover
 * scene loads, engine restarts, more paths than are remembered, and lookups that must not
 * allocate.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/scene/ObjectTemplate.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

/// A -> B -> Leaf and Twin, an inactive C -> Hidden, and D -> Twin.
struct Hierarchy {
    // Members are initialised in the order they are declared, so a parent must stand above its
    // children. The same order makes A, C and D the order of the roots, which decides which "Twin"
    // is found first.
    Ref<SceneObject> A = SceneObject::Create("A");
    Ref<SceneObject> B = SceneObject::Create("B", A);
    Ref<SceneObject> Leaf = SceneObject::Create("Leaf", B);
    Ref<SceneObject> C = SceneObject::Create("C");
    Ref<SceneObject> Hidden = SceneObject::Create("Hidden", C);
    Ref<SceneObject> D = SceneObject::Create("D");

    Hierarchy() {
        SceneObject::Create("Twin", B);
        SceneObject::Create("Twin", D);
        C->SetActive(false);
    }
};

/// A path is looked up, the hierarchy changes within the frame, and the same path is looked up again.
struct Case {
    const char* Name;
    const char* Path;
    std::function<void(Hierarchy&)> Change;
    const char* FoundBefore;  // the found object's own path; empty for none
    const char* FoundAfter;
    Search Within = Search::ActiveOnly;
};

class FindTest : public support::EngineTest, public testing::WithParamInterface<Case> {};

std::string PathOf(const Ref<SceneObject>& object) {
    // Gives "" for no object, which is how a `Case` writes that nothing is found.
    return object ? object->Path() : "";
}

TEST_P(FindTest, SeesAChangeInTheSameFrame) {
    Hierarchy scene;
    const Case& c = GetParam();

    // This first lookup matters even where it finds nothing, because a remembered miss can go
    // stale just like a hit.
    EXPECT_EQ(PathOf(Scene::Find(c.Path, c.Within)), c.FoundBefore);
    c.Change(scene);
    EXPECT_EQ(PathOf(Scene::Find(c.Path, c.Within)), c.FoundAfter);
    RunFrames();
    EXPECT_EQ(PathOf(Scene::Find(c.Path, c.Within)), c.FoundAfter) << "after the frame";
}

// A path may start at any depth, so "B/Leaf" finds "A/B/Leaf". Where several objects match, a root
// wins over a deeper one, as the new "B" does over "A/B"; between equals the order of siblings
// decides, so moving D to the front turns "A/B/Twin" into "D/Twin".
INSTANTIATE_TEST_SUITE_P(
    Hierarchy, FindTest,
    testing::Values(
        Case{"Created", "B/Leaf/New", [](Hierarchy& h) { SceneObject::Create("New", h.Leaf); }, "", "A/B/Leaf/New"},
        Case{"CreatedAsRootWinsOverADeeperNamesake", "B", [](Hierarchy&) { SceneObject::Create("B"); }, "A/B", "B"},
        Case{"Renamed", "A/B/Leaf", [](Hierarchy& h) { h.B->SetName("E"); }, "A/B/Leaf", ""},
        Case{"RenamedInto", "A/E", [](Hierarchy& h) { h.B->SetName("E"); }, "", "A/E"},
        Case{"Reparented", "A/B", [](Hierarchy& h) { h.B->SetParent(h.D); }, "A/B", ""},
        Case{"ReparentedInto", "D/B/Leaf", [](Hierarchy& h) { h.B->SetParent(h.D); }, "", "D/B/Leaf"},
        Case{"Reordered", "Twin", [](Hierarchy& h) { h.D->SetSiblingIndex(0); }, "A/B/Twin", "D/Twin"},
        Case{"Copied", "D/B/Leaf", [](Hierarchy& h) { Instantiate(h.B, {.Parent = h.D}); }, "", "D/B/Leaf"},
        Case{"Destroyed", "Leaf", [](Hierarchy& h) { Destroy(h.Leaf); }, "A/B/Leaf", ""},
        Case{"AncestorDestroyed", "B/Leaf", [](Hierarchy& h) { Destroy(h.A); }, "A/B/Leaf", ""},
        Case{"RescuedFromADoomedParent", "B",
             [](Hierarchy& h) {
                 Destroy(h.A);
                 // A is doomed but still there until the frame ends, so B can move out to the root
                 // and must be found there both before and after that.
                 h.B->SetParent({});
             },
             "A/B", "B"},
        Case{"Deactivated", "Leaf", [](Hierarchy& h) { h.A->SetActive(false); }, "A/B/Leaf", ""},
        Case{"DeactivatedStillFoundWhenAsked", "Leaf", [](Hierarchy& h) { h.A->SetActive(false); }, "A/B/Leaf",
             "A/B/Leaf", Search::IncludeInactive},
        Case{"Activated", "Hidden", [](Hierarchy& h) { h.C->SetActive(true); }, "", "C/Hidden"},
        Case{"ActivatedBelowAnInactiveParent", "C/Hidden/Deep",
             [](Hierarchy& h) {
                 // Deep is switched off itself and also lies below the inactive C, so it can be
                 // found only after both are activated.
                 SceneObject::Create("Deep", h.Hidden)->SetActive(false);
                 h.C->SetActive(true);
                 h.Hidden->Find("Deep")->SetActive(true);
             },
             "", "C/Hidden/Deep"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FindTest, ForgetsWhatItFoundWhenTheSceneOrTheEngineGoes) {
    Provide("scenes/first", R"({"objects": [{"name": "A", "children": [{"name": "B"}]}]})");
    Provide("scenes/second", R"({"objects": [{"name": "A", "children": [{"name": "Z"}]}]})");
    Scene::Load("first");
    ASSERT_TRUE(Scene::Find("A/B"));
    Scene::Load("second");
    EXPECT_FALSE(Scene::Find("A/B"));
    EXPECT_TRUE(Scene::Find("A/Z"));

    // More paths than it keeps, so that it starts again in between.
    for (int i = 0; i < 1500; ++i) EXPECT_FALSE(Scene::Find("A/Z/" + std::to_string(i)));
    const Ref<SceneObject> z = Scene::Find("A/Z");
    ASSERT_TRUE(z);
    // The loop above asked for "A/Z/7" and found nothing; that miss must not hide the new object.
    SceneObject::Create("7", z);
    EXPECT_TRUE(Scene::Find("A/Z/7"));

    Restart();
    EXPECT_FALSE(Scene::Find("A/Z"));
    SceneObject::Create("Z", SceneObject::Create("A"));
    EXPECT_TRUE(Scene::Find("A/Z"));
}

TEST_F(FindTest, AskingAgainAllocatesNothing) {
    Hierarchy scene;
    const std::string_view longPath = "A/B/Leaf/a name too long to keep inside the string";
    // Skips the nine characters of "A/B/Leaf/", which leaves the object's own name.
    SceneObject::Create(std::string(longPath.substr(9)), scene.Leaf);
    // This call and the next may allocate: they prepare one hit and one miss for the measured
    // part.
    Scene::Find(longPath);
    Scene::Find("A/Missing/still missing, and with a long name too");

    EXPECT_EQ(support::AllocationsDuring([&] {
                  EXPECT_TRUE(Scene::Find(longPath));
                  EXPECT_FALSE(Scene::Find("A/Missing/still missing, and with a long name too"));
                  // From A the steps lead to B, Leaf, back to B, back to A, then B, B itself and
                  // Leaf.
                  EXPECT_EQ(scene.A->Find("B/Leaf/../../B/./Leaf"), scene.Leaf);
              }),
              0u);
}

}  // namespace
}  // namespace platform
