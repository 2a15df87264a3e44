// Group 70 of old-style polylines and vertices keeps the kind bits of each class, whatever
// an entity list or file gives: what is written is read back as the same class.
#include "db/entities/old_polyline_kinds.h"

#include "db/entities/entities.h"
#include "db/entities/entity_test_support.h"
#include "db/entlist/list_support.h"
#include "rx/rx_class.h"
#include "win/code_pages.h"

using namespace entitytest;

namespace {

// Sends each listed class through memory: it is written to a DXF group filer, its group 70 is
// overwritten, a second object reads the groups, and that object is written again. The class that
// oldPolylineClassFor picks from the rewritten flags must be the one the round trip began with.
class OldPolylineKinds : public Drawing {};

TEST_F(OldPolylineKinds, AClassKeepsItsKindBitsWhateverGroup70Says) {
    const struct {
        const wchar_t* className;
        bool vertex;
    } kinds[] = {{L"AcDb2dPolyline", false},       {L"AcDb3dPolyline", false},         {L"AcDbPolygonMesh", false},
                 {L"AcDbPolyFaceMesh", false},     {L"AcDb2dVertex", true},            {L"AcDb3dPolylineVertex", true},
                 {L"AcDbPolygonMeshVertex", true}, {L"AcDbPolyFaceMeshVertex", true}, {L"AcDbFaceRecord", true}};
    for (const auto& kind : kinds) {
        // The two values cover both halves of withKind: 0 lacks the class's own bits, 0xFF carries
        // those of other kinds as well. For a 3D vertex, withKind turns 0 into 32 and 0xFF into 31
        // + 32 = 63.
        for (int given : {0, 0xFF}) {
            SCOPED_TRACE(winWideToUtf8(kind.className) + " given 70 = " + std::to_string(given));
            AcRxClass* cls = acrxFindClass(kind.className);
            ASSERT_NE(cls, nullptr);
            auto* source = AcDbEntity::cast(cls->create());
            ASSERT_NE(source, nullptr);
            DxfGroupFiler filer(db, true);
            ASSERT_EQ(source->dxfOutFields(&filer), Acad::eOk);
            for (DxfGroup& g : filer.groups())
                if (g.code == 70) g.integer = given;
            // The filer has just been written to, so reading has to go back to the first group.
            filer.rewindFiler();
            auto* read = AcDbEntity::cast(cls->create());
            ASSERT_EQ(read->dxfInFields(&filer), Acad::eOk);
            const std::vector<DxfGroup> written = allGroups(read, db);
            const DxfGroup* flags = findGroup(written, 70);
            ASSERT_NE(flags, nullptr);
            const AcRxClass* readBackAs = oldPolylineClassFor(kind.vertex, static_cast<int>(flags->integer));
            ASSERT_NE(readBackAs, nullptr);
            EXPECT_EQ(std::wstring(readBackAs->name()), kind.className);
            delete read;
            delete source;
        }
    }
}

}  // namespace
