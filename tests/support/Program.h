#pragma once

#include <string>
#include <vector>

namespace support {

struct ProgramRun {
    /// The rows of the `--watch` output below its header; the time comes first, and a cell that is no number is NaN.
    std::vector<std::vector<double>> Rows() const;

    int ExitStatus = 0;  // 128 plus the signal, when one ended it
    std::string Output;
    std::string Log;
};

/// Runs the real program to its end. Without a `--data-dir` it gets an empty one.
ProgramRun RunProgram(std::vector<std::string> arguments);

}  // namespace support
