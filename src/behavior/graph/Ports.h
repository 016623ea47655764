#pragma once

#include <algorithm>

#include "behavior/Module.h"
#include "platform/core/TypeBuilder.h"

namespace behavior {

class TNode;

enum class PortMode { Input, Output };
enum class PortAllowance { Single, Multiple };
enum class WireShape { Linear, Bezier };
enum class PortPosition { Top, Right, Bottom, Left };

/// The id of a port. An edge is the id of an input, listed by the output that feeds it.
class Connection {
public:
    static const Connection NONE;

    Connection() = default;
    explicit Connection(std::string value) : m_Value(std::move(value)) {}

    const std::string& Value() const { return m_Value; }
    const std::string& ToString() const { return m_Value; }
    bool operator==(const Connection&) const = default;

private:
    std::string m_Value;
};

/// What all ports of one class have in common.
struct PortStyle {
    PortAllowance Allowance;
    WireShape Wire;
    PortPosition Side;
    bool IsMovable = false;
};

class TPort : public Object {
public:
    using Family = TPort;
    static void Describe(TypeBuilder<TPort>& type);

    const Connection& Id() const { return m_Id; }
    virtual PortMode Mode() const = 0;
    PortAllowance Allowance() const { return m_Style.Allowance; }
    WireShape GetWireShape() const { return m_Style.Wire; }
    PortPosition Position() const { return m_Position; }
    /// A port with a fixed side ignores this.
    void SetPosition(PortPosition position);

    void OnBeforeSerialize();
    void OnAfterDeserialize() { RunAfterSerialize(); }

protected:
    explicit TPort(PortStyle style);

    virtual void RunBeforeSerialize() {}
    virtual void RunAfterSerialize() {}

    PortPosition m_Position;

private:
    Connection m_Id;
    PortStyle m_Style;
};

class TOutputPort : public TPort {
public:
    static void Describe(TypeBuilder<TOutputPort>& type);

    PortMode Mode() const final { return PortMode::Output; }
    /// In the designer's order, which is the order of a composite's children and the priority of transitions.
    const std::vector<Connection>& Connections() const { return m_Connections; }
    /// The node at the end of each connection, found once at load; null where there is none.
    std::span<const TNode* const> Targets() const { return m_Targets; }

protected:
    using TPort::TPort;

private:
    friend class Graph;

    std::vector<Connection> m_Connections;
    std::vector<const TNode*> m_Targets;
};

class TInputPort : public TPort {
public:
    PortMode Mode() const final { return PortMode::Input; }
    /// The classes of output that may feed this input.
    virtual std::span<const std::type_info* const> AcceptTypes() const = 0;
    /// Whether the two fit and are not joined yet. Their allowances are the caller's concern.
    bool CanConnectFrom(const TOutputPort* output) const;

protected:
    using TPort::TPort;
};

template <class Kind, PortStyle kStyle>
struct StyledPort : Kind {
    StyledPort() : Kind(kStyle) {}

    static void Describe(TypeBuilder<StyledPort>& type) {
        type.template Base<Kind>();
        if constexpr (kStyle.IsMovable) type.Field("m_Position", &StyledPort::m_Position);
    }
};

/// A class of port in one line: `struct Out final : OutputPort<PortStyle{...}> {};`
template <PortStyle kStyle>
using OutputPort = StyledPort<TOutputPort, kStyle>;

template <PortStyle kStyle, class... Accepted>
struct InputPort : StyledPort<TInputPort, kStyle> {
    std::span<const std::type_info* const> AcceptTypes() const final {
        static constexpr const std::type_info* kAccepted[] = {&typeid(Accepted)...};
        return kAccepted;
    }
};

using InputPorts = std::vector<std::shared_ptr<TInputPort>>;
using OutputPorts = std::vector<std::shared_ptr<TOutputPort>>;

class Ports {
public:
    static void Describe(TypeBuilder<Ports>& type);

    Ports() = default;
    Ports(InputPorts inputs, OutputPorts outputs) : m_Inputs(std::move(inputs)), m_Outputs(std::move(outputs)) {}

    const InputPorts& Inputs() const { return m_Inputs; }
    const OutputPorts& Outputs() const { return m_Outputs; }

    /// The first port with that id, provided that it is a `T`.
    template <class T = TInputPort>
    T* GetInput(const Connection& id) const {
        return dynamic_cast<T*>(FirstWithId(m_Inputs, id));
    }
    template <class T = TOutputPort>
    T* GetOutput(const Connection& id) const {
        return dynamic_cast<T*>(FirstWithId(m_Outputs, id));
    }

    void OnAfterDeserialize() const;

private:
    template <class Port>
    static Port* FirstWithId(const std::vector<std::shared_ptr<Port>>& ports, const Connection& id) {
        const auto match = std::ranges::find(ports, id, &TPort::Id);
        return match == ports.end() ? nullptr : match->get();
    }

    InputPorts m_Inputs;
    OutputPorts m_Outputs;
};

}  // namespace behavior

template <>
struct std::hash<behavior::Connection> {
    std::size_t operator()(const behavior::Connection& id) const { return std::hash<std::string>()(id.Value()); }
};

template <>
struct platform::Codec<behavior::Connection> {
    static void Read(behavior::Connection& id, const Json& json, Reader& reader);
    static Json Write(const behavior::Connection& id) { return id.Value(); }
};
