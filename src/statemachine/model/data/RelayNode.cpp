/*
 * Passes values from incoming edges to outgoing ones, alone or as a bundle with their names and
 * types. GetInputs fills the input from the edge buffers, Process copies it to the output and
 * rewinds the output index, and PushOutputs writes to the outgoing buffers, so they have to run in
 * that order. The port functions work out type, size and number of ports from the edges, looking
 * back through chains of relays to the original sources.
 */
#include "statemachine/model/data/RelayNode.h"

#include <algorithm>
#include <unordered_set>

namespace statemachine {
namespace {

// A port is drawn one pixel larger for each further value that passes through it.
constexpr int kPortSize = 8;
// Reached at seven values: 8 + 6 = 14. Ten values would give 17 and are cut to 14.
constexpr int kLargestPortSize = 14;

/// The port that an edge comes from, or a stand-in once that is gone.
PortData SourceOf(const SerializableEdge& edge) {
    return edge.outputPort ? edge.outputPort->portData : PortData{.displayType = &ObjectType()};
}

/// The relay that feeds these edges, when there is just one edge and it comes from a plain relay.
const RelayNode* SoleRelayBehind(const Edges& edges) {
    const BaseNode* source = edges.size() == 1 ? edges.front()->outputNode.Get() : nullptr;
    // Compares the exact type, so a class derived from RelayNode does not count as a plain relay.
    return source && typeid(*source) == typeid(RelayNode) ? static_cast<const RelayNode*>(source) : nullptr;
}

// True for an edge into a relay with packInput off; PushOutputs gives such an edge the full bundle
// even from a port that hands out single values.
bool WantsWholeBundle(const SerializableEdge& edge) {
    const Ref<RelayNode> relay = edge.inputNode.As<RelayNode>();
    return relay && !relay->packInput;
}

PortData RelayPort(std::string identifier, std::string name, const DataType* type, int size) {
    return {.identifier = std::move(identifier),
            .displayName = std::move(name),
            .displayType = type ? type : &ObjectType(),
            .acceptMultipleEdges = true,
            .sizeInPixel = std::min(size, kLargestPortSize)};
}

}  // namespace

void PackedRelayData::Describe(TypeBuilder<PackedRelayData>& type) {
    type.Field("values", &PackedRelayData::values)
        .Field("names", &PackedRelayData::names)
        .Field("types", &PackedRelayData::types);
}

void RelayNode::Describe(TypeBuilder<RelayNode>& type) {
    type.Annotate(CustomPortBehaviorAttribute("input", &RelayNode::InputPortBehavior))
        .Annotate(CustomPortBehaviorAttribute("output", &RelayNode::OutputPortBehavior))
        .Annotate(CustomPortInputAttribute("input", ObjectType(), &RelayNode::GetInputs))
        .Annotate(CustomPortOutputAttribute("output", ObjectType(), &RelayNode::PushOutputs));
    type.Field("input", &RelayNode::input).Annotate(InputAttribute{"In"});
    type.Field("output", &RelayNode::output).Annotate(OutputAttribute{"Out"});
    type.Field("unpackOutput", &RelayNode::unpackOutput)
        .Field("packInput", &RelayNode::packInput)
        .Field("inputEdgeCount", &RelayNode::inputEdgeCount)
        .Field("inputType", &RelayNode::m_InputType);
}

void RelayNode::Process(Ref<SceneObject>, const Args*) {
    // PushOutputs counts up from here, so without the reset a second run would start past the
    // values already handed out.
    m_OutputIndex = 0;
    output = input;
}

void RelayNode::GetInputs(const Edges& edges) {
    inputEdgeCount = static_cast<int>(edges.size());
    if (SoleRelayBehind(edges)) {
        const AnyValue& received = edges.front()->passThroughBuffer;
        // Nothing has arrived, so the input keeps what it held before.
        if (!received.HasValue()) return;
        if (std::optional<PackedRelayData> bundle = received.TryAs<PackedRelayData>()) {
            input = std::move(*bundle);
            return;
        }
    }

    // Also reached when the sole relay sent a single value instead of a bundle; that value is then
    // wrapped as a bundle of one. Clearing first keeps the values of the last run from piling up.
    input = {};
    for (const auto& edge : edges) {
        const PortData source = SourceOf(*edge);
        input.values.push_back(edge->passThroughBuffer);
        input.names.push_back(source.displayName);
        input.types.push_back({source.displayType});
    }
}

// Each call for a single-value port takes the next value, chosen by the running index and not by
// the port's identifier, so the calls must follow port order. With three values, ports "0", "1"
// and "2" get values 0, 1 and 2, while the pack port gets the bundle and does not advance the
// index. Once the values run out, the edges keep their old buffers.
void RelayNode::PushOutputs(const Edges& edges, NodePort* outputPort) {
    if (inputPorts.empty()) return;
    const bool isPackPort = outputPort && outputPort->portData.identifier == packIdentifier;
    const bool handsOutOneValue = !isPackPort && (unpackOutput || InputEdges().size() == 1);
    if (handsOutOneValue && m_OutputIndex >= output.values.size()) return;

    const AnyValue bundle = AnyValue::Of(output);
    const AnyValue& handedOut = handsOutOneValue ? output.values[m_OutputIndex++] : bundle;
    for (const auto& edge : edges) edge->passThroughBuffer = WantsWholeBundle(*edge) ? bundle : handedOut;
}

std::vector<PortData> RelayNode::InputPortBehavior(const Edges& edges) {
    int size = kPortSize;
    // Only the size above the base is added: sources of 10 and 8 pixels give 8 + 2 + 0 = 10.
    for (const auto& edge : InputEdges()) size += std::max(0, SourceOf(*edge).sizeInPixel - kPortSize);
    // Kept in a member because OutputPortBehavior reads it for its own ports, so the input port
    // should be worked out first.
    m_InputType.type = edges.size() == 1 && !packInput ? SourceOf(*edges.front()).displayType : &ObjectType();
    return {RelayPort("0", "", m_InputType.type, size)};
}

std::vector<PortData> RelayNode::OutputPortBehavior(const Edges&) const {
    if (inputPorts.empty()) return {RelayPort("0", "", &ObjectType(), 0)};

    const auto packed = GetUnderlyingPortDataList();
    // The first value adds nothing: one value gives 8, four give 8 + 3 = 11.
    const int size = kPortSize + std::max(static_cast<int>(packed.size()) - 1, 0);
    if (!unpackOutput || InputEdges().size() != 1) return {RelayPort("0", "", m_InputType.type, size)};

    // One incoming edge that carries three values yields four ports: the pack port, then "0", "1"
    // and "2", each with the type and name of its original source.
    std::vector<PortData> ports{RelayPort(std::string(packIdentifier), "Pack", m_InputType.type, size)};
    for (std::size_t i = 0; i < packed.size(); ++i) {
        ports.push_back(RelayPort(std::to_string(i), packed[i].second, packed[i].first, 0));
    }
    return ports;
}

// Follows the input back while it is a single edge from a plain relay. If this relay is fed by a
// second one that has two incoming edges, the result is those two edges.
Edges RelayNode::GetNonRelayEdges() const {
    std::unordered_set<const RelayNode*> seen{this};
    Edges edges = InputEdges();
    while (const RelayNode* relay = SoleRelayBehind(edges)) {
        // A relay met twice means a cycle with no original source; without this check the loop
        // would never end.
        if (!seen.insert(relay).second) return {};
        edges = relay->InputEdges();
    }
    return edges;
}

// Keeps the order of the edges, since OutputPortBehavior uses the position in this list as the
// port identifier.
std::vector<std::pair<const DataType*, std::string>> RelayNode::GetUnderlyingPortDataList() const {
    std::vector<std::pair<const DataType*, std::string>> underlying;
    for (const auto& edge : GetNonRelayEdges()) {
        const PortData source = SourceOf(*edge);
        underlying.emplace_back(source.displayType, source.displayName);
    }
    return underlying;
}

Edges RelayNode::InputEdges() const {
    return inputPorts.empty() ? Edges() : inputPorts.front()->GetEdges();
}

}  // namespace statemachine
