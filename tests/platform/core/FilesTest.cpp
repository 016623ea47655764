#include "platform/core/Files.h"

#include <filesystem>

#include "platform/scene/Application.h"
#include "platform/scene/PreferenceStore.h"
#include "platform/scripting/saving/StorageFile.h"
#include "platform/services/LocalPlayGames.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FilesTest : public support::EngineTest {
protected:
    static LocalPlayGames& Games() { return static_cast<LocalPlayGames&>(PlayGamesPlatform::Instance()); }
    static std::string InData(const std::string& name) { return Application::DataFolder() + "/" + name; }
};

TEST_F(FilesTest, APlayersFileWithAKeyTwiceIsReportedAndSetAside) {
    const std::pair<std::string, std::string> files[] = {
        {"preferences.json", R"({"Bloom": 1, "Bloom": 2})"},
        {"save.json", R"({"game/purse": {}, "game/purse": {}})"},
        {"playgames/profile.json", R"({"PlayerId": "a", "PlayerId": "b"})"},
    };
    for (const auto& [name, bytes] : files) WriteFileAtomically(InData(name), bytes);
    Restart();

    EXPECT_EQ(PreferenceStore::GetInt("Bloom"), 0);
    EXPECT_FALSE(New<StorageFile>()->HasKey("game/purse").Result());
    EXPECT_EQ(Games().GetProfile().PlayerId, "");
    for (const auto& [name, bytes] : files) {
        EXPECT_EQ(ReadFile(InData(name) + ".damaged"), bytes) << name;
        EXPECT_FALSE(fs::exists(InData(name))) << name;
    }
    EXPECT_TRUE(TakeLog(R"(the key "Bloom" appears twice)"));
    EXPECT_TRUE(TakeLog(R"(the key "game/purse" appears twice)"));
    EXPECT_TRUE(TakeLog(R"(the key "PlayerId" appears twice)"));
}

}  // namespace
}  // namespace platform
