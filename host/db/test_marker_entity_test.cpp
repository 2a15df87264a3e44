// Definitions of the test entity (see test_marker_entity.h).
#include "db/test_marker_entity.h"

#include "db/entlist/entity_lists.h"
#include "gi/world_draw.h"
#include "rx/rx_class.h"

// Implements an entity that files a point, a label and a number after the fields of AcDbEntity.
// The DWG pair relies on writing and reading in the same order, the DXF pair on group codes behind
// a subclass marker. dwgInFields and subErase also record how they were called in static members,
// which all markers of the program share, so a test has to reset them or compare with earlier
// values.
ACRX_DXF_DEFINE_MEMBERS(TestMarker, AcDbEntity, 31, 8, 129, TESTMARKER, TestMarkerApp)

int TestMarker::erasures = 0;
int TestMarker::erasuresWhileUndoing = 0;
AcDb::FilerType TestMarker::lastDwgInFilerType = AcDb::kFileFiler;
bool TestMarker::lastDwgInHadId = false;

void registerTestMarker() {
    TestMarker::rxInit();
    // The class joins the runtime class tree only when the hierarchy is rebuilt after rxInit.
    acrxBuildClassHierarchy();
}

// The base's fields come first and an error there ends the filing. The order point, label, number
// has to match dwgInFields, since these values carry no tags.
Acad::ErrorStatus TestMarker::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writePoint3d(m_position);
    filer->writeString(m_label.c_str());
    // Only 16 bits are filed, so a number survives the trip only from -32768 to 32767; 70000 would
    // come back as 4464.
    filer->writeInt16(static_cast<Adesk::Int16>(m_number));
    return filer->filerStatus();
}

Acad::ErrorStatus TestMarker::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    // Both notes are taken before the base reads, so they hold even when that read fails.
    lastDwgInFilerType = filer->filerType();
    lastDwgInHadId = objectId().isValid();
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readPoint3d(&m_position);
    ACHAR* text = nullptr;
    filer->readString(&text);
    // A null string becomes an empty label, as a std::wstring cannot be assigned from null.
    m_label = text ? text : L"";
    acutDelString(text);
    Adesk::Int16 n = 0;
    filer->readInt16(&n);
    m_number = n;
    return filer->filerStatus();
}

Acad::ErrorStatus TestMarker::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeItem(AcDb::kDxfSubclass, _T("TestMarker"));
    filer->writeItem(AcDb::kDxfText, m_label.c_str());
    filer->writeItem(AcDb::kDxfInt16, static_cast<Adesk::Int16>(m_number));
    filer->writeItem(AcDb::kDxfXCoord, m_position);
    return filer->filerStatus();
}

Acad::ErrorStatus TestMarker::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // The marker that dxfOutFields writes after the base's data has to come next, otherwise none
    // of the fields is read.
    if (!filer->atSubclassData(_T("TestMarker"))) return Acad::eBadDxfSequence;
    resbuf rb;
    while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) {
        // The codes are those dxfOutFields writes: 1 for the label, 70 for the number, 10 for the
        // point. They may come in any order, and one left out keeps its member's present value.
        switch (rb.restype) {
        case 1: m_label = rb.resval.rstring; break;
        case 70: m_number = rb.resval.rint; break;
        case 10: m_position.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]); break;
        // A group of another code is handed back to the filer for the next reader and ends this
        // one.
        default: filer->pushBackItem(); return filer->filerStatus();
        }
    }
    return filer->filerStatus();
}

Acad::ErrorStatus TestMarker::subErase(Adesk::Boolean erasing) {
    // Undoing is tested first, so an undo counts here whether it erases or brings back, and never
    // in erasures. An unerase outside undo counts nowhere.
    if (isUndoing()) ++erasuresWhileUndoing;
    else if (erasing) ++erasures;
    return Acad::eOk;
}

Acad::ErrorStatus TestMarker::subTransformBy(const AcGeMatrix3d& m) {
    assertWriteEnabled();
    m_position.transformBy(m);
    return Acad::eOk;
}

Adesk::Boolean TestMarker::subWorldDraw(AcGiWorldDraw* mode) {
    mode->geometry().circle(m_position, 10.0, AcGeVector3d::kZAxis);
    if (mode->regenType() == kAcGiSaveWorldDrawForProxy) {
        // The application name has to be registered before extended data can use it. In the list,
        // 1001 gives that name, 1070 a 16-bit integer, and 0 ends it.
        acdbRegApp(_T("_TEST_PROXY"));
        resbuf* xdata = acutBuildList(1001, _T("_TEST_PROXY"), 1070, m_number, 0);
        setXData(xdata);
        // The list stays the caller's after setXData and is released here.
        acutRelRb(xdata);
    }
    // True says that the drawing is complete and needs no separate pass for each viewport.
    return Adesk::kTrue;
}
