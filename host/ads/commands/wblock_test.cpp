// -WBLOCK: objects written as a drawing file with its insertion base leave the drawing; an
// existing file is replaced only after "Y"; no objects write nothing.
#include "ads/commands/command_test_fixture.h"
#include "ads/selection/selection_sets.h"
#include "win/file_system.h"
#include "win/test_folder.h"

namespace {

class WblockCommand : public CommandTest {
protected:
    TestFolder folder;
};

TEST_F(WblockCommand, ObjectsGoIntoTheFileAboutTheBasePoint) {
    const AcDbObjectId kept = addLine(0, 0, 10, 0);
    ads_name set, one;
    acedSSAdd(nullptr, nullptr, set);
    name(addLine(100, 100, 150, 100), one);
    acedSSAdd(one, set, set);
    const std::wstring path = folder.path(L"part.dwg");
    const ads_point base = {100, 100, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"-WBLOCK", RTSTR, path.c_str(), RTSTR, L"", RT3DPOINT, base, RTPICKS, set, RTSTR,
                           L"", RTNONE),
              RTNORM)
        << transcript();
    EXPECT_EQ(entities(), std::vector<AcDbObjectId>{kept}) << "the written line left the drawing";
    AcDbDatabase file(false);
    ASSERT_EQ(file.readDwgFile(path.c_str()), Acad::eOk);
    int lines = 0;
    for (AcDbObjectId id : currentSpaceEntities(&file)) {
        AcDbLine* line = nullptr;
        ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(line->startPoint(), AcGePoint3d(100, 100, 0));
        EXPECT_EQ(line->endPoint(), AcGePoint3d(150, 100, 0));
        line->close();
        ++lines;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(file.insbase(), AcGePoint3d(100, 100, 0)) << "the base point is the file's insertion base";

    // The file exists: "N" keeps it and the objects stay; an empty selection writes nothing.
    name(kept, one);
    acedSSFree(set);
    acedSSAdd(one, nullptr, set);
    acedCommandS(RTSTR, L"-WBLOCK", RTSTR, path.c_str(), RTSTR, L"N", RTNONE);
    EXPECT_EQ(entities().size(), 1u);
    ads_name none;
    acedSSAdd(nullptr, nullptr, none);
    const std::wstring empty = folder.path(L"empty.dwg");
    acedCommandS(RTSTR, L"-WBLOCK", RTSTR, empty.c_str(), RTSTR, L"", RT3DPOINT, base, RTPICKS, none, RTSTR, L"",
                 RTNONE);
    EXPECT_FALSE(winIsFile(empty));
    acedSSFree(set);
    acedSSFree(none);
}

}  // namespace
