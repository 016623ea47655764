/*
 * Turns build-time macros into paths and commands, and gives tests scratch folders.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/Files.h"

namespace support {

std::string ProjectPath(const std::string& relative) {
    return DREADMIRE_ROOT "/" + relative;
}

std::vector<std::string> ProgramCommand() {
    std::vector<std::string> command{DREADMIRE_EMULATOR, DREADMIRE_PROGRAM};
    // A blank emulator entry must go, because callers spawn element 0.
    std::erase(command, "");
    return command;
}

bool ProgramDraws() {
    return DREADMIRE_PROGRAM_DRAWS;
}

TemporaryFolder::TemporaryFolder() : m_Path(std::filesystem::temp_directory_path() / "dreadmire-XXXXXX") {
    // mkdtemp overwrites the trailing X's in place, so m_Path then holds the real name.
    if (!mkdtemp(m_Path.data())) throw std::runtime_error("cannot make " + m_Path);
}

TemporaryFolder::~TemporaryFolder() {
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, const std::string& bytes) const {
    const std::string path = m_Path + "/" + name;
    platform::WriteFileAtomically(path, bytes);
    return path;
}

}  // namespace support
