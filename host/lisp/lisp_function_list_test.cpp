// docs/cadhost.md tells drafters which LISP functions the stand-in has: its list must be
// the evaluator's own (special forms, built-ins, registered C++ functions, the DCL tile
// functions included), and the functions it names as missing must fail as it says.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cwctype>
#include <fstream>
#include <sstream>
#include <string>

#include "dcl/tile_functions.h"
#include "lisp/lisp_engine.h"
#include "lisp/lisp_test_support.h"
#include "win/code_pages.h"

namespace {

using LispFunctionList = LispDocumentTest;

std::string cadhostDocument() {
    const char* source = std::getenv("SUITE_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/docs/cadhost.md", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The words of the document's code block that follows the line `heading`.
std::string wordsOfBlockAfter(const std::string& document, const std::string& heading) {
    const size_t at = document.find(heading);
    if (at == std::string::npos) return "<no line " + heading + ">";
    const size_t open = document.find("```\n", at);
    const size_t close = open == std::string::npos ? open : document.find("\n```", open + 4);
    if (close == std::string::npos) return "<no code block after " + heading + ">";
    std::istringstream block(document.substr(open + 4, close - open - 4));
    std::string words, word;
    while (block >> word) words += (words.empty() ? "" : " ") + word;
    return words;
}

// The evaluator's names as the document writes them: lower case, blank-separated, ten a line.
std::string generatedList() {
    std::string list;
    int onLine = 0;
    for (const std::wstring& name : lispFunctionNames()) {
        std::string word = winWideToUtf8(name);
        for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        list += (list.empty() ? "" : onLine % 10 == 0 ? "\n" : " ") + word;
        ++onLine;
    }
    return list;
}

std::string joined(const std::string& lines) {
    std::istringstream in(lines);
    std::string words, word;
    while (in >> word) words += (words.empty() ? "" : " ") + word;
    return words;
}

TEST_F(LispFunctionList, TheDocumentListsEveryFunctionTheEvaluatorHas) {
    // Loading a DCL file registers the tile functions of its action expressions; a file
    // that is not there still does.
    int id = -1;
    ads_load_dialog(L"no-such-dialog-file", &id);
    const std::string list = generatedList();
    EXPECT_EQ(wordsOfBlockAfter(cadhostDocument(), "The LISP functions cadhost has"), joined(list))
        << "docs/cadhost.md's list, as the evaluator has it now:\n```\n" << list << "\n```";
}

TEST_F(LispFunctionList, FunctionsTheDocumentNamesAsMissingAreNotThere) {
    const std::string missing =
        "polar distance sin sqrt getpoint getstring initget wcmatch eval read zerop tblnext ssdel findfile load";
    EXPECT_EQ(wordsOfBlockAfter(cadhostDocument(), "The LISP functions cadhost does not have"), missing);
    std::istringstream names(missing);
    for (std::string name; names >> name;) {
        std::wstring upper = winUtf8ToWide(name);
        for (wchar_t& c : upper) c = static_cast<wchar_t>(std::towupper(c));
        EXPECT_EQ(run(L"(" + winUtf8ToWide(name) + L" 1)"), L"error: no function definition: " + upper);
    }
}

}  // namespace
