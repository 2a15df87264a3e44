// Resbuf listings, number-text rounding and the colour dialog call.
#include <gtest/gtest.h>

#include <string>

#include "ads/input_queue.h"
#include "draftlib/lisp_calls.h"
#include "draftlib/number_text.h"
#include "draftlib/resbuf_dump.h"
#include "draftlib/resbuf_chain.h"
#include "ed/transcript.h"
#include "lisp/lisp_engine.h"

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

TEST(CallCalculator, SendsTheCountAndSplitsTheAnswer) {
    std::vector<int> sent;
    lispRegisterFunction(L"zrvjx_lsp", [&](const resbuf* args, resbuf** result) {
        for (const resbuf* rb = args; rb; rb = rb->rbnext) sent.push_back(rb->restype);
        // Two results, then one further item.
        *result = acutBuildList(RTSHORT, 2, RTREAL, 3.0, RTREAL, 4.0, RTSTR, L"more", 0);
        return RTNORM;
    });
    resbuf* args = acutBuildList(RTREAL, 1.0, RTREAL, 2.0, 0);
    resbuf* further = acutBuildList(RTSTR, L"opt", 0);
    resbuf* rest = nullptr;
    resbuf* results = nullptr;
    ASSERT_EQ(CallCalculator(args, further, L"add", &rest, &results), 1);
    EXPECT_EQ(sent, (std::vector<int>{RTSTR, RTSHORT, RTREAL, RTREAL, RTSTR}));
    EXPECT_EQ(CountResbufs(results), 2);
    EXPECT_DOUBLE_EQ(results->rbnext->resval.rreal, 4.0);
    ASSERT_EQ(CountResbufs(rest), 1);
    EXPECT_STREQ(rest->resval.rstring, L"more");
    EXPECT_EQ(args->rbnext->rbnext, further);  // the further chain stays linked behind
    acutRelRb(results);
    acutRelRb(rest);
    acutRelRb(args);

    // Without arguments the count 0 is followed directly by the further chain.
    sent.clear();
    further = acutBuildList(RTSTR, L"opt", 0);
    ASSERT_EQ(CallCalculator(nullptr, further, L"f", &rest, &results), 1);
    EXPECT_EQ(sent, (std::vector<int>{RTSTR, RTSHORT, RTSTR}));
    acutRelRb(results);
    acutRelRb(rest);
    acutRelRb(further);

    // An answer without a leading count of at least 1 gives nothing.
    lispRegisterFunction(L"zrvjx_lsp", [](const resbuf*, resbuf** result) {
        *result = acutBuildList(RTSHORT, 0, 0);
        return RTNORM;
    });
    rest = results = nullptr;
    EXPECT_EQ(CallCalculator(nullptr, nullptr, L"f", &rest, &results), 0);
    EXPECT_EQ(results, nullptr);
    EXPECT_EQ(CallCalculator(nullptr, nullptr, nullptr, &rest, &results), 0);

    lispUnregisterFunction(L"zrvjx_lsp");
    size_t before = currentTranscript().text().size();
    EXPECT_EQ(CallCalculator(nullptr, nullptr, L"f", &rest, &results), 0);
    EXPECT_NE(currentTranscript().text().find(L"'mathkit'不存在.", before), std::wstring::npos);
}
