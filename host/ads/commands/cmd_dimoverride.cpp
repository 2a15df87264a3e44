// DIMOVERRIDE: pairs of a dimension variable and its new value until Enter, then the
// dimensions to give those values as their own overrides. Clear removes every override
// of the selected dimensions.
#include <functional>
#include <vector>

#include "ads/commands/cmd_dim_support.h"
#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "db/db.h"
#include "db/dims/dimension.h"

namespace {

// Returns false only when no selection came back, which the caller reports as cancelled. A
// selection without a single dimension still returns true.
bool forSelectedDimensions(CommandContext& ctx, const std::function<void(AcDbDimension*)>& change) {
    auto selection = ctx.selectObjects();
    if (!selection) return false;
    for (const AcDbObjectId& id : *selection) {
        AcDbDimension* dim = nullptr;
        // Opening through an AcDbDimension pointer fails for other kinds of object, so those are
        // skipped and the rest of the selection is still handled.
        if (acdbOpenObject(dim, id, AcDb::kForWrite) != Acad::eOk) continue;
        change(dim);
        dim->close();
    }
    return true;
}

CommandResult runDimOverride(CommandContext& ctx) {
    // The pairs are collected here first and no dimension is opened until the loop ends, so
    // cancelling at either prompt leaves the drawing as it was.
    DimVars overrides;
    for (;;) {
        CommandAnswer a = ctx.ask(L"Enter dimension variable name to override or [Clear overrides]: ", kAcceptText,
                                  L"Clear");
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter()) break;
        if (a.isKeyword(L"Clear")) {
            // Clear goes straight to the selection and drops pairs already entered in this run.
            return forSelectedDimensions(ctx, [](AcDbDimension* dim) { dim->setDimOverrides(DimVars()); })
                       ? CommandResult::Ended
                       : CommandResult::Cancelled;
        }
        const DimVarDef* def = findDimVar(optionWithoutPrefixes(a.text));
        if (!def) {
            ctx.error(L"\nUnknown dimension variable \"" + a.text + L"\".");
            continue;
        }
        CommandAnswer v = ctx.ask(L"Enter new value for dimension variable: ", kAcceptText | kAcceptNumber);
        if (v.isCancel()) return CommandResult::Cancelled;
        // A number that arrives without typed text, such as a real passed by a program, is turned
        // into text so that one parser checks both forms.
        const std::wstring typed = v.kind == CommandAnswer::Kind::Number && v.text.empty() ? distanceText(v.number) : v.text;
        double number = 0.0;
        std::wstring text;
        if (!dimcmd::parseDimVarValue(*def, typed, number, text)) {
            ctx.error(L"\nInvalid value.");
            // A rejected value returns to the name prompt; the pairs accepted so far are kept.
            continue;
        }
        if (def->kind == DimVarKind::Text) overrides.setText(def->code, text);
        else overrides.setNumber(def->code, number);
    }
    const bool selected = forSelectedDimensions(ctx, [&](AcDbDimension* dim) {
        // The new values are laid over the dimension's own overrides, so variables not named in
        // this run keep theirs.
        dim->setDimOverrides(overrides.overlaidOn(dim->dimOverrides()));
    });
    return selected ? CommandResult::Ended : CommandResult::Cancelled;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"DIMOVERRIDE", runDimOverride);
