// Text widths through temporary texts and style extents.
#include "draftlib/text_width.h"

#include <cmath>
#include <cwchar>
#include <numbers>

#include "db/db.h"
#include "db/entities/mtext.h"
#include "db/entities/text.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/entity_services.h"
#include "draftlib/plane_vectors.h"
#include "gi/text_style.h"
#include "lisp/lisp_engine.h"
#include "rx/rx_class.h"

namespace {

// The limit itself is accepted: a height of 0.2 is measured, while 0.19 gives a width of 0.
constexpr double kMinimumHeight = 0.2;
constexpr const ACHAR* kMeasuringSymbol = L"zrvwqxtxtlength";
// isMeasuringText recognises the kept text by this string, so each cached measurement has to put
// it back when it finishes.
constexpr const ACHAR* kIdleText = L".";

AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

bool measurable(const ACHAR* text, double height) { return text && *text && height >= kMinimumHeight; }

// The id stays null when the table cannot be opened and when it has no such style; callers test
// for null and take both as a missing style.
AcDbObjectId styleIdOf(const ACHAR* style) {
    AcDbDatabase* db = workingDatabase();
    AcDbTextStyleTable* table = nullptr;
    if (!db || db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId id;
    table->getAt(style ? style : L"standard", id);
    table->close();
    return id;
}

// The record comes back open for write and the caller must close it. The block table is needed
// only for the lookup and is closed here.
AcDbBlockTableRecord* openModelSpace() {
    AcDbDatabase* db = workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbBlockTableRecord* space = nullptr;
    table->getAt(L"*Model_Space", space, AcDb::kForWrite);
    table->close();
    return space;
}

// Steps the text through right and middle alignment at the origin and reads the
// positions the host gives it; `settle` then finishes with the text (open for write).
template <class Settle>
double measureLaidOut(AcDbObjectId textId, double& leftOffset, Settle settle) {
    AcDbText* text = nullptr;
    // A failed open returns before leftOffset is assigned, so the caller's value is kept.
    if (acdbOpenObject(text, textId, AcDb::kForWrite) != Acad::eOk) return 0.0;
    AcGePoint3d right = text->position();
    text->setHorizontalMode(AcDb::kTextMid);
    // Closing lets the host lay the text out under the new alignment; the position is read only
    // after it has been opened again.
    text->close();
    if (acdbOpenObject(text, textId, AcDb::kForWrite) != Acad::eOk) return 0.0;
    AcGePoint3d middle = text->position();
    // This runs while the text is still open for write, because erasing it or changing its string
    // needs that.
    settle(text);
    text->close();
    // Right-aligned at the origin, the insertion point lies at -(offset + width); middle-aligned,
    // at -(offset + width / 2). Their difference is half the width. With positions -11 and -6 the
    // width is 5 * 2 = 10 and the offset 11 - 10 = 1.
    double width = (middle.x - right.x) * 2;
    leftOffset = -right.x - width;
    return width;
}

// A right-aligned text at the origin appended to the record; null id on failure.
AcDbObjectId appendMeasuringText(AcDbBlockTableRecord* record, const ACHAR* text, AcDbObjectId style, double height,
                                 bool invisible) {
    // The text belongs to this function until the record accepts it. A refused one is deleted
    // here; an accepted one belongs to the database and may only be closed.
    auto* measuring = new AcDbText(AcGePoint3d::kOrigin, text, style, height, 0.0);
    measuring->setHorizontalMode(AcDb::kTextRight);
    measuring->setAlignmentPoint(AcGePoint3d::kOrigin);
    if (invisible) measuring->setVisibility(AcDb::kInvisible);
    AcDbObjectId id;
    if (record->appendAcDbEntity(id, measuring) != Acad::eOk) {
        delete measuring;
        return AcDbObjectId();
    }
    measuring->close();
    return id;
}

// The kept measuring text when it is still one: an invisible AcDbText holding ".".
bool isMeasuringText(AcDbObjectId id) {
    AcDbText* text = nullptr;
    // Opening an erased text fails, so a measuring text that the user has deleted counts as gone
    // and is replaced.
    if (id.isNull() || acdbOpenObject(text, id, AcDb::kForRead) != Acad::eOk) return false;
    bool ok = text->visibility() == AcDb::kInvisible && std::wcscmp(text->textStringConst(), kIdleText) == 0;
    text->close();
    return ok;
}

// This spares the LISP lookup on repeated calls. The id is checked before each use, since the text
// behind it can be erased or changed in between.
AcDbObjectId g_measuringText;

AcDbObjectId keptMeasuringText() {
    // The remembered id is tried first, then the LISP symbol. Both must pass isMeasuringText,
    // since the symbol may hold something else or name an entity that is no longer a measuring
    // text. A null result tells the caller to make a new one.
    if (isMeasuringText(g_measuringText)) return g_measuringText;
    resbuf* value = nullptr;
    AcDbObjectId found;
    if (acedGetSym(kMeasuringSymbol, &value) == RTNORM && value && value->restype == RTENAME) {
        AcDbObjectId id;
        if (acdbGetObjectId(id, value->resval.rlname) == Acad::eOk && isMeasuringText(id)) found = id;
    }
    acutRelRb(value);
    if (!found.isNull()) g_measuringText = found;
    return found;
}

}  // namespace

// Text, height and style are checked before model space is opened for write, so bad input does not
// touch the drawing. GetTextWidthInRecord repeats the checks for those who call it directly.
double GetTextWidth(const ACHAR* text, const ACHAR* style, double height, double& leftOffset) {
    if (!measurable(text, height)) return 0.0;
    AcDbObjectId styleId = styleIdOf(style);
    if (styleId.isNull()) return 0.0;
    AcDbBlockTableRecord* space = openModelSpace();
    if (!space) return 0.0;
    double width = GetTextWidthInRecord(space, text, style, height, leftOffset);
    space->close();
    return width;
}

double GetTextWidthInRecord(AcDbBlockTableRecord* record, const ACHAR* text, const ACHAR* style, double height,
                            double& leftOffset) {
    if (!record || !measurable(text, height)) return 0.0;
    AcDbObjectId styleId = styleIdOf(style);
    if (styleId.isNull()) return 0.0;
    AcDbObjectId id = appendMeasuringText(record, text, styleId, height, false);
    if (id.isNull()) return 0.0;
    // Erasing is the finishing step here, so the text does not outlive the call. The record stays
    // open, as closing it is up to the caller.
    return measureLaidOut(id, leftOffset, [](AcDbText* t) { t->erase(); });
}

// Reuses the kept text when there is one and otherwise makes it, then measures it as the uncached
// version does. Only the finishing step differs: the text is set back to its idle string and not
// erased.
double GetTextWidthCached(const ACHAR* text, const ACHAR* style, double height, double& leftOffset) {
    if (!measurable(text, height)) return 0.0;
    AcDbObjectId styleId = styleIdOf(style);
    if (styleId.isNull()) return 0.0;
    AcDbObjectId id = keptMeasuringText();
    if (!id.isNull()) {
        AcDbText* measuring = nullptr;
        if (acdbOpenObject(measuring, id, AcDb::kForWrite) != Acad::eOk) return 0.0;
        measuring->setTextStyle(styleId);
        measuring->setTextString(text);
        measuring->setHeight(height);
        // The previous measurement left the text middle-aligned. measureLaidOut takes the first
        // position it reads as the right-aligned one, so the mode has to be set back before each
        // run.
        measuring->setHorizontalMode(AcDb::kTextRight);
        measuring->setAlignmentPoint(AcGePoint3d::kOrigin);
        measuring->setPosition(AcGePoint3d::kOrigin);
        // measureLaidOut opens the text for write itself, so it has to be closed first.
        measuring->close();
    } else {
        AcDbBlockTableRecord* space = openModelSpace();
        if (!space) return 0.0;
        id = appendMeasuringText(space, text, styleId, height, true);
        space->close();
        if (id.isNull()) return 0.0;
        // The new text is recorded twice: in the variable for the next call, and under the LISP
        // symbol, where keptMeasuringText looks when the variable no longer leads to a usable
        // text.
        g_measuringText = id;
        ads_name name;
        acdbGetAdsName(name, id);
        resbuf* value = acutBuildList(RTENAME, name, 0);
        acedPutSym(kMeasuringSymbol, value);
        acutRelRb(value);
    }
    // Without the idle string the next call would not recognise the text and would add another one
    // to model space.
    return measureLaidOut(id, leftOffset, [](AcDbText* t) { t->setTextString(kIdleText); });
}

double GetMTextActualWidth(AcDbObjectId styleId, const ACHAR* text, double height, double referenceWidth) {
    if (!measurable(text, height)) return 0.0;
    AcDbBlockTableRecord* space = openModelSpace();
    if (!space) return 0.0;
    auto* mtext = new AcDbMText();
    mtext->setLocation(AcGePoint3d::kOrigin);
    // A null style id is allowed and leaves the style that a new multiline text starts with.
    if (!styleId.isNull()) mtext->setTextStyle(styleId);
    mtext->setTextHeight(height);
    mtext->setWidth(referenceWidth);
    mtext->setContents(text);
    double width = 0.0;
    if (space->appendAcDbEntity(mtext) == Acad::eOk) {
        // The width is read once the text is in the database, and the text is then erased. If the
        // append fails, the object still belongs to this function and is deleted, and the result
        // stays 0.
        width = mtext->actualWidth();
        mtext->erase();
        mtext->close();
    } else {
        delete mtext;
    }
    space->close();
    return width;
}

int GetTextCorners(const ads_name entity, AcGePoint3d corners[4]) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk) return 0;
    AcDbEntity* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return 0;
    // The exact class is required: an attribute is also an AcDbText by inheritance, but it fails
    // this test, is no AcDbMText either, and ends in the 0 at the bottom.
    if (AcDbText* text = AcDbText::cast(object); text && object->isA() == AcDbText::desc()) {
        AcGePoint3d p = text->position();
        p.z = 0;
        double r = text->rotation(), h = text->height();
        double w = GetMTextActualWidth(text->textStyle(), text->textStringConst(), h, text->widthFactor());
        corners[0] = p;
        // Corner 1 lies along the text direction and corner 3 at a right angle to it; corner 2 is
        // reached from corner 3. For a text at (10, 10) turned by 90 degrees with height 2, corner
        // 1 is straight above and corner 3 is at (8, 10).
        GetPolarPoint(corners[1], p, r, w);
        GetPolarPoint(corners[3], p, r + std::numbers::pi / 2, h);
        GetPolarPoint(corners[2], corners[3], r, w);
        object->close();
        return 1;
    }
    if (AcDbMText* mtext = AcDbMText::cast(object)) {
        AcGePoint3dArray points;
        mtext->getBoundingPoints(points);
        // The points are already copied out, so the entity can be closed before the count is
        // tested, and both returns leave it closed.
        object->close();
        if (points.length() < 4) return 0;
        // Each entry is the index of the host's point that goes into that corner: corner 0 takes
        // point 2, corner 2 takes point 1.
        const int order[4] = {2, 3, 1, 0};  // bottom-left, bottom-right, top-right, top-left
        for (int i = 0; i < 4; ++i) corners[i].set(points[order[i]].x, points[order[i]].y, 0);
        return 1;
    }
    object->close();
    return 0;
}

// Asks the style for the extents, so unlike the other measurements it adds no entity and needs no
// write access to model space.
double GetTextExtents(const ACHAR* text, const ACHAR* style, double height) {
    if (!measurable(text, height)) return 0.0;
    AcDbObjectId styleId = styleIdOf(style);
    if (styleId.isNull()) return 0.0;
    AcGiTextStyle giStyle;
    if (LoadGiTextStyle(giStyle, styleId, height) != Acad::eOk) return 0.0;
    // The length -1 has the string read up to its terminating null.
    return giStyle.extents(text, Adesk::kFalse, -1, Adesk::kFalse, nullptr).x;
}

double GetTextExtentsScaled(const ACHAR* text, const ACHAR* style, double height, double factor) {
    return GetTextExtents(text, style, height) * factor;
}
