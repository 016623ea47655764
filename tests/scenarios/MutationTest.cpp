// Damaged content, replays and saves each load or give a clear error. DREADMIRE_MUTATIONS sets how many are tried,
// and DREADMIRE_ONLY_SEED picks one of them.

#include <set>

#include "platform/core/Files.h"
#include "platform/input/InputReplay.h"
#include "platform/scene/Assets.h"
#include "platform/scripting/saving/SaveLoadManager.h"
#include "scenarios/Endurance.h"
#include "support/EngineTest.h"

namespace scenarios {
namespace {

using namespace platform;

constexpr int kShards = 8;

void ListValues(const Json& json, std::vector<const Json*>& values) {
    values.push_back(&json);
    for (const Json& item : json.Items()) ListValues(item, values);
}

/// A copy of `json` with `replacement` in the place of `victim`; without a replacement, the victim is left out.
Json Replaced(const Json& json, const Json* victim, const Json* replacement) {
    if (&json == victim) return replacement ? *replacement : Json();
    if (json.Size() == 0) return json;
    Json copy = json.IsArray() ? Json::Array() : Json::Object();
    for (std::size_t i = 0; i < json.Size(); ++i) {
        if (&json.Items()[i] == victim && !replacement) continue;
        Json item = Replaced(json.Items()[i], victim, replacement);
        json.IsArray() ? copy.Append(std::move(item)) : copy.Set(json.Keys()[i], std::move(item));
    }
    return copy;
}

std::string DamageBytes(std::string text, Dice& dice) {
    const std::size_t at = dice.Below(text.size());
    switch (dice.Below(3)) {
        case 0: return text.substr(0, at);
        case 1: return text.erase(at, 1 + dice.Below(20));
        default: text[at] = static_cast<char>(dice.Below(256)); return text;
    }
}

/// Mostly keeps the text well-formed and a value's kind as it is, since only that gets past the first checks.
std::string Mutate(const std::string& text, Dice& dice) {
    if (dice.OneIn(10)) return DamageBytes(text, dice);

    static const Json kNumbers = Json::Parse(R"([0, -1, 1e-30, 1e9, -1e9, 1e30, 2147483647, "Infinity", "NaN"])");
    static const Json kOddities = Json::Parse(R"([null, true, 0, "", ".", "..", "../../x", [], {}, [[]], [null]])");
    const Json json = Json::Parse(text);
    std::vector<const Json*> values;
    ListValues(json, values);
    const Json* victim = dice.Pick(values);
    if (dice.OneIn(4)) return Replaced(json, victim, nullptr).Dump();

    std::erase_if(values, [&](const Json* value) { return value->GetKind() != victim->GetKind(); });
    const Json replacement = dice.OneIn(5)        ? dice.Pick(kOddities.Items())
                             : victim->IsNumber() ? dice.Pick(kNumbers.Items())
                                                  : *dice.Pick(values);
    return Replaced(json, victim, &replacement).Dump();
}

std::string ContentText(const std::string& name) {
    return ReadFile(support::ProjectPath("content/" + name + ".json")).value();
}

/// The files that a scene names, directly or through others, and the settings, which every scene may read.
std::vector<std::string> FilesOf(const std::string& scene) {
    std::vector<std::string> unused = ContentNames();
    std::vector<std::string> used;
    std::string text = "\"scenes/" + scene + '"';
    const auto claim = [&](const std::string& name) {
        const bool isSetting = name.find('/') == name.npos || name.starts_with("settings/");
        if (!isSetting && text.find('"' + name + '"') == text.npos) return false;
        text += ContentText(used.emplace_back(name));
        return true;
    };
    while (std::erase_if(unused, claim) > 0) {
    }
    return used;
}

/// An error that was logged again, word for word; empty when none was.
std::string RepeatedError(const std::vector<LogEntry>& entries) {
    std::set<std::string> seen;
    for (const LogEntry& entry : entries) {
        if (entry.Level != LogLevel::Error) continue;
        const std::string line = entry.Source + ": " + entry.Text;
        if (!seen.insert(line).second) return line;
    }
    return "";
}

class MutationTest : public testing::TestWithParam<int> {
protected:
    /// How the attempts of a shard ended.
    struct Tally {
        int Refused = 0;
        int RanClean = 0;
        int RanWithErrors = 0;
    };

    /// Calls `attempt` with a fresh engine for this shard's part of `share` of the mutations. Each is refused with a
    /// message that names its file, or it runs, and then it logs no error twice.
    Tally Try(double share, const std::function<void(support::Sandbox&, Dice&)>& attempt) {
        Tally tally;
        const int count = CeilToInt(Effort("DREADMIRE_MUTATIONS", 160) * share);
        for (int seed = GetParam(); seed < count; seed += kShards) {
            if (seed != Effort("DREADMIRE_ONLY_SEED", seed)) continue;
            SCOPED_TRACE(Format("seed {0}", seed));
            // A crash leaves no report of its own, so the last line printed has to name it.
            std::fprintf(stderr, "seed %d\n", seed);
            support::Sandbox sandbox;
            Dice dice(seed);
            try {
                attempt(sandbox, dice);
            } catch (const ContentError& refusal) {
                EXPECT_PRED_FORMAT2(testing::IsSubstring, ".json", refusal.what()) << "the message names no file";
                ++tally.Refused;
                continue;
            }
            EXPECT_EQ(RepeatedError(sandbox.LogEntries), "") << "an error was logged more than once";
            ++(sandbox.Errors().empty() ? tally.RanClean : tally.RanWithErrors);
        }
        std::fprintf(stderr, "%d refused, %d ran cleanly, %d ran and logged errors\n", tally.Refused, tally.RanClean,
                     tally.RanWithErrors);
        return tally;
    }
};

TEST_P(MutationTest, Content) {
    std::map<std::string, std::vector<std::string>> filesByScene;
    for (const std::string& scene : SceneNames()) filesByScene[scene] = FilesOf(scene);

    Try(0.8, [&](support::Sandbox& sandbox, Dice& dice) {
        const std::string scene = dice.Pick(SceneNames());
        const std::string name = dice.Pick(filesByScene[scene]);
        const Json damaged = Json::Parse(Mutate(ContentText(name), dice), name + ".json");
        sandbox.Provide(name, damaged.Dump());
        sandbox.Options.IsMobile = dice.OneIn(2);
        sandbox.Restart();
        Scene::Load(scene);
        sandbox.RunFrames(10);
    });
}

TEST_P(MutationTest, Replays) {
    const std::string replay = R"([{"at": 0, "control": "<Keyboard>/w", "value": 1},
        {"at": 0.02, "control": "<Gamepad>/leftStick", "value": [0.5, 1]},
        {"at": 0.04, "control": "<Mouse>/delta", "value": [20, -5]},
        {"at": 0.04, "finger": 0, "phase": "began", "position": [200, 200]},
        {"at": 0.06, "finger": 0, "phase": "moved", "position": [220, 260]},
        {"at": 0.1, "finger": 0, "phase": "ended"}])";
    const Tally tally = Try(0.1, [&](support::Sandbox& sandbox, Dice& dice) {
        InputReplay input(Json::Parse(Mutate(replay, dice), "replay.json"), "replay.json");
        Scene::Load("level");
        for (int frame = 0; frame < 10; ++frame) {
            input.PlayUntil(Time::Real());
            sandbox.RunFrames();
        }
    });
    EXPECT_EQ(tally.RanWithErrors, 0) << "a replay is refused at once, or plays";
}

TEST_P(MutationTest, Saves) {
    const Tally tally = Try(0.1, [](support::Sandbox& sandbox, Dice& dice) {
        const auto play = [&](Task<> (SaveLoadManager::*step)()) {
            sandbox.Restart();
            Scene::Load("level");
            sandbox.RunFrames(2);
            const Task<> task = (*SaveLoadManager::Instance().*step)();
            EXPECT_TRUE(sandbox.RunUntil([&] { return task.IsDone(); }, 10));
            sandbox.RunFrames(2);
            sandbox.StopEngine();
        };
        play(&SaveLoadManager::Save);

        std::set<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(sandbox.Options.DataFolder))
            files.insert(entry.path());
        ASSERT_FALSE(files.empty());
        for (const std::string& file : files) WriteFileAtomically(file, Mutate(ReadFile(file).value(), dice));

        play(&SaveLoadManager::Load);
    });
    EXPECT_EQ(tally.RanWithErrors, 0) << "a damaged save loads, or is reported and set aside";
}

INSTANTIATE_TEST_SUITE_P(Shards, MutationTest, testing::Range(0, kShards));

}  // namespace
}  // namespace scenarios
