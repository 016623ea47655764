/*
 * Takes savable objects through save and load and checks what survives. The usual subject is a
 * purse of variables: Save writes its values to the file at StorageFile::Path, Restart drops the
 * state in memory, and Load hands the stored data to subscribers, including ones that come later.
 * Other cases put bad text in that file, fill the disk or kill the process while it saves. Two
 * rules recur: a save that fails leaves the previous one readable, and stored data that does not
 * fit is passed over.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ScriptTest.h"
#include "platform/core/Files.h"
#include "platform/scripting/saving/AudioManager.h"
#include "platform/scripting/saving/SaveLoadManager.h"
#include "platform/scripting/saving/StorageFile.h"
#include "support/FullDisk.h"

namespace platform {
namespace {

struct Mirror : SaveEncryption {
    // Reversing twice gives the text back, so Decrypt can call Encrypt.
    std::string Encrypt(std::string text) const override { return {text.rbegin(), text.rend()}; }
    std::string Decrypt(std::string text) const override { return Encrypt(text); }
};

class SavingTest : public ScriptTest {
protected:
    SavingTest() {
        Register<Mirror>();
        Provide("settings/core.general", "{}");
    }

    Ref<LocalNameVariables> AddPurse(const std::string& id = "purse") {
        return Add<LocalNameVariables>(R"("m_SaveUniqueID": ")" + id +
                                       R"(", "m_Variables": {"coins": 0, "note": "", "owner": {"game-object": "."}})");
    }
    void SaveCoins(double coins) {
        AddPurse()->Set("coins", coins);
        ASSERT_FALSE(Save().HasFailed());
    }
    Value CoinsAfterRestart() {
        // Without the restart the value could come from memory rather than from the file. A result
        // of 0, the value that AddPurse declares, means that nothing was restored.
        Restart();
        const auto purse = AddPurse();
        Load();
        return purse->Get("coins");
    }
    static Task<> Save() { return SaveLoadManager::Instance()->Save(); }
    static Task<> Load() { return SaveLoadManager::Instance()->Load(); }
};

TEST_F(SavingTest, ValuesComeBackAndReferencesAreLeftAlone) {
    // JSON has no number for infinity, so this also checks that the stored form can carry it.
    SaveCoins(kInfinity);
    Restart();
    const auto purse = AddPurse();
    EXPECT_EQ(purse->Get("coins"), Value(0));
    Load();
    EXPECT_EQ(purse->Get("coins"), Value(kInfinity));
    EXPECT_EQ(purse->Get("owner"), Value(Ref(&purse->Owner())));
    EXPECT_EQ(AddPurse()->Get("coins"), Value(kInfinity)) << "a late subscriber is restored too";
}

TEST_F(SavingTest, MemoriesBringBackPoseAndActivity) {
    Provide("scenes/room", R"({"objects": [{"name": "Key", "components": [
        {"type": "Remember", "m_Memories": ["MemoryPose", "MemoryIsActive"]}]}]})");
    Scene::Load("room");
    Scene::Find("Key")->SetPosition({1, 2, 3});
    Scene::Find("Key")->SetActive(false);
    Save();
    Restart();
    Scene::Load("room");
    const auto key = Scene::Find("Key");
    Load();
    EXPECT_EQ(key->Position(), (Vector3{1, 2, 3}));
    EXPECT_FALSE(key->IsActiveSelf());
}

TEST_F(SavingTest, GlobalsOfAnAssetThatIsNotOpenSurviveAnotherSave) {
    for (const char* name : {"a", "b"}) Provide(name, R"({"m_SaveUniqueID": true, "m_Variables": {"n": 0}})");
    Provide("list", R"({"m_SaveUniqueID": true})");
    Assets::Load<GlobalNameVariables>("a")->Set("n", 1);
    Assets::Load<GlobalNameVariables>("b")->Set("n", 2);
    Assets::Load<GlobalListVariables>("list")->Fill({1, "two"});
    Save();
    Restart();
    Load();
    EXPECT_EQ(Assets::Load<GlobalNameVariables>("a")->Get("n"), Value(1));
    // b has not been opened since the restart, so this save has to carry its stored data over;
    // writing just the open assets would lose the 2.
    Save();
    Restart();
    Load();
    EXPECT_EQ(Assets::Load<GlobalNameVariables>("b")->Get("n"), Value(2));
    EXPECT_EQ(Assets::Load<GlobalListVariables>("list")->GetAll(), (std::vector<Value>{1, "two"}));
}

TEST_F(SavingTest, SharedDataIsBackWithoutALoad) {
    AudioManager::Instance()->SetVolume(0.25f);
    Save();
    Restart();
    EXPECT_EQ(AudioManager::Instance()->Volume(), 0.25f);
}

TEST_F(SavingTest, HigherPrioritiesAreRestoredFirst) {
    const auto first = AddPurse("first"), urgent = AddPurse("urgent");
    SaveLoadManager::Subscribe(urgent, 5);
    Save();
    first->EventChange.Subscribe([](const std::string&) { Log::Info("f"); });
    urgent->EventChange.Subscribe([](const std::string&) { Log::Info("u"); });
    Load();
    // Each purse fires twice, for coins and for note, as the owner reference is not restored.
    // urgent was added last, but its priority of 5 puts it first.
    EXPECT_EQ(Heard(), "uuff");
}

TEST_F(SavingTest, TheConfiguredEncryptionIsUsedBothWays) {
    CoreGeneralRepository::Get()->m_Save.m_Encryption = New<Mirror>();
    SaveCoins(3);
    EXPECT_THAT(*ReadFile(StorageFile::Path()), testing::HasSubstr("snioc"));
    EXPECT_EQ(AddPurse()->Get("coins"), Value(3));
}

TEST_F(SavingTest, StoredDataOfTheWrongKindIsNoData) {
    // Format turns doubled braces into single ones, so the first file reads {"game/purse": 1}, a
    // number where an object belongs. The third has the right shape but offers text to a number
    // variable.
    for (const char* stored : {"1", R"({"m_Tokens": []})", R"({"m_Variables": {"coins": "many"}})"}) {
        WriteFileAtomically(StorageFile::Path(), Format(R"({{"game/purse": {0}}})", stored));
        EXPECT_EQ(CoinsAfterRestart(), Value(0)) << stored;
    }
}

TEST_F(SavingTest, AReferenceInStoredDataDoesNotSpoilTheRest) {
    // owner names an object that does not exist and stands before coins, so restoring must go on
    // past it.
    WriteFileAtomically(StorageFile::Path(),
                        R"({"game/purse": {"m_Variables": {"owner": {"game-object": "Gone"}, "coins": 4}}})");
    EXPECT_EQ(CoinsAfterRestart(), Value(4));
}

TEST_F(SavingTest, ADamagedSaveIsReportedAndSetAside) {
    WriteFileAtomically(StorageFile::Path(), "{\"game/pur");
    EXPECT_EQ(CoinsAfterRestart(), Value(0));
    EXPECT_TRUE(TakeLog("set aside"));
    SaveCoins(1);
    EXPECT_EQ(ReadFile(StorageFile::Path() + ".damaged"), "{\"game/pur");
}

TEST_F(SavingTest, ASaveThatCannotBeWrittenFailsItsListAndLeavesTheOldOne) {
    SaveCoins(1);
    const auto purse = AddPurse();
    purse->Set("coins", 2);
    {
        // The disk is full for as long as this object lives, so the block ends that state before
        // Load reads the file.
        const support::FullDisk full;
        Read<InstructionList>(List({R"("InstructionSaveGame")", Say("saved")})).Run({});
    }
    EXPECT_TRUE(TakeLog("cannot write"));
    EXPECT_EQ(Heard(), "");
    Load();
    EXPECT_EQ(purse->Get("coins"), Value(1));
}

TEST_F(SavingTest, AFailureListHandlesAFailedSaveAndEndsOnlyTheListThatHoldsIt) {
    // The save sits in the inner list. When it fails, "failed" takes the place of "saved", the
    // outer list still goes on to "after", and the run does not count as failed, though the error
    // is logged.
    const std::string save = R"({"type": "InstructionSaveGame", "m_OnFailure": )" + List({Say("failed")}) + "}";
    const std::string nested = R"({"type": "InstructionIf", "m_Then": )" + List({save, Say("saved")}) + "}";
    const auto script = Read<InstructionList>(List({nested, Say("after")}));
    SaveCoins(1);
    const auto purse = AddPurse();
    purse->Set("coins", 2);
    {
        const support::FullDisk full;
        EXPECT_FALSE(script.Run({}).HasFailed());
    }
    EXPECT_TRUE(TakeLog("cannot write"));
    EXPECT_EQ(Heard(), "failedafter") << "the failure list runs in place of the rest of its list";
    Load();
    EXPECT_EQ(purse->Get("coins"), Value(1));

    purse->Set("coins", 3);
    script.Run({});
    EXPECT_EQ(Heard(), "failedaftersavedafter");
    EXPECT_EQ(CoinsAfterRestart(), Value(3));
}

TEST_F(SavingTest, AProcessKilledWhileSavingLeavesAWholeSave) {
    const std::string padding(50'000, 'x');
    SaveCoins(1);
    // The delays go from 0 to 29,900 microseconds in 24 rounds, so the kill can land at different
    // points of a save; the 50,000 characters of padding make each write longer.
    for (int microseconds = 0; microseconds < 30'000; microseconds += 1'300) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const auto purse = AddPurse();
            purse->Set("note", padding);
            // The child must not leave this loop, or it would go on with the parent's tests;
            // SIGKILL is what ends it.
            for (int coins = 2;; ++coins) {
                purse->Set("coins", coins);
                Save();
            }
        }
        usleep(microseconds);
        kill(child, SIGKILL);
        // Once this returns the child is gone and can no longer touch the file. The count is then
        // 1 or more, from whichever save was last completed; 0 would mean that the save was lost.
        waitpid(child, nullptr, 0);
        ASSERT_GE(CoinsAfterRestart().As<double>(), 1) << microseconds;
    }
}

TEST_F(SavingTest, ASavableThatFailsLeavesTheOldSaveWhole) {
    struct Sulky : SavableComponent {
        Sulky() { m_SaveUniqueID = {true, "sulky"}; }
        const TypeInfo& SaveType() const override { return TypeOf<Object>(); }
        std::shared_ptr<Object> GetSaveData(bool) override { throw std::runtime_error("not now"); }
        Task<bool> OnLoad(std::shared_ptr<Object>) override { co_return true; }
    };
    const auto purse = AddPurse();
    Save();
    purse->Set("coins", 5);
    SpawnWith<Sulky>();

    // One savable that throws gives up the whole save, so the purse's 5 is not written either and
    // Load brings back 0.
    EXPECT_TRUE(Save().TakeFailure());
    Load();
    EXPECT_EQ(purse->Get("coins"), Value(0));
}

TEST_F(SavingTest, TwoSavablesWithOneIdAreReported) {
    AddPurse();
    // The doubled id is logged and is not a failure: SaveCoins asserts that the save itself
    // succeeds.
    SaveCoins(1);
    EXPECT_TRUE(TakeLog(R"(Two things are saved as "game/purse")"));
}

}  // namespace
}  // namespace platform
