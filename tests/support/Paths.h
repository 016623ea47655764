#pragma once

#include <string>

namespace support {

/// A path given from the project's root.
std::string ProjectPath(const std::string& relative);
std::string ProgramPath();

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
