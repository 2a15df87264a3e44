// DbConnection: the strings it builds per mode, its retries and automatic mode, and
// Execute's codes, against SQLite files behind the Access driver names.
#include "partlist/database/db_connection.h"

#include <gtest/gtest.h>

#include "partlist/database/database_test_files.h"

namespace {

// Opens SQLite files through DbConnection in each of its modes and checks the string built, the
// mode it ends in and the codes of Execute. Each test has its own TestFolder, so changes to the
// data do not reach another test. Connection strings are compared in full, so a changed key or
// order in the builders fails here, while the statements show whether a connection can write.
const wchar_t* const odbcForm = L"DRIVER={MICROSOFT Access Driver (*.mdb)};DSN='';FIRSTROWHASNAMES=1;DBQ=";

}  // namespace

TEST(DbConnection, OpensAnAccessPathThroughTheOdbcStringOfEachMode) {
    TestFolder folder;
    std::wstring path = makeDatabaseFile(folder, L"parts.mdb", partsTableStatements());
    DbConnection odbc;
    EXPECT_EQ(odbc.m_nMode, 1);
    EXPECT_EQ(odbc.m_bReadOnly, 1);
    ASSERT_EQ(odbc.Open(path.c_str(), L"", 0), 0);
    EXPECT_EQ(odbc.m_strConnect, CString((odbcForm + path).c_str()));
    EXPECT_EQ(odbc.GetConnectString(), odbc.m_strConnect);
    EXPECT_EQ(odbc.m_bReadOnly, 0);
    // The flag alone would not prove much; this shows that the choice also reached the open
    // database.
    EXPECT_TRUE(odbc.m_database.CanUpdate());
    EXPECT_EQ(odbc.Execute(L"UPDATE Parts SET Weight = 0.5 WHERE ID = 1"), 0);
    // The table does not exist, so the statement throws. Mode 1 reports that as -1, mode 0 below
    // as -2.
    EXPECT_EQ(odbc.Execute(L"UPDATE Nothing SET A = 1"), -1);

    DbConnection withPassword;
    ASSERT_EQ(withPassword.Open(path.c_str(), L"pw", 1), 0);
    EXPECT_EQ(withPassword.m_strConnect, CString((odbcForm + path + L";PWD=pw").c_str()));
    EXPECT_FALSE(withPassword.m_database.CanUpdate());
    // The statement is valid and fails only because of the read-only open, so the rows remain for
    // the connection below.
    EXPECT_EQ(withPassword.Execute(L"DELETE FROM Parts"), -1);

    DbConnection oleDb;
    oleDb.m_nMode = 0;
    ASSERT_EQ(oleDb.Open(path.c_str(), L"pw", 0), 0);
    // The call asked for 0, but mode 0 sets the flag to 1 by itself.
    EXPECT_EQ(oleDb.m_bReadOnly, 1);
    std::wstring jet = L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path + L";Persist Security Info=False";
    EXPECT_EQ(oleDb.m_strConnect, CString((jet + L";Jet OLEDB:Database Password=pw").c_str()));
    // The string handed out keeps the password back.
    EXPECT_EQ(oleDb.GetConnectString(), CString(jet.c_str()));
    EXPECT_EQ(oleDb.Execute(L"UPDATE Parts SET Weight = 0.6 WHERE ID = 1"), 0);
    EXPECT_EQ(oleDb.Execute(L"UPDATE Nothing SET A = 1"), -2);
    oleDb.Close();
    // Close has dropped the data source, so the same statement now gives -1 and not the -2 of a
    // failed command.
    EXPECT_EQ(oleDb.Execute(L"UPDATE Parts SET Weight = 0.6 WHERE ID = 1"), -1);
}

TEST(DbConnection, MissingEmptyAndForeignFilesDoNotOpen) {
    TestFolder folder;
    // SQLite by default creates a missing file and takes an empty one as a new database, so those
    // two cases could open by accident.
    winWriteFileBytes(folder.path(L"empty.mdb"), "");
    winWriteFileBytes(folder.path(L"text.mdb"), "a text file, not a database");
    for (const wchar_t* name : {L"missing.mdb", L"empty.mdb", L"text.mdb"}) {
        DbConnection connection;
        EXPECT_EQ(connection.Open(folder.path(name).c_str(), L"", 0), -1) << name;
        EXPECT_EQ(connection.OpenDatabase(), nullptr);
    }
}

TEST(DbConnection, AutomaticModeFallsBackToOdbcAfterTheSqlServerForms) {
    TestFolder folder;
    std::wstring path = makeDatabaseFile(folder, L"parts.mdb", partsTableStatements());
    DbConnection automatic;
    automatic.m_nMode = -1;
    ASSERT_EQ(automatic.Open(path.c_str(), L"", 0), 0);
    // Mode 1 shows that both SQL Server forms failed and the third form opened; the stored string
    // is the one tried last.
    EXPECT_EQ(automatic.m_nMode, 1);
    EXPECT_EQ(automatic.m_strConnect, CString((odbcForm + path).c_str()));

    DbConnection missing;
    missing.m_nMode = -1;
    EXPECT_EQ(missing.Open(folder.path(L"none.mdb").c_str(), L"", 0), -1);
    // The mode moved to 0 and 1 during the tries and has to be back at its starting value.
    EXPECT_EQ(missing.m_nMode, -1);
    // A connection left in automatic mode runs nothing and says so with 0.
    EXPECT_EQ(missing.Execute(L"DELETE FROM Parts"), 0);
    EXPECT_EQ(missing.PromptDataSource(), CString());
}

TEST(DbConnection, CopiesShareTheDataSourceOrOpenTheirOwnDatabase) {
    TestFolder folder;
    std::wstring path = makeDatabaseFile(folder, L"parts.mdb", partsTableStatements());
    DbConnection oleDb;
    oleDb.m_nMode = 0;
    ASSERT_EQ(oleDb.Open(path.c_str(), L"", 0), 0);
    DbConnection copy;
    copy.CopyFrom(oleDb);
    EXPECT_EQ(copy.m_nMode, 0);
    // Equal pointers mean one data source with two owners.
    EXPECT_EQ(copy.GetDataSource(), oleDb.GetDataSource());
    oleDb.Close();
    // Closing the original gave up only its own share, so the copy can still write.
    EXPECT_EQ(copy.Execute(L"UPDATE Parts SET Qty = 4 WHERE ID = 1"), 0);

    DbConnection odbc;
    ASSERT_EQ(odbc.Open(path.c_str(), L"", 1), 0);
    DbConnection second;
    second.CopyFrom(odbc);
    ASSERT_NE(second.OpenDatabase(), nullptr);
    // In mode 1 the databases are separate objects opened from equal strings.
    EXPECT_NE(second.OpenDatabase(), odbc.OpenDatabase());
    EXPECT_EQ(second.m_strConnect, odbc.m_strConnect);
}
