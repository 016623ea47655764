/*
 * Runs lists of instructions as coroutines. Each run has a shared record with its list, its place
 * and what can cancel it, and the Args handed to the instructions carry that record, which is how
 * they can jump, find their list or notice cancellation. A nested run takes the record of the
 * outer one as its token, so cancellation passes down through any depth. Walk is the loop behind
 * both forms of Run.
 */
#include "platform/scripting/Instruction.h"

#include "platform/core/Pooled.h"
#include "platform/core/ScriptCall.h"

#include "platform/scripting/Cancelling.h"

namespace platform {

/// The progress of one run of a list.
class InstructionRun final : public ICancellable {
public:
    InstructionRun(InstructionList list, int fromIndex, std::shared_ptr<const ICancellable> token,
                   Ref<const Object> owner)
        : List(std::move(list)), Index(fromIndex), Next(fromIndex), m_Token(std::move(token)), m_Owner(owner) {}

    bool IsCancelled() const override {
        // An empty reference with an id once pointed at an object that is now destroyed. With id 0
        // there was no owner to lose, and only the token counts.
        const bool hasLostOwner = !m_Owner && m_Owner.InstanceId() != 0;
        return hasLostOwner || (m_Token && m_Token->IsCancelled());
    }

    const InstructionList List;
    // Index is the instruction being run and Next the one to follow; a jump changes only Next.
    int Index;
    int Next;

private:
    std::shared_ptr<const ICancellable> m_Token;
    Ref<const Object> m_Owner;
};

namespace {

// Both parameters are taken by value because the coroutine needs them after the caller has
// returned.
Task<> LogFailure(Task<> run, std::string name) {
    co_await run.Finished();
    if (const std::exception_ptr failure = run.TakeFailure()) {
        Log::Write({LogLevel::Error, FailureText(failure), std::move(name)});
    }
}

}  // namespace

bool Args::IsCancelled() const {
    return m_Run && m_Run->IsCancelled();
}

Task<> Instruction::Schedule(Args args) {
    if (!m_IsEnabled || args.IsCancelled()) return {};
    // The new record repeats the list and the index, so Parent and RunningIndex answer as before,
    // but no loop reads its Next, which is why a jump is lost. The former record becomes the token
    // and still cancels it.
    args.m_Run = std::make_shared<InstructionRun>(Parent(args), RunningIndex(args), args.m_Run, nullptr);
    return Run(std::move(args));
}

InstructionList Instruction::Parent(const Args& args) {
    return args.m_Run ? args.m_Run->List : InstructionList();
}

int Instruction::RunningIndex(const Args& args) {
    return args.m_Run ? args.m_Run->Index : 0;
}

void Instruction::JumpTo(const Args& args, int index) {
    if (args.m_Run) args.m_Run->Next = index;
}

Task<> WaitFor(Args args, double seconds, TimeMode mode) {
    const Wait timer = mode == TimeMode::GameTime ? WaitSeconds(seconds) : WaitRealSeconds(seconds);
    co_await Sleep(timer, args);
}

// The condition is asked before the first wait, so one that already holds costs no frame.
// Cancellation is tested first, so `isDone` is not called once the run is cancelled.
Task<> Until(Args args, std::function<bool()> isDone) {
    while (!args.IsCancelled() && !isDone()) co_await NextFrame();
}

InstructionList::InstructionList(std::initializer_list<std::shared_ptr<Instruction>> instructions)
    : m_Items(std::make_shared<PolymorphicList<Instruction>>(instructions)) {}

std::shared_ptr<Instruction> InstructionList::Get(int index) const {
    // In a list of 3, index -1 gives the first instruction and 7 the last. The empty case is
    // handled first, as there is no valid index to clamp to.
    return empty() ? nullptr : m_Items->m_List[Clamp(index, 0, Length() - 1)];
}

int InstructionList::IndexOf(const Instruction& instruction) const {
    for (int index = 0; index < Length(); ++index) {
        // Compares addresses, so an equal copy is not found, and an instruction that is listed
        // twice gives its first place.
        if (m_Items->m_List[index].get() == &instruction) return index;
    }
    return -1;
}

Task<> InstructionList::Run(const Args& args, int fromIndex) const {
    if (empty()) return {};
    Args own(args.Self, args.Target);
    // Only an outermost run watches Self; a nested one relies on its token, the outer run, to
    // report a lost owner.
    own.m_Run = std::allocate_shared<InstructionRun>(PooledAllocator<InstructionRun>(), *this, fromIndex, args.m_Run,
                                                     args.m_Run ? nullptr : args.Self);
    return Walk(std::move(own));
}

Task<> InstructionList::Run(const Args& args, RunnerConfig config) const {
    if (empty()) return {};
    const ICancellable* token = config.Cancellable.get();
    // The comparison is with the exact type, so a class derived from CancelToken also asks for the
    // check on every frame. This has to precede the move of the token below.
    if (token && typeid(*token) != typeid(CancelToken)) Service<SleepWatch>().AskEveryFrame();

    Args own(args.Self, args.Target);
    // Tests the id and not the reference: an owner that was given but is already destroyed cancels
    // the run at once, instead of being replaced by Self. The run of `args` is not linked in, so
    // cancelling it does not reach this one.
    const Ref<const Object> owner = config.Owner.InstanceId() != 0 ? config.Owner : Ref<const Object>(args.Self);
    own.m_Run = std::allocate_shared<InstructionRun>(PooledAllocator<InstructionRun>(), *this, 0,
                                                     std::move(config.Cancellable), owner);
    const Task<> run = Walk(std::move(own));
    // Walk may already have finished here; a run that ended well needs no watcher.
    if (!config.Name.empty() && (!run.IsDone() || run.HasFailed())) LogFailure(run, std::move(config.Name));
    return run;
}

Task<> InstructionList::Walk(Args args) {
    InstructionRun& run = *args.m_Run;
    while (run.Next >= 0 && run.Next < run.List.Length() && !run.IsCancelled()) {
        // Next moves on before the instruction runs so that JumpTo can overwrite it: at index 2
        // Next becomes 3, and a jump to 0 makes the following pass start at 0. A disabled
        // instruction is skipped in the same way.
        run.Index = run.Next++;
        Instruction& instruction = *run.List.m_Items->m_List[run.Index];
        if (!instruction.m_IsEnabled) continue;
        Task<> step;
        // The ScriptCall covers only the part of the instruction up to its first wait, and is gone
        // before the co_await below. If the call is not allowed, the run ends without a failure.
        if (const ScriptCall call(args.Self.Get()); call.IsAllowed()) {
            step = instruction.Run(args);
        } else {
            break;
        }
        co_await step;
    }
}

void Codec<InstructionList>::Read(InstructionList& list, const Json& json, Reader& reader) {
    const auto items = std::make_shared<PolymorphicList<Instruction>>();
    reader.Read(*items, json);
    // A new list is put in place and the old one is left untouched, since runs in progress and
    // plain copies may still share it.
    list.m_Items = items;
}

Json Codec<InstructionList>::Write(const InstructionList& list) {
    return list.m_Items ? ToJson(*list.m_Items) : Json::Array();
}

void Codec<InstructionList>::Copy(InstructionList& to, const InstructionList& from, Copier& copier) {
    // Unlike a plain copy, this gives the target its own item list; an empty source leaves it
    // null.
    const auto items = from.empty() ? nullptr : std::make_shared<PolymorphicList<Instruction>>();
    if (items) copier.Copy(*items, *from.m_Items);
    to.m_Items = items;
}

void TInstructionSceneObject::Describe(TypeBuilder<TInstructionSceneObject>& type) {
    type.Base<Instruction>().Field("m_SceneObject", &TInstructionSceneObject::m_SceneObject);
}

void TInstructionTransform::Describe(TypeBuilder<TInstructionTransform>& type) {
    type.Base<Instruction>().Field("m_Transform", &TInstructionTransform::m_Transform);
}

}  // namespace platform
