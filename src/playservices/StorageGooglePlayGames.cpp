/*
 * Keeps key-value pairs in a shared cache and moves them as encrypted JSON to and from one saved
 * game. After sign-in, reads and deletions wait for a load; Set changes the cache at once, and
 * Commit sends it. Each load or save is an exchange that waits for the one before it. A load goes
 * through OnLoadCallback and OnRead; a save goes through OnSaveCallback and OnCommitted, then
 * takes the load path to read back what was written. The callbacks carry a task source that ends
 * the exchange, unless the time limit comes first.
 */
#include "playservices/StorageGooglePlayGames.h"

#include <algorithm>
#include <ctime>

#include "platform/core/Log.h"
#include "platform/scene/Wait.h"
#include "playservices/SnapshotCache.h"

namespace playservices {
namespace {

using Status = SavedGameRequestStatus;

constexpr int kTimeLimit = 5000;  // ms of real time for one exchange

/// What all instances of the storage share.
struct Cloud {
    bool m_IsInitialized = false;
    // Set by the first successful read, even an empty one, and not reset; while it is false no
    // save may write.
    bool m_IsLoaded = false;
    // Empty until Cache() is first called; Set tells from this whether it has anywhere to put a
    // pair.
    std::optional<SnapshotCache> m_CacheData;
    Task<> m_Load;          // the latest attempt
    Task<> m_LastExchange;  // the end of the queue

    SnapshotCache& Cache() { return m_CacheData ? *m_CacheData : m_CacheData.emplace(); }
};

/// The names are spelt out because `EnumName` knows no value below -1.
constexpr struct Refusal {
    Status Answer;
    const char* Name;
    const char* Text;
} kRefusals[] = {
    {Status::TimeoutError, "TimeoutError", "The request failed due to a timeout."},
    {Status::InternalError, "InternalError", "An unexpected internal error. Check the log for error messages."},
    {Status::AuthenticationError, "AuthenticationError",
     "A error related to authentication. This is probably due to the user being signed out before the request could "
     "be issued."},
    {Status::BadInputError, "BadInputError",
     "The request failed because it was given bad input (e.g. a filename with 200 characters)."},
};

const Refusal* FindRefusal(Status status) {
    const auto found = std::ranges::find(kRefusals, status, &Refusal::Answer);
    return found == std::end(kRefusals) ? nullptr : found;
}

std::string NameOf(Status status) {
    const Refusal* refusal = FindRefusal(status);
    return refusal ? refusal->Name : EnumName(status);
}

/// Logs what went wrong, if anything did.
bool Succeeded(Status status) {
    // A status that is neither Success nor in the table returns false without this log line.
    if (const Refusal* refusal = FindRefusal(status)) Log::Error("{0}", refusal->Text);
    return status == Status::Success;
}

std::string LocalDateAndTime() {
    const std::time_t now = std::time(nullptr);
    char text[64];
    // The length comes from strftime, which gives 0 when the text does not fit, so the result is
    // then empty.
    return {text, std::strftime(text, sizeof text, "%x %X", std::localtime(&now))};
}

}  // namespace

/// Travels with the callbacks of one exchange, so that a late answer completes nothing but its own.
struct StorageGooglePlayGames::Exchange {
    // Keeps the storage alive until the last callback, which still needs its encryption.
    std::shared_ptr<const StorageGooglePlayGames> Storage;
    TaskSource<> m_CompletionResolver;
    /// The cache as the snapshot knows it: nothing of it for a load, the committed record for a save.
    SnapshotCache::Revision Known = 0;
};

void StorageGooglePlayGames::Describe(TypeBuilder<StorageGooglePlayGames>& type) {
    type.Namespace(kNamespace)
        .Title("Google Play Saved Games")
        .Category("Pellion/Google Play Saved Games")
        .Description("Stores all game information to the Google Play Cloud. Can also be used for offline saves")
        .Annotate(EditorIcon("Cloud", ColorTheme::Type::Green));
}

void StorageGooglePlayGames::Initialize() {
    Cloud& cloud = Service<Cloud>();
    cloud.m_IsInitialized = true;
    // From here changes are stamped 1, 2 and so on, so a load still on its way, which knows
    // revision 0, no longer overrides them.
    cloud.Cache().StartCountingChanges();
}

Task<> StorageGooglePlayGames::Commit() {
    const Cloud& cloud = Service<Cloud>();
    // Before sign-in the game's pairs are dropped or give way to a load, which would let a lost save pass for a good
    // one.
    if (cloud.m_IsInitialized) co_await Data();
    // Reached when the service refused the load, or before sign-in when some call has made the
    // cache.
    if (cloud.m_CacheData && !cloud.m_IsLoaded) {
        throw std::runtime_error("The cloud save could not be loaded, and is not overwritten");
    }
    co_await Resolve(true);
}

Task<> StorageGooglePlayGames::DeleteAll() {
    // Throws when the load gets no answer in time, and then nothing is deleted.
    co_await Data();
    Service<Cloud>().Cache().DeleteAll();
}

Task<> StorageGooglePlayGames::DeleteKey(std::string key) {
    co_await Data();
    Service<Cloud>().Cache().Delete(key);
}

Task<bool> StorageGooglePlayGames::HasKey(std::string key) {
    co_await Data();
    co_return Service<Cloud>().Cache().Find(key) != nullptr;
}

Task<Value> StorageGooglePlayGames::Get(std::string key, const TypeInfo& type) {
    if (!Service<Cloud>().m_IsInitialized) co_return 1;
    co_await Data();
    const std::string* text = Service<Cloud>().Cache().Find(key);
    // An empty text counts as no value, just like a missing key.
    co_return text && !text->empty() ? Decode(key, *text, type) : Value();
}

Task<> StorageGooglePlayGames::Set(std::string key, const Object& value) {
    Cloud& cloud = Service<Cloud>();
    if (cloud.m_CacheData) {
        cloud.m_CacheData->Set(key, Encode(value).Dump());
    } else {
        Log::Info("\"{0}\" is not stored: the player has not signed in", key);
    }
    return {};
}

Task<> StorageGooglePlayGames::Data() {
    Cloud& cloud = Service<Cloud>();
    if (cloud.m_IsLoaded) return {};
    cloud.Cache();
    // Callers that come while a load is running share it; one that ended without success is
    // followed by a new attempt.
    if (cloud.m_Load.IsDone()) cloud.m_Load = Resolve(false);
    return cloud.m_Load;
}

Task<> StorageGooglePlayGames::Resolve(bool isSave) {
    Task<>& last = Service<Cloud>().m_LastExchange;
    // The old end of the queue is passed by value, then the new exchange takes its place.
    return last = RunExchange(last, isSave);
}

Task<> StorageGooglePlayGames::RunExchange(Task<> previous, bool isSave) {
    co_await previous.Finished();

    const Exchange exchange{std::static_pointer_cast<const StorageGooglePlayGames>(shared_from_this())};
    SavedGameClient().OpenWithAutomaticConflictResolution(
        FILE_NAME, DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseLongestPlaytime,
        std::bind_front(isSave ? OnSaveCallback : OnLoadCallback, exchange));

    const std::vector<Task<>> race{exchange.m_CompletionResolver.GetTask(), Delay(kTimeLimit)};
    // Index 0 is the answer, index 1 the delay of 5000 ms.
    const std::size_t winner = co_await WhenAny(race);
    if (winner == 0) co_return;
    exchange.m_CompletionResolver.Complete();  // tells a late callback that the turn is over
    throw std::runtime_error("Resolver Operation timed out");
}

/// Whatever keeps a save from being written leaves its exchange open, to end by the time limit.
void StorageGooglePlayGames::OnSaveCallback(Exchange exchange, Status status, const ISavedGameMetadata& metadata) {
    Log::Info("OnSaveCallback {0}", NameOf(status));
    Cloud& cloud = Service<Cloud>();
    // After the time limit the commit has already been reported as failed, so a late callback must
    // not write.
    if (!Succeeded(status) || !cloud.m_IsLoaded || exchange.m_CompletionResolver.IsDone()) return;

    // If Now() is 3 here, a key set during the commit gets 4, and the read-back leaves it alone.
    exchange.Known = cloud.Cache().Now();
    const std::string bytes = exchange.Storage->Encryption().Encrypt(cloud.Cache().ToBlock().ToText());
    const SavedGameMetadataUpdate update =
        SavedGameMetadataUpdate::Builder().WithUpdatedDescription("Saved Date : " + LocalDateAndTime()).Build();
    SavedGameClient().CommitUpdate(metadata, update, bytes, std::bind_front(OnCommitted, exchange));
}

void StorageGooglePlayGames::OnCommitted(Exchange exchange, Status status, const ISavedGameMetadata& metadata) {
    if (Succeeded(status)) OnLoadCallback(std::move(exchange), status, metadata);
}

void StorageGooglePlayGames::OnLoadCallback(Exchange exchange, Status status, const ISavedGameMetadata& metadata) {
    // A refused load ends normally with m_IsLoaded unchanged, which Commit checks for.
    if (!Succeeded(status)) return exchange.m_CompletionResolver.Complete();
    SavedGameClient().ReadBinaryData(metadata, std::bind_front(OnRead, exchange));
}

void StorageGooglePlayGames::OnRead(Exchange exchange, Status status, const std::string& bytes) {
    Guarded(exchange.Storage.get(), [&] {
        // Leaves only the lambda; the exchange is still completed below.
        if (!Succeeded(status)) return;
        Cloud& cloud = Service<Cloud>();
        // Without bytes there is nothing to merge, but the load counts as done, so that a new
        // player's first commit can go through.
        const bool isNewPlayer = bytes.empty();
        if (!isNewPlayer)
            cloud.Cache().Merge(Block::FromText(exchange.Storage->Encryption().Decrypt(bytes)), exchange.Known);
        cloud.m_IsLoaded = true;
        cloud.Cache().StartCountingChanges();
    });
    exchange.m_CompletionResolver.Complete();
}

}  // namespace playservices
