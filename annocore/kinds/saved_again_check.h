// For the kinds' cadhost tests: the copies InstallCopyTest::SavedAgain made of a DXF file
// (two when both round trips ran), each compared with the file by the kind's check
// script in its `same` mode.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/testing/python_check.h"

using DxfCheck = PythonCheckRun (*)(const std::vector<std::string>& args);

inline void ExpectCopiesAlike(DxfCheck check, const std::string& dxf, const std::vector<std::string>& copies) {
    ASSERT_EQ(copies.size(), 2u);
    for (const std::string& other : copies) {
        const PythonCheckRun alike = check({"same", dxf, other});
        EXPECT_EQ(alike.code, 0) << other << "\n" << alike.output;
    }
}
