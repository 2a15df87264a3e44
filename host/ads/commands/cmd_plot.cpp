// -PLOT, the plot command of the command line, with its detailed configuration: layout,
// device, paper, units, orientation, upside down, area, scale, offset, plot styles and
// their table, lineweights, shade setting, file name, page-setup saving, proceed. The
// devices are those of db/plot/plot_devices.h: "DWG To PDF.pc3" writes a PDF page of the
// paper's size, the TIFF device an uncompressed TIF of the paper's pixels; the raster
// device asks no paper units. Model space is plotted; the style table "monochrome.ctb"
// plots every colour black. Each answer is written to the command line even while
// command echo is off, so that a plot sent by a program can be followed. The drawing's
// page setup (PAGESETUP) gives the default device and paper; the default file is
// "<drawing>-<n>" in the drawing's folder, n counting the drawing's plots so named.
// A file that cannot be written fails the command with the file's name and the reason,
// and is noted among the run's unwritten files.
#include <cmath>
#include <cwchar>
#include <optional>

#include "ads/commands/command_registry.h"
#include "ads/commands/unwritten_files.h"
#include "ads/sysvars.h"
#include "base/error_status_text.h"
#include "db/db_database.h"
#include "db/plot/page_setup.h"
#include "db/plot/plot_devices.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "gi/render_database.h"
#include "gi/renderer.h"
#include "win/case_fold.h"
#include "win/file_system.h"
#include "win/last_error.h"
#include "win/path_parts.h"

namespace {

struct PlotJob {
    const PlotDevice* device = nullptr;
    const PlotMedia* media = nullptr;
    bool inches = false;
    bool landscape = true;
    enum class Area { Display, Extents, Limits, Window } area = Area::Display;
    AcGePoint3d windowCorners[2];
    double scale = 0;  // plotted millimetres per drawing unit; 0 is Fit
    bool centred = false;
    std::wstring styleTable;
    bool lineweights = true;
    std::wstring file;
    bool numbered = false;  // the default "<drawing>-<n>" name
};

std::wstring answerText(const CommandAnswer& a) {
    switch (a.kind) {
    case CommandAnswer::Kind::Point: {
        wchar_t text[96];
        swprintf(text, 96, L"%g,%g", a.point.x, a.point.y);
        return text;
    }
    case CommandAnswer::Kind::Number: {
        wchar_t text[48];
        swprintf(text, 48, L"%g", a.number);
        return text;
    }
    case CommandAnswer::Kind::Enter: return L"";
    default: return a.text;
    }
}

// The prompts of one run, each answer written out while echo is off (the context
// echoes it otherwise).
class PlotDialogue {
public:
    explicit PlotDialogue(CommandContext& ctx) : m_ctx(ctx) {}
    CommandAnswer ask(const std::wstring& prompt, unsigned accepts, const std::wstring& keywords = L"") {
        CommandAnswer a = m_ctx.ask(prompt, accepts, keywords);
        if (!a.isCancel() && !m_ctx.echo()) currentTranscript().append(L"\n" + prompt + answerText(a));
        return a;
    }
    std::optional<bool> yesNo(const std::wstring& prompt, bool defaultYes) {
        CommandAnswer a = ask(prompt, 0, L"Yes No");
        if (a.isCancel()) return std::nullopt;
        if (a.isEnter()) return defaultYes;
        return a.isKeyword(L"Yes");
    }
    CommandContext& ctx() { return m_ctx; }

private:
    CommandContext& m_ctx;
};

// "1:2", "1=2" or a number: plotted millimetres per drawing unit; nullopt otherwise.
std::optional<double> scaleOfText(const std::wstring& text) {
    double plotted = 0, units = 1;
    wchar_t sep = 0;
    if (swscanf(text.c_str(), L"%lf%lc%lf", &plotted, &sep, &units) == 3 && (sep == L':' || sep == L'='))
        return units > 0 && plotted > 0 ? std::optional<double>(plotted / units) : std::nullopt;
    if (swscanf(text.c_str(), L"%lf", &plotted) == 1 && plotted > 0) return plotted;
    return std::nullopt;
}

std::wstring defaultPlotFile(const PlotDevice& device, const PageSetup& setup) {
    AcApDocument* doc = curDoc();
    std::wstring prefix = hostGetVarString(L"DWGPREFIX");
    return prefix + winWithoutExtension(doc->docTitle()) + L"-" + std::to_wstring(setup.plotsNamed + 1) +
           device.extension;
}

bool askJob(PlotDialogue& d, PlotJob& job, PageSetup& setup) {
    CommandContext& ctx = d.ctx();
    std::optional<bool> detailed = d.yesNo(L"Detailed plot configuration? [Yes/No] <No>: ", false);
    if (!detailed) return false;
    if (d.ask(L"Enter a layout name or [?] <Model>: ", kAcceptText).isCancel()) return false;
    const std::wstring setupDevice = setup.device.empty() ? L"None" : setup.device;
    CommandAnswer a = d.ask(L"Enter an output device name or [?] <" + setupDevice + L">: ", kAcceptText);
    if (a.isCancel()) return false;
    job.device = findPlotDevice(a.isEnter() || a.text.empty() ? setup.device : a.text);
    if (!job.device) {
        ctx.error(L"\nNo plotter configuration named \"" + a.text + L"\".");
        return false;
    }
    if (*detailed) {
        const PlotMedia* setupMedia = setup.device == job.device->name ? findPlotMedia(*job.device, setup.media) : nullptr;
        const PlotMedia& offered = setupMedia ? *setupMedia : job.device->media.front();
        a = d.ask(L"Enter paper size or [?] <" + offered.localName + L">: ", kAcceptText);
        if (a.isCancel()) return false;
        job.media = a.isEnter() || a.text.empty() ? &offered : findPlotMedia(*job.device, a.text);
        if (!job.media) {
            ctx.error(L"\nThe paper size \"" + a.text + L"\" is not one of " + job.device->name + L".");
            return false;
        }
        if (!job.device->raster) {
            a = d.ask(L"Enter paper units [Inches/Millimeters] <Millimeters>: ", 0, L"Inches Millimeters");
            if (a.isCancel()) return false;
            job.inches = a.isKeyword(L"Inches");
        }
        a = d.ask(L"Enter drawing orientation [Portrait/Landscape] <Landscape>: ", 0, L"Portrait Landscape");
        if (a.isCancel()) return false;
        job.landscape = !a.isKeyword(L"Portrait");
        if (!d.yesNo(L"Plot upside down? [Yes/No] <No>: ", false)) return false;
        a = d.ask(L"Enter plot area [Display/Extents/Limits/View/Window] <Display>: ", 0,
                  L"Display Extents Limits View Window");
        if (a.isCancel()) return false;
        if (a.isKeyword(L"Extents")) job.area = PlotJob::Area::Extents;
        if (a.isKeyword(L"Limits")) job.area = PlotJob::Area::Limits;
        if (a.isKeyword(L"Window")) {
            job.area = PlotJob::Area::Window;
            for (int i = 0; i < 2; ++i) {
                CommandAnswer corner = d.ask(i == 0 ? L"Enter lower left corner of window: "
                                                    : L"Enter upper right corner of window: ", kAcceptPoint);
                if (corner.isCancel()) return false;
                job.windowCorners[i] = corner.point;
            }
        }
        a = d.ask(L"Enter plot scale (Plotted Millimeters=Drawing Units) or [Fit] <Fit>: ", kAcceptText, L"Fit");
        if (a.isCancel()) return false;
        if (!a.isEnter() && !a.isKeyword(L"Fit")) {
            std::optional<double> scale = scaleOfText(a.text);
            if (!scale) {
                ctx.error(L"\nInvalid plot scale \"" + a.text + L"\".");
                return false;
            }
            job.scale = *scale;
        }
        a = d.ask(L"Enter plot offset (x,y) or [Center] <0.00,0.00>: ", kAcceptPoint, L"Center");
        if (a.isCancel()) return false;
        job.centred = a.isKeyword(L"Center");
        std::optional<bool> styles = d.yesNo(L"Plot with plot styles? [Yes/No] <Yes>: ", true);
        if (!styles) return false;
        if (*styles) {
            a = d.ask(L"Enter plot style table name or [?] (enter . for none) <>: ", kAcceptText);
            if (a.isCancel()) return false;
            if (a.text != L".") job.styleTable = a.text;
        }
        std::optional<bool> weights = d.yesNo(L"Plot with lineweights? [Yes/No] <Yes>: ", true);
        if (!weights) return false;
        job.lineweights = *weights;
        if (d.ask(L"Enter shade plot setting [As displayed/legacy Wireframe/legacy Hidden/Visual styles/Rendered] "
                  L"<As displayed>: ", kAcceptText).isCancel())
            return false;
    } else {
        job.media = &job.device->media.front();
    }
    const std::wstring fallback = defaultPlotFile(*job.device, setup);
    a = d.ask(L"Enter file name <" + fallback + L">: ", kAcceptText);
    if (a.isCancel()) return false;
    job.file = a.isEnter() || a.text.empty() ? fallback : a.text;
    job.numbered = job.file == fallback;
    if (*detailed && !d.yesNo(L"Save changes to page setup [Yes/No]? <N> ", false)) return false;
    return true;
}

// The world window of the plot area, or nullopt for the extents of what is drawn.
std::optional<std::pair<AcGePoint2d, AcGePoint2d>> plotWindow(const PlotJob& job, AcDbDatabase* db) {
    switch (job.area) {
    case PlotJob::Area::Extents: return std::nullopt;
    case PlotJob::Area::Limits: return std::make_pair(db->limmin(), db->limmax());
    case PlotJob::Area::Window:
        return std::make_pair(AcGePoint2d(std::fmin(job.windowCorners[0].x, job.windowCorners[1].x),
                                          std::fmin(job.windowCorners[0].y, job.windowCorners[1].y)),
                              AcGePoint2d(std::fmax(job.windowCorners[0].x, job.windowCorners[1].x),
                                          std::fmax(job.windowCorners[0].y, job.windowCorners[1].y)));
    case PlotJob::Area::Display: break;
    }
    double centre[3] = {0, 0, 0};
    hostGetVarPoint(L"VIEWCTR", centre);
    const double height = hostGetVarReal(L"VIEWSIZE", 297.0), halfH = height / 2, halfW = halfH * 1.5;
    return std::make_pair(AcGePoint2d(centre[0] - halfW, centre[1] - halfH),
                          AcGePoint2d(centre[0] + halfW, centre[1] + halfH));
}

// The plot of the job: eOk, or why it was not written (eDegenerateGeometry: not drawn).
Acad::ErrorStatus plot(const PlotJob& job, AcDbDatabase* db) {
    gi::RenderOptions options;
    double pageW = job.landscape ? job.media->width : job.media->height;
    double pageH = job.landscape ? job.media->height : job.media->width;
    options.window = plotWindow(job, db);
    if (job.scale > 0) {
        // A fixed scale: the page shows paper / scale drawing units around the area's
        // centre (the offset is taken as centred).
        const auto [lo, hi] = gi::renderWindow(gi::recordModelSpace(db), options);
        const AcGePoint2d mid((lo.x + hi.x) / 2, (lo.y + hi.y) / 2);
        const double mmW = job.device->raster ? pageW * 25.4 / 96 : pageW, mmH = job.device->raster ? pageH * 25.4 / 96 : pageH;
        const double halfW = mmW / job.scale / 2, halfH = mmH / job.scale / 2;
        options.window = std::make_pair(AcGePoint2d(mid.x - halfW, mid.y - halfH), AcGePoint2d(mid.x + halfW, mid.y + halfH));
    }
    if (job.device->raster) {
        options.width = static_cast<int>(pageW);
        options.height = static_cast<int>(pageH);
    } else {
        options.pagePoints = std::make_pair(pageW * 72 / 25.4, pageH * 72 / 25.4);
        options.minLineWidth = gi::kThinnestPaperLineMm * 72 / 25.4;  // lines as wide as their lineweights
    }
    if (!job.lineweights) options.unitsPerMm = 1e-9;  // every line at the thinnest width
    if (winEqualNoCase(job.styleTable, L"monochrome.ctb")) {
        options.resolveStyle = [db](const gi::PrimitiveTraits& traits) {
            gi::ResolvedStyle style = gi::resolveDrawingStyle(db, traits);
            style.colorIndex = 7;  // drawn black on the white page
            style.trueColor = -1;
            style.ownFaceColors = false;
            return style;
        };
    }
    const gi::RenderFormat format = job.device->raster ? gi::RenderFormat::Tiff : gi::RenderFormat::Pdf;
    return gi::renderDatabase(db, winNativePath(job.file), format, options);
}

CommandResult runPlot(CommandContext& ctx) {
    PlotDialogue dialogue(ctx);
    PlotJob job;
    PageSetup& setup = hostPageSetupOf(ctx.database());
    if (!askJob(dialogue, job, setup)) return CommandResult::Cancelled;
    std::optional<bool> proceed = dialogue.yesNo(L"Proceed with plot [Yes/No] <Y>: ", true);
    if (!proceed) return CommandResult::Cancelled;
    if (!*proceed) return CommandResult::Ended;
    winClearSystemError();
    if (const Acad::ErrorStatus es = plot(job, ctx.database()); es != Acad::eOk) {
        // The system's reason stays the last error, for a program that sent the plot; a
        // drawing that cannot be drawn is no fault of the plot file.
        const bool drawn = es != Acad::eDegenerateGeometry;
        std::wstring reason = drawn ? winLastSystemErrorText() : std::wstring();
        if (reason.empty()) reason = hostErrorStatusWithMeaning(es);
        ctx.error((drawn ? L"\nCannot write the plot file " : L"\nCannot draw the plot file ") + job.file + L": " + reason +
                  L".");
        hostNoteUnwrittenFile(job.file, reason);
        return CommandResult::Failed;
    }
    if (job.numbered) ++setup.plotsNamed;
    ctx.message(L"\nPlot written to " + job.file + L".");
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND_WITHOUT_UNDO_STEP(L"-PLOT", runPlot);
