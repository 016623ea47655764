/*
 * Counts nested calls in one shared service; once the limit is passed, refuses each new call until
 * the depth is back at zero.
 */
#include "platform/core/ScriptCall.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Service.h"

namespace platform {
namespace {

constexpr int kDeepest = 300;

struct CallsInProgress {
    int Depth = 0;
    bool IsUnwinding = false;
};

}  // namespace

ScriptCall::ScriptCall(const Object* source) {
    CallsInProgress& calls = Service<CallsInProgress>();
    // The 301st nested call sets the flag and logs; the exchange keeps the refusals after it
    // silent until the flag is reset.
    if (++calls.Depth > kDeepest && !std::exchange(calls.IsUnwinding, true)) {
        Log::ErrorAt(source, "scripts ran one another more than {0} deep without waiting, and were stopped", kDeepest);
    }
    m_IsAllowed = !calls.IsUnwinding;
}

void ScriptCall::RefuseTheRest() {
    Service<CallsInProgress>().IsUnwinding = true;
}

ScriptCall::~ScriptCall() {
    CallsInProgress& calls = Service<CallsInProgress>();
    if (--calls.Depth == 0) calls.IsUnwinding = false;
}

}  // namespace platform
