// TEXT: one line of single-line text. Justify (or a justification typed at the first
// prompt: Left, Center, Right, Align, Middle, Fit, TL ... BR), Style; the height is asked
// only when the style has no fixed height, the rotation unless the text is aligned or
// fitted. The text takes the style's width factor and obliquing angle.
#include <algorithm>
#include <cmath>
#include <cwctype>
#include <memory>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/finite_numbers.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/entities/text.h"
#include "db/tables/style_table_records.h"
#include "ed/document.h"
#include "win/case_fold.h"

namespace {

struct Justification {
    const wchar_t* keyword;
    AcDb::TextHorzMode horizontal;
    AcDb::TextVertMode vertical;
    const wchar_t* prompt;
};

const Justification kJustifications[] = {
    {L"Left", AcDb::kTextLeft, AcDb::kTextBase, L"Specify start point of text: "},
    {L"Center", AcDb::kTextCenter, AcDb::kTextBase, L"Specify center point of text: "},
    {L"Right", AcDb::kTextRight, AcDb::kTextBase, L"Specify right endpoint of text baseline: "},
    {L"Align", AcDb::kTextAlign, AcDb::kTextBase, L"Specify first endpoint of text baseline: "},
    {L"Middle", AcDb::kTextMid, AcDb::kTextBase, L"Specify middle point of text: "},
    {L"Fit", AcDb::kTextFit, AcDb::kTextBase, L"Specify first endpoint of text baseline: "},
    {L"TL", AcDb::kTextLeft, AcDb::kTextTop, L"Specify top-left point of text: "},
    {L"TC", AcDb::kTextCenter, AcDb::kTextTop, L"Specify top-center point of text: "},
    {L"TR", AcDb::kTextRight, AcDb::kTextTop, L"Specify top-right point of text: "},
    {L"ML", AcDb::kTextLeft, AcDb::kTextVertMid, L"Specify middle-left point of text: "},
    {L"MC", AcDb::kTextCenter, AcDb::kTextVertMid, L"Specify middle point of text: "},
    {L"MR", AcDb::kTextRight, AcDb::kTextVertMid, L"Specify middle-right point of text: "},
    {L"BL", AcDb::kTextLeft, AcDb::kTextBottom, L"Specify bottom-left point of text: "},
    {L"BC", AcDb::kTextCenter, AcDb::kTextBottom, L"Specify bottom-center point of text: "},
    {L"BR", AcDb::kTextRight, AcDb::kTextBottom, L"Specify bottom-right point of text: "},
};
const wchar_t* const kJustifyKeywords = L"Left Center Right Align Middle Fit TL TC TR ML MC MR BL BC BR";

const Justification* findJustification(const std::wstring& keyword) {
    for (const Justification& j : kJustifications) {
        if (winEqualNoCase(j.keyword, keyword)) return &j;
    }
    return nullptr;
}

// The last height given, per document (the default of the next TEXT).
struct TextHeight {
    double height = 2.5;
};

struct StyleValues {
    double fixedHeight = 0.0;
    double widthFactor = 1.0;
    double oblique = 0.0;
};

StyleValues styleValues(AcDbObjectId style) {
    StyleValues v;
    AcDbTextStyleTableRecord* record = nullptr;
    if (acdbOpenObject(record, style, AcDb::kForRead) != Acad::eOk) return v;
    v.fixedHeight = record->textSize();
    v.widthFactor = record->xScale();
    v.oblique = record->obliquingAngle();
    record->close();
    return v;
}

// Whether the text's alignment can be worked out (as its close will) within the range of
// reals; tried on a copy, so that the text itself is placed once, as any text is.
bool placeable(const AcDbText& text) {
    const std::unique_ptr<AcDbText> trial(AcDbText::cast(text.clone()));
    return trial && trial->adjustAlignment() == Acad::eOk;
}

CommandResult runText(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    if (!db) return CommandResult::Failed;
    std::wstring styleName = hostGetVarString(L"TEXTSTYLE", L"Standard");
    const Justification* justification = &kJustifications[0];
    double& lastHeight = curDoc()->part<TextHeight>().height;
    ctx.message(L"\nCurrent text style:  \"" + styleName + L"\"  Text height:  " + distanceText(lastHeight) +
                L"  Annotative:  No  Justify:  Left");
    AcGePoint3d first;
    for (;;) {
        CommandAnswer a = ctx.point(L"Specify start point of text or [Justify/Style]: ",
                                    std::wstring(L"Justify Style ") + kJustifyKeywords);
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter()) return CommandResult::Ended;
        if (a.kind == CommandAnswer::Kind::Point) {
            first = a.point;
            break;
        }
        if (a.isKeyword(L"Style")) {
            CommandAnswer s = ctx.text(L"Enter style name or [?] <" + styleName + L">: ");
            if (s.isCancel()) return CommandResult::Cancelled;
            if (!s.isEnter()) {
                if (findTextStyle(db, s.text).isNull()) ctx.error(L"\nCannot find text style \"" + s.text + L"\".");
                else styleName = recordName(findTextStyle(db, s.text));
            }
            continue;
        }
        if (a.isKeyword(L"Justify")) {
            CommandAnswer j = ctx.keyword(
                L"Enter an option [Left/Center/Right/Align/Middle/Fit/TL/TC/TR/ML/MC/MR/BL/BC/BR]: ", kJustifyKeywords);
            if (j.isCancel()) return CommandResult::Cancelled;
            if (j.kind == CommandAnswer::Kind::Keyword) justification = findJustification(j.text);
        } else {
            justification = findJustification(a.text);
        }
        if (!justification) justification = &kJustifications[0];
        CommandAnswer p = ctx.point(justification->prompt);
        if (p.kind != CommandAnswer::Kind::Point) return p.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
        first = p.point;
        break;
    }
    const bool twoPoints = justification->horizontal == AcDb::kTextAlign || justification->horizontal == AcDb::kTextFit;
    AcGePoint3d second = first;
    while (twoPoints) {
        CommandAnswer p = ctx.point(L"Specify second endpoint of text baseline: ", L"", &first);
        if (p.kind != CommandAnswer::Kind::Point) return p.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
        // An endpoint so far off that the baseline's length overflows is asked again.
        if (withinReach({first, p.point})) {
            second = p.point;
            break;
        }
        ctx.error(L"\nInvalid point: too far from the first endpoint.");
    }
    const AcDbObjectId style = findTextStyle(db, styleName);
    const StyleValues values = styleValues(style);
    double height = values.fixedHeight;
    if (std::fabs(height) < 1e-10 && justification->horizontal != AcDb::kTextAlign) {
        CommandAnswer h = ctx.ask(L"Specify height <" + distanceText(lastHeight) + L">: ", kAcceptNumber | kAcceptPoint,
                                  L"", &first);
        if (h.isCancel()) return CommandResult::Cancelled;
        if (h.kind == CommandAnswer::Kind::Number) lastHeight = h.number;
        // A point so far off that its distance overflows gives no height: the last one stays.
        if (h.kind == CommandAnswer::Kind::Point && std::isfinite(first.distanceTo(h.point)))
            lastHeight = first.distanceTo(h.point);
        height = lastHeight;
    }
    if (std::fabs(height) < 1e-10) height = lastHeight;
    double rotation = 0.0;
    if (!twoPoints) {
        CommandAnswer r = ctx.ask(L"Specify rotation angle of text <0>: ", kAcceptAngle | kAcceptPoint, L"", &first);
        if (r.isCancel()) return CommandResult::Cancelled;
        if (r.kind == CommandAnswer::Kind::Number) rotation = r.number;
        if (r.kind == CommandAnswer::Kind::Point) rotation = std::atan2(r.point.y - first.y, r.point.x - first.x);
    }
    CommandAnswer t = ctx.text(L"Enter text: ");
    if (t.isCancel()) return CommandResult::Cancelled;
    if (t.kind != CommandAnswer::Kind::Text && t.kind != CommandAnswer::Kind::Keyword) return CommandResult::Ended;

    auto* text = new AcDbText(first, t.text.c_str(), style, height, rotation);
    text->setWidthFactor(values.widthFactor);
    text->setOblique(values.oblique);
    text->setHorizontalMode(justification->horizontal);
    text->setVerticalMode(justification->vertical);
    if (justification->horizontal != AcDb::kTextLeft || justification->vertical != AcDb::kTextBase)
        text->setAlignmentPoint(twoPoints ? second : first);
    // A text whose height or width factor fitting it between the points, or whose start
    // before its alignment point, would go past the range of reals is not made.
    if (!placeable(*text)) {
        delete text;
        ctx.error(L"\nInvalid text: it would reach past the range of coordinates.");
        return CommandResult::Failed;
    }
    return appendToCurrentSpace(db, text).isNull() ? CommandResult::Failed : CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"TEXT", runText);
HOST_BUILT_IN_COMMAND(L"DTEXT", runText);
HOST_BUILT_IN_COMMAND(L"-TEXT", runText);
