// PAGESETUP as typed at the command line (no dialog): the output device and the paper of
// the drawing's page setup, which the plot command then offers as its defaults.
#include "ads/commands/command_registry.h"
#include "db/plot/page_setup.h"
#include "db/plot/plot_devices.h"

namespace {

CommandResult runPageSetup(CommandContext& ctx) {
    // A reference to the drawing's own setup: it is written at the very end, once both answers are
    // accepted, so a cancel or an unknown name leaves device and paper as they were.
    PageSetup& setup = hostPageSetupOf(ctx.database());
    const std::wstring currentDevice = setup.device.empty() ? L"DWG To PDF.pc3" : setup.device;
    CommandAnswer a = ctx.text(L"Enter an output device name or [?] <" + currentDevice + L">: ");
    if (a.isCancel()) return CommandResult::Cancelled;
    const PlotDevice* device = findPlotDevice(a.isEnter() ? currentDevice : a.text);
    if (!device) {
        ctx.error(L"\nNo plotter configuration named \"" + a.text + L"\".");
        return CommandResult::Failed;
    }
    // The stored paper is offered again just when the stored device is the one chosen and still
    // has that paper. After a change of device the first paper of the new one is the default, so a
    // device must have at least one paper: front() on an empty list is undefined.
    const PlotMedia* kept = setup.device == device->name ? findPlotMedia(*device, setup.media) : nullptr;
    const std::wstring currentMedia = (kept ? *kept : device->media.front()).canonicalName;
    a = ctx.text(L"Enter paper size or [?] <" + currentMedia + L">: ");
    if (a.isCancel()) return CommandResult::Cancelled;
    const PlotMedia* media = findPlotMedia(*device, a.isEnter() ? currentMedia : a.text);
    if (!media) {
        ctx.error(L"\nThe paper size \"" + a.text + L"\" is not one of " + device->name + L".");
        return CommandResult::Failed;
    }
    setup.device = device->name;
    setup.media = media->canonicalName;
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND_WITHOUT_UNDO_STEP(L"PAGESETUP", runPageSetup);
HOST_BUILT_IN_COMMAND_WITHOUT_UNDO_STEP(L"-PAGESETUP", runPageSetup);
