// The verify mode of the kept answers (see cache_verification.h).
#include "annocore/frame/cache_verification.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "win/code_pages.h"

bool CachesVerified() {
    const char* mode = std::getenv("SUITE_VERIFY_CACHES");
    return mode && std::strcmp(mode, "1") == 0;
}

void VerifyKeptAnswer(const char* cache, const std::wstring& kept, const std::wstring& walked) {
    if (kept == walked) return;
    std::fprintf(stderr, "SUITE_VERIFY_CACHES: %s answered %s where a full walk gives %s\n", cache,
                 winWideToUtf8(kept).c_str(), winWideToUtf8(walked).c_str());
    // What the program wrote before, a transcript say, goes out too.
    std::fflush(nullptr);
    std::abort();
}

std::wstring ExactText(double value) {
    wchar_t text[64];
    std::swprintf(text, 64, L"%.17g", value);
    return text;
}

std::wstring ExactText(const AcGePoint3d& point) {
    return L"(" + ExactText(point.x) + L" " + ExactText(point.y) + L" " + ExactText(point.z) + L")";
}
