/*
 * Turns an object into its type name and the JSON text of its fields, and builds a node back from
 * such a pair, with a ContentError ending in null.
 */
#include "statemachine/model/JsonSerializer.h"

#include "platform/scene/References.h"

namespace statemachine {

JsonElement JsonSerializer::Serialize(const Object& object) {
    const TypeInfo& type = object.GetType();
    // Casting to void yields the address of the complete object, which can differ from that of its
    // Object base.
    return {type.QualifiedName(), WriteFields(type, dynamic_cast<const void*>(&object)).Dump()};
}

std::shared_ptr<BaseNode> JsonSerializer::DeserializeNode(const JsonElement& element) {
    try {
        Reader reader(element.type, LiveReferences());
        auto node = std::static_pointer_cast<BaseNode>(reader.ResolveType(element.type, TypeOf<BaseNode>()).Create());
        reader.ReadObject(*node, Json::Parse(element.jsonDatas));
        return node;
    } catch (const ContentError&) {
        return nullptr;
    }
}

}  // namespace statemachine
