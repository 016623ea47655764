#include "support/Program.h"

#include <gtest/gtest.h>

#include "support/Paths.h"

namespace {

using support::RunProgram;

class ProgramTest : public testing::Test {
protected:
    support::TemporaryFolder m_Folder;
    std::string m_Scene = m_Folder.Write("post.json", R"({"objects": [{"name": "Post", "position": [1, 2.5, 3]}]})");
};

TEST_F(ProgramTest, WatchPrintsAHeaderAndARowAFrame) {
    const auto run = RunProgram({m_Scene, "--headless", "--seconds", "1", "--watch", "Post"});
    EXPECT_EQ(run.ExitStatus, 0) << run.Log;
    EXPECT_TRUE(run.Output.starts_with("time,Post.x,Post.y,Post.z\n0.0167,1,2.5,3\n")) << run.Output;
    EXPECT_EQ(run.Rows().size(), 60u);
}

TEST_F(ProgramTest, BadArgumentsAndContentEndWithOneMessageAndStatusTwo) {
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
        if (!message.starts_with("--seconds")) arguments.insert(arguments.end(), {"--seconds", "0"});
        const auto run = RunProgram(arguments);
        EXPECT_EQ(run.ExitStatus, 2) << message;
        EXPECT_PRED_FORMAT2(testing::IsSubstring, message, run.Log);
        EXPECT_EQ(run.Output, "");
    }
}

TEST_F(ProgramTest, AValueThatCannotBeReadYetIsAnEmptyCell) {
    const std::string scene = m_Folder.Write(
        "spare.json", R"({"objects": [{"name": "Spare", "active": false, "components": [{"type": "Wheel"}]}]})");
    const auto run = RunProgram({scene, "--headless", "--seconds", "0.01", "--watch", "Spare:Wheel.RPM"});
    EXPECT_EQ(run.ExitStatus, 0) << run.Log;
    EXPECT_TRUE(run.Output.ends_with("0.0167,\n")) << run.Output;
}

}  // namespace
