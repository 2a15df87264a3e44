// The engine's paper keys and plot-setting answers, and the viewer windows it closes.
#include "annocore/publish/publish_engine.h"

#include <gtest/gtest.h>

namespace {

TEST(PublishEngine, PaperKeysAndPlotSettingAnswers) {
    EXPECT_EQ(PaperKey(L"A4x3"), L"A4×3");
    EXPECT_EQ(PaperKey(L"A4X3"), L"A4X3") << "only the lower-case x";
    struct Case {
        const wchar_t* setting;
        const wchar_t* answers[4];
    } cases[] = {
        {L"ISO A3|L|monochrome.ctb|N", {L"ISO A3", L"L", L"monochrome.ctb", L"N"}},
        {L"ISO A3|L|monochrome.ctb|N|more", {L"ISO A3", L"L", L"monochrome.ctb", L"N"}},
        {L"ISO A3|L|monochrome.ctb", {L"", L"", L"", L""}},
        {L"ISO A3||monochrome.ctb|N", {L"", L"", L"", L""}},
        {L"ISO A3|L|monochrome.ctb|", {L"ISO A3", L"L", L"monochrome.ctb", L""}},
        {L"", {L"", L"", L"", L""}},
    };
    for (const Case& c : cases) {
        CString answers[4];
        PlotSettingAnswers(c.setting, answers);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(answers[i], c.answers[i]) << c.setting << " " << i;
    }
}

}  // namespace
