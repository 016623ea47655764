#pragma once

#include "platform/scripting/Getter.h"
#include "platform/scripting/support/IdString.h"

namespace platform {

/// The tag of a scene object, as a designer picks it.
using TagValue = IdString;

/// A kind of component, or none. Content writes its name.
struct TypeReferenceComponent {
    const TypeInfo* Type = nullptr;

    std::string ToString() const { return Type ? Type->Name : "(none)"; }
};

template <>
struct Codec<TypeReferenceComponent> {
    static void Read(TypeReferenceComponent& choice, const Json& json, Reader& reader);
    static Json Write(const TypeReferenceComponent& choice);
};

/// How a new position follows from the present one.
struct ChangePosition {
    enum class Operation { Set, Add, Subtract };

    Operation m_Operation = Operation::Set;
    PositionGetterField m_Value;

    static void Describe(TypeBuilder<ChangePosition>& type);

    Vector3 Apply(Vector3 start, const Args& args) const;
    /// "= (0, 1, 0)", "+ Player"
    std::string ToString() const;
};

/// The object that last entered the volume of a trigger.
class GetSceneObjectLastTriggerEnter final : public SceneObjectGetter {
public:
    static void Describe(TypeBuilder<GetSceneObjectLastTriggerEnter>& type);
    static Ref<SceneObject>& Instance();

    Ref<SceneObject> Get(const Args&) const override { return Instance(); }
};

/// Gives a new unique id each time that it is read.
class GetStringUniqueID final : public TextGetter {
public:
    static void Describe(TypeBuilder<GetStringUniqueID>& type);

    std::string Get(const Args&) const override { return UniqueID::Generate(); }
};

/// Draws anew each time that it is read.
class GetDecimalRandom final : public NumberGetter {
public:
    NumberGetterField m_Min;
    NumberGetterField m_Max;

    explicit GetDecimalRandom(double min = 0, double max = 1) : m_Min(min), m_Max(max) {}
    static void Describe(TypeBuilder<GetDecimalRandom>& type);

    std::string String() const override { return Format("Random({0}, {1})", m_Min, m_Max); }
    double Get(const Args& args) const override;
};

}  // namespace platform
