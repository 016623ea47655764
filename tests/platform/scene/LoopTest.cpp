/*
 * Pins down the order and timing of the engine loop: component hooks, routines, tasks, fixed
 * steps, deferred destruction and component lookups. `Probe` writes each hook into the fixture's
 * journal and then runs whatever action the test has stored for that hook, so a test can destroy,
 * move, add or throw from inside the loop. Tests build objects, run a chosen number of frames or
 * seconds, and compare the journal. `Destroy` marks an object at once, but its last hooks and its
 * removal come at the end of the frame, and many expectations here rest on that gap.
 */
#include <gmock/gmock.h>

#include <map>

#include "support/EngineTest.h"

namespace platform {
namespace {

using support::Near;
using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

// Not a component itself. It lets the tests look components up by an interface, and its virtual
// destructor makes the `dynamic_cast` back to `Listener` possible.
struct Pingable {
    virtual ~Pingable() = default;
};

/// Writes down its hooks, and does in each what a test tells it to.
struct Probe : SceneComponent, Pingable {
    Journal* Hooks = nullptr;
    int Order = 0;
    std::map<std::string, std::function<void()>> On;
    Signal<> Pinged;

    void Note(const std::string& hook) {
        // Written before the action runs, so a hook that throws still shows in the journal, and an
        // action that counts its own hook includes the current call.
        Hooks->push_back(Owner().Name() + " " + hook);
        // `contains` comes first because `On[hook]` alone would insert an empty function, and
        // calling that throws.
        if (On.contains(hook)) On[hook]();
    }

    ResumableRoutine Tick(float interval) {
        for (;;) {
            Note("tick");
            co_await WaitSeconds(interval);
        }
    }
    Task<> Later() {
        co_await NextFrame();
        Note("task");
        co_await NextFrame();
        // Writes to the journal directly, because `Note` asks for the owner, which may be gone by
        // now.
        Hooks->push_back(IsAlive() ? "alive" : "gone");
    }

    int ExecutionOrder() const override { return Order; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class LoopTest : public support::EngineTest {
protected:
    // Stopping the engine makes the remaining probes write their last hooks. That has to happen
    // here, while `m_Hooks` still exists: members are destroyed before the base class destructor
    // runs.
    ~LoopTest() override { StopEngine(); }

    Ref<Probe> AddProbe(std::string name, Ref<SceneObject> parent = {}, int order = 0) {
        // The callback runs before the creation hook, which needs `Hooks` to be set as soon as it
        // writes its first entry.
        return SceneObject::Create(name, parent)->AddComponent<Probe>([&](Probe& probe) {
            probe.Hooks = &m_Hooks;
            probe.Order = order;
        });
    }
    Journal TakeHooks() { return std::exchange(m_Hooks, {}); }
    long Count(const std::string& hook) const { return std::count(m_Hooks.begin(), m_Hooks.end(), hook); }

    Journal m_Hooks;
};

TEST_F(LoopTest, HooksRunByPhaseThenExecutionOrderThenCreation) {
    const auto parent = Spawn(R"({"active": false})");
    // Made first but with order 50, so it must come after "a", which has order 0. Nothing is
    // created while the parent is inactive.
    AddProbe("late", parent, 50);
    AddProbe("a", parent);
    AddProbe("b", parent)->SetEnabled(false);
    EXPECT_THAT(TakeHooks(), IsEmpty());

    parent->SetActive(true);
    // Creation and enabling go together for one component before the next has its turn. The
    // disabled "b" is created but not enabled.
    EXPECT_THAT(TakeHooks(), ElementsAre("a create", "a enable", "b create", "late create", "late enable"));

    // A frame of 0.02 s holds exactly one fixed step; the frame of 0.001 s further down is too
    // short for one.
    RunFrames(1, 0.02);
    EXPECT_THAT(TakeHooks(), ElementsAre("a start", "late start", "a step", "late step", "a frame", "late frame",
                                         "a after", "late after"));

    // Destroying twice must count once. Until the frame ends the reference still holds and the
    // probes still get their frame hooks, but searches no longer find them. Then all are disabled
    // before any is destroyed, and "b", which was never enabled, gets no disable.
    Destroy(parent);
    Destroy(parent);
    EXPECT_TRUE(parent);
    EXPECT_FALSE(Scene::FindFirst<Probe>());
    RunFrames(1, 0.001);
    EXPECT_THAT(TakeHooks(), ElementsAre("a frame", "late frame", "a after", "late after", "a disable", "late disable",
                                         "a destroy", "b destroy", "late destroy"));
    EXPECT_FALSE(parent);
}

TEST_F(LoopTest, AReferenceOutlivesItsTargetSafely) {
    const Ref<Probe> probe = AddProbe("a");
    const Ref<Pingable> asInterface = probe->GetComponent<Pingable>();
    const int id = probe->InstanceId();

    Destroy(probe);
    EXPECT_FALSE(probe->GetComponent<Probe>());
    RunFrames();
    // Comes after the removal, so a reference that could be taken over by a newer component would
    // show it below.
    AddProbe("successor");

    EXPECT_FALSE(asInterface);
    EXPECT_EQ(asInterface.InstanceId(), id);
    EXPECT_THROW(probe->Note("never"), MissingReference);
    // A component destroyed before its first frame is never started.
    EXPECT_EQ(Count("a start"), 0);
}

TEST_F(LoopTest, AnObjectMayDestroyOrDeactivateItselfFromAnywhere) {
    for (const std::string where : {"start", "step", "frame", "after", "tick", "task", "ping"}) {
        SCOPED_TRACE(where);
        const Ref<Probe> probe = AddProbe("a");
        const auto endIt = [probe] {
            probe->Owner().SetActive(false);
            Destroy(probe->Owner());
        };
        // The same action also runs in the disable and destroy hooks that it causes, so both must
        // stand being entered again and still run once.
        probe->On = {{where, endIt}, {"disable", endIt}, {"destroy", endIt}};
        probe->Pinged.Subscribe(probe.Get(), [probe] { probe->Note("ping"); });
        const ResumableRoutine routine = probe->StartRoutine(probe->Tick(0));
        probe->Pinged.Raise();
        if (where == "task") probe->Later();

        // A task needs two frames: it ends the object in the first and writes "gone" in the
        // second, which shows that it goes on after its component is gone.
        RunFrames(3);

        EXPECT_FALSE(probe);
        EXPECT_FALSE(routine.IsRunning());
        EXPECT_EQ(Count("a disable"), 1);
        EXPECT_EQ(Count("a destroy"), 1);
        EXPECT_EQ(Count("gone"), where == "task");
        // Empties the journal so that the counts of the next round start at zero.
        TakeHooks();
    }
}

TEST_F(LoopTest, ALastHookMayRescueAChildOrAddToTheDoomed) {
    const Ref<Probe> car = AddProbe("car");
    const Ref<Probe> driver = AddProbe("driver", car->Owner());
    Ref<Probe> wreck;
    // The driver is doomed along with the car, but by the time the car is disabled it can still
    // leave and live on. The wreck is added too late for that: it goes with the car and gets its
    // own destroy hook.
    car->On["disable"] = [&] { driver->Owner().SetParent({}); };
    car->On["destroy"] = [&] { wreck = AddProbe("wreck", car->Owner()); };

    Destroy(car->Owner());
    RunFrames(2);

    EXPECT_TRUE(driver && driver->IsActiveAndEnabled());
    EXPECT_FALSE(wreck);
    EXPECT_EQ(Count("wreck destroy"), 1);
}

TEST_F(LoopTest, WhatThrowsIsLoggedWithItsPathAndTheFrameGoesOn) {
    const Ref<Probe> thrower = AddProbe("thrower", SceneObject::Create("parent"));
    AddProbe("next");
    for (const std::string where : {"frame", "tick", "task"}) {
        thrower->On[where] = [where] { throw std::runtime_error("in " + where); };
    }
    thrower->StartRoutine(thrower->Tick(0));
    thrower->Later();
    RunFrames();

    // The log names the object's path and the component type. All three errors come from one
    // frame, and the probe after the thrower still gets its turn.
    for (const std::string where : {"frame", "tick", "task"}) EXPECT_TRUE(TakeLog("parent/thrower:Probe: in " + where));
    EXPECT_EQ(Count("next frame"), 1);
}

TEST_F(LoopTest, AComponentWhoseCreationFailsIsDisabled) {
    // With an inactive parent the creation hook waits, which leaves time to store the action that
    // throws.
    const auto parent = Spawn(R"({"active": false})");
    AddProbe("a", parent)->On["create"] = [] { throw std::runtime_error("half built"); };
    parent->SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(TakeLog("half built"));
    EXPECT_THAT(TakeHooks(), ElementsAre("a create"));
}

TEST_F(LoopTest, ARoutineFollowsGameTimeAndItsObjectButNotItsComponent) {
    const Ref<Probe> probe = AddProbe("a");
    Time::SetScale(0.5f);
    const ResumableRoutine routine = probe->StartRoutine(probe->Tick(0.25f));
    const Task<> delay = Delay(1000);
    probe->SetEnabled(false);

    // At half speed 60 frames, one real second, make 0.5 s of game time, so ticks fall at 0, 0.25
    // and 0.5, the last in frame 60. `Delay(1000)` ends in that same frame, so it follows real
    // time. Disabling the component does not stop the routine; deactivating the object does, and
    // activating it again does not bring it back.
    RunFrames(59);
    EXPECT_EQ(Count("a tick"), 2);
    EXPECT_FALSE(delay.IsDone());
    RunFrames(1);
    EXPECT_EQ(Count("a tick"), 3);
    EXPECT_TRUE(delay.IsDone());

    probe->Owner().SetActive(false);
    probe->Owner().SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(Count("a tick"), 3);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(LoopTest, FixedStepsKeepTheirOwnClock) {
    const Ref<Probe> probe = AddProbe("a");
    probe->On["step"] = [&] {
        // The step is already in the journal here, so step n expects the time 0.02 * n.
        EXPECT_FLOAT_EQ(Time::Now(), 0.02f * Count("a step"));
        EXPECT_EQ(Time::Delta(), 0.02f);
    };
    RunSeconds(2);
    EXPECT_EQ(Count("a step"), 100);

    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(Count("a step"), 100);
    EXPECT_FLOAT_EQ(Time::Now(), 2);
    EXPECT_FLOAT_EQ(Time::Real(), 3);
}

TEST_F(LoopTest, ReparentingKeepsTheWorldPose) {
    const auto table = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]})");
    const auto cup = Spawn(R"({"position": [12, 0, 0]})");
    int moves = 0;
    // The cup is 2 ahead of the table, which faces +X. Halved by the table's scale of 2, that
    // gives the local position (0, 0, 1).
    cup->SetParent(table);
    EXPECT_TRUE(Near(cup->LocalPosition(), {0, 0, 1}));
    EXPECT_TRUE(Near(cup->Forward(), Vector3::Forward));
    EXPECT_TRUE(Near(cup->WorldScale(), Vector3::One));

    cup->PoseChanged.Subscribe([&] { ++moves; });
    table->SetEulerAngles({0, 180, 0});
    EXPECT_EQ(moves, 1);
    // The table now faces -Z, so the cup lies 1 * 2 = 2 in that direction.
    EXPECT_TRUE(Near(cup->Position(), {10, 0, -2}));
    // Refused because the cup is already a child of the table, and the two would form a ring.
    EXPECT_THROW(table->SetParent(cup), std::logic_error);
}

TEST_F(LoopTest, ASteadyFrameAllocatesNothing) {
    struct Busy : SceneComponent {
        Signal<int> Counted;
        int Sum = 0;
        void Add(int amount) { Sum += amount; }
        Task<> CountLater() {
            co_await NextFrame();
            Counted.Raise(1);
        }
        void OnStart() override { Counted.Subscribe(this, &Busy::Add); }
        void OnFrame() override { CountLater(); }
    };
    const Ref<Busy> busy = SpawnWith<Busy>();
    // Gives the loop time to set aside the memory it uses again later.
    RunFrames(3);
    EXPECT_EQ(support::AllocationsDuring([&] { RunFrames(10); }), 0u);
    // Of the 13 frames each starts a task that counts in the next one, so the last task has not
    // counted yet.
    EXPECT_EQ(busy->Sum, 12);
}

/// Answers to `Pingable` lookups; `Visited` says what a walk did when one reached it.
struct Listener : SceneComponent, Pingable {
    std::string Id;
    std::function<void()> Visited;
};
struct Bystander : SceneComponent {};

TEST_F(LoopTest, ComponentLookupsFollowAddsAndDestructionsEvenDuringAWalk) {
    struct Case {
        std::string Name;
        std::function<void(SceneObject&, Listener& first, Listener& second)> DuringFirstVisit;
        Journal Visits;
    };
    const auto add = [](SceneObject& object, std::string id) {
        object.AddComponent<Listener>([&](Listener& added) { added.Id = std::move(id); });
    };
    const std::vector<Case> cases = {
        {"nothing", [](SceneObject&, Listener&, Listener&) {}, {"first", "second"}},
        {"adds",
         [&](SceneObject& object, Listener&, Listener&) { add(object, "added"); },
         {"first", "second", "added"}},
        {"adds a bystander",
         [](SceneObject& object, Listener&, Listener&) { object.AddComponent<Bystander>(); },
         {"first", "second"}},
        {"destroys the next", [](SceneObject&, Listener&, Listener& second) { Destroy(second); }, {"first"}},
        {"destroys itself", [](SceneObject&, Listener& first, Listener&) { Destroy(first); }, {"first", "second"}},
        {"looks up other types, then adds",
         [&](SceneObject& object, Listener&, Listener&) {
             EXPECT_TRUE(object.GetComponent<Bystander>());
             EXPECT_FALSE(object.GetComponent<Probe>());
             add(object, "added");
         },
         {"first", "second", "added"}},
        {"walks again inside",
         [](SceneObject& object, Listener&, Listener&) {
             int inner = 0;
             object.ForEachComponent<Pingable>([&](Pingable&) { ++inner; });
             EXPECT_EQ(inner, 2);
         },
         {"first", "second"}},
        {"walks again inside, which adds",
         [&](SceneObject& object, Listener&, Listener&) {
             bool added = false;
             object.ForEachComponent<Pingable>([&](Pingable&) {
                 // Adds once only: the inner walk also visits what was just added, so adding on
                 // each visit would never end.
                 if (!std::exchange(added, true)) add(object, "added");
             });
             EXPECT_TRUE(object.GetComponent<Bystander>());
             EXPECT_EQ(object.GetComponents<Pingable>().size(), 3u);
         },
         {"first", "second", "added"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        const Ref<SceneObject> object = SceneObject::Create("object");
        object->AddComponent<Bystander>();
        const Ref<Listener> first = object->AddComponent<Listener>([](Listener& one) { one.Id = "first"; });
        object->AddComponent<Bystander>();
        const Ref<Listener> second = object->AddComponent<Listener>([](Listener& one) { one.Id = "second"; });
        // An earlier walk, so that the one below runs on what that one found.
        EXPECT_EQ(object->GetComponents<Pingable>().size(), 2u);
        // Set after the setup walk and just before the measured one, so the change happens while
        // the outer walk stands at "first".
        first->Visited = [&] { each.DuringFirstVisit(*object, *first, *second); };

        Journal visits;
        object->ForEachComponent<Pingable>([&](Pingable& pingable) {
            auto& listener = dynamic_cast<Listener&>(pingable);
            visits.push_back(listener.Id);
            // Taken out of the listener before the call, so it runs once and does not depend on a
            // listener that it may destroy.
            if (const auto visited = std::exchange(listener.Visited, nullptr)) visited();
        });
        EXPECT_EQ(visits, each.Visits);
        Destroy(object);
        RunFrames();
    }
}

TEST_F(LoopTest, ALookupSkipsTheDoomedAndSeesWhatComesLater) {
    const Ref<SceneObject> object = SceneObject::Create("object");
    // The empty answer must not be kept once a matching component is added.
    EXPECT_FALSE(object->GetComponent<Pingable>());
    const Ref<Listener> first = object->AddComponent<Listener>([](Listener& one) { one.Id = "first"; });
    EXPECT_EQ(object->GetComponent<Pingable>(), first.Get());
    const Ref<Listener> second = object->AddComponent<Listener>([](Listener& one) { one.Id = "second"; });
    first->SetEnabled(false);
    EXPECT_EQ(object->GetComponent<Pingable>(), first.Get()) << "a disabled component is still found";
    EXPECT_EQ(object->GetComponent<const Listener>(), first.Get()) << "a const type is the same lookup";

    Destroy(first);
    EXPECT_EQ(object->GetComponent<Pingable>(), second.Get());
    RunFrames();
    EXPECT_EQ(object->GetComponent<Pingable>(), second.Get());
    const Ref<Listener> third = object->AddComponent<Listener>([](Listener& one) { one.Id = "third"; });
    // The new component comes after the survivor, so the place left by "first" does not change the
    // order.
    EXPECT_EQ(object->GetComponents<Pingable>(), (std::vector<Ref<Pingable>>{second.Get(), third.Get()}));

    Destroy(second);
    Destroy(third);
    RunFrames();
    EXPECT_FALSE(object->GetComponent<Pingable>());
    EXPECT_TRUE(object->GetComponents<Pingable>().empty());
}

TEST_F(LoopTest, AChildThatIsRescuedBeforeItsFirstStepStillRuns) {
    const Ref<Probe> car = AddProbe("car");
    const Ref<Probe> driver = AddProbe("driver", car->Owner());
    car->On["disable"] = [&] { driver->Owner().SetParent({}); };

    // Both are destroyed before they have started. In the first frame the driver is still doomed
    // and gets no start; the car's disable hook frees it at the end, and the second frame gives it
    // its start and one frame hook.
    Destroy(car->Owner());
    RunFrames(2);

    EXPECT_EQ(Count("driver start"), 1);
    EXPECT_EQ(Count("driver frame"), 1);
}

}  // namespace
}  // namespace platform
