#pragma once

#include "statemachine/model/types/DataType.h"

namespace statemachine {

/// A reference to a type that survives storage. Content writes the type's name; one that names no known type reads as
/// no type, and is written back as it was.
struct SerializableType {
    const DataType* type = nullptr;
    std::string serializedType;
};

}  // namespace statemachine

template <>
struct platform::Codec<statemachine::SerializableType> {
    static void Read(statemachine::SerializableType& value, const Json& json, Reader& reader) {
        reader.Read(value.serializedType, json);
        if (!value.serializedType.empty()) value.type = statemachine::DataType::Find(value.serializedType);
    }
    static Json Write(const statemachine::SerializableType& value) {
        return value.type ? value.type->Name : value.serializedType;
    }
};
