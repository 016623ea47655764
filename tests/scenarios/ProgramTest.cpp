/*
 * Runs the program as its users do and checks what it promises on the command line: the exit
 * status, the table on its output, the messages in its log and the place of its saves. Most tests
 * share a scene with a single object that stays where it is, so the expected rows are known
 * beforehand. Files that a test needs are written to the fixture's folder first and passed by
 * name.
 */
#include "support/Program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Text.h"
#include "support/Paths.h"

namespace {

using support::RunProgram;

/// Sets an environment variable for the life of this object.
class Setting {
public:
    Setting(const char* name, const std::string& value) : m_Name(name) { setenv(name, value.c_str(), true); }
    // A copy would unset the variable at its own end, while the first object still needs it.
    Setting(const Setting&) = delete;
    ~Setting() { unsetenv(m_Name); }

private:
    // Just the pointer is kept, so the name has to outlive this object, as a string literal does.
    const char* m_Name;
};

class ProgramTest : public testing::Test {
protected:
    // Has to stay above m_Scene: members are initialised in the order of their declaration, and
    // m_Scene writes its file into this folder.
    support::TemporaryFolder m_Folder;
    std::string m_Scene = m_Folder.Write("post.json", R"({"objects": [{"name": "Post", "position": [1, 2.5, 3]}]})");
};

TEST_F(ProgramTest, WatchPrintsAHeaderAndARowAFrame) {
    const auto run = RunProgram({m_Scene, "--headless", "--seconds", "1", "--watch", "Post"});
    EXPECT_EQ(run.ExitStatus, 0) << run.Log;
    // The first row comes after the first frame, at 1/60 s, and there is none for time 0, so one
    // second makes 60 rows.
    EXPECT_TRUE(run.Output.starts_with("time,Post.x,Post.y,Post.z\n0.0167,1,2.5,3\n")) << run.Output;
    EXPECT_EQ(run.Rows().size(), 60u);
}

TEST_F(ProgramTest, BadArgumentsAndContentEndWithOneMessageAndStatusTwo) {
    // Each case pairs the arguments with a part of the message that the log must contain.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"levle"}, R"(did you mean "scenes/level"?)"},
        {{"/no/such.json"}, "/no/such.json"},
        {{m_Folder.Write("broken.json", "{\n  \"objects\": [,")}, "broken.json: parse error at line 2"},
        {{m_Scene, "--watch", "Pots"}, R"(did you mean "Post"?)"},
        {{m_Scene, "--watch", "Post:SceneObject.Positon"}, R"(did you mean "Position"?)"},
        {{m_Scene, "--seed", "many"}, "--seed"},
        {{m_Scene, "--seed", "-1"}, "--seed"},
        {{m_Scene, "--seconds", "nan"}, R"(--seconds: expected a number from 0 up, found "nan")"},
        {{m_Scene, "--data-dir", ""}, "--data-dir: expected the name of a folder"},
        {{m_Scene, "--input", "/no/such.json"}, "/no/such.json: cannot read"},
        {{m_Scene, "--input", m_Folder.Write("keys.json", R"([{"at": 0, "control": "<Mouse>/w", "value": 1}])")},
         R"(keys.json: [0].control: <Mouse> has no control "w")"},
        {{m_Folder.Write("box.json", R"({"objects": [{"components": [{"type": "Rigidbody"}], "components": []}]})")},
         R"(box.json: objects[0]: the key "components" appears twice)"},
        {{m_Scene, "--input", m_Folder.Write("at.json", R"([{"at": 0.5, "control": "<Keyboard>/w", "at": 2}])")},
         R"(at.json: [0]: the key "at" appears twice)"},
        {{m_Folder.Write("nul.json", R"({"objects": [{"components": [{"type": "Rigid\u0000body"}]}]})")},
         R"(unknown type "Rigid\u0000body" for a SceneComponent (did you mean "Rigidbody"?))"},
    };
    for (auto [arguments, message] : cases) {
        arguments.push_back("--headless");
        // With 0 seconds, a case that is accepted by mistake ends soon instead of running on. The
        // case about --seconds brings its own value.
        if (!message.starts_with("--seconds")) arguments.insert(arguments.end(), {"--seconds", "0"});
        const auto run = RunProgram(arguments);
        EXPECT_EQ(run.ExitStatus, 2) << message;
        EXPECT_PRED_FORMAT2(testing::IsSubstring, message, run.Log);
        // Not even the header of the table may be printed, though some cases ask for --watch.
        EXPECT_EQ(run.Output, "");
    }
}

TEST_F(ProgramTest, AValueThatCannotBeReadYetIsAnEmptyCell) {
    const std::string scene = m_Folder.Write(
        "spare.json", R"({"objects": [{"name": "Spare", "active": false, "components": [{"type": "Wheel"}]}]})");
    // 0.01 s is less than a frame but still runs a whole one, which gives the single row at
    // 0.0167. The object is inactive, and its cell stays empty after the comma instead of ending
    // the run with an error.
    const auto run = RunProgram({scene, "--headless", "--seconds", "0.01", "--watch", "Spare:Wheel.RPM"});
    EXPECT_EQ(run.ExitStatus, 0) << run.Log;
    EXPECT_TRUE(run.Output.ends_with("0.0167,\n")) << run.Output;
}

TEST_F(ProgramTest, AReplayEndsASecondAfterItsLastEntryUnlessTheSecondsSayOtherwise) {
    const std::string keys = m_Folder.Write("keys.json", R"([{"at": 0.5, "control": "<Keyboard>/w", "value": 1},
                                                              {"at": 0.25, "control": "<Keyboard>/w", "value": 0}])");
    const std::string nothing = m_Folder.Write("nothing.json", "[]");
    // The latest entry counts, not the last one listed: (0.5 + 1) * 60 = 90 rows, where 0.25 would
    // give 75. An empty replay leaves just the added second. Given seconds win whether they cut
    // the replay short, 0.25 * 60 = 15, or outlast it, 3 * 60 = 180.
    const std::pair<std::vector<std::string>, std::size_t> cases[] = {
        {{"--input", keys}, 90},
        {{"--input", nothing}, 60},
        {{"--input", keys, "--seconds", "0.25"}, 15},
        {{"--input", keys, "--seconds", "3"}, 180},
    };
    for (auto [arguments, rows] : cases) {
        // Added at the end, so that the first two arguments still tell the cases apart in a
        // failure message.
        arguments.insert(arguments.end(), {m_Scene, "--headless", "--watch", "Post"});
        const auto run = RunProgram(arguments);
        EXPECT_EQ(run.ExitStatus, 0) << run.Log;
        EXPECT_EQ(run.Rows().size(), rows) << arguments.front() << " " << arguments[1];
    }
}

TEST_F(ProgramTest, AReplayWithoutADataFolderKeepsItsSavesInANewOneAndSaysWhere) {
    namespace fs = std::filesystem;
    const std::string temporary = m_Folder.Path() + "/temporary";
    fs::create_directory(temporary);
    // Both variables point into the test's folder, so the runs below can be checked by what
    // appears there. They have to stay set until the last run is over.
    const Setting userData("XDG_DATA_HOME", m_Folder.Path() + "/user");
    const Setting temporaryFiles("TMPDIR", temporary);
    // Opens the level's menu and saves.
    const std::string keys = m_Folder.Write("save.json", R"([
        {"at": 0.2, "control": "<Keyboard>/escape", "value": 1}, {"at": 0.3, "control": "<Keyboard>/escape", "value": 0},
        {"at": 0.4, "control": "<Keyboard>/f5", "value": 1}, {"at": 0.5, "control": "<Keyboard>/f5", "value": 0}])");

    const auto replay = RunProgram({"level", "--headless", "--input", keys}, support::DataFolder::OfItsOwnChoice);
    EXPECT_EQ(replay.ExitStatus, 0) << replay.Log;
    // A replay must not touch the folder in which a player's own saves are kept.
    EXPECT_FALSE(fs::exists(m_Folder.Path() + "/user/dreadmire"));
    const std::vector<fs::path> made{fs::directory_iterator(temporary), fs::directory_iterator()};
    // Ends the test here unless there is exactly one folder, as made[0] is read next.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(fs::exists(made[0] / "save.json"));
    const std::string line =
        "The replay keeps its saves in " + made[0].string() + " (--data-dir chooses another folder).";
    EXPECT_EQ(platform::Split(replay.Log, '\n').front(), line);
    // The first and the last place where the line is found are the same, so it is printed once.
    // The check above has already shown that it is there.
    EXPECT_EQ(replay.Log.find(line), replay.Log.rfind(line));

    const auto play = RunProgram({"level", "--headless", "--seconds", "1"}, support::DataFolder::OfItsOwnChoice);
    EXPECT_EQ(play.ExitStatus, 0) << play.Log;
    EXPECT_TRUE(fs::exists(m_Folder.Path() + "/user/dreadmire/preferences.json"));
    // Ordinary play uses the user's folder, so the one entry here is still that of the replay.
    EXPECT_EQ(std::distance(fs::directory_iterator(temporary), fs::directory_iterator()), 1);

    // This is well-formed JSON with a control that does not exist, so the refusal comes from
    // reading the replay's entries. By then no folder may have been made or announced.
    const std::string unknownKey =
        m_Folder.Write("bad.json", R"([{"at": 0, "control": "<Keyboard>/nokey", "value": 1}])");
    const auto refused =
        RunProgram({"level", "--headless", "--input", unknownKey}, support::DataFolder::OfItsOwnChoice);
    EXPECT_EQ(refused.ExitStatus, 2) << refused.Log;
    EXPECT_EQ(refused.Log.find("keeps its saves"), std::string::npos) << refused.Log;
    EXPECT_EQ(std::distance(fs::directory_iterator(temporary), fs::directory_iterator()), 1);  // none left behind
}

}  // namespace
