// The document manager's stack of resource handles over the framework's current
// resource module.
#include <vector>

#include "ed/doc_services.h"
#include "mfc/resource_handle.h"

namespace {

std::vector<HINSTANCE>& previousHandles() {
    // Never destroyed: windows may close and modules unload from an exit handler.
    static auto* stack = new std::vector<HINSTANCE>;
    return *stack;
}

}  // namespace

void AcApDocManager::pushResourceHandle(HINSTANCE resource) {
    previousHandles().push_back(AfxGetResourceHandle());
    AfxSetResourceHandle(resource);
}

// The host's own resources are those of the host program: the null module handle.
void AcApDocManager::pushAcadResourceHandle() { pushResourceHandle(nullptr); }

void AcApDocManager::popResourceHandle() {
    auto& stack = previousHandles();
    if (stack.empty()) return;
    AfxSetResourceHandle(stack.back());
    stack.pop_back();
}

int hostResourceHandleDepth() { return static_cast<int>(previousHandles().size()); }
