#pragma once

#include <string>
#include <vector>

namespace support {

/// A path given from the project's root.
std::string ProjectPath(const std::string& relative);
/// What starts the program: its path, after the emulator's in a build for another processor.
std::vector<std::string> ProgramCommand();
/// Tells whether the program was built with its window, without which it can neither show nor take a picture.
bool ProgramDraws();

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return m_Path; }
    /// Writes a file into the folder and gives its path.
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::string m_Path;
};

}  // namespace support
