// Resbuf listings, number-text rounding and the colour dialog call.
#include <gtest/gtest.h>

#include <string>

#include "ads/input_queue.h"
#include "draftlib/lisp_calls.h"
#include "draftlib/number_text.h"
#include "draftlib/resbuf_dump.h"
#include "ed/transcript.h"

TEST(RoundNumberText, RoundsHalfUpAndStrips) {
    struct Case {
        const wchar_t* text;
        int decimals;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"3.14159", 2, L"3.14"}, {L"2.675", 2, L"2.68"}, {L"1.2000", 3, L"1.2"}, {L"19.96", 1, L"20"},
        {L"9.96", 1, L"10"},      {L"99.96", 1, L"100"},  {L"0.50", 0, L"1"},    {L"12.5", 0, L"13"},
        {L"5.000", -1, L"5"},     {L"100", 2, L"100"},    {L"120", 0, L"120"},   {L"0.04", 1, L"0"},
        {L"1.5", 3, L"1.5"},      {L"", 1, L""},
    };
    for (const Case& c : cases) {
        wchar_t buffer[32];
        wcscpy(buffer, c.text);
        RoundNumberText(buffer, c.decimals);
        EXPECT_STREQ(buffer, c.expected) << c.text << " " << c.decimals;
    }
    RoundNumberText(nullptr, 2);
}

TEST(DumpResbufList, PrintsEachKindAndPausesPerScreen) {
    size_t start = currentTranscript().text().size();
    ads_name name = {0x2A, 0};
    ads_point p = {1, 2, 3};
    resbuf* list = acutBuildList(-1, name, 10, p, 40, 2.5, 62, 3, 90, 7, RTSTR, L"s", 1001, L"skipped", 0);
    resbuf* kind = acutNewRb(0);
    kind->resval.rstring = acutNewString(L"LINE");
    kind->rbnext = list->rbnext;
    list->rbnext = kind;
    DumpResbufList(list);
    acutRelRb(list);
    std::wstring out = currentTranscript().text().substr(start);
    EXPECT_NE(out.find(L"(-1 . <Entity name:       2a>)"), std::wstring::npos);
    EXPECT_NE(out.find(L"0 . \")LINE\""), std::wstring::npos);
    EXPECT_NE(out.find(L"(10 1.000 2.000 3.000)"), std::wstring::npos);
    EXPECT_NE(out.find(L"(40 . 2.500)"), std::wstring::npos);
    EXPECT_NE(out.find(L"(62 . 3)"), std::wstring::npos);
    EXPECT_NE(out.find(L"RTLONG : 7l"), std::wstring::npos);
    EXPECT_NE(out.find(L"RTSTR : s"), std::wstring::npos);
    EXPECT_EQ(out.find(L"skipped"), std::wstring::npos);

    // 50 items pause after the 24th and the 47th; 24 items do not pause.
    for (int count : {50, 24}) {
        resbuf* chain = nullptr;
        for (int i = 0; i < count; ++i) {
            resbuf* rb = acutBuildList(RTSHORT, i, 0);
            rb->rbnext = chain;
            chain = rb;
        }
        size_t before = currentTranscript().text().size();
        currentInputQueue().push(InputEntry::makeEnter());
        currentInputQueue().push(InputEntry::makeEnter());
        DumpResbufList(chain);
        acutRelRb(chain);
        std::wstring printed = currentTranscript().text().substr(before);
        size_t pauses = 0;
        for (size_t at = printed.find(L"Press <ENTER>"); at != std::wstring::npos;
             at = printed.find(L"Press <ENTER>", at + 1))
            ++pauses;
        EXPECT_EQ(pauses, count == 50 ? 2u : 0u) << count;
        currentInputQueue().clear();
    }
}

TEST(ShowColorDialog, NoAnswerGivesMinusOne) { EXPECT_EQ(ShowColorDialog(), -1); }
