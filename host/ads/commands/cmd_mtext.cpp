// MTEXT, in its command-line form: the first corner, then options (Height, Justify,
// Rotation, Style, Width) until the opposite corner or a width is given, then the lines
// of the contents, each answer one paragraph, until an empty answer. The contents are
// kept as given, format and stack codes included ("\S1^2;"); paragraphs are joined with
// "\P". No line, or a cancel, makes nothing.
#include <cmath>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/entities/mtext.h"
#include "ed/document.h"
#include "win/case_fold.h"

namespace {

// One row pairs an answer of the Justify option with the attachment point it selects.
struct Attachment {
    const wchar_t* keyword;
    AcDbMText::AttachmentPoint point;
};

// The keywords here must match the list given to the justification prompt in runMText(): one
// accepted there without a row here would leave the attachment unchanged.
const Attachment kAttachments[] = {
    {L"TL", AcDbMText::kTopLeft},       {L"TC", AcDbMText::kTopCenter},    {L"TR", AcDbMText::kTopRight},
    {L"ML", AcDbMText::kMiddleLeft},    {L"MC", AcDbMText::kMiddleCenter}, {L"MR", AcDbMText::kMiddleRight},
    {L"BL", AcDbMText::kBottomLeft},    {L"BC", AcDbMText::kBottomCenter}, {L"BR", AcDbMText::kBottomRight},
};

// The per-document height of the last MTEXT (TEXTSIZE at first).
struct MTextHeight {
    // Negative means not set yet: runMText() replaces a height of zero or less with TEXTSIZE
    // before using it.
    double height = -1.0;
};

// Asks for everything first and makes the entity last, so the early returns on a cancel or an
// empty answer have nothing to clean up.
CommandResult runMText(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    if (!db) return CommandResult::Failed;
    std::wstring styleName = hostGetVarString(L"TEXTSTYLE", L"Standard");
    // This is a reference into the document's own data, so a height given below is remembered for
    // the next MTEXT in this document, even when this run is cancelled later.
    double& height = curDoc()->part<MTextHeight>().height;
    if (height <= 0.0) height = hostGetVarReal(L"TEXTSIZE", 2.5);
    ctx.message(L"\nCurrent text style:  \"" + styleName + L"\"  Text height:  " + distanceText(height));
    const CommandAnswer corner = ctx.point(L"Specify first corner: ");
    if (corner.isCancel()) return CommandResult::Cancelled;
    if (corner.kind != CommandAnswer::Kind::Point) return CommandResult::Ended;
    const AcGePoint3d first = corner.point;

    AcDbMText::AttachmentPoint attachment = AcDbMText::kTopLeft;
    double rotation = 0.0, width = 0.0;
    // Options may come in any order and repeatedly, the last value of each counting; a corner or a
    // width sets sized and ends the loop.
    for (bool sized = false; !sized;) {
        CommandAnswer a = ctx.point(L"Specify opposite corner or [Height/Justify/Rotation/Style/Width]: ",
                                    L"Height Justify Rotation Style Width", &first);
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter()) return CommandResult::Ended;
        // Just the horizontal distance counts, on either side: from a first corner (0,10), both
        // (40,0) and (-40,0) give a width of 40. The text stays placed at the first corner.
        if (a.kind == CommandAnswer::Kind::Point) {
            // A corner so far off that the width overflows leaves the width as it was.
            if (std::isfinite(a.point.x - first.x)) width = std::fabs(a.point.x - first.x);
            sized = true;
        } else if (a.isKeyword(L"Height")) {
            // The height can be typed or shown as a distance from the first corner: a point 3
            // across and 4 up gives 5. Enter, zero or a negative number keeps the height as it
            // was.
            CommandAnswer h = ctx.ask(L"Specify height <" + distanceText(height) + L">: ", kAcceptNumber | kAcceptPoint,
                                      L"", &first);
            if (h.isCancel()) return CommandResult::Cancelled;
            if (h.kind == CommandAnswer::Kind::Number && h.number > 0.0) height = h.number;
            // A point so far off that its distance overflows gives no height.
            if (h.kind == CommandAnswer::Kind::Point && first.distanceTo(h.point) > 0.0 &&
                std::isfinite(first.distanceTo(h.point)))
                height = first.distanceTo(h.point);
        } else if (a.isKeyword(L"Justify")) {
            CommandAnswer j = ctx.keyword(L"Enter justification [TL/TC/TR/ML/MC/MR/BL/BC/BR] <TL>: ",
                                          L"TL TC TR ML MC MR BL BC BR");
            if (j.isCancel()) return CommandResult::Cancelled;
            for (const Attachment& choice : kAttachments)
                if (j.kind == CommandAnswer::Kind::Keyword && winEqualNoCase(choice.keyword, j.text)) attachment = choice.point;
        } else if (a.isKeyword(L"Rotation")) {
            // A point gives the direction from the first corner to it, in radians: one straight
            // above gives atan2(10, 0), a quarter turn. Enter keeps the rotation as it was.
            CommandAnswer r = ctx.ask(L"Specify rotation angle <0>: ", kAcceptAngle | kAcceptPoint, L"", &first);
            if (r.isCancel()) return CommandResult::Cancelled;
            if (r.kind == CommandAnswer::Kind::Number) rotation = r.number;
            if (r.kind == CommandAnswer::Kind::Point) rotation = std::atan2(r.point.y - first.y, r.point.x - first.x);
        } else if (a.isKeyword(L"Style")) {
            CommandAnswer s = ctx.text(L"Enter style name <" + styleName + L">: ");
            if (s.isCancel()) return CommandResult::Cancelled;
            if (!s.isEnter()) {
                // An unknown style is reported and the earlier one stays. A known one is stored
                // under the name read back from its record, not as it was typed.
                if (findTextStyle(db, s.text).isNull()) ctx.error(L"\nCannot find text style \"" + s.text + L"\".");
                else styleName = recordName(findTextStyle(db, s.text));
            }
        } else if (a.isKeyword(L"Width")) {
            CommandAnswer w = ctx.ask(L"Specify width: ", kAcceptNumber | kAcceptPoint, L"", &first);
            if (w.isCancel()) return CommandResult::Cancelled;
            if (w.kind == CommandAnswer::Kind::Number) width = std::fabs(w.number);
            if (w.kind == CommandAnswer::Kind::Point && std::isfinite(first.distanceTo(w.point)))
                width = first.distanceTo(w.point);
            // Enter gives no width, so the loop goes back to the options instead of moving on to
            // the contents. A typed 0 does count as a width, and -10 is taken as 10.
            sized = w.kind == CommandAnswer::Kind::Number || w.kind == CommandAnswer::Kind::Point;
        }
    }

    std::wstring contents;
    for (;;) {
        CommandAnswer line = ctx.text(L"MText: ");
        if (line.isCancel()) return CommandResult::Cancelled;
        if (line.kind != CommandAnswer::Kind::Text || line.text.empty()) break;
        // The separator goes in front of each line but the first, so "AB" and "CD" become "AB\PCD"
        // with no empty paragraph at either end.
        if (!contents.empty()) contents += L"\\P";
        contents += line.text;
    }
    if (contents.empty()) return CommandResult::Ended;

    auto* text = new AcDbMText();
    text->setLocation(first);
    text->setTextStyle(findTextStyle(db, styleName));
    text->setTextHeight(height);
    text->setWidth(width);
    text->setAttachment(attachment);
    text->setRotation(rotation);
    text->setContents(contents.c_str());
    // A null id means the text did not get into the drawing, which is reported as a failed
    // command.
    return appendToCurrentSpace(db, text).isNull() ? CommandResult::Failed : CommandResult::Ended;
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"MTEXT", runMText);
HOST_BUILT_IN_COMMAND(L"-MTEXT", runMText);
