/*
 * Ties a graph node to an exposed parameter: the stored GUID and accessor say which parameter and
 * which port, and the reference itself is looked up again at each enable.
 */
#pragma once

#include "statemachine/model/BaseNode.h"
#include "statemachine/model/data/ExposedParameter.h"

namespace statemachine {

enum class ParameterAccessor { Get, Set };

/// Stands for an exposed parameter of its graph. Without one it removes itself when it is enabled.
class ParameterNode : public BaseNode {
public:
    AnyValue input;
    AnyValue output;
    std::string parameterGUID;
    // Get gives the node only an output port, Set only an input port.
    ParameterAccessor accessor = ParameterAccessor::Get;

    // Null until Enable finds it. Describe leaves it out, so the GUID is what ties the node to it.
    Ref<ExposedParameter> parameter;
    Signal<> onParameterChanged;

    static void Describe(TypeBuilder<ParameterNode>& type);
    std::string name() const override { return "Parameter"; }

    void OnParamChanged(const ExposedParameter& modifiedParam) const;
    std::vector<PortData> GetOutputPort(const Edges& edges) const;
    std::vector<PortData> GetInputPort(const Edges& edges) const;

protected:
    void Enable() override;
    void Process(Ref<SceneObject> object, const Args* customArgs) override;

private:
    void LoadExposedParameter();
    PortData ValuePort(std::string identifier, bool acceptMultipleEdges) const;
};

}  // namespace statemachine
