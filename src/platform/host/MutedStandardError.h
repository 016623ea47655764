#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace platform {

/// Drivers that probe for a device which is not there say so at length. While this lives, nobody hears them.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        dup2(m_Original, STDERR_FILENO);
        close(m_Original);
    }

private:
    int m_Original = dup(STDERR_FILENO);
};

}  // namespace platform
