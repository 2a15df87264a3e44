#include "draftlib/deviation_text.h"

#include <cstdlib>
#include <cwchar>

#include "ads/print.h"
#include "base/tchar_runtime.h"
#include "db/entlist/entity_lists.h"

namespace {

std::wstring Unsigned(const std::wstring& deviation) {
    return !deviation.empty() && (deviation[0] == L'+' || deviation[0] == L'-') ? deviation.substr(1) : deviation;
}

bool EqualAndOpposite(const std::wstring& upper, const std::wstring& lower) {
    return upper.size() > 1 && lower.size() > 1 && upper[0] == L'+' && lower[0] == L'-' &&
           std::wcstod(Unsigned(upper).c_str(), nullptr) == std::wcstod(Unsigned(lower).c_str(), nullptr);
}

}  // namespace

std::wstring DeviationText(const std::wstring& prefix, const std::wstring& value, const std::wstring& upper,
                           const std::wstring& lower, const std::wstring& toleranceClass, const std::wstring& suffix) {
    if (upper.empty() && lower.empty()) return prefix + value + suffix;
    if (upper.empty() || lower.empty()) return L"";
    if (toleranceClass.empty() && EqualAndOpposite(upper, lower))
        return prefix + value + L"%%p" + Unsigned(upper) + suffix;
    const std::wstring stack = L"{\\H0.7x;\\S" + upper + L"^" + lower + L";}";
    if (toleranceClass.empty()) return L"\\A1;" + prefix + value + stack + suffix;
    return L"\\A1;" + prefix + value + toleranceClass + L"(" + stack + L")" + suffix;
}

int SetDimTextWithDeviations(const ads_name entity, const std::wstring& prefix, const std::wstring& value,
                             const std::wstring& upper, const std::wstring& lower, const std::wstring& toleranceClass,
                             const std::wstring& suffix) {
    const std::wstring text = DeviationText(prefix, value, upper, lower, toleranceClass, suffix);
    if (text.empty()) {
        acedAlert(L"标注错误");
        return RTNORM;
    }
    resbuf* list = acdbEntGet(entity);
    bool mtext = false;
    double height = 0;
    resbuf* textGroup = nullptr;
    for (resbuf* rb = list; rb; rb = rb->rbnext) {
        if (rb->restype == 0 && rb->resval.rstring) mtext = _wcsicmp(rb->resval.rstring, L"MTEXT") == 0;
        else if (rb->restype == 40) height = rb->resval.rreal;
        else if (rb->restype == 1 && !textGroup) textGroup = rb;
    }
    if (textGroup) {
        if (mtext)
            for (resbuf* rb = list; rb; rb = rb->rbnext)
                if (rb->restype == 41) rb->resval.rreal += 5 * height;
        std::free(textGroup->resval.rstring);
        textGroup->resval.rstring = acutNewString(text.c_str());
        acdbEntMod(list);
    }
    acutRelRb(list);
    return RTNORM;
}
