/*
 * Checks the helpers beneath the scripts: tweens, easings, the spatial hash, the component cache,
 * singletons and editor icons. Most tests make a few live objects, change or destroy them, and
 * then look at the result either at once or after a frame. That difference matters, because
 * destruction takes full effect only when a frame runs, while some helpers must already disregard
 * a doomed object before then.
 */
#include "ScriptTest.h"
#include "platform/core/Random.h"
#include "platform/scripting/support/SpatialHash.h"
#include "platform/scripting/support/Tween.h"

namespace platform {
namespace {

using SupportTest = ScriptTest;

TEST_F(SupportTest, ATweenArrivesOnTimeAndOneOfNoDurationAtOnce) {
    const auto object = SceneObject::Create("Mover");
    float progress = 0;
    const Transition transition{.m_Duration = 1};
    // The task is kept so that its end can be checked; the update writes to a local by reference,
    // so the tween must not outlive the test.
    const Task<> wait = transition.Play({}, object, 1, [&](float t) { progress = t; });
    RunFrames(15);
    // Frames are a sixtieth of a second: 15 of them are a quarter of the way, and easing in turns
    // that into 2 * 0.25 * 0.25 = 0.125.
    EXPECT_NEAR(progress, 0.125f, 1e-4f);
    RunFrames(45);
    EXPECT_EQ(progress, 1);
    EXPECT_TRUE(wait.IsDone());

    progress = 0;
    // With no duration the last step comes inside Play, before any frame, so a caller can rely on
    // the end value at once.
    EXPECT_TRUE(Transition().Play({}, object, 1, [&](float t) { progress = t; }).IsDone());
    EXPECT_EQ(progress, 1);
}

TEST_F(SupportTest, ATweenThatIsReplacedOrLosesItsObjectFinishesWithoutAnotherStep) {
    const auto object = SceneObject::Create("Mover");
    std::string steps;
    const auto start = [&](int key, char name) {
        return Tween::To(object, {.Key = key, .Duration = 9, .Update = [&steps, name](float) { steps += name; }});
    };
    // The third tween has the key of the first and takes its place before any frame, so 'a' never
    // steps; key 2 is independent.
    const Task<> replaced = start(1, 'a'), other = start(2, 'b'), replacement = start(1, 'c');
    // The object is only doomed here: both remaining tweens still step in the coming frame, which
    // gives "bc", and finish in the next one without a step.
    Destroy(object);
    RunFrames();
    EXPECT_TRUE(replaced.IsDone());
    RunFrames();
    EXPECT_TRUE(other.IsDone() && replacement.IsDone());
    EXPECT_EQ(steps, "bc");
}

TEST_F(SupportTest, ATweenWhoseUpdateReplacesItOrDestroysItsObjectFinishesAfterThatStep) {
    const auto object = SceneObject::Create("Mover");
    std::string steps;
    Task<> replacement;
    bool replaced = false;
    // The captured texts are too long to sit inside a string: a use of one that is gone shows under the sanitizer.
    const Task<> first = Tween::To(
        object, {.Key = 1, .Duration = 9, .Update = [&, name = std::string(40, 'a')](float) {
                     // Uses the captured name before and after the tween is replaced, so the
                     // running closure has to stay alive until it returns.
                     steps += name.front();
                     // Replaces only once. A surplus step of the old tween would add a single 'a'
                     // and return, which the expected text would reveal.
                     if (std::exchange(replaced, true)) return;
                     replacement = Tween::To(object, {.Key = 1, .Duration = 9, .Update = [&](float) { steps += 'c'; }});
                     steps += name.back();
                 }});
    RunFrames();
    EXPECT_EQ(steps, "aa");
    RunFrames();
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(steps, "aac");

    const Task<> doomed =
        Tween::To(object, {.Key = 2, .Duration = 9, .Update = [&, name = std::string(40, 'd')](float) {
                               Destroy(object);
                               steps += name.back();
                           }});
    RunFrames(3);
    EXPECT_TRUE(doomed.IsDone() && replacement.IsDone());
    // The replacement steps once more before the doomed tween says 'd'; after that frame the
    // object is gone, and the other two frames add nothing.
    EXPECT_EQ(steps, "aaccd");
}

TEST(EasingTest, EveryEasingRunsWithoutAJumpFromZeroToOne) {
    for (const Enumerator& easing : Enumerators<Easing>()) {
        const auto at = [&](int step) { return Ease(static_cast<Easing>(easing.Value), step / 1000.0f); };
        EXPECT_EQ(at(0), 0);
        EXPECT_EQ(at(1000), 1);
        // Neighbouring samples are a thousandth apart, so a change of up to 0.01 allows a slope of
        // about 10 but catches a break in the curve.
        for (int step = 0; step < 1000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.01f) << easing.Name;
    }
}

// Compares the hash with a brute-force search after each round of random changes. Items are
// inserted once and then moved without telling the hash, so Find must notice new positions by
// itself.
TEST_F(SupportTest, TheSpatialHashAgreesWithAFullSearchWhileThingsMoveComeAndGo) {
    SpatialHash hash;
    const auto cart = SceneObject::Create("Cart");
    std::vector<Ref<Marker>> items, found;
    for (int round = 0; round < 400; ++round) {
        // Every third item hangs from the cart, so it also moves when only its parent does.
        items.push_back(SceneObject::Create("Item", round % 3 ? nullptr : cart)->AddComponent<Marker>());
        hash.Insert(*items.back());
        for (int move = 0; move < 3; ++move) {
            items[Random::Range(0, int(items.size()))]->Owner().SetPosition(Random::InsideUnitSphere() * 40);
        }
        cart->SetPosition(Random::InsideUnitSphere() * 10);
        if (round % 7 == 6) {
            // Takes the oldest item out in one of two ways: round 6 destroys its object, round 13
            // only removes it from the hash and leaves it in the scene. The frame below completes
            // the destruction.
            round % 2 ? hash.Remove(*items.front()) : Destroy(items.front()->Owner());
            items.erase(items.begin());
            RunFrames();
        }

        const Vector3 point = Random::InsideUnitSphere() * 40;
        // Rounds 0, 50, 100 and so on search without a limit, which must return everything still
        // in the hash.
        const float radius = round % 50 ? Random::Range(0.0f, 25.0f) : kInfinity;
        const auto distance = [&](Ref<Marker> item) { return (item->Owner().Position() - point).LengthSquared(); };
        std::vector<Ref<Marker>> expected = items;
        std::erase_if(expected, [&](Ref<Marker> item) { return std::sqrt(distance(item)) > radius; });
        // Results are ordered nearest first, and the stable sort keeps equally distant items in
        // the order of insertion.
        std::ranges::stable_sort(expected, {}, distance);
        // The same vector is passed each round without being cleared, so Find has to replace its
        // contents.
        hash.Find(point, radius, found);
        ASSERT_EQ(found, expected) << round;
    }
}

TEST_F(SupportTest, TheSpatialHashIncludesItsRadiusAndLeavesOutTheException) {
    SpatialHash hash;
    const Ref<Marker> near = SpawnWith<Marker>(), edge = SpawnWith<Marker>();
    edge->Owner().SetPosition({8, 0, 0});
    // Inserting the edge item twice must not make it appear twice; it lies exactly 8 away, on the
    // radius.
    for (const Ref<Marker>& item : {near, edge, edge}) hash.Insert(*item);
    std::vector<Ref<Marker>> found;
    hash.Find({}, 8, found, near.Get());
    EXPECT_EQ(found, std::vector{edge});
}

TEST_F(SupportTest, TheComponentCacheRemembersNoMissAndNothingDoomed) {
    const auto object = SceneObject::Create("Post");
    EXPECT_FALSE(ComponentCache::Get<Marker>(object));
    // The miss above must not be remembered: Require adds the component, and later calls to Get
    // have to see it.
    const auto first = ComponentCache::Require<Marker>(object);
    const auto second = object->AddComponent<Marker>();
    EXPECT_EQ(ComponentCache::Get<Marker>(object), first);
    Destroy(first);
    // No frame has run since the Destroy, yet the cache must already pass over the doomed
    // component and look again.
    EXPECT_EQ(ComponentCache::Get<Marker>(object), second);
    Destroy(object);
    RunFrames();
    EXPECT_FALSE(ComponentCache::Get<Marker>(object));
}

// Asks for the instance during its own creation; this must give the object being made, not start a
// second one.
struct Mayor : AutoSingleton<Mayor> {
    void OnCreate() override { KnewItself = Instance() == this; }
    bool KnewItself = false;
};

TEST_F(SupportTest, ASingletonIsMadeOnceSurvivesLoadsAndIsReplacedWhenDestroyed) {
    Provide("scenes/empty", R"({"objects": []})");
    EXPECT_FALSE(Mayor::Existing());
    const Ref<Mayor> first = Mayor::Instance();
    EXPECT_TRUE(first->KnewItself);
    Scene::Load("empty");
    Scene::Load("empty");
    EXPECT_EQ(Mayor::Instance(), first);
    Destroy(first->Owner());
    // The old singleton is only doomed at this point, but Instance must already make a new one.
    EXPECT_NE(Mayor::Instance(), first);
}

TEST(EditorIconTest, DiffersByNameAndWearsItsOverlayInTheCorner) {
    const auto plain = NamedIcon<"Eye">(Color::Red).Bytes();
    const auto badged = NamedIcon<"Eye">(Color::Red, std::make_shared<EditorIcon>("Lock", Color::Blue)).Bytes();
    ASSERT_EQ(plain.size(), 16'384u);
    EXPECT_NE(plain, NamedIcon<"Ear">(Color::Red).Bytes());
    // The overlay may change only the second half of the bytes; the first 8,192 stay as in the
    // plain icon.
    EXPECT_TRUE(std::equal(plain.begin(), plain.begin() + 8192, badged.begin()));
    EXPECT_NE(plain, badged);
}

}  // namespace
}  // namespace platform
