// Aligned texts, text widths and text contents.
#include "annocore/frame/aligned_texts.h"

#include <memory>

#include "annocore/frame/entity_creation.h"
#include "annocore/frame/text_styles_layers.h"
#include "db/db.h"
#include "db/entities/mtext.h"
#include "db/entities/text.h"
#include "db/tables/style_table_records.h"

namespace {

AcDb::TextVertMode verticalMode(int code) {
    switch (code) {
    case 0: return AcDb::kTextBottom;
    case 1: return AcDb::kTextVertMid;
    case 2: return AcDb::kTextTop;
    default: return AcDb::kTextBase;
    }
}

AcDb::TextHorzMode horizontalMode(int code) {
    switch (code) {
    // Code 1 gives kTextMid, a mode of its own beside kTextCenter, so the two are not
    // interchangeable here.
    case 1: return AcDb::kTextMid;
    case 2: return AcDb::kTextRight;
    default: return AcDb::kTextLeft;
    }
}

// Reads the factor a style record carries, and gives the fallback when the record cannot be
// opened, as with a null id. The record is closed before returning so that later opens of the
// style are not blocked.
double widthFactorOf(AcDbObjectId styleId, double fallback) {
    AcDbTextStyleTableRecord* style = nullptr;
    if (acdbOpenObject(style, styleId, AcDb::kForRead) != Acad::eOk) return fallback;
    const double factor = style->xScale();
    style->close();
    return factor;
}

}  // namespace

AcDbObjectId AddAlignedText(const AcGePoint3d& point, const wchar_t* text, double height, double rotation,
                            int verticalCode, int horizontalCode, int colour, const wchar_t* styleName) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (!database) return AcDbObjectId();
    AcDbObjectId style = database->textstyle();
    double widthFactor = 1.0;
    if (styleName && *styleName) {
        // When the lookup finds nothing, both starting values stay: the current style, and a
        // factor of 1.0 rather than that style's own.
        AcDbObjectId named = FindTextStyleId(styleName);
        if (!named.isNull()) {
            style = named;
            widthFactor = widthFactorOf(named, 1.0);
        }
    } else {
        widthFactor = widthFactorOf(style, 1.0);
    }
    auto* entity = new AcDbText(point, text ? text : L"", style, height, 0.0);
    // The AcDbText constructor takes no width factor, so the one worked out above has to be set on
    // the text itself.
    entity->setWidthFactor(widthFactor);
    entity->setVerticalMode(verticalMode(verticalCode));
    entity->setHorizontalMode(horizontalMode(horizontalCode));
    entity->setRotation(rotation);
    // Text in any mode but left and baseline is placed by its alignment point, not by the position
    // given to the constructor. The modes are therefore set first and the point after them.
    entity->setAlignmentPoint(point);
    entity->setColorIndex(static_cast<Adesk::UInt16>(colour));
    return AddEntityAndClose(entity);
}

double MeasureTextWidth(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return 0;
    double width = 0;
    if (auto* mtext = AcDbMText::cast(entity)) {
        width = mtext->actualWidth();
    } else if (auto* text = AcDbText::cast(entity)) {
        // A temporary multiline text on the stack does the measuring. It is never added to the
        // drawing, so it needs no close and goes at the end of this block. The database defaults
        // come first, because they would otherwise overwrite the style and height copied from the
        // text.
        AcDbMText measuring;
        measuring.setDatabaseDefaults(entity->database());
        measuring.setLocation(AcGePoint3d::kOrigin);
        measuring.setTextStyle(text->textStyle());
        measuring.setTextHeight(text->height());
        // The string is read as multiline contents here, so formatting codes in it act as codes
        // and are not measured as characters.
        measuring.setContents(text->textStringConst());
        width = measuring.actualWidth();
    }
    // This close also serves entities that matched neither cast, for which width is still 0.
    entity->close();
    return width;
}

int SetTextContents(AcDbObjectId id, const wchar_t* text) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return 0;
    // Stays 0 for an entity that is no text; otherwise the comparison with eOk turns into 1 or 0,
    // so a refused string also reports 0.
    int replaced = 0;
    if (auto* mtext = AcDbMText::cast(entity)) {
        replaced = mtext->setContents(text ? text : L"") == Acad::eOk;
    } else if (auto* single = AcDbText::cast(entity)) {
        replaced = single->setTextString(text ? text : L"") == Acad::eOk;
    }
    entity->close();
    return replaced;
}
