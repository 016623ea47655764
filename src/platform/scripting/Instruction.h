#pragma once

#include "platform/scripting/Getter.h"
#include "platform/scripting/PolymorphicList.h"
#include "platform/scripting/support/TimeMode.h"

namespace platform {

class InstructionList;

/// One step of a script. The same node may serve many runs at once, so progress belongs in the coroutine, not in a
/// member.
class Instruction : public PolymorphicItem {
public:
    using Family = Instruction;

    /// A step that does not wait returns `{}`, the finished task. One that waits is a coroutine.
    virtual Task<> Run(Args args) = 0;

    /// Runs the instruction out of turn, as a member of the list that `args` come from. That list's place stays as it
    /// is: a jump is ignored. A disabled instruction, or one of a cancelled run, does nothing.
    Task<> Schedule(Args args);

protected:
    /// The list in which `args` are being run; an empty one when `Run` was called directly.
    static InstructionList Parent(const Args& args);
    /// The place of that list's run.
    static int RunningIndex(const Args& args);
    /// Makes the run go on at that index once this instruction has finished; one outside the list ends it.
    static void JumpTo(const Args& args, int index);
};

/// Waits for at least one frame, and ends early when the run is cancelled.
Task<> WaitFor(Args args, double seconds, TimeMode mode = TimeMode::GameTime);
/// Asks now and then once a frame, until `isDone` agrees or the run is cancelled.
Task<> Until(Args args, std::function<bool()> isDone);

/// How a run that stands on its own is set up.
struct RunnerConfig {
    /// A named run logs its failure at once, under that name.
    std::string Name;
    std::shared_ptr<const ICancellable> Cancellable;
    /// The run is cancelled when this is destroyed; by default, when its Self is.
    Ref<const Object> Owner;
};

/// Instructions that run one after the other. A run shares the instructions, and so may outlive the list; so does a
/// plain copy of the list. A run that never waits has finished when `Run` returns. A failure ends it and fails its
/// task.
class InstructionList {
public:
    InstructionList() = default;
    InstructionList(std::initializer_list<std::shared_ptr<Instruction>> instructions);

    int Length() const { return m_Items ? m_Items->Length() : 0; }
    bool empty() const { return Length() == 0; }
    /// The index is clamped into the list; null for an empty list.
    std::shared_ptr<Instruction> Get(int index) const;
    /// -1 for an instruction that is not in the list.
    int IndexOf(const Instruction& instruction) const;

    /// A run that is part of the one that `args` come from, if any, and is cancelled with it.
    Task<> Run(const Args& args, int fromIndex = 0) const;
    Task<> Run(const Args& args, RunnerConfig config) const;

private:
    friend struct Codec<InstructionList>;

    static Task<> Walk(Args args);

    std::shared_ptr<const PolymorphicList<Instruction>> m_Items;
};

using RunInstructionsList = InstructionList;

template <>
struct Codec<InstructionList> {
    static void Read(InstructionList& list, const Json& json, Reader& reader);
    static Json Write(const InstructionList& list);
    static void Copy(InstructionList& to, const InstructionList& from, Copier& copier);
};

/// The base of instructions that act on one object.
class TInstructionSceneObject : public Instruction {
public:
    using Family = TInstructionSceneObject;

    SceneObjectGetterField m_SceneObject;

    static void Describe(TypeBuilder<TInstructionSceneObject>& type);
};

/// The base of instructions that move or turn one object.
class TInstructionTransform : public Instruction {
public:
    using Family = TInstructionTransform;

    SceneObjectGetterField m_Transform;

    static void Describe(TypeBuilder<TInstructionTransform>& type);
};

}  // namespace platform
