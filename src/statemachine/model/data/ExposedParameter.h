#pragma once

#include "statemachine/model/types/SerializableObject.h"

namespace statemachine {

/// A value of a graph that designers expose. The typed kinds are in "TypedParameters.h"; this base is the older stored
/// form, which `Migrate` turns into one of them. Content names the kind under "$type".
class ExposedParameter : public Object {
public:
    using Family = ExposedParameter;

    /// How editing tools show the parameter.
    struct Settings : Object {
        using Family = Settings;

        bool isHidden = false;
        bool expanded = false;
        std::string guid;  // the parameter's; it plays no part in equality

        static void Describe(TypeBuilder<Settings>& type);
        virtual bool Equals(const Settings& other) const {
            return isHidden == other.isHidden && expanded == other.expanded;
        }
    };

    std::string guid;
    std::string name;
    bool input = true;
    std::shared_ptr<Settings> settings;

    // The older stored form.
    std::string type;
    SerializableObject serializedValue;

    static void Describe(TypeBuilder<ExposedParameter>& builder);

    /// Gives a new parameter its identity, settings, name and value.
    void Initialize(std::string displayName, const AnyValue& value);
    void OnAfterDeserialize();

    virtual std::shared_ptr<Settings> CreateSettings() const { return New<Settings>(); }
    virtual AnyValue GetValue() const { return m_Value; }
    /// A typed kind throws `InvalidCast` for a value of another type.
    virtual void SetValue(const AnyValue& value) { m_Value = value; }
    virtual const DataType& GetValueType() const { return m_Value.HasValue() ? *m_Value.Type() : ObjectType(); }
    const std::string& shortType() const { return GetValueType().Name; }

    /// The same parameter as the typed kind that `type` names, without its value; null when there is no such kind.
    std::shared_ptr<ExposedParameter> Migrate() const;
    /// The copy shares the settings.
    std::shared_ptr<ExposedParameter> Clone() const;

    bool operator==(const ExposedParameter& other) const { return guid == other.guid; }

private:
    std::shared_ptr<ExposedParameter> Namesake(const TypeInfo& kind) const;
    void ResetSettings();

    AnyValue m_Value;
};

}  // namespace statemachine
