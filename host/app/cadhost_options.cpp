// Reading cadhost's command line.
#include "app/cadhost_options.h"

#include <cstring>
#include <utility>

#include "win/code_pages.h"

// Turns the argument vector into a CadhostOptions in one left-to-right pass and holds the two
// texts cadhostRun prints. Parsing touches no file: whether a folder or script exists is checked
// later by cadhostRun, which prints this synopsis after a parse error or a bad install folder and
// returns 1. Values arrive as UTF-8 and are stored as wide strings, where an empty string counts
// as not given.
const char* const kCadhostUsage =
    "usage: cadhost [--install DIR] [--open FILE] [--script FILE] [--save FILE.dxf] [--png FILE] [--svg FILE] "
    "[--pdf FILE] [--keep-going]\n"
    "       cadhost --help\n";

// Repeats the synopsis above as its own literal, so a new option has to be added to both. The exit
// statuses listed here must match what cadhostRun returns.
const char* const kCadhostHelp =
    "usage: cadhost [--install DIR] [--open FILE] [--script FILE] [--save FILE.dxf] [--png FILE] [--svg FILE] "
    "[--pdf FILE] [--keep-going]\n"
    "       cadhost --help\n"
    "\n"
    "Loads the modules of the install folder's support folder, starts a drawing (a new one, or\n"
    "the one --open reads), runs the script while printing its transcript on standard output,\n"
    "then saves and renders the drawing. Its own messages (\"Saved ...\", \"Wrote ...\", errors,\n"
    "the list of the script's failures) go to standard error.\n"
    "The build puts the program at build/bin/cadhost in the source tree (./scripts/build.sh).\n"
    "\n"
    "  --install DIR  install folder (default: $SUITE_INSTALL_DIR, else \"install\" beside the\n"
    "                 program's bin folder; the build's is build/install)\n"
    "  --open FILE    drawing to start from: DXF for a .dxf name, else the host's own drawing file\n"
    "  --script FILE  script to run (UTF-8, or GBK); its rules are in docs/cadhost.md\n"
    "  --save FILE    save the drawing: DXF for a .dxf name, else the host's own drawing file\n"
    "  --png FILE     render the drawing to a PNG picture (--svg, --pdf: SVG, PDF)\n"
    "  --keep-going   run the rest of the script after a failure, and save and render anyway\n"
    "  -h, --help     print this help\n"
    "\n"
    "Exit status:\n"
    "  0  done\n"
    "  1  bad command line (also an --install or $SUITE_INSTALL_DIR folder that is missing or\n"
    "     holds no module)\n"
    "  2  the script file cannot be read\n"
    "  3  the script had failures, each listed on standard error with its line number: a\n"
    "     LISP error; an unknown, cancelled or failed command; a question the script gave no\n"
    "     answer to (a prompt, a dialog, a file or folder dialog, a message box with more than\n"
    "     one button; the transcript marks it \"[no answer in the script]\"); a dialog action\n"
    "     that names no control, no item of a list, or no verb. The script stops at the\n"
    "     first, and nothing is saved or rendered (unless --keep-going)\n"
    "  4  the drawing to open cannot be read (nothing is run, saved or rendered)\n"
    "  5  a file could not be written, of an option or a plot (the old file is left as it was)\n";

std::optional<CadhostOptions> parseCadhostOptions(int argc, const char* const* argv, std::wstring* error) {
    CadhostOptions options;
    // Pairs each option that takes a value with the field it fills, so a further one needs only a
    // row here and a field in CadhostOptions.
    const std::pair<const char*, std::wstring CadhostOptions::*> valueOptions[] = {
        {"--install", &CadhostOptions::installFolder}, {"--open", &CadhostOptions::openFile},
        {"--script", &CadhostOptions::scriptFile},     {"--save", &CadhostOptions::saveFile},
        {"--png", &CadhostOptions::pngFile},           {"--svg", &CadhostOptions::svgFile},
        {"--pdf", &CadhostOptions::pdfFile},
    };
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            // Parsing goes on after the flag, so "--help --bogus" still ends as an unknown option.
            options.help = true;
            continue;
        }
        if (std::strcmp(arg, "--keep-going") == 0) {
            options.keepGoing = true;
            continue;
        }
        bool known = false;
        for (const auto& [name, member] : valueOptions) {
            if (std::strcmp(arg, name) != 0) continue;
            known = true;
            // Tested before argv[++i] reads on: with "cadhost --script", argc is 2 and i is 1, so
            // no value is left.
            if (i + 1 >= argc) {
                if (error) *error = winUtf8ToWide(std::string(name)) + L" needs a value";
                return std::nullopt;
            }
            // Takes the next argument whatever it looks like, and ++i keeps the outer loop from
            // reading it as an option. A repeated option overwrites the earlier value. The inner
            // loop can run on, as arg still points to the option's name and the names differ.
            options.*member = winUtf8ToWide(argv[++i]);
        }
        // Reached by stray words too, since there are no positional arguments.
        if (!known) {
            if (error) *error = L"unknown option " + winUtf8ToWide(arg);
            return std::nullopt;
        }
    }
    return options;
}
