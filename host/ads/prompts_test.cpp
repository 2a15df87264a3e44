// Prompts answered from the input queue: acedInitGet flags and keywords, refusals that
// ask again, typed points, numbers and angles, and the transcript a user would see.
#include "ads/prompts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ads/input_queue.h"
#include "ads/sysvars.h"
#include "ed/document.h"
#include "ed/transcript.h"

namespace {

// Plays a user's session against the prompt calls: entries are queued, an acedGet* call consumes
// them, and its status, result and transcript are compared. Each fixture test gets its own
// document, so prompt settings and the last keyword do not pass from one test to the next. Within
// a test they do persist, as do unread entries and transcript text, so the order of the calls
// matters and some tests clear the transcript before they count or compare. The keyword table near
// the end needs no document and runs without the fixture.
constexpr double kPi = 3.14159265358979323846;

class Prompts : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"prompts.dwg"); }
    void TearDown() override { acDocManager->destroyAllDocuments(); }

    // Entries go to the back of the queue, so whatever an earlier call left unread is answered
    // first.
    void queue(std::initializer_list<InputEntry> entries) {
        for (const auto& e : entries) currentInputQueue().push(e);
    }
    static InputEntry text(const wchar_t* t) { return InputEntry::makeText(t); }
    static InputEntry enter() { return InputEntry::makeEnter(); }
    static const std::wstring& transcript() { return currentTranscript().text(); }
    // The search moves on by one character after each hit, so overlapping matches count
    // separately.
    static int count(const std::wstring& haystack, const std::wstring& needle) {
        int n = 0;
        for (size_t at = haystack.find(needle); at != std::wstring::npos; at = haystack.find(needle, at + 1)) ++n;
        return n;
    }
};

// The results are passed uninitialised and never read, since a cancelled call does not write them.
// Nine calls must leave nine cancel echoes, which shows that none asked again.
TEST_F(Prompts, AnEmptyQueueAnswersAsCancelAtEveryPrompt) {
    ads_point p, base = {0, 0, 0};
    ads_real r;
    int i;
    ACHAR s[133];
    EXPECT_EQ(acedGetPoint(nullptr, L"\nPoint: ", p), RTCAN);
    EXPECT_EQ(acedGetCorner(base, L"\nCorner: ", p), RTCAN);
    EXPECT_EQ(acedGetDist(nullptr, L"\nDistance: ", &r), RTCAN);
    EXPECT_EQ(acedGetAngle(nullptr, L"\nAngle: ", &r), RTCAN);
    EXPECT_EQ(acedGetOrient(nullptr, L"\nOrient: ", &r), RTCAN);
    EXPECT_EQ(acedGetReal(L"\nReal: ", &r), RTCAN);
    EXPECT_EQ(acedGetInt(L"\nInt: ", &i), RTCAN);
    EXPECT_EQ(acedGetString(1, L"\nString: ", s), RTCAN);
    EXPECT_EQ(acedGetKword(L"\nKword: ", s), RTCAN);
    EXPECT_EQ(count(transcript(), L"*Cancel*"), 9);
}

TEST_F(Prompts, PromptAndAnswerShowInTheTranscript) {
    queue({text(L"10,20")});
    ads_point p;
    ASSERT_EQ(acedGetPoint(nullptr, L"\n请点取序号引线起点: ", p), RTNORM);
    // The comparison is exact: the answer follows the prompt directly, with no newline or message
    // after it.
    EXPECT_EQ(transcript(), L"\n请点取序号引线起点: 10,20");
    EXPECT_DOUBLE_EQ(p[0], 10);
    EXPECT_DOUBLE_EQ(p[1], 20);
    EXPECT_DOUBLE_EQ(p[2], 0);
}

TEST_F(Prompts, TypedPointsAbsoluteRelativeAndPolar) {
    // Each answer sets LASTPOINT for the next: 100,50 then @10,-5 gives 110,45, and @20<90 goes up
    // 20 to 110,65. 5<0 has no @ and is measured from the origin, giving 5,0.
    queue({InputEntry::makePoint(100, 50, 0), text(L"@10,-5"), text(L"@20<90"), text(L"5<0"), text(L"1,2,3")});
    ads_point p;
    ASSERT_EQ(acedGetPoint(nullptr, L"", p), RTNORM);
    ASSERT_EQ(acedGetPoint(nullptr, L"", p), RTNORM);
    EXPECT_DOUBLE_EQ(p[0], 110);
    EXPECT_DOUBLE_EQ(p[1], 45);
    ASSERT_EQ(acedGetPoint(nullptr, L"", p), RTNORM);
    EXPECT_NEAR(p[0], 110, 1e-9);
    EXPECT_NEAR(p[1], 65, 1e-9);
    ASSERT_EQ(acedGetPoint(nullptr, L"", p), RTNORM);
    EXPECT_NEAR(p[0], 5, 1e-9);
    EXPECT_NEAR(p[1], 0, 1e-9);
    ASSERT_EQ(acedGetPoint(nullptr, L"", p), RTNORM);
    EXPECT_DOUBLE_EQ(p[2], 3);
}

TEST_F(Prompts, EnterAnswersNoneUnlessNullInputIsRefused) {
    ads_point p;
    queue({enter()});
    EXPECT_EQ(acedGetPoint(nullptr, L"\nPoint: ", p), RTNONE);

    acedInitGet(1, nullptr);
    queue({enter(), InputEntry::makePoint(1, 2)});
    currentTranscript().clear();
    ASSERT_EQ(acedGetPoint(nullptr, L"\nPoint: ", p), RTNORM);
    EXPECT_DOUBLE_EQ(p[0], 1);
    // Once from the call itself and once after the refused Enter, which prints the prompt again
    // without a message.
    EXPECT_EQ(count(transcript(), L"\nPoint: "), 2);

    // The flags applied to that prompt only.
    queue({enter()});
    EXPECT_EQ(acedGetPoint(nullptr, L"\nPoint: ", p), RTNONE);
}

TEST_F(Prompts, NoZeroAndNoNegativeAskAgainWithTheMessage) {
    acedInitGet(1 | 2 | 4, nullptr);
    // Four refusals and one answer: zero, a negative, Enter and text that is no number. Together
    // with the first showing they make the five prompts counted at the end; Enter adds a prompt
    // but no message.
    queue({InputEntry::makeNumber(0), text(L"-1"), enter(), text(L"abc"), text(L"2.5")});
    ads_real r = 0;
    ASSERT_EQ(acedGetReal(L"\n输入放大比例:", &r), RTNORM);
    EXPECT_DOUBLE_EQ(r, 2.5);
    const std::wstring& t = transcript();
    // The messages are in the prompt's language.
    EXPECT_NE(t.find(L"0\n值必须非零。\n输入放大比例:"), std::wstring::npos);
    EXPECT_NE(t.find(L"-1\n值必须为正。\n输入放大比例:"), std::wstring::npos);
    EXPECT_NE(t.find(L"abc\n需要数值。\n输入放大比例:"), std::wstring::npos);
    EXPECT_EQ(count(t, L"输入放大比例:"), 5);
}

TEST_F(Prompts, IntegersOnlyWithinTheShortRange) {
    acedInitGet(7, nullptr);
    // The typed 2.5 and the number entry 3.5 both get the integer message. 40000 gets the range
    // message, -2 is in range but fails the no-negative flag, and 12 is accepted.
    queue({text(L"2.5"), text(L"40000"), InputEntry::makeNumber(3.5), text(L"-2"), text(L"12")});
    int n = 0;
    ASSERT_EQ(acedGetInt(L"\n输入序号值:", &n), RTNORM);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(count(transcript(), L"需要整数值。"), 2);
    EXPECT_EQ(count(transcript(), L"需要介于 -32768 和 32767 之间的整数。"), 1);
    EXPECT_EQ(count(transcript(), L"值必须为正。"), 1);
}

TEST_F(Prompts, WronglyTypedAnswersAreRefusedInThePromptsLanguage) {
    // Each language appears with and without keywords, because the refusal names the keyword
    // option only when a list was given.
    struct Case {
        const wchar_t* prompt;
        const wchar_t* keywords;  // null: none
        const wchar_t* message;
    } cases[] = {
        {L"\nSpecify first point: ", nullptr, L"Invalid point."},
        {L"\nSpecify next point or [Undo]: ", L"Undo", L"Point or option keyword required."},
        {L"\n请点取插入点: ", nullptr, L"点无效。"},
        {L"\n请点取序号引线起点或 [合并(P)]: ", L"P", L"需要点或选项关键字。"},
    };
    for (const auto& c : cases) {
        currentTranscript().clear();
        acedInitGet(0, c.keywords);
        queue({text(L"abc"), text(L"3,4")});
        ads_point p;
        ASSERT_EQ(acedGetPoint(nullptr, c.prompt, p), RTNORM) << c.message;
        EXPECT_DOUBLE_EQ(p[0], 3);
        // The leading newline is cut off and added back by hand, so the comparison proves that a
        // repeated prompt has exactly one newline before it.
        const std::wstring prompt = std::wstring(c.prompt).substr(1);
        EXPECT_EQ(transcript(), L"\n" + prompt + L"abc\n" + c.message + L"\n" + prompt + L"3,4");
    }
}

TEST_F(Prompts, KeywordsAtAPointPrompt) {
    acedInitGet(0, L"P");
    queue({text(L"p")});
    ads_point pt;
    ASSERT_EQ(acedGetPoint(nullptr, L"\n请点取序号引线起点/P与现有序号合并<回车退出>:", pt), RTKWORD);
    ACHAR kw[133];
    ASSERT_EQ(acedGetInput(kw), RTNORM);
    // The reply was "p", but the stored text has the spelling of the keyword list.
    EXPECT_STREQ(kw, L"P");

    // Without arbitrary input, other text is refused and the prompt asked again.
    acedInitGet(0, L"Height Set");
    // The second entry is of the keyword kind, which skips reading as a point and goes straight to
    // matching; "s" is enough for Set.
    queue({text(L"hello"), InputEntry::makeKeyword(L"s")});
    currentTranscript().clear();
    ASSERT_EQ(acedGetPoint(nullptr, L"\nPoint: ", pt), RTKWORD);
    acedGetInput(kw);
    EXPECT_STREQ(kw, L"Set");
    EXPECT_NE(transcript().find(L"hello\nPoint or option keyword required.\nPoint: s"), std::wstring::npos);
}

TEST_F(Prompts, ArbitraryInputComesBackAsKeywordText) {
    acedInitGet(128, L"Z A D F X E S C V");
    // The three entries serve three separate calls, with acedInitGet repeated before each because
    // the flags are used up every time.
    queue({text(L"a"), text(L"30"), InputEntry::makePoint(3, 4)});
    ads_point pt;
    ACHAR kw[133];
    ASSERT_EQ(acedGetPoint(nullptr, L"", pt), RTKWORD);
    acedGetInput(kw);
    EXPECT_STREQ(kw, L"A");  // a keyword wins over arbitrary text

    acedInitGet(128, nullptr);
    ASSERT_EQ(acedGetPoint(nullptr, L"", pt), RTKWORD);
    acedGetInput(kw);
    // A lone number is no point, so at a point prompt it comes back as arbitrary text.
    EXPECT_STREQ(kw, L"30");

    acedInitGet(128, nullptr);
    ASSERT_EQ(acedGetPoint(nullptr, L"", pt), RTNORM);  // a point is still a point
    EXPECT_DOUBLE_EQ(pt[1], 4);

    acedInitGet(128, nullptr);
    queue({text(L"7")});
    ads_real r;
    ASSERT_EQ(acedGetReal(L"", &r), RTNORM);  // and a number still a number
    EXPECT_DOUBLE_EQ(r, 7);
}

TEST_F(Prompts, GetKwordGivesTheGlobalName) {
    ACHAR kw[133];
    acedInitGet(0, L"Yes No");
    // The first reply matches nothing and is refused. The second matches whatever its case, and
    // the result is spelled as in the list, while the transcript keeps what was typed.
    queue({text(L"maybe"), text(L"NO")});
    ASSERT_EQ(acedGetKword(L"\nSave? ", kw), RTNORM);
    EXPECT_STREQ(kw, L"No");
    EXPECT_NE(transcript().find(L"maybe\nInvalid option keyword.\nSave? NO"), std::wstring::npos);

    // The names after the underscore are the global ones, paired by position with the local names
    // before it, so the first local name returns Yes.
    acedInitGet(0, L"是 否 _Yes No");
    queue({text(L"是")});
    ASSERT_EQ(acedGetKword(L"", kw), RTNORM);
    EXPECT_STREQ(kw, L"Yes");

    acedInitGet(0, L"Y N");
    queue({enter()});
    EXPECT_EQ(acedGetKword(L"", kw), RTNONE);

    // Without keywords any reply returns (a "press any key" pause).
    queue({text(L"x")});
    EXPECT_EQ(acedGetKword(L"\n按任意键返回明细表...", kw), RTNORM);
    EXPECT_STREQ(kw, L"x");
}

TEST(KeywordMatching, AbbreviationsFullWordsAndGlobalNames) {
    struct Case {
        const wchar_t* list;
        const wchar_t* reply;
        const wchar_t* global;  // null: no match
    };
    // The capitals are the shortest accepted abbreviation: "l" picks Layer, since LType needs
    // "lt", and with LAyer it picks neither. A capital inside a word stands alone, so eXit takes
    // "x" or "exit" but not "ex". An all-capital word needs its full length unless a comma adds a
    // short form: LTYPE,LT takes "lt" and "LTY". Where local names exist, a global name needs the
    // underscore, so "_y" matches and "y" does not.
    const Case cases[] = {
        {L"Yes No", L"y", L"Yes"},
        {L"Yes No", L"YE", L"Yes"},
        {L"Yes No", L"yes", L"Yes"},
        {L"Yes No", L"yess", nullptr},
        {L"LType Layer", L"lt", L"LType"},
        {L"LType Layer", L"l", L"Layer"},
        {L"LType LAyer", L"l", nullptr},
        {L"LType LAyer", L"la", L"LAyer"},
        {L"eXit", L"x", L"eXit"},
        {L"eXit", L"exit", L"eXit"},
        {L"eXit", L"ex", nullptr},
        {L"LTYPE", L"LT", nullptr},
        {L"LTYPE", L"ltype", L"LTYPE"},
        {L"LTYPE,LT", L"lt", L"LTYPE"},
        {L"LTYPE,LT", L"LTY", L"LTYPE"},
        {L"LTYPE,LT", L"L", nullptr},
        {L"K, k, G, g, C, c", L"g", L"G"},
        {L"是 否 _Yes No", L"否", L"No"},
        {L"是 否 _Yes No", L"_y", L"Yes"},
        {L"是 否 _Yes No", L"y", nullptr},
        {L"_Yes No", L"n", L"No"},
        {L"A X Y E F D S C", L"", nullptr},
    };
    for (const auto& c : cases) {
        auto m = matchKeyword(parseKeywordList(c.list), c.reply);
        if (c.global) {
            ASSERT_TRUE(m.has_value()) << std::wstring(c.list).size();
            EXPECT_EQ(*m, c.global);
        } else {
            EXPECT_FALSE(m.has_value());
        }
    }
}

TEST_F(Prompts, DistanceFromABasePointOrTwoPoints) {
    ads_point base = {1, 1, 0};
    ads_real d = 0;
    // The sides are 3 and 4, so the distance from the base 1,1 is 5.
    queue({InputEntry::makePoint(4, 5, 0)});
    ASSERT_EQ(acedGetDist(base, L"", &d), RTNORM);
    EXPECT_DOUBLE_EQ(d, 5);

    // Without a base the first entry only starts the measurement. The @ entry is relative to it,
    // which works because the first point is stored in LASTPOINT before the second is asked for.
    queue({InputEntry::makePoint(0, 0, 0), text(L"@0,7")});
    currentTranscript().clear();
    ASSERT_EQ(acedGetDist(nullptr, L"\n请从屏幕点取两点确定距离:", &d), RTNORM);
    EXPECT_DOUBLE_EQ(d, 7);
    EXPECT_EQ(transcript(), L"\n请从屏幕点取两点确定距离:0,0\nSpecify second point: @0,7");

    queue({text(L"12.5")});
    ASSERT_EQ(acedGetDist(nullptr, L"", &d), RTNORM);
    EXPECT_DOUBLE_EQ(d, 12.5);

    acedInitGet(2, nullptr);
    queue({InputEntry::makePoint(1, 1, 9)});
    ASSERT_EQ(acedGetDist(base, L"", &d), RTNORM);  // 3D distance unless flag 64
    EXPECT_DOUBLE_EQ(d, 9);
    acedInitGet(2 | 64, nullptr);
    // Flag 64 drops the 9 in Z, so the first point measures 0 from the base and flag 2 refuses it.
    // The second is 1 away in X and is accepted.
    queue({InputEntry::makePoint(1, 1, 9), InputEntry::makePoint(2, 1, 0)});
    ASSERT_EQ(acedGetDist(base, L"", &d), RTNORM);
    EXPECT_DOUBLE_EQ(d, 1);
    EXPECT_EQ(count(transcript(), L"Value must be nonzero."), 1);
}

TEST_F(Prompts, AnglesFollowAngbaseAndAngdir) {
    // With the zero direction north and angles clockwise, typed degrees come back as
    // counter-clockwise radians: from ANGBASE (acedGetAngle) or from east (acedGetOrient).
    hostSetVarReal(L"ANGBASE", kPi / 2);
    hostSetVarInt(L"ANGDIR", 1);
    struct Case { const wchar_t* typed; double angle; double orient; };
    // For -90 the clockwise setting flips the sign to a quarter turn counter-clockwise from north.
    // That is pi/2 from ANGBASE, and adding the base gives pi from east.
    const Case cases[] = {
        {L"0", 0, kPi / 2}, {L"-90", kPi / 2, kPi}, {L"180", kPi, 1.5 * kPi}, {L"90", 1.5 * kPi, 0},
    };
    for (const auto& c : cases) {
        ads_real a = -1, o = -1;
        // The text is queued twice because both calls consume one entry.
        queue({text(c.typed), text(c.typed)});
        ASSERT_EQ(acedGetAngle(nullptr, L"", &a), RTNORM);
        ASSERT_EQ(acedGetOrient(nullptr, L"", &o), RTNORM);
        EXPECT_NEAR(a, c.angle, 1e-12) << c.angle;
        EXPECT_NEAR(o, c.orient, 1e-12) << c.orient;
    }
    // A picked direction (north-west of the base) is measured counter-clockwise.
    ads_point base = {0, 0, 0};
    ads_real a = -1, o = -1;
    // The pick lies at 0.75 pi from east; taking off the base of pi/2 leaves 0.25 pi. The
    // clockwise setting does not change either result.
    queue({InputEntry::makePoint(-1, 1), InputEntry::makePoint(-1, 1)});
    ASSERT_EQ(acedGetAngle(base, L"", &a), RTNORM);
    ASSERT_EQ(acedGetOrient(base, L"", &o), RTNORM);
    EXPECT_NEAR(o, 0.75 * kPi, 1e-12);
    EXPECT_NEAR(a, 0.25 * kPi, 1e-12);
}

TEST_F(Prompts, StringsEndAtABlankUnlessBlanksAreAllowed) {
    ACHAR s[133];
    // "second" goes back in front of "with blanks", so the first two calls share one entry and the
    // third still gets its own line whole.
    queue({text(L"first second"), text(L"with blanks"), enter()});
    ASSERT_EQ(acedGetString(0, L"", s), RTNORM);
    EXPECT_STREQ(s, L"first");
    ASSERT_EQ(acedGetString(0, L"", s), RTNORM);  // the rest of the line is the next reply
    EXPECT_STREQ(s, L"second");
    ASSERT_EQ(acedGetString(1, L"", s), RTNORM);
    EXPECT_STREQ(s, L"with blanks");
    ASSERT_EQ(acedGetString(1, L"", s), RTNORM);  // Enter: an empty reply
    EXPECT_STREQ(s, L"");

    // Room for three characters and the terminator.
    ACHAR small[4];
    queue({text(L"toolong")});
    EXPECT_EQ(acedGetString(1, L"", small, 4), RTINPUTTRUNCATED);
    EXPECT_STREQ(small, L"too");
}

TEST_F(Prompts, PointsOutsideTheLimitsAreRefusedWhenLimitsAreChecked) {
    hostSetVarInt(L"LIMCHECK", 1);
    ads_point p;
    // In the new document's limits X 500 is outside and 50 is inside, so one refusal is expected
    // before the answer.
    queue({InputEntry::makePoint(500, 10), InputEntry::makePoint(50, 10)});
    ASSERT_EQ(acedGetPoint(nullptr, L"", p), RTNORM);
    EXPECT_DOUBLE_EQ(p[0], 50);
    EXPECT_EQ(count(transcript(), L"**Outside limits"), 1);

    // LIMCHECK is still 1 here; flag 8 alone lets the same point through, and for this prompt
    // only.
    acedInitGet(8, nullptr);
    queue({InputEntry::makePoint(500, 10)});
    ASSERT_EQ(acedGetPoint(nullptr, L"", p), RTNORM);
    EXPECT_DOUBLE_EQ(p[0], 500);
}

TEST_F(Prompts, APointSetsLastPoint) {
    ads_point p;
    queue({InputEntry::makePoint(3, 4, 5)});
    ASSERT_EQ(acedGetPoint(nullptr, L"", p), RTNORM);
    double last[3];
    ASSERT_TRUE(hostGetVarPoint(L"LASTPOINT", last));
    // Z is compared because relative 2D entries take their height from LASTPOINT.
    EXPECT_DOUBLE_EQ(last[2], 5);
}

TEST_F(Prompts, OtherPromptingAreasTakeTheInitGetSettings) {
    acedInitGet(128, L"Undo");
    // Stands for a prompt outside the acedGet* calls: it takes the settings itself and reports its
    // text through hostSetLastInput, which acedGetInput then returns unchanged.
    PromptSettings s = hostTakeInitGet();
    EXPECT_EQ(s.flags, 128);
    ASSERT_EQ(s.keywords.size(), 1u);
    EXPECT_EQ(hostTakeInitGet().flags, 0);  // taken once
    hostSetLastInput(L"*U3");
    ACHAR text[133];
    acedGetInput(text);
    EXPECT_STREQ(text, L"*U3");
}

}  // namespace
