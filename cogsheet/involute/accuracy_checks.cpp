// The 2008 accuracy page's check at OK.
#include "cogsheet/involute/accuracy_checks.h"

#include "cogsheet/involute/accuracy_state.h"

// Walks an ordered list of references to the shared accuracy values and returns the message of the
// first empty one; the current contents are tested on each call, and a value holding only a space
// passes.
std::optional<CString> AccuracyRefusal2008() {
    const struct {
        const CString& value;
        const wchar_t* message;
    } checks[] = {{g_strWidth1, L"齿轮1齿宽不能为空。"},
                  {g_strWidth2, L"配对齿轮齿宽不能为空。"},
                  {g_strUpDev1, L"齿轮1齿厚极限上偏差不能为空。"},
                  {g_strLowDev1, L"齿轮1齿厚极限下偏差不能为空。"},
                  {g_strUpDev2, L"配对齿轮齿厚极限上偏差不能为空。"},
                  {g_strLowDev2, L"配对齿轮齿厚极限下偏差不能为空。"}};
    for (const auto& c : checks)
        if (c.value.IsEmpty()) return CString(c.message);
    return std::nullopt;
}
