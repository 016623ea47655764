/*
 * Supplies the instructions that log, wait, branch, end or restart a list, run another object's
 * actions, and save or load the game. Run returns a task, and the list goes on when that finishes.
 * Stop, Restart and a handled save failure steer the list that holds them through JumpTo. The
 * conditional instructions share a base that keeps the conditions and the way to combine them.
 */
#include "platform/core/TypeRegistry.h"
#include "platform/scripting/Actions.h"
#include "platform/scripting/Condition.h"
#include "platform/scripting/nodes/Registration.h"
#include "platform/scripting/saving/SaveLoadManager.h"

namespace platform {
namespace {

class InstructionLog final : public Instruction {
public:
    TextGetterField m_Text;

    static void Describe(TypeBuilder<InstructionLog>& type) {
        type.Title("Log").Category("Debug/Log").Field("m_Text", &InstructionLog::m_Text);
    }
    std::string Title() const override { return Format("Log {0}", m_Text); }
    Task<> Run(Args args) override {
        // The text goes in as an argument, so braces inside it are not taken for placeholders.
        Log::Info("{0}", m_Text.Get(args));
        return {};
    }
};

class InstructionWait final : public Instruction {
public:
    NumberGetterField m_Seconds = 1;
    TimeMode m_Time = TimeMode::GameTime;

    static void Describe(TypeBuilder<InstructionWait>& type) {
        type.Title("Wait Seconds")
            .Category("Time/Wait Seconds")
            .Field("m_Seconds", &InstructionWait::m_Seconds)
            .Field("m_Time", &InstructionWait::m_Time);
    }
    std::string Title() const override { return Format("Wait {0} seconds", m_Seconds); }
    // The duration is read once, when the wait begins; a later change of its source does not alter
    // a running wait.
    Task<> Run(Args args) override { return WaitFor(args, m_Seconds.Get(args), m_Time); }
};

/// The base of the instructions that steer by conditions. Without any, they count as met.
class TInstructionConditional : public Instruction {
public:
    using Family = TInstructionConditional;

    ConditionList m_Conditions;
    CheckMode m_CheckMode = CheckMode::And;

    static void Describe(TypeBuilder<TInstructionConditional>& type) {
        type.Base<Instruction>()
            .Field("m_Conditions", &TInstructionConditional::m_Conditions)
            .Field("m_CheckMode", &TInstructionConditional::m_CheckMode);
    }

protected:
    bool IsMet(const Args& args) const { return m_Conditions.Check(args, m_CheckMode); }
};

class InstructionIf final : public TInstructionConditional {
public:
    InstructionList m_Then;
    InstructionList m_Else;

    static void Describe(TypeBuilder<InstructionIf>& type) {
        type.Title("If")
            .Category("Logic/If")
            .Field("m_Then", &InstructionIf::m_Then)
            .Field("m_Else", &InstructionIf::m_Else);
    }
    // Returns the chosen list's own task, so the instruction lasts as long as that branch and
    // fails with it. Without conditions, `m_Then` runs.
    Task<> Run(Args args) override { return (IsMet(args) ? m_Then : m_Else).Run(args); }
};

class InstructionWaitUntil final : public TInstructionConditional {
public:
    static void Describe(TypeBuilder<InstructionWaitUntil>& type) {
        type.Title("Wait Until").Category("Time/Wait Until");
    }
    // The conditions are checked before the first wait, so one that is already met costs no frame.
    // Cancelling is checked in every round and ends the wait even if the conditions never come
    // true.
    Task<> Run(Args args) override {
        while (!args.IsCancelled() && !IsMet(args)) co_await NextFrame();
    }
};

class InstructionStop final : public TInstructionConditional {
public:
    static void Describe(TypeBuilder<InstructionStop>& type) {
        type.Title("Stop").Category("Logic/Stop").Description("Ends the list that holds it, if the conditions are met");
    }
    Task<> Run(Args args) override {
        // The target is one past the last entry: in a list of 4 it is 4, while the last index is
        // 3, so nothing remains to run.
        if (IsMet(args)) JumpTo(args, Parent(args).Length());
        return {};
    }
};

class InstructionRestart final : public TInstructionConditional {
public:
    static void Describe(TypeBuilder<InstructionRestart>& type) {
        type.Title("Restart")
            .Category("Logic/Restart")
            .Description("Starts the list that holds it over in the next frame, if the conditions are met");
    }
    Task<> Run(Args args) override {
        if (!IsMet(args)) co_return;
        JumpTo(args, 0);
        // Without this wait, a Restart whose conditions stay met could repeat its list endlessly
        // within one frame.
        co_await NextFrame();
    }
};

class InstructionRunActions final : public Instruction {
public:
    SceneObjectGetterField m_Actions;
    bool m_WaitToFinish = true;

    static void Describe(TypeBuilder<InstructionRunActions>& type) {
        type.Title("Run Actions")
            .Category("Logic/Run Actions")
            .Field("m_Actions", &InstructionRunActions::m_Actions)
            .Field("m_WaitToFinish", &InstructionRunActions::m_WaitToFinish);
    }
    std::string Title() const override { return Format("Run {0}", m_Actions); }
    Task<> Run(Args args) override {
        const Ref<Actions> actions = m_Actions.Get<Actions>(args);
        const Task<> run = actions ? actions->Run(args) : Task<>();
        // The actions have been started either way. When not waiting, the empty task lets the list
        // go on at once, and a failure of the run does not reach it.
        return m_WaitToFinish ? run : Task<>();
    }
};

/// Waits for the save manager, and fails when that does: what follows runs only after a success. With `m_OnFailure`
/// the failure is the script's to handle: it is logged as a warning, that list runs, and the list that holds this
/// instruction ends there.
class SaveManagerInstruction final : public Instruction {
public:
    using Request = Task<> (SaveLoadManager::*)();

    InstructionList m_OnFailure;

    // Registration passes the manager's method here, so saving and loading share all of the
    // handling below.
    explicit SaveManagerInstruction(Request request) : m_Request(request) {}
    static void Describe(TypeBuilder<SaveManagerInstruction>& type) {
        type.Field("m_OnFailure", &SaveManagerInstruction::m_OnFailure);
    }
    Task<> Run(Args args) override {
        const Ref<SaveLoadManager> manager = SaveLoadManager::Instance();
        // Without a manager this counts as finished: the list goes on, and `m_OnFailure` does not
        // run.
        if (!manager) return {};
        Task<> request = (*manager.*m_Request)();
        // With no recovery list, the request's own task is returned, and its failure reaches the
        // caller unchanged.
        return m_OnFailure.empty() ? std::move(request) : Recover(std::move(args), std::move(request));
    }

private:
    // Takes both by value, because the coroutine goes on after Run has returned and needs its own
    // copies.
    Task<> Recover(Args args, Task<> request) const {
        std::exception_ptr failure;
        try {
            co_await request;
        } catch (...) {
            // C++ does not allow `co_await` inside a handler, so the failure is kept and dealt
            // with after it.
            failure = std::current_exception();
        }
        if (!failure) co_return;
        Log::Warning("{0}", FailureText(failure));
        const Task<> recovery = m_OnFailure.Run(args);
        co_await recovery;
        // Reached only once the recovery list has succeeded; if that fails, its failure leaves
        // through the `co_await` above and no jump is made.
        JumpTo(args, Parent(args).Length());
    }

    Request m_Request;
};

}  // namespace

void RegisterFlowNodes(TypeRegistry& types) {
    types.Add<InstructionLog, InstructionWait, InstructionWaitUntil>();
    types.Add<InstructionIf, InstructionStop, InstructionRestart, InstructionRunActions>();
    types.AddRow<SaveManagerInstruction>("InstructionSaveGame", &SaveLoadManager::Save)
        .Title("Save Game")
        .Category("Storage/Save Game");
    types.AddRow<SaveManagerInstruction>("InstructionLoadGame", &SaveLoadManager::Load)
        .Title("Load Game")
        .Category("Storage/Load Game");
}

}  // namespace platform
