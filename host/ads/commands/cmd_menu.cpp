// MENU and -TOOLBAR: the headless host has no menus or toolbars; the commands take their
// answers as the platform asks for them (so the run reads as it would there) and MENU
// sets MENUNAME. The token runs are what tests compare.
#include "ads/commands/command_registry.h"
#include "ads/sysvars.h"
#include "win/path_parts.h"

namespace {

CommandResult runMenu(CommandContext& ctx) {
    CommandAnswer a = ctx.text(L"Enter menu file name or [. (for none)] <" + hostGetVarString(L"MENUNAME") + L">: ");
    if (a.isCancel()) return CommandResult::Cancelled;
    if (a.kind == CommandAnswer::Kind::Text) hostSetVarString(L"MENUNAME", a.text == L"." ? L"" : winWithoutExtension(a.text));
    return CommandResult::Ended;
}

CommandResult runToolbar(CommandContext& ctx) {
    CommandAnswer name = ctx.text(L"Enter toolbar name or [ALL]: ", L"ALL");
    if (name.isCancel()) return CommandResult::Cancelled;
    if (name.isEnter()) return CommandResult::Ended;
    if (name.isKeyword(L"ALL")) {
        CommandAnswer o = ctx.keyword(L"Enter an option [Show/Hide]: ", L"Show Hide");
        return o.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
    }
    CommandAnswer o = ctx.keyword(L"Enter an option [Show/Hide/Left/Right/Top/Bottom/Float] <Show>: ",
                                  L"Show Hide Left Right Top Bottom Float");
    if (o.isCancel()) return CommandResult::Cancelled;
    if (o.isKeyword(L"Left") || o.isKeyword(L"Right") || o.isKeyword(L"Top") || o.isKeyword(L"Bottom")) {
        CommandAnswer p = ctx.text(L"Specify position <0,0>: ");
        if (p.isCancel()) return CommandResult::Cancelled;
    } else if (o.isKeyword(L"Float")) {
        CommandAnswer p = ctx.text(L"Specify position <0,0>: ");
        if (p.isCancel()) return CommandResult::Cancelled;
        CommandAnswer rows = ctx.number(L"Enter number of rows for buttons <1>: ");
        if (rows.isCancel()) return CommandResult::Cancelled;
    }
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"MENU", runMenu);
HOST_BUILT_IN_COMMAND(L"-TOOLBAR", runToolbar);
HOST_BUILT_IN_COMMAND(L"TOOLBAR", runToolbar);
