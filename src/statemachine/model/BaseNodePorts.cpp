/*
 * Builds a node's ports from its annotated fields and keeps them in step with its edges. On
 * construction the annotations are gathered into `m_NodeFields`; `InitializePorts` later gives
 * each plain field one port and lets behaviours decide the ports of the others. Connecting or
 * disconnecting an edge rebuilds the behaviour-made ports, and `UpdatePortsForField` carries
 * changes along the edges to neighbouring nodes. The per-node work is done by
 * `UpdatePortsForFieldLocal`, which reuses ports by identifier so that their edges can survive.
 */
#include <algorithm>

#include "platform/core/Log.h"
#include "statemachine/model/BaseNode.h"
#include "statemachine/model/Hold.h"
#include "statemachine/model/StateMachineAsset.h"

namespace statemachine {
namespace {

/// Fields of one node whose ports are due to be rebuilt.
struct PortUpdate {
    std::vector<std::string> fieldNames;
    std::shared_ptr<BaseNode> node;

    // Two updates are equal when they name the same fields in the same order on the very same
    // node, as shared pointers compare by address.
    bool operator==(const PortUpdate&) const = default;
};

/// Puts the field's ports in the order of `identifiers`, within the places that they take up already.
void SortField(NodePortContainer& side, const std::string& fieldName, const std::vector<std::string>& identifiers) {
    Ports sorted = side.OfField(fieldName);
    // The sort key is the position of a port's identifier in `identifiers`; ports with equal keys
    // keep their relative order.
    std::ranges::stable_sort(
        sorted, {}, [&](const auto& port) { return std::ranges::find(identifiers, port->portData.identifier); });
    auto next = sorted.begin();
    // Only slots already held by this field are rewritten. With ports a1, b1, a2 and the wanted
    // order 2, 1 for field a, the result is a2, b1, a1.
    for (std::shared_ptr<NodePort>& port : side) {
        if (port->fieldName == fieldName) port = *next++;
    }
}

}  // namespace

void BaseNode::InitializeInOutDatas() {
    // Fields must be collected first, since the behaviours below are attached to entries of
    // `m_NodeFields`.
    for (const FieldInfo* field : GetNodeFields()) CollectField(*field);
    for (const auto* method : AnnotationsOf<CustomPortBehaviorAttribute>(GetType())) {
        const auto field = std::ranges::find(m_NodeFields, method->fieldName, &NodeFieldInformation::fieldName);
        if (field != m_NodeFields.end()) {
            field->behavior = method->Call;
        } else {
            Log::Error("Invalid field name for custom port behavior: {0}, {1}", method->NodeName, method->fieldName);
        }
    }
}

void BaseNode::CollectField(const FieldInfo& field) {
    if (field.Notes.Find<ShowInInspector>()) m_NeedsInspector = true;
    const auto* input = field.Notes.Find<InputAttribute>();
    const auto* output = field.Notes.Find<OutputAttribute>();
    if (!input && !output) return;

    NodeFieldInformation information{field.Name, field.Name, FieldAccessor(field)};
    if (input && !input->name.empty()) information.name = input->name;
    // On a field marked both ways, a non-empty output name replaces the input name, while the
    // direction and `isMultiple` come from the input mark.
    if (output && !output->name.empty()) information.name = output->name;
    information.input = input != nullptr;
    information.isMultiple = input ? input->allowMultiple : output->allowMultiple;
    information.vertical = field.Notes.Find<VerticalAttribute>() != nullptr;
    if (const auto* tooltip = field.Notes.Find<TooltipAttribute>()) information.tooltip = tooltip->text;

    // A later field of the same name replaces the earlier one, so each name has at most one entry
    // and lookup by name is unambiguous.
    std::erase_if(m_NodeFields, [&](const NodeFieldInformation& hidden) { return hidden.fieldName == field.Name; });
    m_NodeFields.push_back(std::move(information));
}

void BaseNode::InitializeCustomPortTypeMethods() {
    for (const TypeInfo* type = &GetType(); type; type = type->Base) {
        for (const std::any& note : type->Notes.All()) {
            const auto* method = std::any_cast<CustomPortTypeBehavior>(&note);
            if (!method) continue;
            if (method->Call) {
                m_CustomPortTypeBehaviorMap[method->type] = method->Call;
            } else {
                Log::Error("Cannot convert method {0} to a delegate of type {1}",
                           Format("of {0} for {1}", method->NodeName, *method->type), "CustomPortTypeBehaviorDelegate");
            }
        }
    }
}

void BaseNode::InitializePorts() {
    // The type behaviours must be known before `HasCustomBehavior` is asked about any field. The
    // sides are expected to be empty here, because `AddPort` does not look for an existing port.
    InitializeCustomPortTypeMethods();
    for (const FieldAccessor& accessor : OrderedFields()) {
        // The lookup result is dereferenced unchecked, so an override of `OverrideFieldOrder` may
        // reorder or drop accessors but must not return one that is absent from `m_NodeFields`.
        const NodeFieldInformation& field = *FindNodeField(accessor.Name());
        if (HasCustomBehavior(field)) {
            UpdatePortsForField(field.fieldName, false);
        } else {
            AddPort(field.input, field.fieldName,
                    {.displayName = field.name,
                     .acceptMultipleEdges = field.isMultiple,
                     .tooltip = field.tooltip,
                     .vertical = field.vertical});
        }
    }
}

std::vector<FieldAccessor> BaseNode::OverrideFieldOrder(std::vector<FieldAccessor> fields) const {
    std::ranges::sort(fields, std::greater(), &FieldAccessor::DeclarationOrder);
    return fields;
}

std::vector<FieldAccessor> BaseNode::OrderedFields() const {
    std::vector<FieldAccessor> fields;
    for (const NodeFieldInformation& field : m_NodeFields) fields.push_back(field.info);
    return OverrideFieldOrder(std::move(fields));
}

// The result points into `m_NodeFields` and stays valid only while that vector is unchanged.
const NodeFieldInformation* BaseNode::FindNodeField(std::string_view fieldName) const {
    const auto field = std::ranges::find(m_NodeFields, fieldName, &NodeFieldInformation::fieldName);
    return field == m_NodeFields.end() ? nullptr : &*field;
}

bool BaseNode::IsFieldInput(std::string_view fieldName) const {
    const NodeFieldInformation* field = FindNodeField(fieldName);
    if (!field) throw std::invalid_argument(Format("{0} has no ports for \"{1}\"", name(), fieldName));
    return field->input;
}

bool BaseNode::HasCustomBehavior(const NodeFieldInformation& info) const {
    // The map is keyed by the address of the type descriptor, so a type behaviour applies only to
    // fields of exactly that type.
    return info.behavior || m_CustomPortTypeBehaviorMap.contains(&info.info.Type());
}

std::vector<std::string> BaseNode::FieldsWithBehaviorOn(const BaseNode& node) const {
    std::vector<std::string> names;
    for (const NodeFieldInformation& field : node.m_NodeFields) {
        if (HasCustomBehavior(field)) names.push_back(field.fieldName);
    }
    return names;
}

NodePortContainer& BaseNode::Side(bool input) {
    // The two containers have different types, so one branch is cast to the common base to give
    // the conditional a single reference type.
    return input ? static_cast<NodePortContainer&>(inputPorts) : outputPorts;
}

void BaseNode::ClearPorts() {
    inputPorts.clear();
    outputPorts.clear();
}

void BaseNode::AddPort(bool input, const std::string& fieldName, PortData portData) {
    Side(input).push_back(std::make_shared<NodePort>(*this, fieldName, std::move(portData)));
}

void BaseNode::RemovePort(bool input, const NodePort& port) {
    // Compares addresses, so another port with the same field and identifier is left alone.
    std::erase_if(Side(input), [gone = &port](const auto& other) { return other.get() == gone; });
}

// By value, because the name may belong to one of the ports being erased and must outlast it.
void BaseNode::RemovePort(bool input, std::string fieldName) {
    std::erase_if(Side(input), [&](const auto& port) { return port->fieldName == fieldName; });
}

std::shared_ptr<NodePort> BaseNode::GetPort(std::string_view fieldName, std::string_view identifier) const {
    const auto input = inputPorts.Find(fieldName, identifier);
    return input ? input : outputPorts.Find(fieldName, identifier);
}

Ports BaseNode::GetAllPorts() const {
    Ports ports = inputPorts;
    std::ranges::copy(outputPorts, std::back_inserter(ports));
    return ports;
}

Edges BaseNode::GetAllEdges() const {
    Edges edges;
    for (const auto& port : GetAllPorts()) std::ranges::copy(port->GetEdges(), std::back_inserter(edges));
    return edges;
}

bool BaseNode::UpdateAllPorts() {
    bool changed = false;
    // `|=` does not short-circuit, so the remaining fields are still rebuilt after one has
    // changed.
    for (const FieldAccessor& field : OrderedFields()) changed |= UpdatePortsForField(field.Name());
    return changed;
}

bool BaseNode::UpdateAllPortsLocal() {
    bool changed = false;
    for (const FieldAccessor& field : OrderedFields()) changed |= UpdatePortsForFieldLocal(field.Name());
    return changed;
}

// A rebuild may disconnect edges, which starts another walk inside this one: so each has its own lists.
bool BaseNode::UpdatePortsForField(const std::string& fieldName, bool sendPortUpdatedEvent) {
    std::vector<PortUpdate> fieldsToUpdate{{{fieldName}, Hold(*this)}};
    std::vector<PortUpdate> updatedFields;
    bool changed = false;
    while (!fieldsToUpdate.empty()) {
        const PortUpdate update = std::move(fieldsToUpdate.back());
        fieldsToUpdate.pop_back();
        // This ends the walk in a ring. If A starts with {out} and feeds B, which feeds A back, B
        // is done once, A once more with its full field list, and the next entry for B equals the
        // earlier one and is dropped.
        if (std::ranges::count(updatedFields, update) > 0) continue;
        updatedFields.push_back(update);

        for (const std::string& field : update.fieldNames) {
            if (!update.node->UpdatePortsForFieldLocal(field, sendPortUpdatedEvent)) continue;
            changed = true;
            const bool isInput = update.node->IsFieldInput(field);
            for (const auto& edge : update.node->Side(isInput).EdgesOfField(field)) {
                const Ref<BaseNode> far = isInput ? edge->outputNode : edge->inputNode;
                // A neighbour without a graph is passed over, so the walk does not give ports to a
                // node that has left.
                if (far && far->graph) fieldsToUpdate.push_back({FieldsWithBehaviorOn(*far), Hold(*far)});
            }
        }
    }
    return changed;
}

bool BaseNode::UpdatePortsForFieldLocal(const std::string& fieldName, bool sendPortUpdatedEvent) {
    const NodeFieldInformation* field = FindNodeField(fieldName);
    // Plain fields keep the port that `InitializePorts` made for them.
    if (!field || !HasCustomBehavior(*field)) return false;

    NodePortContainer& side = Side(field->input);
    std::vector<std::string> identifiers;
    for (PortData& description : ProducePorts(*field)) {
        // Copied before `description` is moved from below.
        identifiers.push_back(description.identifier);
        // Matching by identifier preserves the port object. If a field had ports a and b and now
        // yields b and c, b is updated in place, c is added, a is erased, and the sort leaves b
        // before c.
        if (const auto existing = side.Find(field->fieldName, description.identifier)) {
            Redescribe(*existing, std::move(description));
        } else {
            AddPort(field->input, field->fieldName, std::move(description));
        }
    }
    const std::size_t removed = std::erase_if(side, [&](const auto& port) {
        return port->fieldName == field->fieldName && std::ranges::count(identifiers, port->portData.identifier) == 0;
    });
    SortField(side, field->fieldName, identifiers);

    // Raised last, so listeners see the ports complete and in order.
    if (sendPortUpdatedEvent) onPortsUpdated.Raise(field->fieldName);
    // Descriptions are not compared with the old ones: any produced port counts as a change. The
    // walk in `UpdatePortsForField` therefore relies on its list of finished updates to stop.
    return !identifiers.empty() || removed > 0;
}

std::vector<PortData> BaseNode::ProducePorts(const NodeFieldInformation& field) {
    // A behaviour bound to the field itself wins over one for its type. The first works from the
    // field's edges, the second from its current value.
    if (field.behavior) return field.behavior(*this, Side(field.input).EdgesOfField(field.fieldName));
    // `at` throws for an unknown type; the `HasCustomBehavior` test in the caller rules that out.
    const CustomPortTypeBehaviorDelegate& behavior = m_CustomPortTypeBehaviorMap.at(&field.info.Type());
    return behavior(*this, field.fieldName, field.name, field.info.GetValue(*this));
}

void BaseNode::Redescribe(NodePort& port, PortData description) {
    // Filled in before the comparison below, so that the check and the stored description both use
    // the field's own type when none is given.
    if (!description.displayType) description.displayType = &port.fieldInfo.Type();
    // Existing edges are dropped only if the old and new types cannot be connected; a mere change
    // of name or tooltip keeps them.
    if (!StateMachineAsset::TypesAreConnectable(port.portData.displayType, description.displayType)) {
        if (graph) graph->DisconnectAll(port);
    }
    port.portData = std::move(description);
}

void BaseNode::OnEdgeConnected(SerializableEdge& edge) {
    // The edge must be in its container before the rebuild, because field behaviours receive the
    // edges of their field.
    edge.inputNode == this ? inputPorts.Add(edge) : outputPorts.Add(edge);
    UpdateAllPorts();
    onAfterEdgeConnected.Raise(edge);
}

void BaseNode::OnEdgeDisconnected(SerializableEdge& edge) {
    const bool isInput = edge.inputNode == this;
    Side(isInput).Remove(edge);
    // Counted after the removal. With two edges on an input field, losing the first leaves the
    // port's value alone and losing the second resets it, if `CanResetPort` agrees.
    const bool wasLastInput = isInput && inputPorts.EdgesOfField(edge.inputFieldName).empty();
    if (wasLastInput && edge.inputPort && CanResetPort(*edge.inputPort)) edge.inputPort->ResetToDefault();
    // A node that has left its graph has no ports, and must not grow them back.
    if (graph) UpdateAllPorts();
    onAfterEdgeDisconnected.Raise(edge);
}

}  // namespace statemachine
