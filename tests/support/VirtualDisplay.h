#pragma once

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace support {

/// An X server of its own, which is this process's display, and that of the programs it starts, while it lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int number = 0;
        if (!m_Output || std::fscanf(m_Output, "%d %d", &m_Process, &number) != 2) {
            throw std::runtime_error("Xvfb did not start");
        }
        setenv("DISPLAY", (":" + std::to_string(number)).c_str(), true);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        kill(m_Process, SIGTERM);
        pclose(m_Output);
    }

private:
    std::FILE* m_Output = popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1280x720x24 2>/dev/null", "r");
    int m_Process = 0;
};

}  // namespace support
