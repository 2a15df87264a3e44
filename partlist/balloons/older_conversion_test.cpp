// The conversion command: the converter hands back no value, so after it ran the
// question is asked ("N" keeps the standard file); without the converter the load error
// is said instead of "done".
#include "partlist/balloons/older_conversion.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "ads/lisp_function_table.h"
#include "ed/transcript.h"
#include "partlist/model/model_test_fixture.h"
#include "win/code_pages.h"

namespace {

class OlderConversionTest : public ModelTest {};

TEST_F(OlderConversionTest, TheQuestionFollowsTheConverterAndAMissingConverterIsSaid) {
    currentTranscript().takeNew();
    answer({InputEntry::makeKeyword(L"N")});
    EXPECT_EQ(ZrvVHZH2006(), RTNORM);
    std::wstring said = currentTranscript().takeNew();
    EXPECT_NE(said.find(L"是否将当前明细表结构保存为系统默认的标准结构,Y是/N否<N>:"), std::wstring::npos)
        << winWideToUtf8(said);
    EXPECT_NE(said.find(L"\n转换完成"), std::wstring::npos) << winWideToUtf8(said);

    // The converter's name gone from the drawing's functions.
    if (hostHasDefunFunction(L"CoverKV2006_LSP")) acedUndef(L"CoverKV2006_LSP", 41);
    if (hostHasDefunFunction(L"CoverKV2006_LSP")) GTEST_SKIP() << "the converter cannot be taken away here";
    EXPECT_NE(ZrvVHZH2006(), RTNORM);
    said = currentTranscript().takeNew();
    EXPECT_NE(said.find(L"程序加载错误:函数不存在!\n"), std::wstring::npos) << winWideToUtf8(said);
    EXPECT_EQ(said.find(L"转换完成"), std::wstring::npos);
}

}  // namespace
