// Header inserts: made, tagged, measured, placed and copied.
#include "partlist/layout/header_inserts.h"

#include "ads/find_file.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/frame/space_append.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "db/entities/block_reference.h"
#include "draftlib/path_text.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/layout/header_blocks.h"

namespace {

// Headers made here share one ending: a reference is tagged while still outside the database, then
// appended and given its attributes. The tag, extended data under kHeaderTagApp, lets
// ReadHeaderTag tell later which list class an insert belongs to. Placement works from the extents
// and not from the insertion point, so the base point of the header drawing does not matter.
// MeasureHeader keeps a header's block and transform, from which CopyHeaderAt makes further
// headers without reading the drawing again.
void TagHeader(AcDbBlockReference* reference, const CString& className, int later) {
    resbuf* tag = acutBuildList(1001, kHeaderTagApp, 1000, className.GetString(), 1070, later, 0);
    reference->setXData(tag);
    acutRelRb(tag);
}

// Tags and appends a new reference, then gives it its attributes; null when not appended.
AcDbObjectId AppendTaggedHeader(AcDbBlockReference* reference, const CString& className, int later) {
    // Extended data can only be attached under an application name the drawing has registered, so
    // this comes before the tag.
    acdbRegApp(kHeaderTagApp);
    TagHeader(reference, className, later);
    if (AppendToCurrentSpace(reference) != 1) return AcDbObjectId();
    AppendAttributesFromDefinitions(reference);
    // The id exists only once the reference is in the database, and it is read before the close
    // ends the use of the pointer.
    const AcDbObjectId id = reference->objectId();
    reference->close();
    return id;
}

// The offset that brings the extents' lower-right (or upper-right) corner onto the corner.
AcGeVector3d CornerOffset(const AcDbBlockReference* reference, const AcGePoint3d& corner, bool hanging) {
    AcDbExtents extents;
    reference->getGeomExtents(extents);
    // The z is taken from the corner itself, so the offset has no z part. With extents (10,5) to
    // (110,25) and the corner (300,100) the offset is (190,95), and the header then spans y 100 to
    // 120. When hanging, the height 20 is taken off as well: (190,75), spanning y 80 to 100.
    const AcGePoint3d lowerRight(extents.maxPoint().x, extents.minPoint().y, corner.z);
    const double height = extents.maxPoint().y - extents.minPoint().y;
    return corner - lowerRight - AcGeVector3d(0, hanging ? height : 0, 0);
}

}  // namespace

bool ReadHeaderTag(AcDbObjectId insert, CString& className, int& later) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, insert, AcDb::kForRead) != Acad::eOk) return false;
    resbuf* tag = object->xData(kHeaderTagApp);
    // The chain returned by xData belongs to the caller, so the object can be closed before the
    // chain is read; it is released after the loop.
    object->close();
    if (!tag) return false;
    bool found = false;
    later = 0;
    for (const resbuf* item = tag; item; item = item->rbnext) {
        // The first string is the class name and further strings are ignored, whereas the last
        // 1070 wins. A tag without a 1070 leaves the order at 0.
        if (item->restype == 1000 && !found) {
            className = item->resval.rstring;
            found = true;
        } else if (item->restype == 1070) {
            later = item->resval.rint;
        }
    }
    acutRelRb(tag);
    return found;
}

AcDbObjectId InsertHeaderDrawing(const CString& path, const CString& className, int later, double scale,
                                 bool findByTitle, const AcGePoint3d& at) {
    if (path.IsEmpty()) return AcDbObjectId();
    AcDbObjectId block;
    // The name "*U" asks for an anonymous block, so a header does not clash with a named block of
    // the drawing.
    if (InsertDrawingAsBlock(path, L"*U", block) != Acad::eOk) {
        if (!findByTitle) return AcDbObjectId();
        ACHAR found[1024] = {};
        if (acedFindFile((GetFileTitle(path) + L".dwg").GetString(), found, 1024) != RTNORM ||
            InsertDrawingAsBlock(found, L"*U", block) != Acad::eOk) {
            acutPrintf(L"\n找不到表头文件%s", path.GetString());
            return AcDbObjectId();
        }
    }
    EraseHiddenBlockEntities(block);
    auto* reference = new AcDbBlockReference(at, block);
    reference->setScaleFactors(AcGeScale3d(scale, scale, scale));
    return AppendTaggedHeader(reference, className, later);
}

CString HeaderPathFromDrawing(const CString& stored) {
    // Two dots in a row anywhere refuse the path, even within a file name such as "a..b.dwg".
    if (stored.IsEmpty() || stored.Find(L"..") >= 0) return CString();
    const CString support = GetSupportFolderPart() + L"\\";
    // What follows the support folder must be a plain file name: with support folder F,
    // "F\Head.dwg" passes but "F\Sub\Head.dwg" ends as an empty path.
    if (stored.GetLength() > support.GetLength() && stored.Left(support.GetLength()).CompareNoCase(support) == 0 &&
        stored.Mid(support.GetLength()).FindOneOf(L"\\/:") < 0)
        return stored;
    if (stored.FindOneOf(L"\\/:") < 0) return GetSupportFolderPart() + L"\\" + stored;
    return CString();
}

HeaderMeasure MeasureHeader(AcDbObjectId insert) {
    HeaderMeasure measure;
    AcDbBlockReference* reference = nullptr;
    if (insert.isNull() || acdbOpenObject(reference, insert, AcDb::kForRead) != Acad::eOk) return measure;
    AcDbExtents extents;
    reference->getGeomExtents(extents);
    measure.height = std::abs(extents.maxPoint().y - extents.minPoint().y);
    measure.block = reference->blockTableRecord();
    // The transform holds scale, rotation and position together, so a copy comes out at the size
    // the header has now.
    measure.transform = reference->blockTransform();
    reference->close();
    return measure;
}

bool PlaceHeaderAt(AcDbObjectId insert, const AcGePoint3d& corner, bool hanging) {
    AcDbBlockReference* reference = nullptr;
    if (insert.isNull() || acdbOpenObject(reference, insert, AcDb::kForWrite) != Acad::eOk) return false;
    // The offset is computed from where the header stands, so a second call with the same
    // arguments moves it by nothing.
    reference->transformBy(AcGeMatrix3d::translation(CornerOffset(reference, corner, hanging)));
    reference->close();
    return true;
}

AcDbObjectId CopyHeaderAt(const HeaderMeasure& measure, const CString& className, const AcGePoint3d& corner,
                          bool hanging) {
    if (!measure.present()) return AcDbObjectId();
    auto* reference = new AcDbBlockReference(AcGePoint3d::kOrigin, measure.block);
    // The transform also brings the measured header's position, so it is set before the offset is
    // computed; the offset is then added to that position.
    reference->setBlockTransform(measure.transform);
    reference->setPosition(reference->position() + CornerOffset(reference, corner, hanging));
    return AppendTaggedHeader(reference, className, 1);
}

void EraseEntity(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (id.isNull() || acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return;
    entity->erase();
    entity->close();
}
