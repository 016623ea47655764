#pragma once

#include "platform/scripting/saving/Savable.h"
#include "platform/scripting/support/AutoSingleton.h"

namespace platform {

/// The player's choice of volume. It is stored with every save, and is back as soon as the manager is made or placed.
class AudioManager final : public AutoSingleton<AudioManager>, public Savable {
public:
    static void Describe(TypeBuilder<AudioManager>& type);

    /// 0..1
    float Volume() const;
    void SetVolume(float volume);

    std::string SaveID() const override { return "volumes"; }
    bool IsShared() const override { return true; }
    const TypeInfo& SaveType() const override;
    std::shared_ptr<Object> GetSaveData(bool includeNonSavable) override;
    LoadMode GetLoadMode() const override { return LoadMode::Greedy; }
    Task<bool> OnLoad(std::shared_ptr<Object> value) override;

private:
    void OnCreate() override;
};

}  // namespace platform
