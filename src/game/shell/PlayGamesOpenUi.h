#pragma once

#include "game/Module.h"
#include "platform/scene/SceneComponent.h"
#include "platform/services/PlayGames.h"

namespace game {

/// Opens the play-games screens for buttons. While the player is signed out, a press only signs in.
class PlayGamesOpenUi final : public SceneComponent {
public:
    static void Describe(TypeBuilder<PlayGamesOpenUi>& type);

    void Login();
    void ShowAchievements();
    void ShowLeader();

private:
    /// The outcome needs no handling: the next press asks the service who is signed in.
    static void ProcessAuthentication(SignInStatus) {}
};

}  // namespace game
