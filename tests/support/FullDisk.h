#pragma once

#include <sys/resource.h>

#include <csignal>

namespace support {

/// While it lives, no file of this process can grow, so that writing fails as on a full disk, even for a user whom
/// permissions do not stop.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_Before);
        const rlimit none{0, m_Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
        // A write past the limit fails with EFBIG, instead of ending the process.
        m_SignalBefore = std::signal(SIGXFSZ, SIG_IGN);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_Before);
        std::signal(SIGXFSZ, m_SignalBefore);
    }

private:
    rlimit m_Before{};
    void (*m_SignalBefore)(int) = nullptr;
};

}  // namespace support
