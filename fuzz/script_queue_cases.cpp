// Generated scripts for the script queue's contract, and the property checked on each run.
#include "script_queue_cases.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ads/input_faults.h"
#include "app/install_copy_fixture.h"
#include "app/script_runner.h"
#include "ed/transcript.h"
#include "fuzz_support.h"
#include "win/code_pages.h"
#include "win/text_files.h"

namespace fuzz {

namespace {

// The reference's examples on a new drawing, one a script: the gear table's dialog and
// its placement drag, the sprocket's two DCL dialogs and their prompts, the balloon dialog
// and its picks, a leader's drag, the colour dialog.
const wchar_t* const kExamples[] = {
    L"(setq zidur_scale 1.0)\n>> set 1216 2\n>> set 1229 20\n>> set 1230 40\n>> set 1235 1\n>> set 1236 0.25\n"
    L">> select 1224 20\n>> set 5000 3\n>> click 235\n>> set 1002 20\n>> set 1001 30\n>> select 1273 F\n"
    L">> select 1274 J\n>> select 1264 F\n>> select 1265 J\n>> select 1173 中等侧隙\n>> check 5022\n>> select 1174 7\n"
    L">> click IDOK\n>> click 5026\n>> select 237 几何参数\n>> dclick 200 #0\n>> dclick 200 #10\n>> select 237 齿厚测量\n"
    L">> dclick 200 #2\n>> click IDOK\n> move:20,10 move:40,20 move:60,30 click:100,50\nZRVCLCSB\n",
    L"(setq zidur_scale 1.0)\n>> select 5192 08A\n>> select 5193 25\n>> click IDOK\n"
    L"> move:20,10 move:40,20 move:60,30 click:100,50\nZRVLLCSB\n",
    L"(setvar \"CMDECHO\" 0)\n(setq zidur_scale 1.0)\n>> set D 25\n>> set D1 45\n>> set D2 6\n>> set L 40\n>> set L1 10\n"
    L">> set d1 1\n>> set d2 1\n>> set r1 1\n>> set t1 3.3\n>> set b 8\n>> accept\n>> set m 12.7\n>> set z 20\n"
    L">> set dr 7.95\n>> set h1 12.07\n>> set B 7.2\n>> set bf1 7.2\n>> set rx 8\n>> set ra 1\n>> set ba 1.3\n"
    L">> set if_dim 1\n>> set if_side 1\n>> set center 1\n>> set main_all 1\n>> set middle 1\n>> accept\n"
    L"> 100,100 2 45 2 45 0\n(qdnsprocket4 \"链轮\" 1 7 3)\n",
    L"(setq zidur_scale 1.0)\n>> select 244 2\n>> click 240\n> 100,100 120,130 \"\"\nZrvVHXH\n",
    L"(setq zidur_scale 1.0)\n> 70,0 move:80,20 click:80,20\n(DragXHBZ)\n",
    L"> 3\n(acad_colordlg 1)\n> 0,0 10,0 \"\"\nLINE\n",
};

// Verbs of '>>' lines, the DCL and framework dialogs' and the message boxes'.
const wchar_t* const kVerbs[] = {
    L"set",  L"check",  L"uncheck", L"click", L"dclick", L"select", L"pick",  L"rclick", L"edit",   L"spin",
    L"focus", L"lbutton", L"ldouble", L"rbutton", L"move", L"wheel", L"scroll", L"key",   L"accept", L"cancel",
    L"menu", L"wait",   L"close",   L"show",  L"answer", L"enter",  L"drag",  L"bogusverb",
};
// Targets: controls and tiles of the examples' dialogs, buttons, and names of nothing.
const wchar_t* const kTargets[] = {
    L"IDOK", L"IDCANCEL", L"IDYES", L"1216", L"200", L"237", L"5026", L"5555", L"244", L"240", L"dialog", L"-",
    L"D",    L"accept",   L"m",     L"9999", L"5192", L"1224", L"235",
};
// Values, good and bad: items, numbers out of every range, points that are none.
const wchar_t* const kValues[] = {
    L"",          L"1",           L"IDOK",     L"#0",     L"#99999999999", L"up",    L"down",  L"sideways",
    L"10,10",     L"abc",         L"1,",       L"99999999999", L"-99999999999", L"99999999999,1", L"v=3",
    L"v=abc",     L"Bogus",       L"escape",   L"enter",  L"20",           L"\"1,2 x\"", L"08A", L"2",
};
// Push buttons of the examples' dialogs (or names of nothing where another is open):
// no question can take a `check` or `uncheck` of one.
const wchar_t* const kButtons[] = {L"IDOK", L"IDCANCEL", L"5026", L"235", L"240"};
// Words of '>' lines: typed answers, mouse words and keys, good and bad.
const wchar_t* const kWords[] = {
    L"5", L"abc", L"1e400", L"key:esc", L"key:enter", L"move:1,1", L"click:100,50", L"rclick:1,1", L"\"\"",
    L"99999999999", L"100,100", L"\"out.txt\"", L"key:bogus", L"click:abc",
};

template <class T, size_t N>
const T& pick(const T (&list)[N], uint8_t byte) {
    return list[byte % N];
}

std::wstring actionLine(uint8_t a, uint8_t b) {
    std::wstring line = L">> " + std::wstring(pick(kVerbs, a));
    if (b % 4 != 0) line += L" " + std::wstring(pick(kTargets, static_cast<uint8_t>(b / 4 + a)));
    if (b % 4 >= 2) line += L" " + std::wstring(pick(kValues, b));
    return line;
}

std::wstring wordsLine(uint8_t a, uint8_t b) {
    std::wstring line = L">";
    for (int i = 0; i <= b % 3; ++i) line += L" " + std::wstring(pick(kWords, static_cast<uint8_t>(a + i * b)));
    return line;
}

bool isQueued(const std::wstring& line) { return !line.empty() && line[0] == L'>'; }

// The value of a ">> verb target value" line replaced.
std::wstring withValue(const std::wstring& line, uint8_t byte) {
    size_t blanks = 0, at = std::wstring::npos;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == L' ' && ++blanks == 3) {
            at = i;
            break;
        }
    }
    const std::wstring head = at == std::wstring::npos ? line : line.substr(0, at);
    return head + L" " + pick(kValues, byte);
}

}  // namespace

std::wstring scriptQueueCase(const uint8_t* data, size_t size) {
    std::vector<std::wstring> lines = winSplitLines(size > 0 ? pick(kExamples, data[0]) : kExamples[0]);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (size_t i = 1; i + 2 < size && i < 1 + 3 * 6; i += 3) {
        const uint8_t what = data[i], where = data[i + 1], value = data[i + 2];
        if (lines.empty()) break;
        const size_t at = where % lines.size();
        switch (what % 7) {
        case 0:  // an answer left out
            if (isQueued(lines[at])) lines.erase(lines.begin() + static_cast<long>(at));
            break;
        case 1:  // an answer given twice
            if (isQueued(lines[at])) lines.insert(lines.begin() + static_cast<long>(at), lines[at]);
            break;
        case 2:  // two lines in the wrong order
            if (at + 1 < lines.size()) std::swap(lines[at], lines[at + 1]);
            break;
        case 3: {  // an answer moved elsewhere
            if (!isQueued(lines[at])) break;
            const std::wstring moved = lines[at];
            lines.erase(lines.begin() + static_cast<long>(at));
            lines.insert(lines.begin() + static_cast<long>(value % (lines.size() + 1)), moved);
            break;
        }
        case 4:  // a dialog action with another value
            if (lines[at].rfind(L">>", 0) == 0) lines[at] = withValue(lines[at], value);
            break;
        case 5:  // a dialog action of any verb put in
            lines.insert(lines.begin() + static_cast<long>(at), actionLine(value, where));
            break;
        case 6:  // typed answers put in
            lines.insert(lines.begin() + static_cast<long>(at), wordsLine(value, where));
            break;
        }
    }
    std::wstring script;
    for (const std::wstring& line : lines) script += line + L"\n";
    return script;
}

std::wstring scriptQueueCaseWithCheckOfAButton(const uint8_t* data, size_t size) {
    std::vector<std::wstring> lines = winSplitLines(scriptQueueCase(data, size));
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    const uint8_t where = size > 2 ? data[size - 2] : 0;
    const std::wstring check = std::wstring(where & 1 ? L">> uncheck " : L">> check ") + pick(kButtons, static_cast<uint8_t>(where / 2));
    lines.insert(lines.begin() + static_cast<long>(where % (lines.size() + 1)), check);
    std::wstring script;
    for (const std::wstring& line : lines) script += line + L"\n";
    return script;
}

void prepareScriptQueueHost() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    // The modules keep what a run chose in the install folder's settings: they get a copy.
    const char* built = std::getenv("SUITE_INSTALL_DIR");
    if (built == nullptr || *built == 0) setenv("SUITE_INSTALL_DIR", SUITE_INSTALL_DIR_VALUE, 1);
    const std::filesystem::path install = copyInstallFolder();
    setenv("SUITE_INSTALL_DIR", install.c_str(), 1);
    const std::filesystem::path scratch = install / "scratch";
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);
    prepareHost();
    loadModules();
}

namespace {

// Runs the script and checks the property; a script holding an entry no question can
// take must also fail.
void runAndCheck(const std::wstring& script, bool keepGoing, bool mustFail) {
    freshDocument();
    // Each step's faults as the host reports them, apart from the runner's own watcher.
    int stepsAmiss = 0;
    bool amiss = false;
    hostSetInputFaultObserver([&](InputFault, const std::wstring&, int) { amiss = true; });
    const auto started = std::chrono::steady_clock::now();
    const ScriptRunResult result = runScript(
        script,
        [&](const std::wstring& stepOutput) {
            if (stepOutput.find(L"unused input(s) dropped") != std::wstring::npos) amiss = true;
            if (amiss) ++stepsAmiss;
            amiss = false;
        },
        keepGoing ? ScriptFailureAction::KeepGoing : ScriptFailureAction::Stop);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    hostSetInputFaultObserver(nullptr);
    closeDocuments();
    const std::string shown = "\n--- script ---\n" + winWideToUtf8(script);
    // Every step that went amiss is a failure of its own (a step fails once at most; the
    // run stops at its first unless it keeps going).
    if (stepsAmiss > static_cast<int>(result.failures.size()))
        fail(std::to_string(stepsAmiss) + " steps refused, left or lacked answers but " +
             std::to_string(result.failures.size()) + " failures were reported" + shown);
    if (seconds > 10.0) fail("the run took " + std::to_string(seconds) + " s" + shown);
    if (mustFail && result.failures.empty()) fail("a check of a push button passed" + shown);
}

bool keepsGoing(const uint8_t* data, size_t size) { return size > 1 && (data[size - 1] & 1); }

}  // namespace

void runScriptQueueCase(const uint8_t* data, size_t size) {
    prepareScriptQueueHost();
    runAndCheck(scriptQueueCase(data, size), keepsGoing(data, size), false);
}

void runScriptQueueCaseWithCheckOfAButton(const uint8_t* data, size_t size) {
    prepareScriptQueueHost();
    runAndCheck(scriptQueueCaseWithCheckOfAButton(data, size), keepsGoing(data, size), true);
}

}  // namespace fuzz
