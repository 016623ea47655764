#include "platform/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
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
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);

    const std::string temporary = path + ".tmp";
    const File file(std::fopen(temporary.c_str(), "wb"));
    const bool written = file &&
                         (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size()) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                         std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        const int cause = errno;
        unlink(temporary.c_str());
        throw std::system_error(cause, std::generic_category(), "cannot write " + path);
    }
    FlushFolder(folder);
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
