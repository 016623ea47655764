/*
 * Checks that the player's files are replaced as a whole or not at all. Bytes go to a temporary
 * name next to the file and are then renamed over it, so the tests disturb that path with a link,
 * a full disk and a folder in the way. The last test writes files with a repeated key, restarts
 * and expects each to be reported, moved aside and treated as absent.
 */
#include "platform/core/Files.h"

#include <filesystem>
#include <functional>

#include "platform/scene/Application.h"
#include "platform/scene/PreferenceStore.h"
#include "platform/scripting/saving/StorageFile.h"
#include "platform/services/LocalPlayGames.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FilesTest : public support::EngineTest {
protected:
    static LocalPlayGames& Games() { return static_cast<LocalPlayGames&>(PlayGamesPlatform::Instance()); }
    static std::string InData(const std::string& name) { return Application::DataFolder() + "/" + name; }
    // The order of a directory listing is unspecified, so callers compare a single name or just
    // the count.
    static std::vector<std::string> FilesIn(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        return names;
    }

    /// The player's files, each with what writes it.
    struct Writer {
        std::string Name;
        std::function<void()> Write;
    };
    static std::vector<Writer> Writers() {
        return {
            {"preferences.json", [] { PreferenceStore::SetInt("Bloom", 2); }},
            {"save.json", [] { EXPECT_FALSE(New<StorageFile>()->Commit().HasFailed()); }},
            {"playgames/profile.json", [] { Games().Authenticate({}); }},
            {"playgames/SaveData.snapshot",
             [] {
                 Games().Authenticate({});
                 Games().CommitUpdate({"SaveData"}, {}, "bytes", {});
             }},
        };
    }
};

TEST_F(FilesTest, ALinkPlantedAtATemporaryNameRedirectsNoWrite) {
    const std::string target = InData("elsewhere");
    for (const auto& [name, write] : Writers()) {
        // Written anew in each round, so that one writer's damage does not show up under the name
        // of the next.
        WriteFileAtomically(target, "untouched");
        const std::string path = InData(name);
        // A writer may not have made its folder yet, and the link needs one to stand in.
        fs::create_directories(fs::path(path).parent_path());
        fs::create_symlink(target, path + ".tmp");

        write();

        EXPECT_EQ(ReadFile(target), "untouched") << name;
        // The status is taken without following links. Had the planted link itself been renamed
        // into place, the file would be a link here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << name;
        EXPECT_NE(ReadFile(path), "untouched") << name;
    }
}

TEST_F(FilesTest, AWriteThatFailsLeavesTheOldBytesAndNoTemporaryFile) {
    const std::string folder = InData("kept");
    const std::string path = folder + "/file";
    WriteFileAtomically(path, "old");
    {
        // The disk is full for as long as this object lives, so the block ends before the files
        // are looked at.
        const support::FullDisk full;
        EXPECT_THROW(WriteFileAtomically(path, "new"), std::system_error);
    }
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"file"});

    // The rename fails when a folder that is not empty stands where the file should go.
    fs::create_directories(folder + "/blocked/inside");
    EXPECT_THROW(WriteFileAtomically(folder + "/blocked", "new"), std::system_error);
    // These are the file and the blocking folder; a leftover temporary file would be a third.
    EXPECT_EQ(FilesIn(folder).size(), 2u);
}

TEST_F(FilesTest, APlayersFileWithAKeyTwiceIsReportedAndSetAside) {
    const std::pair<std::string, std::string> files[] = {
        {"preferences.json", R"({"Bloom": 1, "Bloom": 2})"},
        {"save.json", R"({"game/purse": {}, "game/purse": {}})"},
        {"playgames/profile.json", R"({"PlayerId": "a", "PlayerId": "b"})"},
    };
    // The files have to be in place before the restart, so that the stores meet them when they
    // start afresh.
    for (const auto& [name, bytes] : files) WriteFileAtomically(InData(name), bytes);
    Restart();

    // Neither 1 nor 2 is taken from the repeated key: the whole file is dropped and the default
    // applies.
    EXPECT_EQ(PreferenceStore::GetInt("Bloom"), 0);
    EXPECT_FALSE(New<StorageFile>()->HasKey("game/purse").Result());
    EXPECT_EQ(Games().GetProfile().PlayerId, "");
    for (const auto& [name, bytes] : files) {
        // The bytes are kept unchanged under the new name, so the player's data can still be
        // recovered by hand.
        EXPECT_EQ(ReadFile(InData(name) + ".damaged"), bytes) << name;
        EXPECT_FALSE(fs::exists(InData(name))) << name;
    }
    EXPECT_TRUE(TakeLog(R"(the key "Bloom" appears twice)"));
    EXPECT_TRUE(TakeLog(R"(the key "game/purse" appears twice)"));
    EXPECT_TRUE(TakeLog(R"(the key "PlayerId" appears twice)"));
}

}  // namespace
}  // namespace platform
