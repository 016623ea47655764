/*
 * Gives ports their ids, describes what is saved of them and decides which output may feed which
 * input. Edges are stored on the outputs alone, as the ids of inputs.
 */
#include "behavior/graph/Ports.h"

#include "platform/scripting/support/IdString.h"

namespace behavior {

const Connection Connection::NONE;

TPort::TPort(PortStyle style) : m_Position(style.Side), m_Id(UniqueID::Generate()), m_Style(style) {}

void TPort::Describe(TypeBuilder<TPort>& type) {
    type.Field("m_Id", &TPort::m_Id);
}

void TPort::SetPosition(PortPosition position) {
    if (m_Style.IsMovable) m_Position = position;
}

void TPort::OnBeforeSerialize() {
    if (m_Id == Connection::NONE) m_Id = Connection(UniqueID::Generate());
    RunBeforeSerialize();
}

void TOutputPort::Describe(TypeBuilder<TOutputPort>& type) {
    type.Field("m_Connections", &TOutputPort::m_Connections);
}

bool TInputPort::CanConnectFrom(const TOutputPort* output) const {
    // Joining the same two ports twice would list the input's id twice in one output.
    if (!output || std::ranges::count(output->Connections(), Id()) > 0) return false;
    // The exact classes are compared, so an output whose class merely derives from an accepted one
    // does not fit.
    return std::ranges::any_of(AcceptTypes(), [&](const std::type_info* type) { return *type == typeid(*output); });
}

void Ports::Describe(TypeBuilder<Ports>& type) {
    type.Field("m_Inputs", &Ports::m_Inputs).Field("m_Outputs", &Ports::m_Outputs);
}

void Ports::OnAfterDeserialize() const {
    // Graph reads the ports' ids without testing for null, so a null entry has to stop the load
    // here.
    if (std::ranges::count(m_Inputs, nullptr) + std::ranges::count(m_Outputs, nullptr) > 0) {
        throw ContentError("a port cannot be null");
    }
}

}  // namespace behavior

void platform::Codec<behavior::Connection>::Read(behavior::Connection& id, const Json& json, Reader& reader) {
    std::string text;
    reader.Read(text, json);
    id = behavior::Connection(std::move(text));
}
