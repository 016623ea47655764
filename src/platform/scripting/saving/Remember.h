#pragma once

#include "platform/scripting/PolymorphicList.h"
#include "platform/scripting/saving/Savable.h"

namespace platform {

/// What a `Memory` has noted down. Its class must be registered and have a default constructor, to be read back.
class Token : public Object {
public:
    using Family = Token;
};

/// One thing about an object that goes into a saved game.
class Memory : public PolymorphicItem {
public:
    using Family = Memory;

    /// Make the token with `New`; null for nothing to note.
    virtual std::shared_ptr<Token> GetToken(SceneObject& target) const = 0;
    /// Content changes between releases, so the token may be of another memory's kind.
    virtual void OnRemember(SceneObject& target, const Token& token) const = 0;
};

/// Saves its object's memories.
class Remember final : public SavableComponent {
public:
    PolymorphicList<Memory> m_Memories;

    Remember() { m_SaveUniqueID.Save = true; }
    static void Describe(TypeBuilder<Remember>& type);

    const TypeInfo& SaveType() const override;
    std::shared_ptr<Object> GetSaveData(bool includeNonSavable) override;
    Task<bool> OnLoad(std::shared_ptr<Object> value) override;
};

}  // namespace platform
