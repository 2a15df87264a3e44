// CHPROP: changes properties of the selected objects: Color, LAyer, LType, ltScale,
// LWeight, Thickness; repeated until Enter. The layer prompt offers the first selected
// object's layer; Enter there leaves every object on its own layer. CHANGE asks for a
// change point or Properties first; its Properties are CHPROP's (change points, which
// move line ends and circle radii, are not taken).
#include "ads/commands/command_drawing.h"
#include "ads/commands/command_edits.h"
#include "ads/commands/command_registry.h"
#include "ads/sysvars.h"
#include "db/db_entity.h"

namespace {

// The layer of the first selected object, else the current layer.
std::wstring firstObjectLayer(const std::vector<AcDbObjectId>& ids) {
    AcDbEntity* entity = nullptr;
    if (ids.empty() || acdbOpenObject(entity, ids.front(), AcDb::kForRead) != Acad::eOk) {
        return hostGetVarString(L"CLAYER", L"0");
    }
    const std::wstring name = recordName(entity->layerId());
    entity->close();
    return name;
}

CommandResult changeProperties(CommandContext& ctx, const std::vector<AcDbObjectId>* selection) {
    AcDbDatabase* db = ctx.database();
    for (;;) {
        CommandAnswer a = ctx.keyword(
            L"Enter property to change [Color/LAyer/LType/ltScale/LWeight/Thickness/TRansparency/Material/PLotstyle]: ",
            L"Color LAyer LType ltScale LWeight Thickness TRansparency Material PLotstyle");
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter()) return CommandResult::Ended;
        if (a.isKeyword(L"Color")) {
            CommandAnswer c = ctx.ask(L"New color [Truecolor/COlorbook] <BYLAYER>: ", kAcceptNumber | kAcceptText);
            if (c.isCancel()) return CommandResult::Cancelled;
            if (c.isEnter()) continue;
            auto color = c.kind == CommandAnswer::Kind::Number ? colorOfNumber(c.number) : parseColorText(c.text);
            if (!color || *color < 0 || *color > 256) {
                ctx.error(L"\nInvalid color.");
                continue;
            }
            forEachEntity(*selection, [&](AcDbEntity* e) { e->setColorIndex(static_cast<Adesk::UInt16>(*color)); });
        } else if (a.isKeyword(L"LAyer")) {
            CommandAnswer l = ctx.text(L"Enter new layer name <" + firstObjectLayer(*selection) + L">: ");
            if (l.isCancel()) return CommandResult::Cancelled;
            if (l.isEnter()) continue;
            const AcDbObjectId layer = findLayer(db, l.text);
            if (layer.isNull()) {
                ctx.error(L"\nCannot find layer \"" + l.text + L"\".");
                continue;
            }
            forEachEntity(*selection, [&](AcDbEntity* e) { e->setLayer(layer); });
        } else if (a.isKeyword(L"LType")) {
            CommandAnswer l = ctx.text(L"Enter new linetype name <ByLayer>: ");
            if (l.isCancel()) return CommandResult::Cancelled;
            if (l.isEnter()) continue;
            const AcDbObjectId linetype = findLinetype(db, l.text);
            if (linetype.isNull()) {
                ctx.error(L"\nLinetype \"" + l.text + L"\" is not loaded.");
                continue;
            }
            forEachEntity(*selection, [&](AcDbEntity* e) { e->setLinetype(linetype); });
        } else if (a.isKeyword(L"ltScale")) {
            CommandAnswer s = ctx.number(L"Specify new linetype scale <1.0000>: ");
            if (s.isCancel()) return CommandResult::Cancelled;
            if (s.kind == CommandAnswer::Kind::Number && s.number > 0)
                forEachEntity(*selection, [&](AcDbEntity* e) { e->setLinetypeScale(s.number); });
        } else if (a.isKeyword(L"LWeight")) {
            CommandAnswer w = ctx.ask(L"Enter new lineweight <ByLayer>: ", kAcceptNumber, L"ByLayer ByBlock Default");
            if (w.isCancel()) return CommandResult::Cancelled;
            AcDb::LineWeight weight = AcDb::kLnWtByLayer;
            if (w.kind == CommandAnswer::Kind::Number) {
                const std::optional<AcDb::LineWeight> typed = lineWeightOfMillimetres(w.number);
                if (!typed) {
                    ctx.error(L"\nInvalid lineweight.");
                    continue;
                }
                weight = *typed;
            } else if (w.isKeyword(L"ByBlock")) weight = AcDb::kLnWtByBlock;
            else if (w.isKeyword(L"Default")) weight = AcDb::kLnWtByLwDefault;
            forEachEntity(*selection, [&](AcDbEntity* e) { e->setLineWeight(weight); });
        } else {
            CommandAnswer skip = ctx.text(L"Enter new value: ");
            if (skip.isCancel()) return CommandResult::Cancelled;
            ctx.error(L"\nThe " + a.text + L" property is not changed here.");
        }
    }
}

CommandResult runChprop(CommandContext& ctx) {
    auto selection = ctx.selectObjects();
    if (!selection) return CommandResult::Cancelled;
    return changeProperties(ctx, &*selection);
}

CommandResult runChange(CommandContext& ctx) {
    auto selection = ctx.selectObjects();
    if (!selection) return CommandResult::Cancelled;
    const CommandAnswer a = ctx.ask(L"Specify change point or [Properties]: ", kAcceptPoint, L"Properties");
    if (a.isCancel()) return CommandResult::Cancelled;
    if (a.isEnter()) return CommandResult::Ended;
    if (!a.isKeyword(L"Properties")) {
        ctx.error(L"\nChange points are not taken here.");
        return CommandResult::Failed;
    }
    return changeProperties(ctx, &*selection);
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"CHPROP", runChprop);
HOST_BUILT_IN_COMMAND(L"CHANGE", runChange);
