// DimDrawContext's targets and traits: construction and ending, layer and linetype by
// name, the display traits bracketing each display primitive, traits of new entities
// and where they go, the block target, and the preview's pixels, pens and colours.
#include "annocore/entity/dim_draw_context.h"

#include <cmath>
#include <memory>

#include "annocore/frame/space_append.h"
#include "annocore/frame/symbol_lookups.h"
#include "db/db.h"
#include "db/entities/polyline.h"
#include "db/tables/block_table_record.h"
#include "db/tables/layer_table_record.h"
#include "ed/color_rgb.h"
#include "gi/world_draw.h"
#include "mfc/cdc.h"

// Routes drawing to its target according to the mode: traits are saved and restored around display
// drawing, new entities pass through addNewEntity, and the preview uses the pixel, pen and region
// helpers. The working database is taken once here, so BeginBlock builds in the one that was
// current at construction. Between BeginBlock and EndBlock the block table and the new record stay
// open and receive the entities of block mode, while ownsOpenBlock_ tells the destructor whether
// closing them is its duty.
DimDrawContext::DimDrawContext() {
    entities.setGrowLength(8);
    appendedIds.setGrowLength(8);
    database = acdbHostApplicationServices()->workingDatabase();
}

DimDrawContext::~DimDrawContext() {
    // A block this context began and nobody ended would stay open in its database.
    if (ownsOpenBlock_) EndBlock();
}

// The entity list is copied as pointers, so both contexts name the same objects and only one of
// them may take or delete them. ownsOpenBlock_ is left at false, which keeps the copy's destructor
// from closing the shared block.
DimDrawContext::DimDrawContext(const DimDrawContext& other)
    : colorIndex(other.colorIndex),
      linetypeScale(other.linetypeScale),
      lineWidth(other.lineWidth),
      lineWeight(other.lineWeight),
      textHeight(other.textHeight),
      layerName(other.layerName),
      textStyleName(other.textStyleName),
      linetypeName(other.linetypeName),
      linetypeId(other.linetypeId),
      layerId(other.layerId),
      textStyleId(other.textStyleId),
      normal(other.normal),
      worldDraw(other.worldDraw),
      viewportDraw(other.viewportDraw),
      entities(other.entities),
      previewDc(other.previewDc),
      previewRect(other.previewRect),
      previewMatrix(other.previewMatrix),
      previewOffset(other.previewOffset),
      mode(other.mode),
      database(other.database),
      blockTable(other.blockTable),
      blockId(other.blockId),
      blockRecord(other.blockRecord) {
    appendedIds.setGrowLength(8);
}

namespace {

// A symbol table record by name: found, the name and its id are kept; not found, the
// fallback's. The status of the first lookup (0 found).
int keepNamedRecord(int (*lookup)(CString, AcDbObjectId&), CString name, const ACHAR* fallback, CString& keptName,
                    AcDbObjectId& keptId) {
    AcDbObjectId id;
    const int status = lookup(name, id);
    if (status == 0) {
        keptName = name;
        keptId = id;
        return status;
    }
    // The fallback name and id are kept, but the status returned is still that of the first
    // lookup. A missing layer thus gives a nonzero status while layerName becomes 0.
    keptName = fallback;
    AcDbObjectId fallbackId;
    lookup(keptName, fallbackId);
    keptId = fallbackId;
    return status;
}

}  // namespace

int DimDrawContext::SetLayerName(CString name) {
    return keepNamedRecord(GetLayerId, name, L"0", layerName, layerId);
}

int DimDrawContext::SetLinetypeName(CString name) {
    return keepNamedRecord(GetLinetypeId, name, L"Continuous", linetypeName, linetypeId);
}

AcGiSubEntityTraits* DimDrawContext::displayTraits() const {
    if (worldDraw) return &worldDraw->subEntityTraits();
    if (viewportDraw) return &viewportDraw->subEntityTraits();
    return nullptr;
}

AcGiGeometry* DimDrawContext::displayGeometry() const {
    if (worldDraw) return &worldDraw->geometry();
    if (viewportDraw) return &viewportDraw->geometry();
    return nullptr;
}

bool DimDrawContext::savingProxyGraphics() const {
    return mode == kDrawDisplay && worldDraw && worldDraw->regenType() == kAcGiSaveWorldDrawForProxy;
}

// Saves the target's traits, then sets this context's own. There is one slot for each trait and no
// stack, so a second push before the pop would overwrite the values to restore.
void DimDrawContext::PushTraits() {
    if (mode != kDrawDisplay) return;
    AcGiSubEntityTraits* traits = displayTraits();
    if (!traits) return;
    savedColor = traits->color();
    savedLinetypeId = traits->lineTypeId();
    // The layer is saved and later restored, though no layer is set here.
    savedLayerId = traits->layerId();
    savedLinetypeScale = traits->lineTypeScale();
    savedLineWeight = traits->lineWeight();
    traits->setColor(static_cast<Adesk::UInt16>(colorIndex));
    if (!linetypeId.isNull()) traits->setLineType(linetypeId);
    traits->setLineTypeScale(linetypeScale);
    traits->setLineWeight(static_cast<AcDb::LineWeight>(lineWeight));
}

// Must follow a PushTraits with the same mode and target, since it writes back whatever the slots
// hold.
void DimDrawContext::PopTraits() {
    if (mode != kDrawDisplay) return;
    AcGiSubEntityTraits* traits = displayTraits();
    if (!traits) return;
    traits->setColor(savedColor);
    traits->setLineType(savedLinetypeId);
    traits->setLayer(savedLayerId);
    traits->setLineTypeScale(savedLinetypeScale);
    traits->setLineWeight(static_cast<AcDb::LineWeight>(savedLineWeight));
}

// Line weight is not applied here; it belongs to the display traits. A null layer or linetype id
// leaves what the entity already has.
void DimDrawContext::ApplyTraits(AcDbEntity* entity) {
    entity->setColorIndex(static_cast<Adesk::UInt16>(colorIndex), true);
    if (!layerId.isNull()) entity->setLayer(layerId, true, false);
    if (!linetypeId.isNull()) entity->setLinetype(linetypeId, true);
    entity->setLinetypeScale(linetypeScale, true);
}

// Takes over the entity in every mode: it is collected, handed to a database or deleted, so the
// caller must not use the pointer as its own afterwards.
void DimDrawContext::addNewEntity(AcDbEntity* entity) {
    ApplyTraits(entity);
    if (mode == kDrawEntities) {
        // The entity belongs to no database yet, and whoever empties the list becomes its owner.
        entities.append(entity);
        return;
    }
    // Display and preview have no place for entities, so one that arrives in those modes is freed.
    if (mode != kDrawBlock) {
        delete entity;
        return;
    }
    if (blockTable && blockRecord) {
        // A failed append leaves the entity with the caller, hence the delete. After a successful
        // one the database owns it and it must be closed, not deleted.
        if (blockRecord->appendAcDbEntity(entity) != Acad::eOk) {
            delete entity;
            return;
        }
        entity->close();
        return;
    }
    // No block open: the entity goes where the user works.
    bool deleted = false;
    if (AppendToCurrentSpace(entity, deleted) == 1) {
        // The id is noted while the entity is open, because the pointer must not be used after
        // close.
        appendedIds.append(entity->objectId());
        entity->close();
    } else if (!deleted) {
        delete entity;
    }
}

int DimDrawContext::BeginBlock(AcDbObjectId& newBlockId, CString name, const AcGePoint3d& origin) {
    // Ending the previous block first closes the block table, which is about to be opened for
    // write again.
    EndBlock();
    if (!database) return Acad::eNoDatabase;
    AcDbBlockTable* table = nullptr;
    const Acad::ErrorStatus opened = database->getSymbolTable(table, AcDb::kForWrite);
    if (opened != Acad::eOk) return opened;
    blockTable = table;
    auto* record = new AcDbBlockTableRecord;
    // The host turns *U into a unique anonymous name when the record is added, so repeated calls
    // do not collide.
    record->setName(name.IsEmpty() || name == L"*" ? L"*U" : name.GetString());
    record->setOrigin(origin);
    AcDbObjectId added;
    const Acad::ErrorStatus status = blockTable->add(added, record);
    if (status != Acad::eOk) {
        // The record did not enter the table, so it is deleted instead of closed. Both pointers go
        // back to null, and newBlockId keeps the value the caller gave it.
        blockTable->close();
        delete record;
        blockTable = nullptr;
        blockRecord = nullptr;
        return status;
    }
    blockId = added;
    blockRecord = record;
    ownsOpenBlock_ = true;
    newBlockId = blockId;
    return Acad::eOk;
}

// Nulling the pointers makes a second call do nothing and sends later block entities to the
// current space. blockId is kept, so the finished block can still be referenced.
void DimDrawContext::EndBlock() {
    if (blockRecord) blockRecord->close();
    if (blockTable) blockTable->close();
    blockRecord = nullptr;
    blockTable = nullptr;
    ownsOpenBlock_ = false;
}

// A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle. The second bulge
// shapes the segment back to the first vertex, which exists only when the polyline is closed.
AcDbPolyline* DimDrawContext::newTwoVertexPolyline(const AcGePoint3d& first, double firstBulge,
                                                   const AcGePoint3d& second, double secondBulge, double width,
                                                   bool closed) {
    auto* polyline = new AcDbPolyline(2);
    polyline->addVertexAt(0, AcGePoint2d(first.x, first.y), firstBulge, width, width);
    polyline->addVertexAt(1, AcGePoint2d(second.x, second.y), secondBulge, width, width);
    if (closed) polyline->setClosed(true);
    return polyline;
}

void DimDrawContext::rectangleCorners(const AcGePoint3d& centre, double length, double width, double angle,
                                      AcGePoint3d (&corners)[4]) {
    const AcGeVector3d u(std::cos(angle), std::sin(angle), 0.0);
    // The length direction turned a quarter counter-clockwise. For centre (0,0), length 4, width 2
    // and angle 0 the corners are (-2,-1), (2,-1), (2,1) and (-2,1).
    const AcGeVector3d v(-u.y, u.x, 0.0);
    corners[0] = centre - u * (length / 2) - v * (width / 2);
    corners[1] = corners[0] + u * length;
    corners[2] = corners[1] + v * width;
    corners[3] = corners[2] - u * length;
}

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;

// The colour of an index on the preview: ByLayer takes the layer's index; 1-255 their
// table colour, except 7 unless asked; everything else the contrast colour.
COLORREF previewColour(int index, AcDbObjectId layerId, const CDC* dc, bool sevenFromTable) {
    // Black on a white background, otherwise white, also when there is no device context.
    const COLORREF contrast = dc && dc->GetBkColor() == kWhite ? kBlack : kWhite;
    if (index == 256) {
        // Stays 0 when the layer id is null or the layer cannot be opened, which leads to the
        // contrast colour below.
        index = 0;
        AcDbLayerTableRecord* layer = nullptr;
        if (!layerId.isNull() && acdbOpenObject(layer, layerId, AcDb::kForRead) == Acad::eOk) {
            index = layer->colorIndex();
            layer->close();
        }
    }
    // A layer's own colour passes this test too, so a ByLayer 7 is treated like a direct 7.
    if (index >= 1 && index <= 255 && (index != 7 || sevenFromTable)) return acedGetRGB(index);
    return contrast;
}

}  // namespace

// Colour 7 follows the background here, so that lines drawn with it stay visible on white;
// ColorToRgb gives its table colour instead.
COLORREF DimDrawContext::CurrentRgb() { return previewColour(colorIndex, layerId, previewDc, false); }

COLORREF DimDrawContext::ColorToRgb(Adesk::Int16 index) { return previewColour(index, layerId, previewDc, true); }

// Pixel rows count downwards while drawing Y grows upwards, so Y is taken from the bottom of the
// rectangle. With bottom 100, a transformed point (10.7, 20.3) becomes pixel (11, 79).
POINT DimDrawContext::previewPixel(const AcGePoint3d& point) const {
    const AcGePoint3d q = previewMatrix * (point + previewOffset);
    POINT pixel;
    pixel.x = static_cast<LONG>(std::trunc(q.x)) + 1;
    pixel.y = previewRect.bottom - static_cast<LONG>(std::trunc(q.y)) - 1;
    return pixel;
}

// Fractions are cut off, but the pen is never thinner than one pixel: a width of 0.5 at scale 5
// gives 2, and a width of 0 gives 1.
int DimDrawContext::previewPenWidth(double width) const {
    const double pixels = width * previewMatrix.scale();
    return pixels < 1.0 ? 1 : static_cast<int>(std::trunc(pixels));
}

void DimDrawContext::previewSegment(const POINT& from, const POINT& to, int penWidth) {
    if (!previewDc) return;
    CPen pen(PS_INSIDEFRAME, penWidth, CurrentRgb());
    CPen* previous = previewDc->SelectObject(&pen);
    const POINT ends[2] = {from, to};
    previewDc->Polyline(ends, 2);
    // The old pen goes back before the local one is destroyed, because GDI does not delete a pen
    // still selected into a device context.
    previewDc->SelectObject(previous);
}

void DimDrawContext::fillPreviewRegion(const POINT* pixels, int count, COLORREF colour, bool hatched) {
    if (!previewDc) return;
    CRgn region;
    region.CreatePolygonRgn(pixels, count, ALTERNATE);
    CBrush brush;
    if (hatched) {
        // GDI fills the gaps between hatch lines with the background colour, so black is set
        // before the fill.
        previewDc->SetBkColor(kBlack);
        brush.CreateHatchBrush(HS_DIAGCROSS, colour);
    } else {
        brush.CreateSolidBrush(colour);
    }
    previewDc->FillRgn(&region, &brush);
}
