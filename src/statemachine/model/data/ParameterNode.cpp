/*
 * Connects a graph node to the exposed parameter that has its GUID. Enabling looks the parameter
 * up in the graph, the accessor decides whether the node shows an output or an input port, and
 * processing in Get mode copies the current value to the output.
 */
#include "statemachine/model/data/ParameterNode.h"

#include "platform/core/Log.h"
#include "statemachine/model/StateMachineAsset.h"

namespace statemachine {

void ParameterNode::Describe(TypeBuilder<ParameterNode>& type) {
    type.Annotate(CustomPortBehaviorAttribute("input", &ParameterNode::GetInputPort))
        .Annotate(CustomPortBehaviorAttribute("output", &ParameterNode::GetOutputPort));
    type.Transient("input", &ParameterNode::input).Annotate(InputAttribute{});
    type.Transient("output", &ParameterNode::output).Annotate(OutputAttribute{});
    type.Field("parameterGUID", &ParameterNode::parameterGUID).Field("accessor", &ParameterNode::accessor);
}

void ParameterNode::Enable() {
    LoadExposedParameter();
    if (parameter) onParameterChanged.Raise();
}

void ParameterNode::LoadExposedParameter() {
    parameter = graph->FindExposedParameter(parameterGUID);
    if (parameter) {
        output = parameter->GetValue();
    } else {
        Log::Info("Property \"{0}\" Can't be found !", parameterGUID);
        // The parameter is null on this path, so Enable raises no signal once the node has been
        // removed.
        graph->RemoveNode(*this);
    }
}

void ParameterNode::OnParamChanged(const ExposedParameter& modifiedParam) const {
    // Parameters compare by GUID alone, so a clone of the parameter raises the signal too.
    if (parameter && *parameter == modifiedParam) onParameterChanged.Raise();
}

std::vector<PortData> ParameterNode::GetOutputPort(const Edges&) const {
    if (accessor != ParameterAccessor::Get) return {};
    return {ValuePort("output", true)};
}

std::vector<PortData> ParameterNode::GetInputPort(const Edges&) const {
    if (accessor != ParameterAccessor::Set) return {};
    return {ValuePort("input", false)};
}

PortData ParameterNode::ValuePort(std::string identifier, bool acceptMultipleEdges) const {
    // Falls back to the object type while no parameter is loaded, so the port can still be built.
    return {std::move(identifier), "Value", parameter ? &parameter->GetValueType() : &ObjectType(),
            acceptMultipleEdges};
}

void ParameterNode::Process(Ref<SceneObject>, const Args*) {
    // Comes first so that an error from an earlier run does not linger once the parameter is
    // there.
    ClearMessages();
    if (!parameter) return AddMessage("Parameter not found: " + parameterGUID, NodeMessageType::Error);
    if (accessor == ParameterAccessor::Get) output = parameter->GetValue();
}

}  // namespace statemachine
