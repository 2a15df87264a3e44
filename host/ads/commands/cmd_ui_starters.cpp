// QSELECT, DIMDISASSOCIATE and DDOSNAP: commands of the platform's own dialogs and
// selection tools, which the headless host does not have. Each records a UI request of
// its name and ends at once without changing the drawing.
#include "ads/commands/command_registry.h"
#include "ed/ui_requests.h"

namespace {

template <const wchar_t* Name>
CommandResult runStarterOnly(CommandContext&) {
    hostRecordUiRequest(Name);
    return CommandResult::Ended;
}

constexpr wchar_t kQuickSelect[] = L"QSELECT";
constexpr wchar_t kDimDisassociate[] = L"DIMDISASSOCIATE";
constexpr wchar_t kObjectSnapDialog[] = L"DDOSNAP";

}  // namespace

HOST_BUILT_IN_COMMAND(kQuickSelect, runStarterOnly<kQuickSelect>);
HOST_BUILT_IN_COMMAND(kDimDisassociate, runStarterOnly<kDimDisassociate>);
HOST_BUILT_IN_COMMAND(kObjectSnapDialog, runStarterOnly<kObjectSnapDialog>);
