/*
 * Registers the storage, the manager, the answer events and the request nodes with the platform,
 * and has the manager's WakeUp run before the first scene.
 */
#include "playservices/Module.h"

#include "playservices/GooglePlayGameServicesManager.h"
#include "playservices/StorageGooglePlayGames.h"
#include "playservices/nodes/Catalogue.h"

namespace playservices {

void RegisterTypes(TypeRegistry& types) {
    types.Add<StorageGooglePlayGames, GooglePlayGameServicesManager>();
    types.AtStartup(StartupStep::BeforeFirstScene, GooglePlayGameServicesManager::WakeUp);
    RegisterAnswerEvents(types);
    RegisterRequests(types);
}

}  // namespace playservices
