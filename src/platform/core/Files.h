#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The bytes of a regular file; none when there is no such file or it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Writes a temporary file, flushes it and renames it, so that a crash leaves the old bytes or the new ones.
/// Makes the folder when it is missing. Throws when the bytes did not reach the disk.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

/// Puts the file `from` in the place of `to`, and flushes the folder, so that the rename lasts through a loss of power.
/// Throws when the rename fails.
void RenameDurably(const std::string& from, const std::string& to);

/// Hands the bytes of one of the player's files to `parse`, and tells whether that worked. A missing file is no fault.
/// One that cannot be read, or that `parse` refuses by throwing, is reported and renamed, so that no later write
/// replaces it.
bool LoadPlayerFile(const std::string& path, const std::function<void(const std::string& bytes)>& parse);

}  // namespace platform
