#include "platform/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

/// A rename lasts only once its folder has been flushed too.
void FlushFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

/// An open file that no one else had: made fresh, under a name of its own beside `path`, never through a link. It is
/// removed when it goes out of scope unless it has been moved into place, so that a failed write leaves nothing behind.
struct TemporaryFile {
    std::string Path;
    int Descriptor = -1;
    bool IsInPlace = false;

    TemporaryFile(std::string path, int descriptor) : Path(std::move(path)), Descriptor(descriptor) {}
    TemporaryFile(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        close(Descriptor);
        if (!IsInPlace) unlink(Path.c_str());
    }
};

[[noreturn]] void FailToWrite(int cause, const std::string& path) {
    throw std::system_error(cause, std::generic_category(), "cannot write " + path);
}

TemporaryFile CreateTemporaryFile(const std::string& path) {
    // A name that someone may have guessed and taken is only a reason to draw another.
    constexpr int kAttempts = 100;
    std::random_device source;
    int cause = EEXIST;
    for (int attempt = 0; attempt < kAttempts && cause == EEXIST; ++attempt) {
        std::string temporary = Format("{0}.{1:08x}{2:08x}.tmp", path, source(), source());
        // Read and write for all, less the umask, as a file written in place would be.
        constexpr mode_t kMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
        const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kMode);
        if (descriptor >= 0) return {std::move(temporary), descriptor};
        cause = errno;
    }
    FailToWrite(cause, path);
}

bool WriteWhole(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

void SetAside(const std::string& path, std::string_view reason) {
    std::error_code error;
    std::string aside = path + ".damaged";
    for (int copy = 2; fs::exists(aside, error); ++copy) aside = Format("{0}.damaged{1}", path, copy);
    fs::rename(path, aside, error);
    if (error) return Log::Error("{0} cannot be read ({1}) nor set aside ({2})", path, reason, error.message());
    Log::Warning("{0} cannot be read ({1}); it was set aside as {2}", path, reason, aside);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;

    std::string bytes;
    char chunk[16384];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) bytes.append(chunk, count);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());

    TemporaryFile temporary = CreateTemporaryFile(path);
    if (!WriteWhole(temporary.Descriptor, bytes) || fsync(temporary.Descriptor) != 0) FailToWrite(errno, path);
    RenameDurably(temporary.Path, path);
    temporary.IsInPlace = true;
}

void RenameDurably(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) FailToWrite(errno, to);
    FlushFolder(fs::absolute(to).parent_path());
}

bool LoadPlayerFile(const std::string& path, const std::function<void(const std::string&)>& parse) {
    std::error_code error;
    if (!fs::exists(path, error)) return false;
    try {
        const std::optional<std::string> bytes = ReadFile(path);
        if (!bytes) throw std::runtime_error("it does not open");
        parse(*bytes);
        return true;
    } catch (const std::exception& failure) {
        SetAside(path, failure.what());
        return false;
    }
}

}  // namespace platform
