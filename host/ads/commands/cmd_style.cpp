// -STYLE (and STYLE from a program): creates or changes a text style and makes it
// current: name, font ("primary,bigfont"), fixed height (0 for none), width factor,
// obliquing angle, backwards, upside-down and, for shape fonts, vertical.
#include <cwctype>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/tables/style_table_records.h"
#include "db/tables/symbol_tables.h"
#include "win/path_parts.h"

namespace {

// Finds or creates the named style, reads its values as prompt defaults, asks for each setting,
// then writes all the answers together and makes the style current. The record is open only while
// it is read and while it is written, not during the prompts. A cancelled prompt returns before
// the write, so an existing style keeps its values. The font's extension decides whether the
// vertical question is asked.
bool isTrueTypeFont(const std::wstring& file) { return winExtensionIs(file, L"ttf") || winExtensionIs(file, L"ttc"); }

// Gives the id of the style with this name, adding a record when there is none. The id is null
// when the name is not a valid symbol name or the table cannot be opened or refuses the record.
// The flag is true only for a record added here.
AcDbObjectId findOrCreateStyle(AcDbDatabase* db, const std::wstring& name, bool& created) {
    created = false;
    AcDbObjectId id = findTextStyle(db, name);
    if (!id.isNull() || !acdbIsValidSymbolName(name.c_str())) return id;
    AcDbTextStyleTable* table = nullptr;
    if (db->getTextStyleTable(table, AcDb::kForWrite) != Acad::eOk) return id;
    auto* style = new AcDbTextStyleTableRecord();
    style->setName(name.c_str());
    // Once added, the record belongs to the table and is only closed. A refused record is still
    // owned here, so it must be deleted, and the id is nulled to tell the caller.
    if (table->add(id, style) == Acad::eOk) {
        style->close();
        created = true;
    } else {
        delete style;
        id.setNull();
    }
    table->close();
    return id;
}

CommandResult runStyle(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    if (!db) return CommandResult::Failed;
    const std::wstring current = hostGetVarString(L"TEXTSTYLE", L"Standard");
    CommandAnswer n = ctx.text(L"Enter name of text style or [?] <" + current + L">: ");
    if (n.isCancel()) return CommandResult::Cancelled;
    const std::wstring name = n.isEnter() ? current : n.text;
    bool created = false;
    const AcDbObjectId id = findOrCreateStyle(db, name, created);
    if (id.isNull()) {
        ctx.error(L"\nInvalid style name.");
        return CommandResult::Failed;
    }
    if (created) ctx.message(L"\nNew style.");

    AcDbTextStyleTableRecord* style = nullptr;
    if (acdbOpenObject(style, id, AcDb::kForRead) != Acad::eOk) return CommandResult::Failed;
    const ACHAR* font = L"";
    const ACHAR* bigFont = L"";
    style->fileName(font);
    style->bigFontFileName(bigFont);
    std::wstring fontFile = font;
    std::wstring bigFontFile = bigFont;
    double height = style->textSize();
    double width = style->xScale();
    double oblique = style->obliquingAngle();
    int flags = style->flagBits();
    bool vertical = style->isVertical();
    style->close();

    const std::wstring fontDefault = fontFile + (bigFontFile.empty() ? L"" : L"," + bigFontFile);
    CommandAnswer f = ctx.text(L"Specify full font name or font filename (TTF or SHX) <" + fontDefault + L">: ");
    if (f.isCancel()) return CommandResult::Cancelled;
    if (!f.isEnter()) {
        const size_t comma = f.text.find(L',');
        // Without a comma the position is npos, so the whole answer is the primary font and the
        // big font is cleared. "a.shx,b.shx" has its comma at 5 and splits into "a.shx" and
        // "b.shx".
        fontFile = f.text.substr(0, comma);
        // "primary,bigfont"; ",bigfont" keeps the primary font.
        if (comma != std::wstring::npos) {
            if (fontFile.empty()) fontFile = font;
            bigFontFile = f.text.substr(comma + 1);
        } else {
            bigFontFile.clear();
        }
    }
    CommandAnswer h = ctx.number(L"Specify height of text or [Annotative] <" + distanceText(height) + L">: ", L"Annotative");
    if (h.isCancel()) return CommandResult::Cancelled;
    if (h.kind == CommandAnswer::Kind::Number) height = h.number;
    if (h.isKeyword(L"Annotative")) {
        if (!ctx.yesNo(L"Create annotative text style [Yes/No] <Yes>: ", true)) return CommandResult::Cancelled;
        CommandAnswer h2 = ctx.number(L"Specify paper text height <" + distanceText(height) + L">: ");
        if (h2.isCancel()) return CommandResult::Cancelled;
        if (h2.kind == CommandAnswer::Kind::Number) height = h2.number;
    }
    CommandAnswer w = ctx.number(L"Specify width factor <" + distanceText(width) + L">: ");
    if (w.isCancel()) return CommandResult::Cancelled;
    // A zero or negative width factor is ignored and the style's present one stays.
    if (w.kind == CommandAnswer::Kind::Number && w.number > 0) width = w.number;
    CommandAnswer o = ctx.angle(L"Specify obliquing angle <" + degreesText(oblique) + L">: ");
    if (o.isCancel()) return CommandResult::Cancelled;
    if (o.kind == CommandAnswer::Kind::Number) oblique = o.number;
    // In the flag bits, 2 stands for backwards and 4 for upside-down; the present bits give the
    // defaults.
    auto backwards = ctx.yesNo(std::wstring(L"Display text backwards? [Yes/No] <") + ((flags & 2) ? L"Yes" : L"No") + L">: ",
                               (flags & 2) != 0);
    if (!backwards) return CommandResult::Cancelled;
    auto upsideDown = ctx.yesNo(
        std::wstring(L"Display text upside-down? [Yes/No] <") + ((flags & 4) ? L"Yes" : L"No") + L">: ", (flags & 4) != 0);
    if (!upsideDown) return CommandResult::Cancelled;
    // For a TrueType font the question is skipped and the stored vertical setting is written back
    // as it was.
    if (!isTrueTypeFont(fontFile)) {
        auto v = ctx.yesNo(std::wstring(L"Vertical? [Yes/No] <") + (vertical ? L"Yes" : L"No") + L">: ", vertical);
        if (!v) return CommandResult::Cancelled;
        vertical = *v;
    }
    // Clears bits 2 and 4 and sets them from the answers, leaving other bits alone: flags 3 with
    // backwards No and upside-down Yes become 1, then 5.
    flags = (flags & ~6) | (*backwards ? 2 : 0) | (*upsideDown ? 4 : 0);

    if (acdbOpenObject(style, id, AcDb::kForWrite) != Acad::eOk) return CommandResult::Failed;
    style->setFileName(fontFile.c_str());
    style->setBigFontFileName(bigFontFile.c_str());
    style->setTextSize(height);
    style->setXScale(width);
    style->setObliquingAngle(oblique);
    style->setFlagBits(static_cast<Adesk::UInt8>(flags));
    style->setIsVertical(vertical);
    style->close();
    makeTextStyleCurrent(db, name);
    ctx.message(L"\n\"" + recordName(id) + L"\" is now the current text style.");
    return CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"-STYLE", runStyle);
HOST_BUILT_IN_COMMAND(L"STYLE", runStyle);
