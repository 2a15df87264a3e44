// SETVAR: sets a system variable from its answer, through the C interface's checks.
#include "ads/commands/command_registry.h"
#include "ads/commands/setvar_command.h"
#include "ads/sysvar_table.h"
#include "ads/sysvars.h"

namespace {

// Shows a variable's current value, asks for a new one and stores it, asking again until the store
// succeeds or the user leaves. The command takes a name and hands it to a routine that other
// callers can also use with a name they already have. Numbers and points go through acedSetVar as
// a typed resbuf, typed text through hostSetVarFromText, and both report back in one result code
// that decides whether to loop.
std::wstring currentValueText(const SysVarDef& def) {
    auto v = hostGetVar(def.name);
    if (!v) return L"";
    switch (v->type) {
        case SysVarType::String: return L"\"" + v->text + L"\"";
        // Room for the largest reals written out whole (309 digits each): a shorter buffer
        // left far values cut off without an end.
        case SysVarType::Real: {
            wchar_t buf[400];
            std::swprintf(buf, 400, L"%.4f", v->number);
            return buf;
        }
        case SysVarType::Point2d:
        case SysVarType::Point3d: {
            wchar_t buf[800];
            std::swprintf(buf, 800, L"%.4f,%.4f", v->point[0], v->point[1]);
            return buf;
        }
        default: return std::to_wstring(static_cast<long>(v->number));
    }
}

// An unknown name fails here with a message, because the shared routine below returns Failed for
// it without a word.
CommandResult runSetvar(CommandContext& ctx) {
    CommandAnswer a = ctx.text(L"Enter variable name or [?]: ");
    if (a.isCancel()) return CommandResult::Cancelled;
    if (a.isEnter()) return CommandResult::Ended;
    if (!findSysVarDef(a.text)) {
        ctx.error(L"\nUnknown variable name.  Type SETVAR ? for a list of variables.");
        return CommandResult::Failed;
    }
    return setVariableFromAnswer(ctx, a.text);
}

}  // namespace

CommandResult setVariableFromAnswer(CommandContext& ctx, const std::wstring& name) {
    const SysVarDef* def = findSysVarDef(name);
    if (!def) return CommandResult::Failed;
    const std::wstring prompt = L"Enter new value for " + std::wstring(def->name) + L" <" + currentValueText(*def) + L">: ";
    // Tested before the loop, so a read-only variable never asks for a value it would have to
    // refuse.
    if (def->readOnly) {
        ctx.error(L"\n" + std::wstring(def->name) + L" is read only.");
        return CommandResult::Failed;
    }
    for (;;) {
        unsigned accepts = kAcceptText;
        // Numeric variables accept text as well as numbers; a text answer is left to
        // hostSetVarFromText to interpret.
        if (def->type == SysVarType::Point2d || def->type == SysVarType::Point3d) accepts = kAcceptPoint;
        else if (def->type != SysVarType::String) accepts = kAcceptNumber | kAcceptText;
        CommandAnswer a = ctx.ask(prompt, accepts);
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter()) return CommandResult::Ended;
        // Starts as a failure so that an answer never handed to a setter counts as refused. For a
        // short variable, 40000 leaves restype at RTNONE, skips acedSetVar and ends in the message
        // and a new prompt.
        int rc = RTERROR;
        if (a.kind == CommandAnswer::Kind::Number) {
            resbuf rb{};
            rb.restype = def->type == SysVarType::Real ? RTREAL : def->type == SysVarType::Long ? RTLONG : RTSHORT;
            if (rb.restype == RTREAL) rb.resval.rreal = a.number;
            else if (rb.restype == RTLONG) rb.resval.rlong = static_cast<int32_t>(a.number);
            else if (a.number >= -32768 && a.number <= 32767) rb.resval.rint = static_cast<short>(a.number);
            else rb.restype = RTNONE;
            if (rb.restype != RTNONE) rc = acedSetVar(def->name, &rb);
        } else if (a.kind == CommandAnswer::Kind::Point) {
            resbuf rb{};
            rb.restype = def->type == SysVarType::Point2d ? RTPOINT : RT3DPOINT;
            rb.resval.rpoint[0] = a.point.x;
            rb.resval.rpoint[1] = a.point.y;
            rb.resval.rpoint[2] = a.point.z;
            rc = acedSetVar(def->name, &rb);
        } else {
            rc = hostSetVarFromText(def->name, a.text);
        }
        if (rc == RTNORM) return CommandResult::Ended;
        ctx.error(L"\nRequires a valid value for " + std::wstring(def->name) + L".");
    }
}

HOST_BUILT_IN_COMMAND(L"SETVAR", runSetvar);
