// The verify mode of the kept answers (see cache_verification.h).
#include "annocore/frame/cache_verification.h"

#include <cwchar>

#include "base/kept_answer_check.h"

// The host's verify mode serves: one switch and one stop for the host's kept state and
// the modules'.
bool CachesVerified() { return hostCachesVerified(); }

void RereadCachesVerified() { hostRereadCachesVerified(); }

void VerifyKeptAnswer(const char* cache, const std::wstring& kept, const std::wstring& walked) {
    hostVerifyKeptAnswer(cache, kept, walked);
}

std::wstring ExactText(double value) {
    wchar_t text[64];
    std::swprintf(text, 64, L"%.17g", value);
    return text;
}

std::wstring ExactText(const AcGePoint3d& point) {
    return L"(" + ExactText(point.x) + L" " + ExactText(point.y) + L" " + ExactText(point.z) + L")";
}
