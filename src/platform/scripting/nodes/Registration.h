#pragma once

namespace platform {

class TypeRegistry;

// The built-in nodes are known only by their registered names; each file adds its own.
void RegisterRoleGetters(TypeRegistry& types);
void RegisterMemories(TypeRegistry& types);
void RegisterVariableNodes(TypeRegistry& types);
void RegisterInputSources(TypeRegistry& types);
void RegisterEvents(TypeRegistry& types);
void RegisterFlowNodes(TypeRegistry& types);
void RegisterSceneNodes(TypeRegistry& types);
void RegisterApplicationNodes(TypeRegistry& types);
void RegisterValueNodes(TypeRegistry& types);

}  // namespace platform
