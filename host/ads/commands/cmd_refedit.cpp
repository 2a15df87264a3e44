// REFEDIT: asks for the reference to edit in place and ends there. In-place reference
// editing does not exist in the stand-in; the request is recorded (ed/ui_requests.h) with
// the point given, and nothing in the drawing changes.
#include <cwchar>

#include "ads/commands/command_registry.h"
#include "ed/ui_requests.h"

namespace {

CommandResult runRefedit(CommandContext& ctx) {
    CommandAnswer answer = ctx.point(L"\nSelect reference: ");
    if (answer.isCancel()) return CommandResult::Cancelled;
    if (answer.kind != CommandAnswer::Kind::Point) return CommandResult::Ended;
    wchar_t text[96];
    std::swprintf(text, 96, L"%g,%g,%g", answer.point.x, answer.point.y, answer.point.z);
    hostRecordUiRequest(L"REFEDIT", text);
    ctx.message(L"\nIn-place reference editing is not available here; nothing is edited.");
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND_WITHOUT_UNDO_STEP(L"REFEDIT", runRefedit);
