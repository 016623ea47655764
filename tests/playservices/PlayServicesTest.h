#pragma once

#include <gmock/gmock.h>

#include "platform/core/Files.h"
#include "platform/services/LocalPlayGames.h"
#include "playservices/GooglePlayGameServicesManager.h"
#include "playservices/StorageGooglePlayGames.h"
#include "support/EngineTest.h"

namespace playservices {

using Request = LocalPlayGames::Request;
using Status = SavedGameRequestStatus;

/// An engine whose saves go to the cloud.
class PlayServicesTest : public support::EngineTest {
protected:
    PlayServicesTest() {
        Provide("settings/core.general", R"({"m_Save": {"m_Storage": "StorageGooglePlayGames"}})");
        Restart();
    }

    static LocalPlayGames& Games() { return static_cast<LocalPlayGames&>(PlayGamesPlatform::Instance()); }
    static GooglePlayGameServicesManager& Manager() { return *GooglePlayGameServicesManager::Instance(); }
    static std::string Snapshot() { return ReadFile(LocalPlayGames::SnapshotPath("SaveData")).value_or(""); }
    static void PutSnapshot(std::string_view bytes) {
        WriteFileAtomically(LocalPlayGames::SnapshotPath("SaveData"), bytes);
    }

    /// Runs the game until the task ends, and gives the text of its failure, if any.
    std::string Finish(const Task<>& task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }, 30));
        return task.HasFailed() ? FailureText(task.TakeFailure()) : "";
    }
};

}  // namespace playservices
