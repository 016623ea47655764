#pragma once

#include <exception>
#include <functional>
#include <string>

#include "platform/core/Format.h"

namespace platform {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel Level = LogLevel::Info;
    std::string Text;
    std::string Source;  // the object that the line is about, if any
};

/// The one log. It writes to standard error until a sink is set.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    template <class... Arguments>
    static void Info(std::string_view pattern, const Arguments&... arguments) {
        Write({LogLevel::Info, Format(pattern, arguments...), {}});
    }
    template <class... Arguments>
    static void Warning(std::string_view pattern, const Arguments&... arguments) {
        Write({LogLevel::Warning, Format(pattern, arguments...), {}});
    }
    template <class... Arguments>
    static void Error(std::string_view pattern, const Arguments&... arguments) {
        Write({LogLevel::Error, Format(pattern, arguments...), {}});
    }
    /// An error that names the object it is about.
    template <class... Arguments>
    static void ErrorAt(const Object* source, std::string_view pattern, const Arguments&... arguments) {
        Write({LogLevel::Error, Format(pattern, arguments...), NameOf(source)});
    }
    /// Logs a failure as an error; inside a `catch` block, the one being handled.
    static void Failure(const Object* source, const std::exception_ptr& failure = std::current_exception());

    static void Write(const LogEntry& entry);
    /// An empty sink goes back to standard error.
    static void SetSink(Sink sink);
    /// The errors logged since the program started.
    static int ErrorCount();

private:
    static std::string NameOf(const Object* source);
};

std::string FailureText(const std::exception_ptr& failure);

/// Calls into game code. Whatever it throws is logged against `source`, and the caller goes on.
template <class Call>
void Guarded(const Object* source, Call&& call) {
    try {
        call();
    } catch (...) {
        Log::Failure(source);
    }
}

}  // namespace platform
