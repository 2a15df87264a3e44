// LAYER and -LAYER (from a program both take the command-line form): Make, Set, New,
// Rename, ON, OFF, Color, Ltype, LWeight, Freeze, Thaw, LOck, Unlock, Plot, Description,
// repeated until Enter. Name lists are comma-separated and may hold wildcards.
#include <functional>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/tables/layer_table_record.h"
#include "db/tables/symbol_tables.h"

namespace {

const wchar_t* const kOptions =
    L"? Make Set New Rename ON OFF Color Ltype LWeight TRansparency MATerial Plot Freeze Thaw LOck Unlock stAte "
    L"Description rEconcile";

AcDbObjectId createLayer(AcDbDatabase* db, const std::wstring& name) {
    AcDbObjectId id = findLayer(db, name);
    if (!id.isNull()) return id;
    if (!acdbIsValidSymbolName(name.c_str())) return id;
    AcDbLayerTable* table = nullptr;
    if (db->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return id;
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(name.c_str());
    layer->setColorIndex(7);
    layer->setLinetypeObjectId(db->continuousLinetype());
    if (table->add(id, layer) != Acad::eOk) {
        delete layer;
        id.setNull();
    } else {
        layer->close();
    }
    table->close();
    return id;
}

// Applies change to every layer the list names (an empty list: the current layer).
// Returns the number changed.
int forLayers(AcDbDatabase* db, const std::wstring& list, const std::function<void(AcDbLayerTableRecord*)>& change) {
    const std::wstring names = list.empty() ? hostGetVarString(L"CLAYER", L"0") : list;
    AcDbLayerTable* table = nullptr;
    if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    const std::vector<AcDbObjectId> ids = table->hostRecordIds();
    table->close();
    int count = 0;
    for (const AcDbObjectId& id : ids) {
        if (id.isErased() || !nameListMatches(names, recordName(id))) continue;
        AcDbLayerTableRecord* layer = nullptr;
        if (acdbOpenObject(layer, id, AcDb::kForWrite) != Acad::eOk) continue;
        change(layer);
        layer->close();
        ++count;
    }
    return count;
}

// Asks for a name list; nullopt when cancelled. Enter gives "" (the current layer).
std::optional<std::wstring> askNames(CommandContext& ctx, const std::wstring& prompt) {
    CommandAnswer a = ctx.text(prompt);
    if (a.isCancel()) return std::nullopt;
    return a.isEnter() ? std::wstring() : a.text;
}

bool isCurrent(const std::wstring& name) {
    return nameListMatches(name, hostGetVarString(L"CLAYER", L"0"));
}

CommandResult runLayer(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    if (!db) return CommandResult::Failed;
    for (;;) {
        const std::wstring current = hostGetVarString(L"CLAYER", L"0");
        ctx.message(L"\nCurrent layer:  \"" + current + L"\"");
        CommandAnswer a = ctx.keyword(
            L"Enter an option [?/Make/Set/New/Rename/ON/OFF/Color/Ltype/LWeight/TRansparency/MATerial/Plot/Freeze/"
            L"Thaw/LOck/Unlock/stAte/Description/rEconcile]: ",
            kOptions);
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter()) return CommandResult::Ended;
        const std::wstring option = a.text;
        if (option == L"Make") {
            CommandAnswer n = ctx.text(L"Enter name for new layer (becomes the current layer) <" + current + L">: ");
            if (n.isCancel()) return CommandResult::Cancelled;
            if (n.isEnter()) continue;
            if (createLayer(db, n.text).isNull()) {
                ctx.error(L"\nInvalid layer name.");
                continue;
            }
            makeLayerCurrent(db, n.text);
        } else if (option == L"Set") {
            CommandAnswer n = ctx.text(L"Enter layer name to make current or <select object>: ");
            if (n.isCancel()) return CommandResult::Cancelled;
            if (n.isEnter()) continue;
            if (!makeLayerCurrent(db, n.text)) ctx.error(L"\nCannot find layer \"" + n.text + L"\".");
        } else if (option == L"New") {
            auto names = askNames(ctx, L"Enter name list for new layer(s): ");
            if (!names) return CommandResult::Cancelled;
            for (const std::wstring& name : splitNameList(*names)) {
                if (name.empty()) continue;
                if (createLayer(db, name).isNull()) ctx.error(L"\nInvalid layer name \"" + name + L"\".");
            }
        } else if (option == L"Rename") {
            CommandAnswer from = ctx.text(L"Enter old layer name: ");
            if (from.isCancel()) return CommandResult::Cancelled;
            CommandAnswer to = ctx.text(L"Enter new layer name: ");
            if (to.isCancel()) return CommandResult::Cancelled;
            const AcDbObjectId id = findLayer(db, from.text);
            if (id.isNull() || !findLayer(db, to.text).isNull() || !acdbIsValidSymbolName(to.text.c_str())) {
                ctx.error(L"\nCannot rename layer \"" + from.text + L"\".");
                continue;
            }
            AcDbLayerTableRecord* layer = nullptr;
            if (acdbOpenObject(layer, id, AcDb::kForWrite) == Acad::eOk) {
                const bool wasCurrent = isCurrent(from.text);
                layer->setName(to.text.c_str());
                layer->close();
                if (wasCurrent) hostSetVarString(L"CLAYER", to.text);
            }
        } else if (option == L"ON" || option == L"OFF") {
            const bool off = option == L"OFF";
            auto names = askNames(ctx, off ? L"Enter name list of layer(s) to turn off or <select objects>: "
                                           : L"Enter name list of layer(s) to turn on: ");
            if (!names) return CommandResult::Cancelled;
            bool offCurrent = true;
            if (off && nameListMatches(names->empty() ? current : *names, current)) {
                auto yes = ctx.yesNo(L"Really want layer " + current + L" (the CURRENT layer) off? <N> ", false);
                if (!yes) return CommandResult::Cancelled;
                offCurrent = *yes;
            }
            forLayers(db, *names, [&](AcDbLayerTableRecord* layer) {
                if (off && !offCurrent && isCurrent(layer->hostName())) return;
                layer->setIsOff(off);
            });
        } else if (option == L"Freeze" || option == L"Thaw") {
            const bool freeze = option == L"Freeze";
            auto names = askNames(ctx, freeze ? L"Enter name list of layer(s) to freeze or <select objects>: "
                                              : L"Enter name list of layer(s) to thaw: ");
            if (!names) return CommandResult::Cancelled;
            forLayers(db, *names, [&](AcDbLayerTableRecord* layer) {
                if (freeze && isCurrent(layer->hostName())) {
                    ctx.error(L"\nCannot freeze layer \"" + std::wstring(layer->hostName()) +
                              L"\".  It is the CURRENT layer.");
                    return;
                }
                layer->setIsFrozen(freeze);
            });
        } else if (option == L"LOck" || option == L"Unlock") {
            const bool lock = option == L"LOck";
            auto names = askNames(ctx, lock ? L"Enter name list of layer(s) to lock or <select objects>: "
                                            : L"Enter name list of layer(s) to unlock or <select objects>: ");
            if (!names) return CommandResult::Cancelled;
            forLayers(db, *names, [&](AcDbLayerTableRecord* layer) { layer->setIsLocked(lock); });
        } else if (option == L"Color") {
            std::optional<int> color;
            while (!color) {
                CommandAnswer c = ctx.ask(L"Enter color name or number (1-255) or [Truecolor/COlorbook]: ",
                                          kAcceptNumber | kAcceptText);
                if (c.isCancel()) return CommandResult::Cancelled;
                if (c.isEnter()) break;
                color = c.kind == CommandAnswer::Kind::Number ? colorOfNumber(c.number) : parseColorText(c.text);
                if (color && (*color < 1 || *color > 255)) color.reset();
                if (!color) ctx.error(L"\nInvalid color.");
            }
            if (!color) continue;
            auto names = askNames(ctx, L"Enter name list of layer(s) for color " + std::to_wstring(*color) + L" <" +
                                           current + L">: ");
            if (!names) return CommandResult::Cancelled;
            forLayers(db, *names, [&](AcDbLayerTableRecord* layer) { layer->setColorIndex(static_cast<Adesk::Int16>(*color)); });
        } else if (option == L"Ltype") {
            AcDbObjectId linetype;
            std::wstring linetypeName;
            while (linetype.isNull()) {
                CommandAnswer l = ctx.text(L"Enter a loaded linetype name or [?] <Continuous>: ");
                if (l.isCancel()) return CommandResult::Cancelled;
                linetypeName = l.isEnter() ? L"Continuous" : l.text;
                linetype = findLinetype(db, linetypeName);
                if (linetype.isNull())
                    ctx.error(L"\nLinetype \"" + linetypeName + L"\" not found.  Use LINETYPE command to load it.");
            }
            auto names = askNames(ctx, L"Enter name list of layer(s) for linetype \"" + recordName(linetype) + L"\" <" +
                                           current + L">: ");
            if (!names) return CommandResult::Cancelled;
            forLayers(db, *names, [&](AcDbLayerTableRecord* layer) { layer->setLinetypeObjectId(linetype); });
        } else if (option == L"LWeight") {
            CommandAnswer w = ctx.number(L"Enter lineweight (0.0mm - 2.11mm): ");
            if (w.isCancel()) return CommandResult::Cancelled;
            if (w.kind != CommandAnswer::Kind::Number) continue;
            const std::optional<AcDb::LineWeight> weight = lineWeightOfMillimetres(w.number);
            if (!weight) {
                ctx.error(L"\nInvalid lineweight.");
                continue;
            }
            auto names = askNames(ctx, L"Enter name list of layers(s) for lineweight <" + current + L">: ");
            if (!names) return CommandResult::Cancelled;
            forLayers(db, *names, [&](AcDbLayerTableRecord* layer) { layer->setLineWeight(*weight); });
        } else if (option == L"Plot") {
            CommandAnswer p = ctx.keyword(L"Enter a plotting preference [Plot/No plot] <Plot>: ", L"Plot No");
            if (p.isCancel()) return CommandResult::Cancelled;
            auto names = askNames(ctx, L"Enter layer name(s) for this plot preference <" + current + L">: ");
            if (!names) return CommandResult::Cancelled;
            const bool plot = !p.isKeyword(L"No");
            forLayers(db, *names, [&](AcDbLayerTableRecord* layer) { layer->setIsPlottable(plot); });
        } else if (option == L"Description") {
            CommandAnswer d = ctx.text(L"Enter layer description: ");
            if (d.isCancel()) return CommandResult::Cancelled;
            auto names = askNames(ctx, L"Enter name list of layer(s) to apply description or <select objects>: ");
            if (!names) return CommandResult::Cancelled;
            forLayers(db, *names, [&](AcDbLayerTableRecord* layer) { layer->setDescription(d.text.c_str()); });
        } else {
            ctx.error(L"\nThe " + option + L" option is not available here.");
        }
    }
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"LAYER", runLayer);
HOST_BUILT_IN_COMMAND(L"-LAYER", runLayer);
