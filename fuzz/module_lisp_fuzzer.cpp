// Fuzzing harness of the modules' LISP functions: the input picks calls of the functions
// the loaded modules define, each with arguments from a set of hostile values (nil, huge
// and tiny reals, long strings, dotted pairs, points of every length, entity names of
// other kinds, selection sets), in a drawing that holds a line, a circle, a balloon and a
// text. Each call is evaluated as LISP; a drawing they changed is recorded and, the first
// time the process meets it, written in both formats and read back (fuzz::exerciseDrawing).
// The drawing is made once and each input's changes are undone after it
// (fuzz::ReusedDocument).
//
// Input bytes, in turn: a function (an index into the defined names), an argument count
// (0 to 7), then one byte per argument (an index into the values); up to kCalls calls.
#include <string>
#include <vector>

#include "ads/lisp_function_table.h"
#include "ed/document.h"
#include "fuzz_support.h"
#include "lisp/lisp_engine.h"
#include "win/code_pages.h"

namespace {

// Calls per input: most functions run a whole command (and its dialogs), so an input's time
// grows with its calls; a few calls each let many more inputs run, and libFuzzer still
// finds the sequences that matter among them.
constexpr int kCalls = 4;

// The drawing each input starts from, one form at a time; e-line ... name its entities.
const wchar_t* const kSetup[] = {
    L"(setq e-line (entmakex '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 5.0 0.0))))",
    L"(setq e-circle (entmakex '((0 . \"CIRCLE\") (10 5.0 5.0 0.0) (40 2.5))))",
    L"(setq e-text (entmakex '((0 . \"TEXT\") (10 1.0 1.0 0.0) (40 3.5) (1 . \"序号 12\"))))",
    L"(setq zidur_scale 1.0)",
    L"(zrv_CreateDoRev '(50 0) '(20 10) \"序号=4|名称=轴\")",
    L"(setq e-balloon (entlast))",
};

// The arguments' values, as LISP text.
const std::vector<std::wstring>& values() {
    static const std::vector<std::wstring> all = [] {
        std::vector<std::wstring> v = {
            L"nil", L"T", L"0", L"-1", L"1", L"2147483647", L"-2147483648", L"32767", L"0.0", L"-0.0", L"1e308",
            L"-1e308", L"1e-308", L"4.9e-324", L"3.5", L"\"\"", L"\"abc\"", L"\"序号=1|名称=轴\"", L"\"|||=\"",
            L"\"%%c%%d%%p\"", L"\"\\\\P\\\\U+5E8F{\\\\H2;}\"", L"'(1 . 2)", L"'(\"a\" . \"b\")", L"'(nil)", L"'()",
            L"'(0 0)", L"'(0.0 0.0 0.0)", L"'(1e308 -1e308 0)", L"'(1 2 3 4)", L"'(1)", L"'(\"x\" \"y\")",
            L"'((0 0) (10 10))", L"'((1 . 2) (3 . 4))", L"e-line", L"e-circle", L"e-text", L"e-balloon",
            L"(ssget \"X\")", L"(ssadd)", L"'car", L"(lambda (x) x)", L"(entlast)", L"(list e-line e-balloon)",
            L"(list 1 e-balloon 2)", L"(car (entget e-balloon))", L"(entget e-balloon)", L"(entget e-line)",
        };
        // The long strings by name (bound in each input's document by bindLongStrings): as
        // text, every call that takes one would read it again.
        v.push_back(L"fz-long-hanzi");
        v.push_back(L"fz-long-latin");
        return v;
    }();
    return all;
}

void bindLongStrings() {
    static const std::wstring hanzi(5000, L'序');
    static const std::wstring latin(70000, L'x');
    for (const auto& [name, text] : {std::pair{L"fz-long-hanzi", &hanzi}, std::pair{L"fz-long-latin", &latin}}) {
        resbuf value{};
        value.restype = RTSTR;
        value.resval.rstring = const_cast<ACHAR*>(text->c_str());
        acedPutSym(name, &value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareHost();
    fuzz::loadModules();
    static fuzz::ReusedDocument setUpDrawing([] {
        for (const wchar_t* form : kSetup) lispEvaluate(form);
        bindLongStrings();
    });
    AcApDocument* doc = setUpDrawing.begin();
    const std::vector<std::wstring> names = hostDefunNames();
    if (names.empty()) fuzz::fail("the modules define no LISP function");
    std::wstring source;
    size_t at = 0;
    for (int call = 0; call < kCalls && at + 2 <= size; ++call) {
        source += L"(" + names[data[at] % names.size()];
        const int count = data[at + 1] % 8;
        at += 2;
        for (int i = 0; i < count && at < size; ++i, ++at) source += L" " + values()[data[at] % values().size()];
        source += L")\n";
    }
    // Each call on its own: a LISP error ends that call only.
    size_t start = 0;
    while (start < source.size()) {
        const size_t end = source.find(L'\n', start);
        resbuf* last = nullptr;
        lispEvaluate(source.substr(start, end - start), &last);
        acutRelRb(last);
        start = end + 1;
    }
    if (setUpDrawing.changed()) {
        AcApDocument* current = acDocManager->curDocument() ? acDocManager->curDocument() : doc;
        fuzz::exerciseDrawing(current->database(), fuzz::Drawn::RecordedOnly, fuzz::Repeats::Skipped);
    }
    setUpDrawing.end();
    return 0;
}
