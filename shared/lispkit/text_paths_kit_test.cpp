// Text trimming, path pieces, the double polar step and the trim LISP function.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ads/lisp_function_table.h"
#include "lispkit/text_paths_kit.h"
#include "rx/test_module.h"

// Checks the trimming and path helpers with tables of inputs and expected texts, and the LISP trim
// function through a real invocation. The plain tests call the helpers directly on local buffers.
// The fixture registers "trimchar" in a test module, so that LispTrimChar reads its arguments as
// it would in a LISP call. Its helper turns the result into a text in which "nil" means no value,
// which keeps an empty text and no value apart.
TEST(TextPathsKit, TrimCharCutsBothEnds) {
    struct Case {
        const wchar_t* text;
        const wchar_t* trimmed;
    } cases[] = {{L"**ab*c**", L"ab*c"}, {L"****", L""}, {L"abc", L"abc"}, {L"*", L""}};
    for (const Case& c : cases) {
        // TrimChar writes into its argument, so the literal is copied first; the buffer must
        // outlive the comparison because the result points into it.
        std::wstring buffer = c.text;
        EXPECT_STREQ(TrimChar(buffer.data(), L'*'), c.trimmed) << c.text;
    }
    wchar_t empty[1] = {0};
    // An empty input gives null, unlike "****" above, which is trimmed down to an empty text.
    EXPECT_EQ(TrimChar(empty, L'*'), nullptr);
    EXPECT_EQ(TrimChar(nullptr, L'*'), nullptr);

    wchar_t out[32];
    EXPECT_EQ(TrimTrailingCharCopy(L"  ab  ", L' ', out), 1);
    // The leading blanks remain, since this function cuts only the end.
    EXPECT_STREQ(out, L"  ab");
    EXPECT_EQ(TrimTrailingCharCopy(nullptr, L' ', out), 1);
    EXPECT_STREQ(out, L"");
}

TEST(TextPathsKit, PathPieces) {
    struct Case {
        const wchar_t* path;
        const wchar_t* name;
        const wchar_t* folder;
        const wchar_t* lastFolder;  // null: GetLastFolderName refuses
    } cases[] = {
        {L"C:\\a\\b\\file.dwg", L"file.dwg", L"C:\\a\\b", L"b"},
        {L"x/y/z.txt", L"z.txt", L"x/y", L"y"},
        {L"d\\f.txt", L"f.txt", L"d", nullptr},
        {L"file.txt", L"file.txt", L"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path);
        wchar_t out[64] = L"untouched";
        EXPECT_EQ(GetFileNamePart(c.path, out), 1);
        EXPECT_STREQ(out, c.name);
        EXPECT_EQ(GetPathFolderKit(c.path, out), 1);
        EXPECT_STREQ(out, c.folder);
        // The buffer holds the folder from the call before, so it is refilled to show that a
        // refusal writes nothing.
        wcscpy(out, L"untouched");
        EXPECT_EQ(GetLastFolderName(c.path, out), c.lastFolder ? 1 : 0);
        EXPECT_STREQ(out, c.lastFolder ? c.lastFolder : L"untouched");
    }
    wchar_t out[8];
    EXPECT_EQ(GetPathFolderKit(L"", out), 0);
}

TEST(TextPathsKit, ShortFileTitleKeepsSevenCharacters) {
    struct Case {
        const wchar_t* path;
        const wchar_t* title;
    } cases[] = {
        {L"C:\\drawings\\ABC.DWG", L"ABC"},
        {L"C:\\drawings\\ABCDEFGHIJKL.DWG", L"FGHIJKL"},
        {L"AB.DWG", L"AB"},
        {L"C:\\d\\ABCDEFG.DWG", L"ABCDEFG"},
    };
    // The four cases are a separator inside the 11-character window, a name longer than the
    // window, a path shorter than it, and a name of exactly 11 characters whose separator lies
    // just outside.
    for (const Case& c : cases) {
        wchar_t out[32];
        EXPECT_STREQ(ShortFileTitle(c.path, out), c.title) << c.path;
    }
}

TEST(TextPathsKit, PolarTwiceStepsTwice) {
    ads_point base = {1, 1, 0};
    ads_point result;
    // From (1,1) the first step goes 2 along x to (3,1), the second 3 along y to (3,4).
    PolarTwice(base, 0.0, 2.0, M_PI / 2, 3.0, result);
    EXPECT_NEAR(result[0], 3.0, 1e-12);
    EXPECT_NEAR(result[1], 4.0, 1e-12);
}

namespace {

class LispTrimCharTest : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"Trim.dwg");
        ASSERT_TRUE(loadTestModule<21>(L"trim.arx", {{L"trimchar", 1}}));
        testModule<21>().handlers[1] = [] { EXPECT_EQ(LispTrimChar(), RTNORM); };
    }
    void TearDown() override {
        hostUnloadAllModules();
        acDocManager->destroyAllDocuments();
    }
    // The value handed back for the given arguments, as "nil" or the text.
    static std::wstring Call(resbuf* arguments) {
        resbuf* call = acutBuildList(RTSTR, L"trimchar", 0);
        // The arguments are hung behind the function name, so releasing `call` releases them too
        // and the caller must not use them again.
        call->rbnext = arguments;
        resbuf* result = nullptr;
        EXPECT_EQ(acedInvoke(call, &result), RTNORM);
        acutRelRb(call);
        // The text is copied into a std::wstring before the result that owns it is released.
        std::wstring text = !result ? L"nil" : result->restype == RTSTR ? result->resval.rstring : L"?";
        acutRelRb(result);
        return text;
    }
};

}  // namespace

TEST_F(LispTrimCharTest, TrimsTheFirstCharacterOfTheSecondText) {
    // Only "-" is trimmed: the "x" of the second text is ignored, and the "-" inside the first one
    // stays.
    EXPECT_EQ(Call(acutBuildList(RTSTR, L"--ab-c--", RTSTR, L"-x", 0)), L"ab-c");
    // Trimming everything away still returns a value, the empty text.
    EXPECT_EQ(Call(acutBuildList(RTSTR, L"----", RTSTR, L"-", 0)), L"");
    EXPECT_EQ(Call(acutBuildList(RTSTR, L"ab", 0)), L"nil");
    EXPECT_EQ(Call(acutBuildList(RTSTR, L"ab", RTSTR, L"", 0)), L"nil");
    // The last two cases fail on the first argument: a number is not a text, and an empty text
    // gives no value.
    EXPECT_EQ(Call(acutBuildList(RTSHORT, 3, RTSTR, L"-", 0)), L"nil");
    EXPECT_EQ(Call(acutBuildList(RTSTR, L"", RTSTR, L"-", 0)), L"nil");
}
