/*
 * Checks which tasks a plan graph chooses for its goals and how it then carries them out. Actions
 * are written as letters, which PlanOf turns into the JSON of a graph. Start loads that graph and
 * makes the processor, so it has to come before Want, which adds goals on behalf of Brain. Replan
 * restarts the processor, ticks once and reads the chosen tasks back from the value that the root
 * node keeps for Brain.
 */
#include "behavior/BehaviorTest.h"
#include "behavior/plan/ActionPlan.h"
#include "behavior/plan/Planner.h"
#include "platform/scene/Assets.h"
#include "platform/scene/References.h"

namespace behavior {
namespace {

using enum Status;

/// Beliefs are single letters; a capital one is false.
struct Action {
    // Also names the action's two condition nodes, "A<" and "A>" for "A", and is what the task
    // notes when Fields is empty.
    std::string Id;
    std::string Needs;
    std::string Effects;
    float Cost = 1;
    // Members for the task node that replace the default instruction list; if they start with
    // "m_Graph" the node becomes a subgraph.
    std::string Fields;
};

struct ActionPlanTest : BehaviorTest {
    // "pQ" becomes p = true and q = false. Order is kept, which matters when a letter comes twice.
    static std::string BeliefList(std::string_view letters) {
        Json list = Json::Array();
        for (const char letter : letters) {
            list.Append(Json::Object({{"m_Name", ToLower({&letter, 1})}, {"m_Value", letter >= 'a'}}));
        }
        return list.Dump();
    }
    static std::string PlanOf(const std::vector<Action>& actions, std::string_view thoughts = "") {
        // The root has to stay first, because Current() looks for it at index 0.
        std::vector<std::string> nodes{Node("action-plan:root", "root")};
        // No edge joins the root to a task, so the order of a plan has to come from the beliefs.
        std::string edges = R"("root": [])";
        for (const auto& [id, needs, effects, cost, fields] : actions) {
            const std::string work = fields.empty() ? R"("m_Instructions": )" + Work(id) : fields;
            const char* type = work.starts_with(R"("m_Graph")") ? "action-plan:subgraph" : "action-plan:task";
            nodes.push_back(Node(type, id, Format(R"("m_Cost": {0}, {1})", cost, work)));
            nodes.push_back(Node("action-plan:pre-conditions", id + "<", R"("m_Beliefs": )" + BeliefList(needs)));
            nodes.push_back(Node("action-plan:post-conditions", id + ">", R"("m_Beliefs": )" + BeliefList(effects)));
            edges += Format(R"(, "{0}": ["{0}>", "{0}<"])", id);
        }
        return GraphOf("ActionPlan", nodes, edges, R"("m_Thoughts": )" + BeliefList(thoughts));
    }

    static Ref<ActionPlan> Asset() { return Assets::Load<ActionPlan>("main"); }
    void Want(NameKey goal, float weight = 1) { Asset()->AddGoal(Goal(goal, weight), *Brain); }
    const Plan& Current() { return Asset()->Nodes()[0]->GetValue<ValueActionPlanRoot>(*Brain)->CurrentPlan; }
    // The restart drops a plan that is still being carried out; without it, goals added since
    // would have to wait for that plan to end.
    std::string Replan() {
        Brain->Restart();
        Tick();
        std::string ids;
        for (const TNode* task : Current().Sequence) ids += task->Id().ToString();
        return ids;
    }
};

TEST_F(ActionPlanTest, ThePlannerPicksTheCheapestSequenceOfTheHeaviestGoal) {
    struct Case {
        const char* Story;
        std::vector<Action> Actions;
        std::string Thoughts, Goals, Sequence;
        float Weight;
    };
    // A plan weighs the goals it meets divided by its total cost. In the first case A and B cost 3
    // for a goal of weight 1, which gives 1/3 and beats the 1/5 of C. A task that meets both x and
    // y at cost 4 gives 2/4. Where the total cost is 0 or less, the expected weight is 0. In the
    // last case B undoes the p that C needs, and A cannot be used again to restore it, so no plan
    // is found.
    const Case cases[] = {
        {"two cheap steps beat one dear",
         {{"A", "P", "p", 1}, {"B", "p", "q", 2}, {"C", "", "q", 5}},
         "",
         "q",
         "AB",
         1 / 3.f},
        {"a goal that holds still takes a task", {{"A", "", "", 2}, {"B", "", "", 1}}, "g", "g", "B", 1},
        {"the later thought decides", {{"A", "p", "g", 1}, {"B", "P", "g", 2}}, "pP", "g", "B", 0.5f},
        {"the first of equals", {{"A", "", "g", 2}, {"B", "", "g", 2}}, "", "g", "A", 0.5f},
        {"the later of equal goals", {{"A", "", "x"}, {"B", "", "y"}}, "", "xy", "B", 1},
        {"all satisfied goals count", {{"A", "", "xy", 4}, {"B", "", "z", 3}}, "", "xyz", "A", 0.5f},
        {"a negative cost is worth a detour", {{"A", "", "g", 1}, {"B", "", "", -3}}, "", "g", "BA", 0},
        {"a free plan outlasts a hopeless goal", {{"A", "", "x", 0}}, "", "xy", "A", 0},
        {"a task is taken once", {{"A", "", "p"}, {"B", "p", "Pq"}, {"C", "pq", "g"}}, "", "g", "", 0},
    };
    for (const Case& c : cases) {
        Restart();
        Start(PlanOf(c.Actions, c.Thoughts));
        for (const char& goal : c.Goals) Want(std::string_view(&goal, 1));
        EXPECT_EQ(Replan(), c.Sequence) << c.Story;
        EXPECT_FLOAT_EQ(Current().Weight, c.Weight) << c.Story;
        EXPECT_EQ(Brain->GetStatus(), c.Sequence.empty() ? Failure : Running) << c.Story;
    }
}

TEST_F(ActionPlanTest, GoalsKeepTheirSlotsAndNewOnesTakeTheLastVacated) {
    Start(PlanOf({{"X", "", "x"}, {"Y", "", "y"}, {"Z", "", "z"}}));
    // The second x takes no new slot. The slots stay x, y, z, and among equal goals the last one
    // wins, hence Z.
    for (const char* goal : {"x", "y", "z", "x"}) Want(goal, 0.3f);
    EXPECT_EQ(Replan(), "Z");
    // The goals were wanted at 0.3 and Z costs 1, yet the expected plan weight is 1 and not 0.3.
    EXPECT_EQ(Current().Weight, 1);

    Asset()->RemoveGoal(Goal("x"), *Brain);
    Asset()->RemoveGoal(Goal("z"), *Brain);
    EXPECT_EQ(Replan(), "Y");
    // z was removed last, so x moves into the third slot and z into the first. That makes x the
    // last of three equals.
    Want("x");
    Want("z");
    EXPECT_EQ(Replan(), "X");

    // Wanting y again changes its weight in place, and 2 outweighs the position of x.
    Want("y", 2);
    EXPECT_EQ(Replan(), "Y");
}

TEST_F(ActionPlanTest, APlanIsCarriedOutTaskByTaskWhateverGoalsArrive) {
    Provide("sub", Tree({Task("inner")}, R"("entry": ["inner"])"));
    // Empty settings leave out "m_Loop": "Never", so the processor can begin again after its first
    // success and plan for h.
    Start(PlanOf({{"B", "p", "g", 1, R"("m_Graph": "sub")"}, {"A", "", "p"}, {"C", "", "h"}}), "");
    Want("g");
    Tick();
    EXPECT_EQ(Current().ToString(), "- A\n- B\n");

    // h is far heavier than g, but A and B are already planned and finish first. The next
    // iteration is the one that turns to C.
    Want("h", 100);
    EXPECT_EQ(Tick(2), Success);
    EXPECT_EQ(Notes(), "A inner");
    Tick();
    EXPECT_EQ(Notes(), "C");
}

TEST_F(ActionPlanTest, ConditionsFailAPlanWithoutSteeringThePlanner) {
    // A is cheaper, so it is still planned although its condition cannot hold. The plan then fails
    // and does not fall back on B.
    Start(PlanOf({{"A", "", "g", 1, When("never")}, {"B", "", "g", 2}}));
    Want("g");
    EXPECT_EQ(Replan(), "A");
    EXPECT_EQ(Brain->GetStatus(), Failure);
}

TEST_F(ActionPlanTest, AbortingReachesTheRunningTask) {
    Provide("sub", EndlessTree("A"));
    for (const std::string& work : {R"("m_Instructions": )" + Work("A", -1), std::string(R"("m_Graph": "sub")")}) {
        Restart();
        Start(PlanOf({{"A", "", "g", 1, work}}));
        Want("g");
        Tick();
        Destroy(Brain);
        // Cancelled work notes "A!" when its coroutine resumes, so frames have to pass after the
        // processor is gone.
        RunFrames(2);
        EXPECT_EQ(Notes(), "A A!");
    }
}

TEST_F(ActionPlanTest, APlanWithoutARootSucceeds) {
    // The one entry in the node list is null, so there is no root to plan from.
    Start(GraphOf("ActionPlan", {"null"}));
    Want("g");
    EXPECT_EQ(Tick(), Success);
}

TEST_F(ActionPlanTest, AStateHoldsAnyNumberOfBeliefs) {
    State all, last;
    for (int i = 0; i < 200; ++i) all.Set(NameKey(Format("belief {0}", i)), i % 2);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(all.Get(NameKey(Format("belief {0}", i))), i % 2 == 1);

    const Beliefs beliefs{New<Belief>("belief 199", true)};
    last.Reset(&beliefs);
    // The 200 beliefs include number 199 as true, which is all that `last` asks for; the other way
    // round, 199 of them are unknown.
    EXPECT_TRUE(all.CanResolveWith(last));
    EXPECT_FALSE(last.CanResolveWith(all));
    EXPECT_TRUE(beliefs.Resolves(Goal("belief 199")));
}

TEST_F(ActionPlanTest, ScriptsAddAndRemoveGoals) {
    Start(PlanOf({{"A", "", "g"}}));
    // Builds a list of one instruction from JSON, runs it with Brain's arguments and returns its
    // title. `more` brings its own leading comma.
    const auto run = [&](std::string_view type, std::string_view more) {
        InstructionList list;
        FromJson(list,
                 Json::Parse(Format(R"([{{"type": "{0}", "m_ActionPlan": "main", "m_Name": "g"{1}}}])", type, more)),
                 "list", LiveReferences());
        list.Run(Brain->GetArgs());
        return list.Get(0)->Title();
    };

    run("InstructionActionPlanAddGoal", "");
    EXPECT_EQ(Replan(), "") << "no processor is named";
    EXPECT_EQ(run("InstructionActionPlanAddGoal", R"(, "m_Processor": "@self", "m_Weight": 3)"),
              "Add Goal to main = g");
    EXPECT_EQ(Replan(), "A");
    EXPECT_EQ(Current().Weight, 3);
    EXPECT_EQ(run("InstructionActionPlanRemoveGoal", R"(, "m_Processor": "@self")"), "Remove Goal from main = g");
    EXPECT_EQ(Replan(), "");
}

}  // namespace
}  // namespace behavior
