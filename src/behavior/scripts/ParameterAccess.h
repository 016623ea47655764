#pragma once

#include "behavior/Processor.h"
#include "platform/core/InvalidCast.h"

namespace behavior {

/// What the getters and setters of parameters share: whose parameter is meant, and how its value is read as a `T`.
template <template <class> class Access, class T>
class ParameterAccess : public Access<T> {
public:
    /// Is given none for a parameter that does not exist.
    using Conversion = T (*)(const Value& value);

    static void Describe(TypeBuilder<ParameterAccess>& type) {
        type.Field("m_Processor", &ParameterAccess::m_Processor).Field("m_Name", &ParameterAccess::m_Name);
    }

    explicit ParameterAccess(Conversion convert, T withoutProcessor = Neutral<T>())
        : m_Convert(convert), m_WithoutProcessor(std::move(withoutProcessor)) {}

    std::string String() const final { return Format("{0}[{1}]", m_Processor, m_Name); }
    T Get(const Args& args) const final {
        const Ref<Processor> processor = m_Processor.Get<Processor>(args);
        return processor ? m_Convert(processor->GetRuntimeData().GetParameter(m_Name)) : m_WithoutProcessor;
    }

protected:
    SceneObjectGetterField m_Processor = Role::Self;
    NameKey m_Name;

private:
    Conversion m_Convert;
    T m_WithoutProcessor;
};

template <class T>
using ParameterGetter = ParameterAccess<ValueGetter, T>;

struct GetDecimalParameter final : ParameterGetter<double> {
    GetDecimalParameter();
    static NumberGetterField Create();
};

struct GetLocationParameter final : ParameterGetter<Location> {
    GetLocationParameter();
    static LocationGetterField Create();
};

}  // namespace behavior
