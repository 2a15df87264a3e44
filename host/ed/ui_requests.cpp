// The per-document record of requests for the host's own windows (see ui_requests.h).
#include "ed/ui_requests.h"

#include "ed/document.h"

namespace {

struct UiRequests {
    std::vector<HostUiRequest> requests;
};

}  // namespace

void hostRecordUiRequest(const std::wstring& what, const std::wstring& detail) {
    if (AcApDocument* doc = curDoc()) doc->part<UiRequests>().requests.push_back({what, detail});
}

std::vector<HostUiRequest> hostUiRequests() {
    AcApDocument* doc = curDoc();
    return doc ? doc->part<UiRequests>().requests : std::vector<HostUiRequest>{};
}

void hostClearUiRequests() {
    if (AcApDocument* doc = curDoc()) doc->part<UiRequests>().requests.clear();
}
