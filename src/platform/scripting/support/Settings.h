#pragma once

#include "platform/core/Service.h"
#include "platform/scene/Assets.h"
#include "platform/scripting/support/EditorIcon.h"

namespace platform {

/// Finds the project's settings: a repository with the id "touch.general" is the asset "settings/touch.general".
class SettingsRegistry {
public:
    /// None when the project has no such file.
    template <class Repository>
    static Ref<Repository> Get() {
        return Service<KeptAsset<Repository>>().Find("settings/" + std::string(Repository::RepositoryID));
    }
};

/// The base of one set of project-wide settings. `Repository` declares
/// `static constexpr std::string_view RepositoryID`.
template <class Repository>
class SettingsRepository : public DataAsset {
public:
    static Ref<Repository> Get() { return SettingsRegistry::Get<Repository>(); }
};

/// The page on which designers find a repository.
template <class Repository>
class SettingsAsset {
public:
    virtual ~SettingsAsset() = default;

    virtual std::string Name() const = 0;
    virtual EditorIcon Icon() const = 0;
    /// Pages are listed by rising priority.
    virtual int Priority() const { return 10; }
};

}  // namespace platform
