#pragma once

#include "statemachine/model/BaseNode.h"
#include "statemachine/model/types/SerializableType.h"

namespace statemachine {

/// Several values that travel along one edge. The three lists run in parallel.
struct PackedRelayData {
    std::vector<AnyValue> values;
    std::vector<std::string> names;
    std::vector<SerializableType> types;

    static void Describe(TypeBuilder<PackedRelayData>& type);
};

/// Forwards what reaches its input, or bundles several inputs into one value. Control stops here.
class RelayNode : public BaseNode {
public:
    static constexpr std::string_view packIdentifier = "_Pack";

    PackedRelayData input;
    PackedRelayData output;
    bool unpackOutput = false;  // offers the values of a bundle on ports of their own
    bool packInput = false;     // takes what the relay before it hands out as one value
    int inputEdgeCount = 0;

    static void Describe(TypeBuilder<RelayNode>& type);
    std::string layoutStyle() const override { return "NodeStyles/RelayNode"; }

    void GetInputs(const Edges& edges);
    void PushOutputs(const Edges& edges, NodePort* outputPort);
    std::vector<PortData> InputPortBehavior(const Edges& edges);
    std::vector<PortData> OutputPortBehavior(const Edges& edges) const;

    /// The edges that feed the first relay of the chain that ends here; none for a ring.
    Edges GetNonRelayEdges() const;
    /// The type and the name of the port behind each of those edges.
    std::vector<std::pair<const DataType*, std::string>> GetUnderlyingPortDataList() const;

protected:
    void Process(Ref<SceneObject> object, const Args* customArgs) override;

private:
    Edges InputEdges() const;

    std::size_t m_OutputIndex = 0;  // of the next packed value to hand out
    SerializableType m_InputType{&ObjectType()};
};

}  // namespace statemachine
