// cadhost's read trace names each dialog that opens by where it is defined: a module's
// template by module file and resource id (two dialogs of the same caption apart), a DCL
// dialog by file and name, a modeless panel as well as a modal dialog. The users'
// reference builds "what opens each dialog" from these lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/install_copy_fixture.h"

namespace {

std::vector<std::string> dialogLines(const std::string& trace) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("dialog\t", 0) == 0 || line.rfind("dcl\t", 0) == 0) lines.push_back(line);
    return lines;
}

class CadhostDialogTrace : public InstallCopyTest {
protected:
    std::vector<std::string> traced(const std::string& script) {
        const std::string trace = File("reads.trace");
        ::setenv("CADHOST_TRACE_READS", trace.c_str(), 1);
        const CadhostOutcome run = runCadhostWith(install, script);
        ::unsetenv("CADHOST_TRACE_READS");
        EXPECT_EQ(run.status, 0) << run.output;
        return dialogLines(FileBytes(trace));
    }
};

struct TraceCase {
    const char* what;
    std::string script;
    std::vector<std::string> lines;
};

TEST_F(CadhostDialogTrace, EachOpenedDialogIsNamedByItsModuleAndIdOrItsFileAndName) {
    const std::vector<TraceCase> cases = {
        {"two templates of one caption", ">> click IDCANCEL\nZrvVHXH\n>> click IDCANCEL\nZrvRBXH\n",
         {"dialog\tpartlist.arx\t211", "dialog\tpartlist.arx\t342"}},
        {"another module's template", ">> click IDCANCEL\nZRVCLCSB\n", {"dialog\tcogsheet24.arx\t214"}},
        {"a modeless panel beside the drawing", "> key:esc\nZrvXHYX\n", {"dialog\tpartlist.arx\t249"}},
        {"DCL dialogs, as they are made", ">> cancel\n>> cancel\n(qdnsprocket4 \"chain\" 1 2 3)\n",
         {"dcl\tmsprocke.dcl\tpkvsprocket4", "dcl\tmsprocke.dcl\tpkvsprocket4_structure"}},
        {"no dialog", "(princ 1)\n", {}},
    };
    for (const TraceCase& c : cases) {
        EXPECT_EQ(traced("(setq zidur_scale 1.0)\n" + c.script), c.lines) << c.what;
        std::filesystem::remove(File("reads.trace"));
    }
}

}  // namespace
