/*
 * Turns log entries and caught exceptions into output. Every entry ends in Write, which counts
 * errors and then calls the sink or, while none is set, the standard error writer.
 */
#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Object.h"
#include "platform/core/Text.h"

namespace platform {
namespace {

Log::Sink g_Sink;
int g_ErrorCount = 0;

void WriteToStandardError(const LogEntry& entry) {
    // Indexed by the numeric value of LogLevel, so the order here must match the enum.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    // Written whole: a NUL inside a name would end a C string there.
    const std::string source = entry.Source.empty() ? "" : EscapeControlCharacters(entry.Source) + ": ";
    const std::string line = kPrefixes[static_cast<int>(entry.Level)] + source +
                             EscapeControlCharacters(entry.Text, /*keepLineBreaks=*/true) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Log::Failure(const Object* source, const std::exception_ptr& failure) {
    Write({LogLevel::Error, FailureText(failure), NameOf(source)});
}

void Log::Write(const LogEntry& entry) {
    // Counted before the sink runs, so a sink that reads ErrorCount finds this error included.
    if (entry.Level == LogLevel::Error) ++g_ErrorCount;
    g_Sink ? g_Sink(entry) : WriteToStandardError(entry);
}

void Log::SetSink(Sink sink) {
    g_Sink = std::move(sink);
}

int Log::ErrorCount() {
    return g_ErrorCount;
}

std::string Log::NameOf(const Object* source) {
    return source ? source->DebugName() : "";
}

std::string FailureText(const std::exception_ptr& failure) {
    try {
        // Rethrowing gives access to the exception's type; the pointer must not be null.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace platform
