#pragma once

#include "statemachine/model/types/DataType.h"

namespace statemachine {

/// A value of any type, kept as text. Failures are logged and leave the record as it was.
class SerializableObject {
public:
    std::string serializedType;
    std::string serializedName;
    std::string serializedValue;
    AnyValue value;  // not stored

    SerializableObject() = default;
    SerializableObject(AnyValue initial, const DataType& type, std::string name);
    static void Describe(TypeBuilder<SerializableObject>& type);

    /// From `value` to the texts, and back.
    void Serialize();
    void Deserialize();

private:
    std::string Encode(const DataType& type) const;
    AnyValue Decode(const DataType& type) const;
    void ReportFailure() const;
};

}  // namespace statemachine
