/*
 * Turns the status of a decorator node's child into that of the node.
 * NodeBehaviorTreeDecorator::Update asks Conditions first, runs the child only if allowed, and
 * hands the result to Run. A decorator that loops clears the subtree and reports Running, so the
 * next round waits for another iteration. The round count lives in the processor, under the node's
 * slot, and not in the decorator.
 */
#include "behavior/tree/Decorators.h"

namespace behavior {
namespace {

/// Readies the subtree for another round, which begins with the next iteration.
Status GoAgain(const TNode& node, Processor& processor) {
    // Without this, nodes below that hand back a finished status as it stands, as a task does,
    // would repeat their old result and do no work.
    node.ClearNodes(processor);
    return Status::Running;
}

}  // namespace

void TDecorator::Describe(TypeBuilder<TDecorator>& type) {
    type.Title("Decorator");
}

void DecoratorInvert::Describe(TypeBuilder<DecoratorInvert>& type) {
    type.Title("Invert").Description("Returns the opposite Success/Failure result when its child node finishes");
}

Status DecoratorInvert::Run(Status status, const TNode&, Processor&) const {
    switch (status) {
        case Status::Ready:
        case Status::Running: return status;
        case Status::Success: return Status::Failure;
        case Status::Failure: return Status::Success;
    }
    throw std::out_of_range("status");
}

void DecoratorSuccess::Describe(TypeBuilder<DecoratorSuccess>& type) {
    type.Title("Success").Description("Automatically returns Success after its child node finishes");
}

Status DecoratorSuccess::Run(Status status, const TNode&, Processor&) const {
    return status == Status::Running ? status : Status::Success;
}

void DecoratorFail::Describe(TypeBuilder<DecoratorFail>& type) {
    type.Title("Fail").Description("Automatically returns Failure after its child node finishes");
}

Status DecoratorFail::Run(Status status, const TNode&, Processor&) const {
    return status == Status::Running ? status : Status::Failure;
}

void DecoratorRunning::Describe(TypeBuilder<DecoratorRunning>& type) {
    type.Title("Running").Description("Allows to execute its child node always");
}

Status DecoratorRunning::Run(Status status, const TNode& node, Processor& processor) const {
    // A finished result is never passed on, so the node keeps running until it is cancelled.
    return IsFinished(status) ? GoAgain(node, processor) : status;
}

void DecoratorRepeat::Describe(TypeBuilder<DecoratorRepeat>& type) {
    type.Title("Repeat")
        .Description("Allows to execute its child node up to a certain amount of times")
        .Field("m_Times", &DecoratorRepeat::m_Times);
}

bool DecoratorRepeat::Conditions(const TNode& node, const Processor& processor) const {
    const auto* done = node.GetValue<ValueBehaviorTreeCycles>(processor);
    // There may be no value before the first finished round, which counts as 0 rounds. A limit of
    // 0 or less is raised to 1.
    return (done ? done->Cycles : 0) < Max(m_Times.Get(processor.GetArgs()), 1);
}

Status DecoratorRepeat::Run(Status status, const TNode& node, Processor& processor) const {
    if (!IsFinished(status)) return status;
    // The count must rise before Conditions reads it, or there would be one round too many. With
    // m_Times at 3, the first two rounds leave 1 and 2 and go again; the third leaves 3, and its
    // result becomes the node's.
    processor.GetRuntimeData().ChangeValue<ValueBehaviorTreeCycles>(node.Slot(), [](auto& done) { done.Increase(); });
    return Conditions(node, processor) ? GoAgain(node, processor) : status;
}

void DecoratorWhileFail::Describe(TypeBuilder<DecoratorWhileFail>& type) {
    type.Title("While Fail").Description("Allows to execute its child node while it keeps returning Failure");
}

bool DecoratorWhileFail::Conditions(const TNode& node, const Processor& processor) const {
    // This is the decorator node's own status, not the child's: once the node has succeeded, the
    // child is not run again.
    return node.GetStatus(processor) != Status::Success;
}

Status DecoratorWhileFail::Run(Status status, const TNode& node, Processor& processor) const {
    return status == Status::Failure ? GoAgain(node, processor) : status;
}

void DecoratorWhileSuccess::Describe(TypeBuilder<DecoratorWhileSuccess>& type) {
    type.Title("While Success").Description("Allows to execute its child node while it keeps returning Success");
}

bool DecoratorWhileSuccess::Conditions(const TNode& node, const Processor& processor) const {
    return node.GetStatus(processor) != Status::Failure;
}

Status DecoratorWhileSuccess::Run(Status status, const TNode& node, Processor& processor) const {
    // Failure ends the loop and becomes the node's result; Success never comes out of here.
    return status == Status::Success ? GoAgain(node, processor) : status;
}

}  // namespace behavior
