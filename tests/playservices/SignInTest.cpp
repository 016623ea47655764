/*
 * Signs in against a scripted games service and checks what that does to the save system and to
 * those who listen for the result. A test scripts the service's answers, calls Authenticate and
 * then lets simulated time run. It reads the outcome from the statuses that the fixture has
 * collected and from the priority under which the current SaveLoadManager lists a savable.
 */
#include <filesystem>

#include "PlayServicesTest.h"
#include "platform/scene/Application.h"
#include "platform/scripting/saving/SaveLoadManager.h"
#include "platform/scripting/variables/Variables.h"

namespace playservices {
namespace {

// A savable with one integer of data. Because it is shared, its entry in a snapshot has the key
// "shared/choice" rather than the bare SaveID.
struct SharedChoice : SceneComponent, Savable {
    struct Data : Object {
        int Choice = 0;

        static void Describe(TypeBuilder<Data>& type) { type.Field("Choice", &Data::Choice); }
    };

    std::string SaveID() const override { return "choice"; }
    bool IsShared() const override { return true; }
    const TypeInfo& SaveType() const override { return TypeOf<Data>(); }
    std::shared_ptr<Object> GetSaveData(bool) override { return Current; }
    Task<bool> OnLoad(std::shared_ptr<Object> value) override {
        // The cast is unchecked and relies on SaveType having named Data as the type to load.
        Current = std::static_pointer_cast<Data>(value);
        co_return true;
    }

    std::shared_ptr<Data> Current = New<Data>();
};

class SignInTest : public PlayServicesTest {
protected:
    SignInTest() {
        // Subscribing before any test body runs means that the list holds each status raised, in
        // order, so a check of it also counts the events.
        Manager().EventAuthenticate.Subscribe([this](SignInStatus status) { m_Heard.push_back(status); });
    }

    Ref<LocalNameVariables> AddPurse() {
        return Spawn(
                   R"({"components": [{"type": "LocalNameVariables", "m_SaveUniqueID": "purse", "m_Variables": {"coins": 7}}]})")
            ->GetComponent<LocalNameVariables>();
    }
    static int PriorityOf(Ref<Savable> savable) {
        for (const auto& [subscriber, priority] : SaveLoadManager::Instance()->Subscriptions()) {
            if (subscriber == savable) return priority;
        }
        // An absent savable must differ from one with priority 0, which a purse has when no test
        // subscribes it by hand.
        return -1;
    }

    std::vector<SignInStatus> m_Heard;
};

TEST_F(SignInTest, TheSaveSystemMovesToTheCloudWithAllItsSavablesBeforeTheEventIsRaised) {
    const auto purse = AddPurse();
    SaveLoadManager::Subscribe(purse, 3);
    const auto before = SaveLoadManager::Instance();
    // The read is answered after one second: at 0.9 nothing may have been heard, at 1.4 the event
    // must have come.
    Games().Script(Request::Read, Status::Success, 1);
    Manager().Authenticate(false, false);
    RunSeconds(0.9);
    EXPECT_THAT(m_Heard, testing::IsEmpty());
    RunSeconds(0.5);
    EXPECT_THAT(m_Heard, testing::ElementsAre(SignInStatus::Success));
    // The reference to the earlier manager is now empty, so the purse's priority below is read
    // from its successor.
    EXPECT_FALSE(before);
    EXPECT_EQ(PriorityOf(purse), 3);
    EXPECT_EQ(SaveLoadManager::Instance()->Subscriptions().size(), 4u);
    EXPECT_NE(Manager().Token(), "");

    EXPECT_EQ(Finish(SaveLoadManager::Instance()->Save()), "");
    EXPECT_THAT(Snapshot(), testing::HasSubstr("coins"));
    EXPECT_FALSE(TakeLog(Manager().Token()));
    // The count keeps the search for the token from passing merely because no file was there.
    int files = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Application::DataFolder())) {
        if (!file.is_regular_file()) continue;
        ++files;
        EXPECT_THAT(ReadFile(file.path().string()).value_or(""), testing::Not(testing::HasSubstr(Manager().Token())))
            << file.path();
    }
    EXPECT_GE(files, 2) << "the snapshot and the player's record";
}

TEST_F(SignInTest, ASharedSavableThatSubscribedEarlierGetsItsDataFromTheCloud) {
    // The value is JSON text inside JSON, hence the escaped quotes. Its 4 differs from the default
    // 0, so it can only have come from the snapshot.
    PutSnapshot(R"({"m_Entries":[{"m_Key":"shared/choice","m_Value":"{\"Choice\":4}"}]})");
    const auto shared = SceneObject::Create("Options")->AddComponent<SharedChoice>();
    SaveLoadManager::Subscribe(shared, 2);
    Manager().Authenticate(false, false);
    ASSERT_TRUE(RunUntil([&] { return !m_Heard.empty(); }, 1));
    EXPECT_EQ(shared->Current->Choice, 4);
    EXPECT_EQ(PriorityOf(shared), 2);
}

TEST_F(SignInTest, AFailedSetUpIsLoggedAndWithholdsTheEventButLosesNoSavable) {
    const auto purse = AddPurse();
    // Opening is never answered, so only the timeout can end the set-up, and the six seconds below
    // must outlast it.
    Games().Script(Request::Open, Status::Success, kInfinity);
    Manager().Authenticate(true, false);
    RunSeconds(6);
    EXPECT_THAT(m_Heard, testing::IsEmpty());
    EXPECT_TRUE(TakeLog("Resolver Operation timed out"));
    EXPECT_EQ(PriorityOf(purse), 0);
}

TEST_F(SignInTest, OverlappingSignInsLoseNoSavableEvenForAFrame) {
    for (const int framesApart : {0, 1, 2}) {
        const auto purse = AddPurse();
        Manager().Authenticate(false, false);
        RunFrames(framesApart);
        Manager().Authenticate(false, false);
        // Looking after each frame catches a savable that is missing only briefly while the
        // managers change.
        for (int frame = 0; frame < 10; ++frame) {
            RunFrames();
            EXPECT_EQ(PriorityOf(purse), 0) << framesApart;
        }
    }
    // Three rounds of two sign-ins each; the list is not cleared between rounds.
    EXPECT_EQ(m_Heard.size(), 6u);
}

TEST_F(SignInTest, ARefusalOrAnotherStorageLeavesTheSaveManagerAlone) {
    const auto before = SaveLoadManager::Instance();
    Games().Script(Request::SignIn, SignInStatus::Canceled);
    Manager().Authenticate(false, false);
    RunFrames(5);
    EXPECT_EQ(Manager().Token(), "");

    // Without this storage the sign-in still reports success, but the manager must stay the same
    // instance.
    CoreGeneralRepository::Get()->m_Save.m_Storage = nullptr;
    Manager().Authenticate(false, false);
    RunFrames();
    EXPECT_THAT(m_Heard, testing::ElementsAre(SignInStatus::Canceled, SignInStatus::Success));
    EXPECT_EQ(SaveLoadManager::Instance(), before);
}

}  // namespace
}  // namespace playservices
