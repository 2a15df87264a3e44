// Small SQLite database files for the database layer's tests, written through the
// SQLite driver itself.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mfc/cdatabase.h"
#include "win/code_pages.h"
#include "win/test_folder.h"

// Creates the file `name` in the folder with the statements run on it; the file's path
// in the platform's shape.
inline std::wstring makeDatabaseFile(const TestFolder& folder, const std::wstring& name,
                                     const std::vector<std::wstring>& statements) {
    CDatabase db;
    std::wstring connect = L"DRIVER={SQLite3};Database=" + winUtf8ToWide(folder.native()) + L"/" + name + L";";
    EXPECT_TRUE(db.OpenEx(connect.c_str(), CDatabase::noOdbcDialog));
    for (const std::wstring& s : statements) db.ExecuteSQL(s.c_str());
    return folder.path(name);
}

// A table with an Access file's column types, three rows, nulls and an "(NULL)" text.
inline const std::vector<std::wstring>& partsTableStatements() {
    static const std::vector<std::wstring> statements = {
        L"CREATE TABLE Parts (ID INTEGER, Qty SMALLINT, Name VARCHAR(20), Weight DOUBLE, Made DATETIME)",
        L"INSERT INTO Parts VALUES (1, 3, '扁钢', 0.47, '2024-05-06 07:08:09')",
        L"INSERT INTO Parts VALUES (2, NULL, NULL, 1.5, NULL)",
        L"INSERT INTO Parts VALUES (3, 7, '(NULL)', 2.25, '2020-01-02 03:04:05')",
    };
    return statements;
}
