// COLOR: the colour of new objects (CECOLOR): BYLAYER, BYBLOCK, a number 1-255 or one of
// the seven colour names.
#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/sysvars.h"

namespace {

// Asks for a colour until the answer fits, then stores it in CECOLOR as text and ends; Enter and
// Cancel both leave the variable as it was. The three command names registered below share this
// function, so they prompt alike.
CommandResult runColor(CommandContext& ctx) {
    for (;;) {
        const std::wstring current = hostGetVarString(L"CECOLOR", L"BYLAYER");
        CommandAnswer a = ctx.ask(L"Enter default object color [Truecolor/COlorbook] <" + current + L">: ",
                                  kAcceptNumber | kAcceptText);
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter()) return CommandResult::Ended;
        std::optional<int> color = a.kind == CommandAnswer::Kind::Number
                                       ? colorOfNumber(a.number)
                                       : parseColorText(a.text);
        // 0 and 256 are the codes of BYBLOCK and BYLAYER, so they pass as text answers but not as
        // number tokens: 255 is stored, 256 is refused and the prompt returns.
        if (color && *color >= 0 && *color <= 256 &&
            (a.kind != CommandAnswer::Kind::Number || (*color >= 1 && *color <= 255))) {
            hostSetVarString(L"CECOLOR", colorVariableText(*color));
            return CommandResult::Ended;
        }
        ctx.error(L"\nInvalid color.");
    }
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"COLOR", runColor);
HOST_BUILT_IN_COMMAND(L"COLOUR", runColor);
HOST_BUILT_IN_COMMAND(L"-COLOR", runColor);
