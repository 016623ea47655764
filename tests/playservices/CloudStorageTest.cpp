/*
 * Drives the cloud storage against a local play service whose answers can be scripted to fail,
 * come late or never come. Notes are set and read through the storage, and the snapshot is
 * compared with a record built by hand, so memory and cloud are checked separately. Scripted
 * answers are used up in order by requests of their kind, which is why many tests load once before
 * they script a fault for a save. The rules under test are that entries in the cloud are not lost
 * and that a save reports success only when it was written.
 */
#include "PlayServicesTest.h"
#include "playservices/SnapshotCache.h"

namespace playservices {
namespace {

using testing::HasSubstr;

// The smallest value worth storing; its one field is what the helpers below write and compare.
struct Note : Object {
    std::string t;

    static void Describe(TypeBuilder<Note>& type) { type.Field("t", &Note::t); }
};

struct Mirror : SaveEncryption {
    // Reversing twice gives the text back, so decryption can be the same step, and an unencrypted
    // snapshot is easy to tell from an encrypted one.
    std::string Encrypt(std::string text) const override { return {text.rbegin(), text.rend()}; }
    std::string Decrypt(std::string text) const override { return Encrypt(text); }
};

constexpr const char* kTimedOut = "Resolver Operation timed out";

class CloudStorageTest : public PlayServicesTest {
protected:
    static SaveStorage& Storage() { return *CoreGeneralRepository::Storage(); }

    // Entries keep the order given, and each value is JSON dumped into a string, so a comparison
    // with the snapshot covers order and form as well.
    static std::string Record(const std::vector<std::pair<std::string, std::string>>& notes) {
        Block block;
        for (const auto& [key, text] : notes) block.m_Entries.push_back({key, Json::Object({{"t", text}}).Dump()});
        return block.ToText();
    }
    /// What the snapshot holds under that key; "-" for nothing.
    static std::string Stored(const std::string& key) {
        // Reads the snapshot directly and without decryption, so it shows what was really written,
        // not what the storage holds in memory.
        for (const Entry& entry : Block::FromText(Snapshot()).m_Entries) {
            if (entry.m_Key == key) return Json::Parse(entry.m_Value)["t"].AsText();
        }
        return "-";
    }

    // Both steps are needed: authentication alone leaves the storage uninitialized, a state that
    // some tests bring about on purpose.
    static void SignIn() {
        Games().Authenticate({});
        StorageGooglePlayGames::Initialize();
    }
    static void Set(const std::string& key, const std::string& text) {
        const auto note = New<Note>();
        note->t = text;
        // Setting touches memory only and must be done at once; nothing reaches the cloud before a
        // commit.
        EXPECT_TRUE(Storage().Set(key, *note).IsDone());
    }
    // Gives the failure text if the read failed, the note's text if there is one, and "-" if there
    // is none, so a single comparison tells the three apart.
    std::string Get(const std::string& key) {
        const Task<Value> reading = Storage().Get(key, TypeOf<Note>());
        if (const std::string failure = Finish(reading); !failure.empty()) return failure;
        const auto note = reading.Result().As<std::shared_ptr<Note>>();
        return note ? note->t : "-";
    }
};

TEST_F(CloudStorageTest, ANewPlayersFirstSaveIsExactlyTheRecordInAscii) {
    SignIn();
    Set("b", "plain");
    Set("é", "añ😀");
    EXPECT_EQ(Finish(Storage().Commit()), "");
    EXPECT_EQ(Snapshot(), R"({"m_Entries":[{"m_Key":"b","m_Value":"{\"t\":\"plain\"}"},)"
                          R"({"m_Key":"\u00e9","m_Value":"{\"t\":\"a\u00f1\ud83d\ude00\"}"}]})");
    EXPECT_THAT(*Games().GetProfile().Snapshots.Find("SaveData"), testing::StartsWith("Saved Date : "));
    EXPECT_TRUE(TakeLog("OnSaveCallback Success"));

    // A restart drops what is in memory, so the text must come from the snapshot.
    Restart();
    SignIn();
    EXPECT_EQ(Get("é"), "añ😀");
}

TEST_F(CloudStorageTest, TheRecordGoesThroughTheConfiguredEncryption) {
    // Set before signing in, so that the first load already decrypts with it.
    CoreGeneralRepository::Get()->m_Save.m_Encryption = New<Mirror>();
    PutSnapshot(Mirror().Encrypt(Record({{"old", "1"}})));
    SignIn();
    EXPECT_EQ(Get("old"), "1");
    Set("new", "2");
    Finish(Storage().Commit());
    EXPECT_EQ(Mirror().Decrypt(Snapshot()), Record({{"old", "1"}, {"new", "2"}}));
}

TEST_F(CloudStorageTest, BeforeSignInNothingIsReadAndNoSaveSucceeds) {
    PutSnapshot(Record({{"a", "progress"}}));
    Games().Authenticate({});  // as a button does, past the manager
    // The read is finished at once with a plain value in place of a note, since there is nothing
    // loaded to look in.
    EXPECT_EQ(Storage().Get("a", TypeOf<Note>()).Result(), Value(1));
    // Twice, because a first refused save must not leave a state in which the second one passes.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Set("a", "fresh");
        EXPECT_EQ(Finish(Storage().Commit()), kTimedOut);
    }
    SignIn();
    // The note set before the sign-in gives way to the entry in the cloud.
    EXPECT_EQ(Get("a"), "progress");
}

TEST_F(CloudStorageTest, ALoadThatFailedBeforeSignInIsTriedAgainAndTheCloudWins) {
    PutSnapshot(Record({{"a", "progress"}}));
    // The failed load shows in the log, while the question about the key itself ends without a
    // failure.
    EXPECT_EQ(Finish(Storage().HasKey("a")), "");
    EXPECT_TRUE(TakeLog("A error related to authentication."));
    EXPECT_FALSE(TakeLog("bad input")) << "a snapshot that did not open is not read";
    Set("a", "fresh");
    SignIn();
    EXPECT_EQ(Get("a"), "progress");
}

TEST_F(CloudStorageTest, WhatASignedOutGameDeletesOrSavesUnseenDoesNotReachTheCloud) {
    const std::string progress = Record({{"a", "progress"}, {"b", "progress"}});
    PutSnapshot(progress);
    Finish(Storage().DeleteAll());
    Finish(Storage().DeleteKey("b"));
    Games().Authenticate({});  // as a button does, past the manager
    Set("a", "fresh");
    // The service is authenticated but the storage was not initialized, so a commit here could
    // replace entries that were never seen; it has to be refused.
    EXPECT_THAT(Finish(Storage().Commit()), HasSubstr("not overwritten"));
    SignIn();
    EXPECT_EQ(Finish(Storage().Commit()), "");
    // The deletions and the fresh note were made without sight of the cloud, so a commit after the
    // sign-in writes the old record back unchanged.
    EXPECT_EQ(Snapshot(), progress);
    LogEntries.clear();
}

TEST_F(CloudStorageTest, EveryCallerWaitsForTheOneLoadInFlight) {
    PutSnapshot(Record({{"a", "1"}, {"empty", ""}}));
    SignIn();
    Games().Script(Request::Read, Status::Success, 1);
    // Meant for a second read. If the callers below each began their own load, one of them would
    // meet this error.
    Games().Script(Request::Read, Status::InternalError);
    const Task<bool> first = Storage().HasKey("a"), second = Storage().HasKey("a");
    // Completes the shared load, so the two questions asked before it can be read right after.
    EXPECT_EQ(Get("a"), "1");
    EXPECT_TRUE(first.Result() && second.Result());
    EXPECT_EQ(Get("absent"), "-");
}

TEST_F(CloudStorageTest, BytesThatCannotBeDecodedAreNeverOverwritten) {
    // From text that is no JSON to JSON of the wrong shape. An object with only an unknown key
    // counts as undecodable, whereas the empty object in the next test is a record without data.
    for (const char* bytes :
         {"\x01garbage", "{\"m_Entries\":[", "[1]", R"({"m_Entries":[{"m_Key":1}]})", R"({"other":1})"}) {
        Restart();
        PutSnapshot(bytes);
        SignIn();
        EXPECT_EQ(Get("a"), "-");
        Set("a", "1");
        EXPECT_THAT(Finish(Storage().Commit()), HasSubstr("not overwritten"));
        // Nothing was understood, so not one byte may change, even though a new note was set.
        EXPECT_EQ(Snapshot(), bytes);
        EXPECT_TRUE(TakeLog("snapshot"));
    }
}

TEST_F(CloudStorageTest, AnAbsentRecordOrAnEmptyValueIsNoData) {
    for (const char* bytes :
         {"", "null", "{}", R"({"m_Entries":null})", R"({"m_Entries":[{"m_Key":"a","m_Value":""}]})"}) {
        Restart();
        PutSnapshot(bytes);
        SignIn();
        EXPECT_EQ(Get("a"), "-") << bytes;
        // Unlike undecodable bytes, an empty record does not block saving.
        EXPECT_EQ(Finish(Storage().Commit()), "") << bytes;
    }
}

TEST_F(CloudStorageTest, TheReadBackLeavesAloneWhatChangedWhileTheCommitWasInFlight) {
    PutSnapshot(Record({{"changed", "1"}, {"deleted", "1"}, {"kept", "1"}}));
    SignIn();
    // Loads the record now, so that the changes below fall into the commit and not into a first
    // load.
    Get("kept");
    Games().Script(Request::Commit, Status::Success, 1);
    const Task<> commit = Storage().Commit();
    RunSeconds(0.5);
    // Half a second into a commit that takes one: what it carries is already fixed, and its
    // read-back must not undo this change or the deletion.
    Set("changed", "2");
    Storage().DeleteKey("deleted");
    EXPECT_EQ(Finish(commit), "");
    // The first commit still holds the deleted entry; the second one takes the deletion to the
    // cloud.
    EXPECT_EQ(Stored("deleted"), "1");
    Finish(Storage().Commit());
    EXPECT_EQ(Snapshot(), Record({{"changed", "2"}, {"kept", "1"}}));
}

TEST_F(CloudStorageTest, ALoadThatComesAfterItsTimeLimitStillMergesButUndoesNothing) {
    PutSnapshot(Record({{"a", "old"}, {"b", "old"}}));
    SignIn();
    // Six seconds is more than the limit of five, so the read below fails while its answer is
    // still on the way.
    Games().Script(Request::Read, Status::Success, 6);
    EXPECT_EQ(Get("a"), kTimedOut);
    Set("a", "new");
    // Five seconds of waiting plus two is past the sixth, so the late answer has arrived. It adds
    // b, but a was set in the meantime and keeps its new text.
    RunSeconds(2);
    EXPECT_TRUE(Storage().HasKey("b").Result());
    EXPECT_EQ(Get("a"), "new");
}

TEST_F(CloudStorageTest, DeletingAllHoldsAgainstALaterLoad) {
    PutSnapshot(Record({{"a", "old"}}));
    SignIn();
    // Makes the attempt to clear the cloud fail, so the old entry is still there to be loaded
    // again.
    Games().Script(Request::Open, Status::InternalError);
    Finish(Storage().DeleteAll());
    EXPECT_TRUE(TakeLog("An unexpected internal error. Check the log for error messages."));
    EXPECT_EQ(Stored("a"), "old");
    Finish(Storage().Commit());
    // The deletion is remembered: the next commit writes an empty record and does not bring the
    // old entry back.
    EXPECT_EQ(Snapshot(), Record({}));
}

TEST_F(CloudStorageTest, ARefusedSaveEndsAfterFiveRealSecondsEvenWhilePaused) {
    SignIn();
    Get("a");
    // With game time standing still, the limit can only run out if it is counted in real time.
    Time::SetScale(0);
    for (const Request step : {Request::Open, Request::Commit}) {
        Games().Script(step, Status::TimeoutError);
        const Task<> commit = Storage().Commit();
        // The limit is 300 frames, five seconds at 60 a second: after 299 the save is still
        // pending, although the refusal is already in the log, and one more ends it.
        RunFrames(299);
        EXPECT_FALSE(commit.IsDone());
        EXPECT_TRUE(TakeLog("The request failed due to a timeout."));
        RunFrames();
        ASSERT_TRUE(commit.IsDone());
        EXPECT_EQ(Finish(commit), kTimedOut);
    }
}

TEST_F(CloudStorageTest, ARefusedOpenIsLoggedByTheNameOfItsStatus) {
    SignIn();
    // Without this the first scripted refusal would be spent on opening the snapshot for the load.
    Get("a");
    for (const auto& [status, name] : {std::pair{Status::TimeoutError, "TimeoutError"},
                                       {Status::InternalError, "InternalError"},
                                       {Status::AuthenticationError, "AuthenticationError"},
                                       {Status::BadInputError, "BadInputError"}}) {
        Games().Script(Request::Open, status);
        EXPECT_EQ(Finish(Storage().Commit()), kTimedOut);
        EXPECT_TRUE(TakeLog(Format("OnSaveCallback {0}", name))) << name;
    }
    LogEntries.clear();
}

TEST_F(CloudStorageTest, ALateAnswerCompletesOnlyItsOwnExchange) {
    SignIn();
    Get("a");
    Games().Script(Request::Commit, Status::Success, 6);
    Games().Script(Request::Commit, Status::InternalError, 3);
    // The commits take the scripted answers in turn: the first succeeds after six seconds, too
    // late; the second is refused after three; the third finds nothing scripted and succeeds. The
    // answers arrive out of order, and none may settle another's task.
    const Task<> late = Storage().Commit(), refused = Storage().Commit(), sound = Storage().Commit();
    EXPECT_EQ(Finish(late), kTimedOut);
    EXPECT_EQ(Finish(refused), kTimedOut);
    EXPECT_EQ(Finish(sound), "");
    EXPECT_TRUE(TakeLog("internal error"));
}

// When the fault strikes: during the load that the first save needs, during saves after a finished
// load, or during saves that overlap.
enum class Moment { FirstLoad, LaterSave, OverlappingSaves };

class CloudFaultTest : public CloudStorageTest {
protected:
    // An answer and the seconds until it comes; zero is immediate and infinity means never.
    struct Fault {
        Status Answer;
        double Seconds;
    };

    /// The fault hits the request of that kind that comes after `skipped` sound ones.
    void Suffer(Moment moment, Request step, int skipped, Fault fault) {
        Restart();
        PutSnapshot(Record({{"kept", "precious"}, {"mine", "0"}}));
        SignIn();
        // Without this read the load is still to be done when the first save starts, which puts
        // the fault into the first load.
        if (moment != Moment::FirstLoad) Get("kept");
        // The queue is filled with as many successes as should pass, so that the fault meets the
        // request after them.
        for (int i = 0; i < skipped; ++i) Games().Script(step, Status::Success);
        Games().Script(step, fault.Answer, fault.Seconds);

        std::vector<Task<>> saves;
        for (const char* text : {"1", "2"}) {
            Set("mine", text);
            saves.push_back(SaveAndCheck(text));
            // Two frames are too few for a slow save to end, so the second starts while the first
            // is pending; in the other cases the saves follow one another.
            moment == Moment::OverlappingSaves ? RunFrames(2) : WatchUntilDone(saves.back());
        }
        for (const Task<>& save : saves) WatchUntilDone(save);
        // Eight seconds outlast the slowest finite answer of seven, so a late one still arrives
        // under watch.
        WatchUntilDone(Delay(8000));  // for whatever is still on its way

        // With the fault used up, nothing stands in the way of a save.
        EXPECT_EQ(Finish(Storage().Commit()), "");
        EXPECT_EQ(Stored("mine"), "2");
        EXPECT_EQ(Stored("kept"), "precious");
        LogEntries.clear();
    }

    /// A save that reports success has written its own value, or a newer one.
    static Task<> SaveAndCheck(std::string text) {
        const Task<> commit = Storage().Commit();
        co_await commit.Finished();
        // A failed save promises nothing about the snapshot, so there is nothing to compare.
        if (commit.TakeFailure()) co_return;
        EXPECT_GE(Stored("mine"), text);
    }

    void WatchUntilDone(const Task<>& task) {
        for (int frame = 0; !task.IsDone(); ++frame) {
            // At a quarter of a second per frame this allows 50 seconds, far beyond the time
            // limits involved.
            ASSERT_LT(frame, 200) << "it never ends";
            RunFrames(1, 0.25);
            // Checked after every frame, so that even a brief loss of the entry is noticed and not
            // only one that lasts to the end.
            ASSERT_EQ(Stored("kept"), "precious");
        }
    }
};

TEST_F(CloudFaultTest, NoFaultLosesAnEntryOrPassesForASuccess) {
    // Immediate refusals, a slow answer within the five-second limit, answers after it, and
    // answers that never come.
    const Fault faults[] = {
        {Status::TimeoutError, 0},  {Status::InternalError, 0},   {Status::AuthenticationError, 0},
        {Status::BadInputError, 0}, {Status::Success, 3},         {Status::Success, 7},
        {Status::InternalError, 7}, {Status::Success, kInfinity}, {Status::InternalError, kInfinity},
    };
    // Every combination runs from a fresh start: 3 moments, 3 requests, 9 faults and 2 positions
    // make 162 runs.
    for (const Moment moment : {Moment::FirstLoad, Moment::LaterSave, Moment::OverlappingSaves}) {
        for (const Request step : {Request::Open, Request::Read, Request::Commit}) {
            for (const Fault& fault : faults) {
                for (const int skipped : {0, 1}) {
                    SCOPED_TRACE(Format("{0}: {1} no. {2} answers {3} after {4} s", moment, step, skipped + 1,
                                        fault.Answer, fault.Seconds));
                    Suffer(moment, step, skipped, fault);
                }
            }
        }
    }
}

}  // namespace
}  // namespace playservices
