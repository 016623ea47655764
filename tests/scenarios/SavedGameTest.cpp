/*
 * Plays a tiny generated scene in several runs of the game that share two temporary folders, so
 * the visit counter carries from one run to the next through what the earlier run saved. Visit
 * writes the scene, starts the program and returns its log, in which the tests look for the count.
 * One test goes through the local save file, the other through cloud storage.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/core/Files.h"
#include "support/Paths.h"
#include "support/Program.h"

namespace {

using testing::HasSubstr;

/// A game whose one trigger loads, counts the visit, says so and saves.
class SavedGameTest : public testing::Test {
protected:
    SavedGameTest() {
        std::filesystem::create_directory(m_Content.Path() + "/settings");
        m_Content.Write("progress.json", R"({"m_SaveUniqueID": true, "m_Variables": {"visits": 0}})");
    }

    // `event` decides when the second trigger fires; the first one signs in at start in both
    // tests. Loading has to come before the addition, or the stored count would overwrite the new
    // one.
    support::ProgramRun Visit(const std::string& event) {
        const std::string scene = m_Content.Write("visit.json", R"({"objects": [{"name": "Host", "components": [
            {"type": "Trigger", "m_TriggerEvent": "EventOnStart", "m_Instructions": ["InstructionAuthenticatePlayGames"]},
            {"type": "Trigger", "m_TriggerEvent": ")" + event + R"(", "m_Instructions": [
                "InstructionLoadGame",
                {"type": "InstructionAdd", "m_To": {"variable": "visits", "in": "progress"}},
                "InstructionSaveGame",
                {"type": "InstructionLog", "m_Text": {"type": "GetStringFormat", "m_Format": "saved visit {0}",
                                                      "m_Values": [{"variable": "visits", "in": "progress"}]}}]}]}]})");
        const auto run = support::RunProgram(
            {scene, "--headless", "--seconds", "1", "--content-dir", m_Content.Path(), "--data-dir", m_Data.Path()});
        EXPECT_EQ(run.ExitStatus, 0) << run.Log;
        return run;
    }

    support::TemporaryFolder m_Content;
    support::TemporaryFolder m_Data;
};

TEST_F(SavedGameTest, AVariableComesBackFromTheFileAndADamagedFileDoesNotStopTheGame) {
    EXPECT_THAT(Visit("EventOnStart").Log, HasSubstr("saved visit 1"));
    EXPECT_THAT(Visit("EventOnStart").Log, HasSubstr("saved visit 2"));
    // With an unreadable save the variable falls back to the 0 in progress.json, so this third
    // visit logs 1 and not 3.
    m_Data.Write("save.json", "{broken");
    EXPECT_THAT(Visit("EventOnStart").Log, testing::AllOf(HasSubstr("set aside"), HasSubstr("saved visit 1")));
}

TEST_F(SavedGameTest, AVariableComesBackFromTheCloudAfterSignIn) {
    m_Content.Write("settings/core.general.json", R"({"m_Save": {"m_Storage": "StorageGooglePlayGames"}})");
    EXPECT_THAT(Visit("EventOnAuthenticate").Log, HasSubstr("saved visit 1"));
    EXPECT_THAT(Visit("EventOnAuthenticate").Log, HasSubstr("saved visit 2"));
    // An empty result means that no local file was written beside the cloud snapshot.
    EXPECT_FALSE(platform::ReadFile(m_Data.Path() + "/save.json"));
    // The comparison is textual, so key order and the escaping of the nested JSON count too.
    EXPECT_EQ(platform::ReadFile(m_Data.Path() + "/playgames/SaveData.snapshot"),
              R"({"m_Entries":[{"m_Key":"game/state-machine-name-variables","m_Value":"{\"m_Groups\":[]}"},)"
              R"({"m_Key":"game/global-name-variables","m_Value":"{\"m_Assets\":[{\"m_ID\":\"progress\",)"
              R"(\"m_Variables\":[{\"m_Name\":\"visits\",\"m_Value\":2}],\"m_Elements\":null}]}"},)"
              R"({"m_Key":"shared/volumes","m_Value":"{\"m_Master\":1}"}]})");
}

}  // namespace
