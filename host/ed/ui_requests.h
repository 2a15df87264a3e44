// What the host's own windows would have shown, recorded for tests and noted in the
// transcript by the commands that ask for them: the Properties palette (PROPERTIES), the
// in-place reference editor (REFEDIT) and the graphics flushes of a document's
// transaction manager. Nothing is shown; the requests are kept per document in the
// order they came.
#pragma once

#include <string>
#include <vector>

#include "base/platform_types.h"

struct HOST_API HostUiRequest {
    std::wstring what;    // "PROPERTIES", "REFEDIT", "flushGraphics"
    std::wstring detail;  // the number of objects shown, the point picked ...
};

HOST_API void hostRecordUiRequest(const std::wstring& what, const std::wstring& detail = L"");
HOST_API std::vector<HostUiRequest> hostUiRequests();
HOST_API void hostClearUiRequests();
