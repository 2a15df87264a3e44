// The annotation entity's drawing: world draw (refreshes the kind's block from the list;
// draws only when the host saves proxy graphics, and then attaches the _ZRV_REG data),
// viewport draw, the drawing into a given world draw on save, and the circle that
// stands for a kind that is not listed.
#include "annocore/entity/dim_entity.h"

#include <cwchar>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/kinds/hanjie_param.h"
#include "annocore/kinds/jizhun_param.h"
#include "annocore/kinds/xingweigongcha_param.h"
#include "db/entlist/entity_lists.h"
#include "gi/world_draw.h"

namespace {
constexpr const wchar_t* kProxyApplication = L"_ZRV_REG";
constexpr double kUnknownKindRadius = 10.0;
}  // namespace

void CZRVDimEntity::SetUpContext(DimDrawContext& context, bool withLineWeight) const {
    context.mode = kDrawDisplay;
    context.colorIndex = static_cast<Adesk::Int16>(colorIndex());
    context.linetypeId = linetypeId();
    context.linetypeScale = linetypeScale();
    if (withLineWeight) context.lineWeight = lineWeight();
}

Adesk::Boolean CZRVDimEntity::subWorldDraw(AcGiWorldDraw* mode) {
    assertReadEnabled();
    const DimKind* kind = Kind();
    if (kind) RefillBlockForDrawing(*kind);
    if (mode->regenType() != kAcGiSaveWorldDrawForProxy) return Adesk::kFalse;
    DimDrawContext context;
    SetUpContext(context, true);
    context.worldDraw = mode;
    if (kind) (this->*kind->draw)(context);
    AttachProxyXData();
    return Adesk::kTrue;
}

// Proxy graphics carry the kind and the entry count as extended data, so that a reader
// without the module still knows what the annotation was.
void CZRVDimEntity::AttachProxyXData() {
    resbuf* xdata = acutBuildList(AcDb::kDxfRegAppName, kProxyApplication, AcDb::kDxfXdAsciiString,
                                  static_cast<const wchar_t*>(sEntityName), AcDb::kDxfXdInteger16,
                                  GetPropertyCount(), 0);
    acdbRegApp(kProxyApplication);
    setXData(xdata);
    acutRelRb(xdata);
}

Acad::ErrorStatus CZRVDimEntity::subClose() {
    // A journal of the list's writes that no filed state reads from any more (its state
    // was only for a cancel of this open) ends with the open.
    if (const auto& journal = m_properties.Journal(); journal && journal.use_count() == 1) m_properties.EndJournal();
    if (isNewObject() && isWriteEnabled() && database() == acdbHostApplicationServices()->workingDatabase())
        acdbRegApp(kProxyApplication);
    return AcDbEntity::subClose();
}

void CZRVDimEntity::subViewportDraw(AcGiViewportDraw* mode) {
    assertReadEnabled();
    DimDrawContext context;
    SetUpContext(context, true);
    context.viewportDraw = mode;
    if (const DimKind* kind = Kind()) (this->*kind->draw)(context);
    else DrawUnknownKind(context);
}

void CZRVDimEntity::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) {
    assertReadEnabled();
    DimDrawContext context;
    SetUpContext(context, false);
    context.worldDraw = mode;
    if (const DimKind* kind = Kind()) (this->*kind->draw)(context);
}

namespace {

// The kinds whose drawing refill reads the list alone: it starts some fields afresh, takes
// the list's values and mends what it read, all from the list and those fields. From the
// same list it gives the same block again.
bool RefillRepeats(const DimKind& kind) {
    for (const wchar_t* name : {kDoRevKind, kTableRowKind, kXingWeiGongChaKind, kJiZhunKind, kHanJieKind,
                                L"_ZRV_REG_CUCAODO"})
        if (std::wcscmp(kind.name, name) == 0) return true;
    return false;
}

}  // namespace

// The block is a working copy of the list, so refilling it changes nothing the entity
// keeps; the world draw does the same. A refill that reads the list alone gives the same
// block again: it is skipped while neither the list nor anything else of the entity
// changed since the last one (every change passes assertWriteEnabled).
void CZRVDimEntity::RefillBlockForDrawing(const DimKind& kind) const {
    const bool repeatable = RefillRepeats(kind);
    if (repeatable && m_refilledAtList == m_listChanges) return;
    CZRVDimEntity* self = const_cast<CZRVDimEntity*>(this);
    (self->*(kind.drawRefill ? kind.drawRefill : kind.readList))();
    m_refilledAtList = repeatable ? m_listChanges : 0;
}

// The world draw only refills the block (but when it saves proxy graphics): it changes
// nothing while the block is what a refill would make of the list as it stands (only a
// kind whose refill repeats is ever noted so, and any change of the entity drops it), nor
// for a kind that is not listed.
bool CZRVDimEntity::DisplayDrawChangesNothing() const {
    return m_refilledAtList == m_listChanges || !Kind();
}

bool AnnotationDisplayDrawChangesNothing(const AcDbObject* object) {
    const CZRVDimEntity* annotation = CZRVDimEntity::cast(object);
    return annotation && annotation->DisplayDrawChangesNothing();
}

// A kind whose reader is its drawing's refill (or whose reader changed nothing of the
// list besides refilling) leaves the block as a refill would: the first drawing after a
// file or an undo is read need not read the list again.
void CZRVDimEntity::ReadListAsDrawingRefills(const DimKind& kind) {
    const unsigned long long before = m_listChanges;
    (this->*kind.readList)();
    if (RefillRepeats(kind) && (!kind.drawRefill || m_listChanges == before)) m_refilledAtList = m_listChanges;
}

void CZRVDimEntity::DrawAsEntities(AcDbVoidPtrArray& entities) const {
    DimDrawContext context;
    SetUpContext(context, false);
    context.mode = kDrawEntities;
    if (const DimKind* kind = Kind()) {
        RefillBlockForDrawing(*kind);
        (this->*kind->draw)(context);
    } else {
        DrawUnknownKind(context);
    }
    entities.append(context.entities);
    context.entities.removeAll();
}

void CZRVDimEntity::DrawUnknownKind(DimDrawContext& context) const {
    context.DrawCircle(ptPosition, kUnknownKindRadius, 0);
}
