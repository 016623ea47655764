#pragma once

#include "behavior/Processor.h"
#include "behavior/graph/Ports.h"
#include "platform/scripting/Condition.h"
#include "platform/scripting/support/IdString.h"

namespace behavior {

class Graph;

/// A node of any kind of graph. It is part of a shared asset, so running it changes nothing in it: its status and its
/// value object live in the run data of the processor that is passed in.
class TNode : public Object {
public:
    using Family = TNode;
    static void Describe(TypeBuilder<TNode>& type);

    const IdString& Id() const { return m_Id; }
    /// Where run data keeps the node's state: its id, resolved when the graph was loaded.
    NodeSlot Slot() const { return m_Slot; }
    /// On the editor's canvas.
    Vector2 Position() const { return m_Position; }
    void SetPosition(Vector2 position) { m_Position = position; }
    const Ports& GetPorts() const { return m_Ports; }
    /// The nodes that an output leads to; none when there is no such output.
    std::span<const TNode* const> Targets(std::size_t output = 0) const {
        if (output >= m_Ports.Outputs().size()) return {};
        return m_Ports.Outputs()[output]->Targets();
    }
    const TNode* FirstTarget(std::size_t output = 0) const;

    virtual NameKey TypeId() const = 0;
    /// The graph that the node runs, if any.
    virtual const Graph* Subgraph() const { return nullptr; }
    virtual std::string ToString() const;
    virtual void SetPortDirection(Vector2 /*direction*/) {}
    /// Takes over the designer's settings from a node of its own class. Their scripts are shared, not copied.
    virtual void CopyFrom(const TNode& /*source*/) {}

    /// One step of the node; the result is also stored as its status.
    Status Run(Processor& processor, const Graph& graph) const {
        const Status status = Update(processor, graph);
        SetStatus(processor, status);
        return status;
    }
    void Abort(Processor& processor, const Graph& graph) const { Cancel(processor, graph); }
    /// Puts the node, its subgraph and everything below it back to `Ready`. Value objects stay as they are.
    void ClearNodes(Processor& processor) const;

    Status GetStatus(const Processor& processor) const { return processor.GetRuntimeData().GetStatus(m_Slot); }
    template <class T>
    T* GetValue(const Processor& processor) const {
        return processor.GetRuntimeData().GetValue<T>(m_Slot);
    }

    void OnBeforeSerialize();
    void OnAfterDeserialize() { RunAfterSerialize(); }

protected:
    virtual Status Update(Processor& processor, const Graph& graph) const = 0;
    virtual void Cancel(Processor& processor, const Graph& graph) const = 0;
    virtual InputPorts CreateInputs() const { return {}; }
    virtual OutputPorts CreateOutputs() const { return {}; }
    virtual void RunBeforeSerialize() {}
    virtual void RunAfterSerialize() {}

    /// Stores `outcome` if the node is running: each kind of graph has its own idea of what a cancelled node is.
    void EndRunningAs(Processor& processor, Status outcome) const;
    void AbortSubgraph(Processor& processor) const;
    /// "label:id"
    std::string Labelled(std::string_view label) const;

    /// Starts a list that the node watches, with a new `T` in place of the node's earlier one.
    template <std::derived_from<ValueWithTask> T>
    void StartWatched(Processor& processor, const RunInstructionsList& list, std::string_view runName) const {
        auto value = std::make_unique<T>();
        value->Start(list, processor.GetArgs(), RunName(runName));
        processor.GetRuntimeData().SetValue(m_Slot, std::move(value));
    }
    /// Starts a list that nothing watches or stops.
    void StartDetached(Processor& processor, const RunInstructionsList& list, std::string_view runName) const;
    template <std::derived_from<ValueWithTask> T>
    bool IsListRunning(const Processor& processor) const {
        const T* value = GetValue<T>(processor);
        return value && value->IsRunning();
    }
    template <std::derived_from<ValueWithTask> T>
    void AbortList(const Processor& processor) const {
        if (T* value = GetValue<T>(processor)) value->Abort();
    }

private:
    friend class Graph;

    void OnConstructed() final { m_Ports = CreatePorts(); }
    Ports CreatePorts() const { return {CreateInputs(), CreateOutputs()}; }

    void SetStatus(Processor& processor, Status status) const { processor.GetRuntimeData().SetStatus(m_Slot, status); }
    void ClearWithSubgraph(Processor& processor) const;
    std::string RunName(std::string_view pattern) const;

    IdString m_Id = UniqueID();
    Vector2 m_Position;
    Ports m_Ports;
    NodeSlot m_Slot;
};

using NodeList = std::vector<std::shared_ptr<TNode>>;

}  // namespace behavior

/// The usual form, but a refusal names the node by its id.
template <>
struct platform::Codec<std::shared_ptr<behavior::TNode>> {
    using Node = std::shared_ptr<behavior::TNode>;

    static void Read(Node& node, const Json& json, Reader& reader);
    static Json Write(const Node& node) { return WritePolymorphic(node.get()); }
    static void Copy(Node& to, const Node& from, Copier& copier);
};
