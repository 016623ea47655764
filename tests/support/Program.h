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

/// Where a run without a `--data-dir` keeps its data.
enum class DataFolder {
    Empty,           ///< a new folder, which is gone afterwards
    OfItsOwnChoice,  ///< none is named, and the program picks one
};

/// Runs the real program to its end.
ProgramRun RunProgram(std::vector<std::string> arguments, DataFolder data = DataFolder::Empty);

}  // namespace support
