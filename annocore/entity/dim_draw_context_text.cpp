// DimDrawContext's texts: a text is measured with the host's text engine, turned so that
// it never reads upside down, placed so that the point of its box that the alignment
// code names lies on the position, and then drawn on the display (with an optional
// background), as a new text entity, or with a GDI font in the preview.
#include <cmath>
#include <cwchar>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/frame/text_extents.h"
#include "db/db.h"
#include "db/entities/text.h"
#include "db/tables/style_table_records.h"
#include "draftlib/plane_vectors.h"
#include "gi/text_style.h"
#include "gi/world_draw.h"
#include "mfc/cdc.h"
#include "mfc/gdi_api.h"

namespace {

// Which point of the text's box each alignment code puts on the position, as fractions
// of the box's width (along the text) and height (across it) from its lower left corner.
struct AlignmentFractions {
    double fx;
    double fy;
};
constexpr AlignmentFractions kAlignments[9] = {
    {0.5, 0.5},  // 0 centre
    {0.0, 0.5},  // 1 middle of the left side
    {1.0, 0.5},  // 2 middle of the right side
    {0.5, 0.0},  // 3 middle of the bottom
    {0.0, 0.0},  // 4 lower left
    {1.0, 0.0},  // 5 lower right
    {0.5, 1.0},  // 6 middle of the top
    {0.0, 1.0},  // 7 upper left
    {1.0, 1.0},  // 8 upper right
};

AlignmentFractions fractionsOf(int alignment) {
    return alignment >= 0 && alignment <= 8 ? kAlignments[alignment] : AlignmentFractions{0.0, 0.0};
}

// The reading direction: a direction to the left, or straight down, is turned round so
// that no text reads upside down. A zero direction reads along X.
AcGeVector3d readingDirection(const AcGeVector3d& direction) {
    AcGeVector3d d(direction.x, direction.y, 0.0);
    if (d.length() < 1e-12) return AcGeVector3d::kXAxis;
    d.normalize();
    if (d.x < -0.01 || (d.x <= 0.01 && d.y < 0.0)) d = -d;
    return d;
}

// The angle of the reading direction counter-clockwise from X, in (0, 2 pi]: a text along
// X has 2 pi.
double readingAngle(const AcGeVector3d& reading) {
    return 2 * M_PI - reading.angleTo(AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
}

}  // namespace

// A draw's texts share a few styles, mostly one: the record is read at the first text of
// each style and kept while the texts that follow use the same one. Nothing a kind draws
// changes a text style record.
AcGiTextStyle& DimDrawContext::textStyleOf(AcDbObjectId styleId, double& widthFactor) {
    if (!textStyleRead_ || readTextStyleId_ != styleId) {
        readTextStyle_ = AcGiTextStyle();
        const bool read = !styleId.isNull() && fromAcDbTextStyle(readTextStyle_, styleId) == Acad::eOk;
        readTextStyleWidthFactor_ = read ? readTextStyle_.xScale() : 1.0;
        readTextStyleId_ = styleId;
        textStyleRead_ = true;
    }
    widthFactor = readTextStyleWidthFactor_;
    return readTextStyle_;
}

void DimDrawContext::MakeText(int alignment, const AcGeVector3d& direction, const wchar_t* text, AcDbObjectId styleId,
                              double height, double& width, double& measuredHeight, AcGeVector3d& offset) {
    // The box is measured relative to where the text starts (the left end of its
    // baseline); the justification modes of the alignment code only move the text as a
    // whole, so the text is measured left-justified on its baseline.
    (void)alignment;
    AcGeVector3d fromCorner;
    const AcGePoint2d size = MeasureText(text ? text : L"", styleId, height, fromCorner);
    width = size.x;
    measuredHeight = size.y;
    offset = fromCorner;
    offset.rotateBy(readingAngle(readingDirection(direction)), AcGeVector3d::kZAxis);
}

double DimDrawContext::DrawText(int alignment, const AcGePoint3d& position, const AcGeVector3d& direction,
                              const wchar_t* text, double wantedWidth, Adesk::UInt16 background) {
    if (!text) text = L"";
    double width = 0.0;
    double height = 0.0;
    AcGeVector3d offset;
    MakeText(alignment, direction, text, textStyleId, textHeight, width, height, offset);

    double styleFactor = 1.0;
    AcGiTextStyle& style = textStyleOf(textStyleId, styleFactor);
    double widthFactor = 1.0;
    if (std::fabs(wantedWidth) < 1e-6) {
        widthFactor = styleFactor;
        width *= widthFactor;
    } else {
        // A text that measures nothing cannot be stretched to a width.
        if (width <= 0.0) return 0.0;
        widthFactor = wantedWidth / width;
        width = wantedWidth;
    }

    const AcGeVector3d along = readingDirection(direction);
    const AcGeVector3d across(-along.y, along.x, 0.0);
    const double angle = readingAngle(along);
    const AlignmentFractions f = fractionsOf(alignment);
    const AcGePoint3d start = position + offset - along * (f.fx * width) - across * (f.fy * height);
    // A text needs a finite place, a height above zero and a width factor above zero.
    if (!IsFinitePoint(start) || !std::isfinite(textHeight) || textHeight <= 0.0 || !std::isfinite(widthFactor) ||
        widthFactor <= 0.0)
        return 0.0;
    const bool withBackground = background <= 256;

    switch (mode) {
    case kDrawDisplay: {
        AcGiGeometry* geometry = displayGeometry();
        if (!geometry) return width;
        if (withBackground) {
            AcGePoint3dArray box;
            box.append(start);
            box.append(start + along * width);
            box.append(start + along * width + across * height);
            box.append(start + across * height);
            const Adesk::Int16 textColour = colorIndex;
            colorIndex = static_cast<Adesk::Int16>(background);
            DrawFilledPolygon(box, 0);
            colorIndex = textColour;
        }
        PushTraits();
        // Size and width factor are this text's own; the rest is the style's.
        style.loadStyleRec();
        style.setTextSize(textHeight);
        style.setXScale(widthFactor);
        geometry->text(start, AcGeVector3d::kZAxis, along, text, static_cast<Adesk::Int32>(std::wcslen(text)),
                       Adesk::kFalse, style);
        PopTraits();
        return width;
    }
    case kDrawEntities:
    case kDrawBlock: {
        auto* entity = new AcDbText;
        entity->setTextString(text);
        entity->setPosition(start);
        entity->setNormal(AcGeVector3d::kZAxis);
        entity->setHeight(textHeight);
        entity->setRotation(angle);
        if (!textStyleId.isNull()) entity->setTextStyle(textStyleId);
        entity->setWidthFactor(widthFactor);
        addNewEntity(entity);
        return width;
    }
    case kDrawPreview: {
        if (!previewDc) return width;
        const double scale = previewMatrix.scale();
        const size_t characters = std::wcslen(text);
        const int fontHeight = static_cast<int>(std::trunc(height * scale));
        const int fontWidth =
            characters > 0 ? static_cast<int>(std::trunc(width / static_cast<double>(characters) * scale * 0.9)) : 0;
        // Escapement in tenths of a degree, whole degrees only, clockwise from X as the
        // angle from the text to X is counted.
        const double toX = along.angleTo(AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
        const int escapement = static_cast<int>(std::trunc(RadToDeg(toX))) * -10;
        HFONT font = CreateFontW(fontHeight, fontWidth, escapement, escapement, 0, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                 L"Arial");
        previewDc->SetTextColor(CurrentRgb());
        if (withBackground)
            previewDc->SetBkColor(ColorToRgb(static_cast<Adesk::Int16>(background)));
        else
            previewDc->SetBkMode(TRANSPARENT);
        HGDIOBJ previous = previewDc->SelectObject(static_cast<HGDIOBJ>(font));
        const POINT at = previewPixel(start);
        previewDc->SetTextAlign(TA_LEFT | TA_BOTTOM);
        previewDc->ExtTextOut(at.x, at.y, ETO_CLIPPED, &previewRect, text, static_cast<UINT>(characters), nullptr);
        previewDc->SelectObject(previous);
        DeleteObject(font);
        return width;
    }
    default:
        return width;
    }
}
