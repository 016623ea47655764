/*
 * Turns an object's memories into a list of tokens for the save, and applies such a list to the
 * object again. GetSaveData asks the enabled memories for tokens, and OnLoad hands each token to
 * the memory at the same position. Position is the only link between them, so after a reordering a
 * memory can meet a token of another kind; each OnRemember checks the kind before it uses the
 * token.
 */
#include "platform/scripting/saving/Remember.h"

#include "platform/core/TypeRegistry.h"
#include "platform/scripting/nodes/Registration.h"

namespace platform {
namespace {

/// One token for each memory, in their order.
struct SavedTokens : Object {
    std::vector<std::shared_ptr<Token>> m_Tokens;

    static void Describe(TypeBuilder<SavedTokens>& type) { type.Field("m_Tokens", &SavedTokens::m_Tokens); }
};

struct TokenPose : Token {
    Vector3 m_Position;
    Quaternion m_Rotation;

    static void Describe(TypeBuilder<TokenPose>& type) {
        type.Field("m_Position", &TokenPose::m_Position).Field("m_Rotation", &TokenPose::m_Rotation);
    }
};

class MemoryPose final : public Memory {
public:
    static void Describe(TypeBuilder<MemoryPose>& type) { type.Title("Position and Rotation"); }

    std::shared_ptr<Token> GetToken(SceneObject& target) const override {
        const auto token = New<TokenPose>();
        token->m_Position = target.Position();
        token->m_Rotation = target.Rotation();
        return token;
    }
    void OnRemember(SceneObject& target, const Token& token) const override {
        const auto* pose = dynamic_cast<const TokenPose*>(&token);
        // A single NaN or infinite number rejects the whole pose, so position and rotation change
        // together or not at all.
        if (!pose || !pose->m_Position.IsFinite() || !pose->m_Rotation.IsFinite()) return;
        // A rotation needs length 1, which numbers read from a save need not have.
        target.SetPose(pose->m_Position, pose->m_Rotation.Normalized());
    }
};

struct TokenIsActive : Token {
    bool m_IsActive = true;

    static void Describe(TypeBuilder<TokenIsActive>& type) { type.Field("m_IsActive", &TokenIsActive::m_IsActive); }
};

class MemoryIsActive final : public Memory {
public:
    static void Describe(TypeBuilder<MemoryIsActive>& type) { type.Title("Is Active"); }

    std::shared_ptr<Token> GetToken(SceneObject& target) const override {
        const auto token = New<TokenIsActive>();
        token->m_IsActive = target.IsActiveSelf();
        return token;
    }
    void OnRemember(SceneObject& target, const Token& token) const override {
        if (const auto* state = dynamic_cast<const TokenIsActive*>(&token)) target.SetActive(state->m_IsActive);
    }
};

}  // namespace

void Remember::Describe(TypeBuilder<Remember>& type) {
    type.Field("m_Memories", &Remember::m_Memories);
}

const TypeInfo& Remember::SaveType() const {
    return TypeOf<SavedTokens>();
}

std::shared_ptr<Object> Remember::GetSaveData(bool) {
    const auto saved = New<SavedTokens>();
    for (const auto& memory : m_Memories) {
        // A disabled memory leaves a null in its place, since skipping it would shift the later
        // tokens. Three memories with the second disabled give token, null, token.
        saved->m_Tokens.push_back(memory->m_IsEnabled ? memory->GetToken(Owner()) : nullptr);
    }
    return saved;
}

Task<bool> Remember::OnLoad(std::shared_ptr<Object> value) {
    const auto* saved = dynamic_cast<const SavedTokens*>(value.get());
    if (!saved) co_return false;
    // Content may have gained or lost memories since the save, so the shorter list sets the end.
    // With 2 tokens and 3 memories, the third memory changes nothing.
    for (std::size_t i = 0; i < Min(saved->m_Tokens.size(), m_Memories.m_List.size()); ++i) {
        const Memory& memory = *m_Memories.m_List[i];
        if (memory.m_IsEnabled && saved->m_Tokens[i]) memory.OnRemember(Owner(), *saved->m_Tokens[i]);
    }
    co_return true;
}

void RegisterMemories(TypeRegistry& types) {
    types.Add<Remember, MemoryPose, TokenPose, MemoryIsActive, TokenIsActive>();
}

}  // namespace platform
