// PROPERTIES ('PROPERTIES transparently): the Properties palette of the pick-first
// selection. The palette is not shown: the request is recorded (ed/ui_requests.h) and
// the transcript says what it would show, "[Properties] n objects".
#include <string>

#include "ads/commands/command_registry.h"
#include "ads/selection/pickfirst.h"
#include "ed/transcript.h"
#include "ed/ui_requests.h"

namespace {

CommandResult runProperties(CommandContext&) {
    const size_t count = hostPickfirstSelection().size();
    hostRecordUiRequest(L"PROPERTIES", std::to_wstring(count));
    currentTranscript().append(L"\n[Properties] " + std::to_wstring(count) + L" objects");
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND_WITHOUT_UNDO_STEP(L"PROPERTIES", runProperties);
