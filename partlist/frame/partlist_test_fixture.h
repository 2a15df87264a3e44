// The fixture of the parts-list module's tests: the annotation module's library fixture
// (a private install copy with the suite's modules loaded as the host loads them, the
// parts-list module after the annotation module; helpers for frames, layers and plain
// entities) with the CZRVDimEntity class looked up afresh by name in each test, as the
// parts-list module finds it.
#pragma once

#include <string>

#include "ads/selection/selection_sets.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/selection_ids.h"
#include "annocore/frame/library_test_fixture.h"
#include "lisp/lisp_engine.h"
#include "partlist/frame/partlist_folders.h"
#include "win/file_system.h"

class PartlistTest : public AnnoLibraryTest {
protected:
    void SetUp() override {
        CZRVDimEntity::gpDesc = nullptr;
        AnnoLibraryTest::SetUp();
        // The module's code linked into the test program works in the install copy, as
        // the annotation module does: its ZRVKavel.ini is the copy's.
        SetSupportFolderPart(winPathFromNative(support().string()).c_str());
    }
    void TearDown() override {
        SetSupportFolderPart(L"");
        AnnoLibraryTest::TearDown();
        CZRVDimEntity::gpDesc = nullptr;
    }

    // The entities a whole-drawing selection with the filter (released here) gives.
    static AcDbObjectIdArray selectAll(resbuf* filter) {
        AcDbObjectIdArray ids;
        SelectIds(L"X", filter, ids);
        acutRelRb(filter);
        return ids;
    }
    // Evaluates LISP and gives the drawing's last entity afterwards.
    static AcDbObjectId lastAfter(const std::wstring& expression) {
        lispEvaluate(expression);
        ads_name name;
        AcDbObjectId id;
        if (acdbEntLast(name) == RTNORM) acdbGetObjectId(id, name);
        return id;
    }
};
