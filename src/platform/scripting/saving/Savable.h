#pragma once

#include "platform/scene/SceneComponent.h"
#include "platform/scripting/support/IdString.h"

namespace platform {

/// What is greedy is game-wide, and is restored before what is lazy, which belongs to a scene.
enum class LoadMode { Lazy, Greedy };

/// Something that the save system stores, once it has subscribed to the `SaveLoadManager`. Its data is an `Object` with
/// a `Describe`, made with `New`. References are not restored.
class Savable {
public:
    virtual std::string SaveID() const = 0;
    /// Shared data belongs to the player rather than to a saved game, and is restored on subscribing.
    virtual bool IsShared() const { return false; }
    virtual const TypeInfo& SaveType() const = 0;
    /// Null for nothing to save.
    virtual std::shared_ptr<Object> GetSaveData(bool includeNonSavable) = 0;
    virtual LoadMode GetLoadMode() const { return LoadMode::Lazy; }
    /// Tells whether it could use the value. The save system passes only objects of `SaveType`.
    virtual Task<bool> OnLoad(std::shared_ptr<Object> value) = 0;

protected:
    ~Savable() = default;
};

/// Whether something is saved, and under which id. Content writes false, the id, or true to let the owner's path or
/// asset name serve as the id.
struct SaveUniqueID {
    bool Save = false;
    IdString ID;
};

template <>
struct Codec<SaveUniqueID> {
    static void Read(SaveUniqueID& id, const Json& json, Reader& reader);
    static Json Write(const SaveUniqueID& id);
};

/// A component that is saved when its flag is on. It subscribes in `OnCreate`, which may already call `OnLoad`.
class SavableComponent : public SceneComponent, public Savable {
public:
    using Family = SavableComponent;

    SaveUniqueID m_SaveUniqueID;

    static void Describe(TypeBuilder<SavableComponent>& type);
    std::string SaveID() const override { return m_SaveUniqueID.ID.ToString(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace platform
