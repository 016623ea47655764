#include "statemachine/runtime/ProcessNesting.h"

#include <set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Service.h"

namespace statemachine {
namespace {

struct CallsInProgress {
    std::vector<int> Path;
    // The nodes of a path that went too deep stay barred until the outermost call returns. Without that, a ring with a
    // fork in it would be entered again from every level on the way back, which takes for ever.
    std::set<int> Barred;
};

}  // namespace

ProcessNesting::ProcessNesting(const Object& node, int nodeId) {
    CallsInProgress& calls = Service<CallsInProgress>();
    if (calls.Barred.contains(nodeId)) return;
    if (calls.Path.size() >= kDeepest) {
        Log::ErrorAt(&node, "Nodes ran one another more than {0} deep without waiting; this path ends here", kDeepest);
        calls.Barred.insert(calls.Path.begin(), calls.Path.end());
        return;
    }
    calls.Path.push_back(nodeId);
    m_IsAllowed = true;
}

ProcessNesting::~ProcessNesting() {
    if (!m_IsAllowed) return;
    CallsInProgress& calls = Service<CallsInProgress>();
    calls.Path.pop_back();
    if (calls.Path.empty()) calls.Barred.clear();
}

}  // namespace statemachine
