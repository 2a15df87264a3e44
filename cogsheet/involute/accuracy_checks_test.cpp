// The 2008 accuracy page's check: each empty value in turn refuses with its own message,
// the first one in order wins, and a width that is no number passes.
#include "cogsheet/involute/accuracy_checks.h"

#include <gtest/gtest.h>

#include "cogsheet/involute/accuracy_state.h"

namespace {

void FillAll() {
    g_strWidth1 = L"20", g_strWidth2 = L"abc";
    g_strUpDev1 = L"F", g_strLowDev1 = L"J", g_strUpDev2 = L"F", g_strLowDev2 = L"J";
}

TEST(InvoluteAccuracyChecks, EachEmptyValueRefusesWithItsMessage) {
    struct Case {
        CString* value;
        const wchar_t* message;
    } cases[] = {{&g_strWidth1, L"齿轮1齿宽不能为空。"},
                 {&g_strWidth2, L"配对齿轮齿宽不能为空。"},
                 {&g_strUpDev1, L"齿轮1齿厚极限上偏差不能为空。"},
                 {&g_strLowDev1, L"齿轮1齿厚极限下偏差不能为空。"},
                 {&g_strUpDev2, L"配对齿轮齿厚极限上偏差不能为空。"},
                 {&g_strLowDev2, L"配对齿轮齿厚极限下偏差不能为空。"}};
    for (const Case& c : cases) {
        FillAll();
        c.value->Empty();
        const auto refusal = AccuracyRefusal2008();
        ASSERT_TRUE(refusal.has_value()) << c.message;
        EXPECT_STREQ(refusal->GetString(), c.message);
    }
    FillAll();
    EXPECT_FALSE(AccuracyRefusal2008().has_value()) << "widths are taken as typed";
    g_strLowDev2.Empty();
    g_strWidth2.Empty();
    EXPECT_STREQ(AccuracyRefusal2008()->GetString(), L"配对齿轮齿宽不能为空。") << "the first in order";
}

}  // namespace
