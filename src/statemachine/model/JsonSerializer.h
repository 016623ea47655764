#pragma once

#include "statemachine/model/BaseNode.h"

namespace statemachine {

/// An object as two texts, as a clipboard would hold it.
struct JsonElement {
    std::string type;
    std::string jsonDatas;

    std::string ToString() const { return "type: " + type + " | JSON: " + jsonDatas; }
};

class JsonSerializer {
public:
    static JsonElement Serialize(const Object& object);
    static JsonElement SerializeNode(const BaseNode& node) { return Serialize(node); }
    /// Null when the element names no registered node kind or cannot be read. Nothing else is ever constructed.
    static std::shared_ptr<BaseNode> DeserializeNode(const JsonElement& element);
};

}  // namespace statemachine
