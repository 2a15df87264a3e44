#include "lisp/lisp_reader.h"

#include <gtest/gtest.h>

#include "lisp/lisp_error.h"
#include "lisp/lisp_printer.h"

namespace {

std::wstring readAll(const std::wstring& text) {
    LispReader reader(text);
    LispRef form;
    std::wstring out;
    while (reader.next(&form)) {
        if (!out.empty()) out += L" | ";
        out += lispToText(form);
    }
    return out;
}

std::wstring readError(const std::wstring& text) {
    try {
        readAll(text);
    } catch (const LispError& e) {
        return e.message();
    }
    return L"(no error)";
}

struct ReadCase {
    const wchar_t* source;
    const wchar_t* printed;  // prin1 of each form, joined by " | "
};

TEST(LispReader, ReadsFormsAsPrin1PrintsThem) {
    const ReadCase cases[] = {
        {L"42", L"42"},
        {L"-17", L"-17"},
        {L"+5", L"5"},
        {L"2147483647", L"2147483647"},
        {L"2147483648", L"2.14748e+09"},  // beyond 32 bits: a real
        {L"1.5", L"1.5"},
        {L"-0.25", L"-0.25"},
        {L".5", L"0.5"},
        {L"3.", L"3.0"},
        {L"1e3", L"1000.0"},
        {L"2.5E-2", L"0.025"},
        {L"1+", L"1+"},
        {L"-", L"-"},
        {L"foo", L"FOO"},
        {L"c:ZrvTK", L"C:ZRVTK"},
        {L"nil", L"nil"},
        {L"NIL", L"nil"},
        {L"t", L"T"},
        {L"()", L"nil"},
        {L"(a b c)", L"(A B C)"},
        {L"(a (b (c d)) e)", L"(A (B (C D)) E)"},
        {L"(1 . 2)", L"(1 . 2)"},
        {L"(a b . c)", L"(A B . C)"},
        {L"(a . (b c))", L"(A B C)"},
        {L"(8 . \"0\")", L"(8 . \"0\")"},
        {L"(1.5.2)", L"(1.5.2)"},  // a token that is no number is a symbol
        {L"'x", L"(QUOTE X)"},
        {L"'(1 2)", L"(QUOTE (1 2))"},
        {L"(quote x)", L"(QUOTE X)"},
        {L"a b\n c", L"A | B | C"},
        {L"(a;comment )\n b)", L"(A B)"},
        {L"(a ;| block ) |; b)", L"(A B)"},
        {L"(a #| block ) |# b)", L"(A B)"},
        {L"; only a comment", L""},
        {L"\"\"", L"\"\""},
        {L"\"中文 text\"", L"\"中文 text\""},
        {L"\"a\\nb\\tc\\\\d\\\"e\"", L"\"a\\nb\\tc\\\\d\\\"e\""},
        {L"\"\\e\\r\"", L"\"\\e\\r\""},
        {L"\"\\101\\102C\"", L"\"ABC\""},
        {L"\"\\q\"", L"\"q\""},
        {L"(\"a(b\" \")\")", L"(\"a(b\" \")\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(readAll(c.source), c.printed) << c.source;
}

TEST(LispReader, OctalEscapeStopsAfterThreeDigits) {
    LispRef s = lispReadOne(L"\"\\0101\"");
    ASSERT_TRUE(lispIs(s, LispKind::String));
    EXPECT_EQ(s->text, std::wstring(L"\010") + L"1");
}

TEST(LispReader, PrintedFormReadsBackToAnEqualValue) {
    const wchar_t* sources[] = {
        L"(1 2.5 \"x\\\"y\\n\" (a . b) (nil t) -3)",
        L"((8 . \"0\") (10 1.0 2.0 3.0) (40 . 2.5))",
        L"\"\\001\\037\"",
    };
    for (const wchar_t* source : sources) {
        LispRef value = lispReadOne(source);
        EXPECT_TRUE(lispEqual(lispReadOne(lispToText(value)), value)) << source;
    }
}

TEST(LispReader, MalformedInputIsAnError) {
    const std::wstring tooDeep(LispReader::kMaxDepth + 1, L'(');
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"(a b", L"malformed list on input"},
        {L"(a (b c)", L"malformed list on input"},
        {L")", L"extra right paren on input"},
        {L"\"abc", L"malformed string on input"},
        {L"(. a)", L"misplaced dot on input"},
        {L"(a . b c)", L"misplaced dot on input"},
        {L".", L"misplaced dot on input"},
        {L"'", L"malformed list on input"},
        {tooDeep.c_str(), L"input nested too deeply"},
    };
    for (const auto& [source, message] : cases) EXPECT_EQ(readError(source), message) << source;
}

TEST(LispReader, FormsBeforeMalformedInputAreRead) {
    LispReader reader(L"(a) (b");
    LispRef form;
    ASSERT_TRUE(reader.next(&form));
    EXPECT_EQ(lispToText(form), L"(A)");
    EXPECT_THROW(reader.next(&form), LispError);
}

}  // namespace
