// cadhost: the headless host program.
#include "app/cadhost_main.h"

#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "ads/commands/unwritten_files.h"
#include "ads/find_file.h"
#include "app/cadhost_options.h"
#include "app/drawing_files.h"
#include "app/script_runner.h"
#include "ed/document.h"
#include "ed/host_windows.h"
#include "ed/transcript.h"
#include "mfc/cwnd.h"
#include "rx/dynamic_linker.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/modules.h"
#include "win/read_trace.h"

namespace {

// The install folder the run was given: by --install, else by $SUITE_INSTALL_DIR, with the
// name of what gave it ("" when neither does).
struct GivenInstallFolder {
    std::wstring folder;
    std::wstring givenBy;
};
GivenInstallFolder givenInstallFolder(const CadhostOptions& options) {
    if (!options.installFolder.empty()) return {options.installFolder, L"--install"};
    if (const char* env = std::getenv("SUITE_INSTALL_DIR"); env && *env) return {winUtf8ToWide(env), L"SUITE_INSTALL_DIR"};
    return {};
}

// The given install folder, else the "install" folder beside the program's "bin" folder
// (the build tree's layout).
std::wstring installFolder(const CadhostOptions& options) {
    if (GivenInstallFolder given = givenInstallFolder(options); !given.folder.empty()) return given.folder;
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0) return L"install";
    std::string exe(buffer, static_cast<size_t>(n));
    std::string bin = exe.substr(0, exe.find_last_of('/'));
    return winUtf8ToWide(bin.substr(0, bin.find_last_of('/')) + "/install");
}

// What is wrong with the given install folder: it must be an install folder, whose
// support folder holds a module. "" when nothing is, or when no folder was given.
std::wstring installFolderProblem(const GivenInstallFolder& given) {
    if (given.folder.empty()) return L"";
    const std::wstring named = given.givenBy + L" " + given.folder;
    if (!winIsDirectory(given.folder)) return named + L": no such folder";
    for (const WinDirEntry& entry : winListDirectory(given.folder + L"/support", L"*.arx")) {
        if (!entry.isDirectory) return L"";
    }
    return named + L": no module in the folder's support folder";
}

void print(std::FILE* out, const std::wstring& text) {
    if (text.empty()) return;
    std::string utf8 = winWideToUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), out);
    std::fflush(out);
}

// One line per failure of the script ("file:line: what: message") and their count.
void reportFailures(std::FILE* err, const std::wstring& scriptFile, const std::vector<ScriptFailure>& failures) {
    if (failures.empty()) return;
    for (const ScriptFailure& f : failures) {
        print(err, scriptFile + L":" + std::to_wstring(f.line) + L": " + f.what + L": " + f.message + L"\n");
    }
    const size_t n = failures.size();
    print(err, L"cadhost: " + std::to_wstring(n) + (n == 1 ? L" failure in " : L" failures in ") + scriptFile + L"\n");
}

}  // namespace

int cadhostRun(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    std::wstring error;
    auto options = parseCadhostOptions(argc, argv, &error);
    if (!options) {
        print(err, L"cadhost: " + error + L"\n");
        print(err, winUtf8ToWide(kCadhostUsage));
        return 1;
    }
    if (options->help) {
        print(out, winUtf8ToWide(kCadhostHelp));
        return 0;
    }
    if (std::wstring problem = installFolderProblem(givenInstallFolder(*options)); !problem.empty()) {
        print(err, L"cadhost: " + problem + L"\n");
        print(err, winUtf8ToWide(kCadhostUsage));
        return 1;
    }
    std::wstring script;
    if (!options->scriptFile.empty() && !readScriptFile(options->scriptFile, script)) {
        print(err, L"cadhost: cannot read the script " + options->scriptFile + L"\n");
        return 2;
    }

    std::wstring support = installFolder(*options) + L"/support";
    hostSetModuleFolder(support);
    hostSetSupportPath({support});
    winAddModuleSearchFolder(support);

    // The modules come first, so that the classes of the drawing's entities resolve.
    hostLoadModulesInFolder(support);
    std::wstring problem;
    AcApDocument* doc = openFirstDocument(options->openFile, &problem);
    print(out, currentTranscript().takeNew());
    if (!doc) {
        print(err, L"cadhost: " + problem + L"\n");
        acDocManager->destroyAllDocuments();
        hostUnloadAllModules();
        return 4;
    }
    if (!problem.empty()) print(err, L"cadhost: " + problem + L"\n");

    hostTraceMark(L"script");
    ScriptRunResult result = runScript(script, [&](const std::wstring& text) { print(out, text); },
                                       options->keepGoing ? ScriptFailureAction::KeepGoing : ScriptFailureAction::Stop);
    print(out, currentTranscript().takeNew());
    print(out, L"\n");

    // cadhost's own messages: a line for each file written, or what kept it from being
    // written; then the script's failures. A script that failed leaves the files as they
    // were (what it got so far is not the drawing it was meant to make).
    AcApDocument* current = acDocManager->curDocument() ? acDocManager->curDocument() : doc;
    const bool writes = result.failures.empty() || options->keepGoing;
    const bool anyOutput = !options->saveFile.empty() || !options->pngFile.empty() || !options->svgFile.empty() ||
                           !options->pdfFile.empty();
    bool writeFailed = false;
    auto written = [&](bool ok, const wchar_t* verb, const std::wstring& path) {
        if (ok) print(err, verb + (L" " + path) + L"\n");
        else print(err, L"cadhost: " + problem + L"\n");
        writeFailed = writeFailed || !ok;
    };
    if (!writes) options->saveFile = options->pngFile = options->svgFile = options->pdfFile = L"";
    if (!options->saveFile.empty()) written(saveDrawing(current, options->saveFile, &problem), L"Saved", options->saveFile);
    if (!options->pngFile.empty()) written(renderDrawing(current, options->pngFile, L"PNG", &problem), L"Wrote", options->pngFile);
    if (!options->svgFile.empty()) written(renderDrawing(current, options->svgFile, L"SVG", &problem), L"Wrote", options->svgFile);
    if (!options->pdfFile.empty()) written(renderDrawing(current, options->pdfFile, L"PDF", &problem), L"Wrote", options->pdfFile);
    // The files the script's commands could not write (a plot), as the options' own.
    for (const UnwrittenFile& file : hostTakeUnwrittenFiles()) {
        print(err, L"cadhost: cannot write " + file.path + L": " + file.reason + L"\n");
        writeFailed = true;
    }
    print(out, currentTranscript().takeNew());
    reportFailures(err, options->scriptFile, result.failures);
    if (!writes && anyOutput) print(err, L"cadhost: nothing saved or rendered after the script's failure\n");

    acDocManager->destroyAllDocuments();
    // The host's windows (made when a module's dialog had the main window as parent)
    // close before the modules that drew into them go.
    if (HWND main = hostMainWindowIfCreated()) DestroyWindow(main);
    hostUnloadAllModules();
    if (writeFailed) return 5;
    return result.failures.empty() ? 0 : 3;
}

int cadhostMain(int argc, char** argv) {
    // A write beyond the file-size limit fails with an error the host reports instead of
    // ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    return cadhostRun(argc, argv, stdout, stderr);
}
