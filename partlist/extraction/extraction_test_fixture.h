// For the extraction tests: a part drawing saved as a drawing file of the install copy,
// made in the current drawing from frames with title items, parts-list rows and style-5
// balloons.
#pragma once

#include <filesystem>
#include <string>

#include "partlist/model/model_test_fixture.h"
#include "win/file_system.h"

class ExtractionTest : public ModelTest {
protected:
    // The current drawing saved under the name in the install copy; its path in the
    // platform's shape.
    CString saveDrawing(const std::string& name) {
        const std::filesystem::path file = installCopy / name;
        EXPECT_EQ(db()->saveAs(winPathFromNative(file.string()).c_str()), Acad::eOk);
        return winPathFromNative(file.string()).c_str();
    }
    // A row of the standard table whose cells hold the values ("名称", "螺栓"...).
    static AcDbObjectId addRowWithValues(int number, const wchar_t* className,
                                         std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values,
                                         AcGePoint3d at = {300, 20, 0}) {
        return addStandardRow(number, number, className, at, [&](CKVDoRevTableRow& row) {
            for (const auto& v : values) row.SetCellValue(v.first, v.second);
        });
    }
};
