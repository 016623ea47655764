#pragma once

#include "platform/scripting/saving/Savable.h"
#include "platform/scripting/support/AutoSingleton.h"

namespace platform {

/// Saves and loads the game: every subscribed `Savable`, through the configured storage. Loading restores what exists
/// in place. Once a game has been saved or loaded, whatever subscribes later, as in the next scene, is restored too.
class SaveLoadManager final : public AutoSingleton<SaveLoadManager> {
public:
    struct Subscription {
        Ref<Savable> Subscriber;
        int Priority = 0;  // higher ones are restored first
    };

    /// Finishes when the savable has been restored, if there is anything to restore yet. Subscribing again changes the
    /// priority, and restores only shared data anew. A savable that is destroyed drops out.
    static Task<> Subscribe(Ref<Savable> savable, int priority = 0);
    static void Unsubscribe(Ref<Savable> savable);
    /// The living subscribers, in the order in which they are restored.
    std::vector<Subscription> Subscriptions() const;

    /// Fails when the game could not be written.
    Task<> Save();
    /// A savable for which nothing was saved stays as it is.
    Task<> Load();

private:
    std::vector<Subscription> m_Subscriptions;
    bool m_HasSavedGame = false;
};

}  // namespace platform
