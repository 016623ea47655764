#pragma once

#include "behavior/graph/TNode.h"

namespace behavior {

/// Clearing a subtree leaves the count alone: only the processor's restart sets it back.
struct ValueBehaviorTreeCycles final : IValue {
    int Cycles = 0;

    void Increase() { ++Cycles; }
    void Restart() override { Cycles = 0; }
};

/// What a decorator node makes of its child's result.
class TDecorator : public Object {
public:
    using Family = TDecorator;
    static void Describe(TypeBuilder<TDecorator>& type);

    /// Whether the child may run now.
    virtual bool Conditions(const TNode& /*node*/, const Processor& /*processor*/) const { return true; }
    /// The node's status, given its child's; that is `Ready` for a child that was not allowed to run.
    virtual Status Run(Status status, const TNode& node, Processor& processor) const = 0;
};

struct DecoratorInvert final : TDecorator {
    static void Describe(TypeBuilder<DecoratorInvert>& type);
    Status Run(Status status, const TNode& node, Processor& processor) const override;
};

struct DecoratorSuccess final : TDecorator {
    static void Describe(TypeBuilder<DecoratorSuccess>& type);
    Status Run(Status status, const TNode& node, Processor& processor) const override;
};

struct DecoratorFail final : TDecorator {
    static void Describe(TypeBuilder<DecoratorFail>& type);
    Status Run(Status status, const TNode& node, Processor& processor) const override;
};

struct DecoratorRunning final : TDecorator {
    static void Describe(TypeBuilder<DecoratorRunning>& type);
    Status Run(Status status, const TNode& node, Processor& processor) const override;
};

class DecoratorRepeat final : public TDecorator {
public:
    static void Describe(TypeBuilder<DecoratorRepeat>& type);
    bool Conditions(const TNode& node, const Processor& processor) const override;
    Status Run(Status status, const TNode& node, Processor& processor) const override;

private:
    IntegerGetterField m_Times = 5;  // at least 1
};

struct DecoratorWhileFail final : TDecorator {
    static void Describe(TypeBuilder<DecoratorWhileFail>& type);
    bool Conditions(const TNode& node, const Processor& processor) const override;
    Status Run(Status status, const TNode& node, Processor& processor) const override;
};

struct DecoratorWhileSuccess final : TDecorator {
    static void Describe(TypeBuilder<DecoratorWhileSuccess>& type);
    bool Conditions(const TNode& node, const Processor& processor) const override;
    Status Run(Status status, const TNode& node, Processor& processor) const override;
};

}  // namespace behavior
