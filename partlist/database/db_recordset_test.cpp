// DbRecordset in both modes over one SQLite fixture: empty results, moves and flags,
// typed reads with their codes, record counts, and the mode-0 row writes.
#include "partlist/database/db_recordset.h"

#include <gtest/gtest.h>

#include "partlist/database/database_test_files.h"

namespace {

// The parameter is the connection's mode. Each test runs once per mode on its own database, and
// modeZero() picks the expected value where the modes differ.
class DbRecordsetTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        path = makeDatabaseFile(folder, L"parts.mdb", partsTableStatements());
        // The record sets take their mode from this connection when they are opened, so setting it
        // here decides which path the whole test runs through.
        connection.m_nMode = GetParam();
        ASSERT_EQ(connection.Open(path.c_str(), L"", 0), 0);
    }
    bool modeZero() const { return GetParam() == 0; }

    // Members are destroyed in reverse order, so the connection goes before the folder that holds
    // its database file.
    TestFolder folder;
    std::wstring path;
    DbConnection connection;
};

INSTANTIATE_TEST_SUITE_P(BothModes, DbRecordsetTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "OleDb" : "Odbc"; });

}  // namespace

// The fixture has the IDs 1 to 3, so the condition selects nothing. Open still succeeds: an empty
// result is told by IsEOF, and the code -1 is left for a statement that fails, as the last line
// shows on the same object.
TEST_P(DbRecordsetTest, AnEmptyResultIsAtItsEndAtOnce) {
    DbRecordset rs;
    ASSERT_EQ(rs.Open(L"Select * from Parts where ID > 10", connection), 0);
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.GetRecordCount(), 0);
    EXPECT_EQ(rs.MoveFirst(), -1);
    EXPECT_EQ(rs.GetStringField(L"Name"), CString());
    EXPECT_EQ(rs.Open(L"Select * from NoSuchTable", connection), -1);
}

TEST_P(DbRecordsetTest, MovesWalkTheRowsAndRunPastTheLastAsEachTechnologyDoes) {
    DbRecordset rs;
    ASSERT_EQ(rs.Open(L"Select * from Parts Order By ID", connection), 0);
    std::vector<int> ids;
    while (!rs.IsEOF()) {
        ids.push_back(rs.GetIntField(L"ID"));
        rs.MoveNext();
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));

    ASSERT_EQ(rs.MoveLast(), 0);
    EXPECT_EQ(rs.GetIntField(L"ID"), 3);
    // The rowset refuses the step, while the CRecordset moves onto its end without throwing. The
    // next step fails in both modes, and IsEOF is true after either.
    EXPECT_EQ(rs.MoveNext(), modeZero() ? -1 : 0);  // past the last row
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.MoveNext(), -1);
    ASSERT_EQ(rs.MoveFirst(), 0);
    EXPECT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.MovePrev(), modeZero() ? -1 : 0);
    EXPECT_EQ(rs.MoveFirst(), 0);
    // Two steps from ID 1 lead to ID 3, and one back to ID 2. Move(5) from there passes ID 3 and
    // then fails.
    EXPECT_EQ(rs.Move(2), 0);
    EXPECT_EQ(rs.GetIntField(L"ID"), 3);
    EXPECT_EQ(rs.Move(-1), 0);
    EXPECT_EQ(rs.GetIntField(L"ID"), 2);
    EXPECT_EQ(rs.Move(0), 0);
    EXPECT_EQ(rs.Move(5), -1);
    EXPECT_TRUE(rs.IsEOF());
    // Leads the rowset to its second row. In mode 1 the call is refused without moving, so the
    // CRecordset is still at its end for the count that follows.
    EXPECT_EQ(rs.MoveTo(0, 1), modeZero() ? 0 : -1);

    EXPECT_EQ(rs.GetRecordCount(), modeZero() ? 3 : 0);  // the ODBC count is 0 at the end
    rs.MoveFirst();
    rs.MoveNext();
    EXPECT_EQ(rs.GetRecordCount(), 3);
    EXPECT_EQ(rs.GetIntField(L"ID"), 1);  // left on the first row

    rs.Close();
    // A second Close must do no harm, and the same object must open again with another query.
    rs.Close();
    EXPECT_TRUE(rs.IsEOF());
    ASSERT_EQ(rs.Open(L"Select ID from Parts where ID = 2", connection), 0);
    EXPECT_EQ(rs.GetIntField(L"ID"), 2);
    ASSERT_EQ(rs.Open(L"Select ID from Parts where ID = 3", connection), 0);
    EXPECT_EQ(rs.GetIntField(L"ID"), 3);
}

// The numbers are written out where the DbFieldResult code itself is the point: 1000 done, 10 no
// column, 11 wrong type, 12 null, 13 no row, 100 error, 0 not open.
TEST_P(DbRecordsetTest, TypedReadsAnswerWithTheirCodes) {
    DbRecordset rs;
    ASSERT_EQ(rs.Open(L"Select * from Parts Order By ID", connection), 0);
    int number = 0;
    double real = 0;
    CString text;
    COleDateTime date;
    EXPECT_EQ(rs.GetStringValue(L"Name", text), 1000);
    EXPECT_EQ(text, CString(L"扁钢"));
    EXPECT_EQ(rs.GetDoubleValue(L"Weight", real), 1000);
    EXPECT_DOUBLE_EQ(real, 0.47);
    EXPECT_EQ(rs.GetShortValue(L"Qty", number), 1000);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(rs.GetDateValue(L"Made", date), 1000);
    EXPECT_EQ(date.GetYear(), 2024);
    EXPECT_EQ(date.GetSecond(), 9);
    EXPECT_EQ(rs.GetDateField(L"Made").GetMonth(), 5);
    EXPECT_EQ(rs.GetFieldType(L"Name"), DB_TYPE_TEXT);
    EXPECT_EQ(rs.GetFieldType(L"Weight"), DB_TYPE_DOUBLE);
    EXPECT_EQ(rs.GetFieldType(L"Qty"), DB_TYPE_SHORT);
    EXPECT_EQ(rs.GetFieldType(L"ID"), DB_TYPE_INT);
    EXPECT_EQ(rs.GetFieldType(L"Made"), DB_TYPE_DATE);
    // An unknown name gives the same answer by two routes: the rowset finds no ordinal for it, and
    // in mode 1 the fetch fails.
    EXPECT_EQ(rs.GetFieldType(L"Nothing"), DB_TYPE_OTHER);

    // An unknown column.
    EXPECT_EQ(rs.GetStringField(L"Nothing"), CString());
    EXPECT_EQ(rs.GetIntField(L"Nothing"), 0);
    EXPECT_EQ(rs.GetDoubleField(L"Nothing"), 0);
    EXPECT_EQ(rs.GetStringValue(L"Nothing", text), modeZero() ? 10 : 100);

    // A 16-bit column is no 32-bit integer to the rowset.
    number = -1;
    // number starts at -1, which the refused read leaves alone. The Field getter then turns the
    // same refusal into 0.
    EXPECT_EQ(rs.GetIntValue(L"Qty", number), modeZero() ? 11 : 1000);
    EXPECT_EQ(rs.GetIntField(L"Qty"), modeZero() ? 0 : 3);

    // Ordinals are the rowset's: 0 is its bookmark, one past the last is no column.
    int columns = rs.GetColumnCount();
    // Five table columns, plus the bookmark in mode 0. The reads by ordinal need a rowset, so in
    // mode 1 they answer 0, not open, whatever the ordinal.
    EXPECT_EQ(columns, modeZero() ? 6 : 5);
    EXPECT_EQ(rs.GetStringValue(0, text), modeZero() ? 10 : 0);
    EXPECT_EQ(rs.GetStringValue(6, text), modeZero() ? 11 : 0);
    EXPECT_EQ(rs.GetStringValue(3, text), modeZero() ? 1000 : 0);
    // The name is matched without regard to case. Weight is the fourth column of the table and
    // keeps the number 4 because the bookmark holds 0.
    EXPECT_EQ(rs.GetColumnIndex(L"WEIGHT"), modeZero() ? 4 : 0);
    // Ordinal 0 is outside the named columns, so the name of the last one comes back.
    EXPECT_EQ(rs.GetColumnName(0), CString(modeZero() ? L"Made" : L""));

    // Nulls, and "(NULL)", which only the ODBC reader takes for a null.
    rs.MoveNext();
    // The second row has neither a name nor a quantity, and a null has the same code in both
    // modes.
    EXPECT_EQ(rs.GetStringValue(L"Name", text), 12);
    EXPECT_EQ(rs.GetStringField(L"Name"), CString());
    EXPECT_EQ(rs.GetShortValue(L"Qty", number), 12);
    rs.MoveNext();
    EXPECT_EQ(rs.GetStringField(L"Name"), CString(modeZero() ? L"(NULL)" : L""));

    // Leaves the third and last row. The rowset then reports 13 from its flags, while in mode 1
    // the fetch itself fails with 100.
    rs.MoveNext();
    EXPECT_EQ(rs.GetStringValue(L"Name", text), modeZero() ? 13 : 100);
    rs.Close();
    EXPECT_EQ(rs.GetStringValue(L"Name", text), modeZero() ? 0 : 100);
}

TEST_P(DbRecordsetTest, BoundParametersKeepOutsideTextOutOfTheStatement) {
    DbRecordset rs;
    std::vector<CDBVariant> parameters(1);
    parameters[0].m_dwType = DBVT_STRING;
    // Put into the statement as text, the quote would end the literal and the OR would make the
    // condition true for all rows. Bound, it is one long name that no row has, so the result is
    // empty.
    parameters[0].m_pstring = new CString(L"扁钢' OR '1'='1");
    ASSERT_EQ(rs.Open(L"Select * from Parts where Name = ?", connection, parameters), 0);
    EXPECT_TRUE(rs.IsEOF());
    *parameters[0].m_pstring = L"扁钢";
    ASSERT_EQ(rs.Open(L"Select * from Parts where Name = ?", connection, parameters), 0);
    EXPECT_EQ(rs.GetIntField(L"ID"), 1);
    // The same parameter now goes through the connection's Execute. Row 2, which had no name, gets
    // the name of row 1, and the query after it finds two rows.
    EXPECT_EQ(connection.Execute(L"UPDATE Parts SET Name = ? WHERE ID = 2", parameters), 0);
    ASSERT_EQ(rs.Open(L"Select ID from Parts where Name = '扁钢'", connection), 0);
    EXPECT_EQ(rs.GetRecordCount(), 2);
}

// Runs in mode 0 alone, since mode 1 does not write. The 0 passed to OpenWithOptions is what makes
// the rowset changeable.
TEST(DbRecordsetWrites, AChangeableRowsetWritesItsRowBufferBack) {
    TestFolder folder;
    std::wstring path = makeDatabaseFile(folder, L"parts.mdb", partsTableStatements());
    DbConnection connection;
    connection.m_nMode = 0;
    ASSERT_EQ(connection.Open(path.c_str(), L"", 0), 0);
    DbRecordset rs;
    ASSERT_EQ(rs.OpenWithOptions(L"Select * from Parts where ID = 1", connection, 0), 0);
    EXPECT_EQ(rs.SetDoubleValue(L"Weight", 9.5), 1000);
    EXPECT_EQ(rs.SetStringValue(L"Name", L"圆钢圆钢圆钢圆钢圆钢圆钢圆钢圆钢圆钢圆钢圆钢"), 1000);
    // The setter wants the column's exact type: Qty is 16-bit, so the int is refused with 11 and
    // the buffer keeps its value for the short that follows.
    EXPECT_EQ(rs.SetIntValue(L"Qty", 5), 11);
    EXPECT_EQ(rs.SetShortValue(L"Qty", 5), 1000);
    EXPECT_EQ(rs.SetNullValue(L"Made"), 1000);
    EXPECT_EQ(rs.SetDoubleValue(L"Nothing", 1), 10);
    // Writing to the bookmark is a wrong type, 11, whereas reading it gives 10.
    EXPECT_EQ(rs.SetDoubleValue(0, 1), 11);
    ASSERT_EQ(rs.Update(), 0);
    // After the update the buffer still holds the whole row, so changing the ID alone and
    // inserting makes a copy of it as row 4. That is why two rows have the weight 9.5 below.
    EXPECT_EQ(rs.SetIntValue(L"ID", 4), 1000);
    ASSERT_EQ(rs.Insert(), 0);

    DbRecordset check;
    ASSERT_EQ(check.Open(L"Select * from Parts where Weight = 9.5", connection), 0);
    EXPECT_EQ(check.GetRecordCount(), 2);
    EXPECT_EQ(check.GetStringField(L"Name"), CString(L"圆钢圆钢圆钢圆钢圆钢圆钢圆钢圆钢圆钢圆钢"));  // cut to 20
    int qty = 0;
    EXPECT_EQ(check.GetShortValue(L"Qty", qty), 1000);
    EXPECT_EQ(qty, 5);
    COleDateTime made;
    EXPECT_EQ(check.GetDateValue(L"Made", made), 12);

    // The insert did not move the record set, so the row deleted is the one read at the start and
    // not the copy: 3 + 1 - 1 leaves 3.
    ASSERT_EQ(rs.Delete(), 0);
    ASSERT_EQ(check.Open(L"Select * from Parts", connection), 0);
    EXPECT_EQ(check.GetRecordCount(), 3);

    // A read-only rowset, a query over two tables and an ODBC record set write nothing.
    DbRecordset readOnly;
    ASSERT_EQ(readOnly.Open(L"Select * from Parts", connection), 0);
    // The setter succeeds because it touches the buffer alone; being read-only shows when Update
    // tries to send it.
    EXPECT_EQ(readOnly.SetDoubleValue(L"Weight", 1), 1000);
    EXPECT_EQ(readOnly.Update(), -1);
    DbRecordset joined;
    ASSERT_EQ(joined.OpenWithOptions(L"Select a.ID from Parts a, Parts b where a.ID = b.ID", connection, 0), 0);
    // A query over two tables has no single table to write to, so the delete is refused although
    // the rowset was opened for changes.
    EXPECT_EQ(joined.Delete(), -1);
    // This connection keeps the mode it was constructed with. Its record set has no rowset behind
    // it, so the setter answers 0, not open, and the 0 given for readOnly changes nothing.
    DbConnection odbc;
    ASSERT_EQ(odbc.Open(path.c_str(), L"", 0), 0);
    DbRecordset odbcSet;
    ASSERT_EQ(odbcSet.OpenWithOptions(L"Select * from Parts", odbc, 0), 0);
    EXPECT_EQ(odbcSet.SetDoubleValue(L"Weight", 1), 0);
    EXPECT_EQ(odbcSet.Update(), -1);
}

// A write reaches the current row alone, also where other rows hold the same values: by
// the row's rowid, and for a table without rowids by its values only when they are its
// own (else the write is refused rather than reaching every equal row).
TEST(DbRecordsetWrites, AWriteReachesTheCurrentRowAloneAmongEqualRows) {
    TestFolder folder;
    // T has two rows alike in all their columns, which a rowid alone can tell apart. K has no
    // rowids, and its names are equal while its IDs differ, so the columns a query selects decide
    // whether a row can be found by its values.
    std::wstring path = makeDatabaseFile(folder, L"equal.mdb",
                                         {L"CREATE TABLE T (N INTEGER, Name VARCHAR(10))",
                                          L"INSERT INTO T VALUES (1, 'x')", L"INSERT INTO T VALUES (1, 'x')",
                                          L"INSERT INTO T VALUES (2, 'y')",
                                          L"CREATE TABLE K (ID INTEGER PRIMARY KEY, Name VARCHAR(10)) WITHOUT ROWID",
                                          L"INSERT INTO K VALUES (1, 'x')", L"INSERT INTO K VALUES (2, 'x')"});
    DbConnection connection;
    connection.m_nMode = 0;
    ASSERT_EQ(connection.Open(path.c_str(), L"", 0), 0);
    // Opens a new record set for each count, so the numbers come from the database and not from
    // the rows rs holds in memory. A failed query gives -1, which matches none of the expected
    // counts.
    auto count = [&](const wchar_t* sql) {
        DbRecordset check;
        return check.Open(sql, connection) == 0 ? check.GetRecordCount() : -1;
    };

    DbRecordset rs;
    ASSERT_EQ(rs.OpenWithOptions(L"Select * from T Order By N", connection, 0), 0);
    EXPECT_EQ(rs.GetColumnCount(), 3) << "the rowid is no column of the result";
    // Steps to the second of the two equal rows, so that a write by values would have hit its twin
    // as well.
    ASSERT_EQ(rs.MoveNext(), 0);
    EXPECT_EQ(rs.SetStringValue(L"Name", L"z"), 1000);
    ASSERT_EQ(rs.Update(), 0);
    EXPECT_EQ(count(L"Select * from T where Name = 'z'"), 1);
    EXPECT_EQ(count(L"Select * from T where Name = 'x'"), 1);
    // Row 0 still has the name 'x'. Deleting it leaves 'z' and 'y'.
    ASSERT_EQ(rs.MoveFirst(), 0);
    ASSERT_EQ(rs.Delete(), 0);
    EXPECT_EQ(count(L"Select * from T"), 2);
    EXPECT_EQ(count(L"Select * from T where Name = 'z'"), 1) << "the other equal row is kept";

    DbRecordset keyed;
    // Without the ID both rows of K look the same, the count of matches is 2, and the delete must
    // not run.
    ASSERT_EQ(keyed.OpenWithOptions(L"Select Name from K", connection, 0), 0);
    EXPECT_EQ(keyed.Delete(), -1) << "both rows read as 'x'";
    EXPECT_EQ(count(L"Select * from K"), 2);
    // With the ID among the columns the values select one row, so the write goes through.
    ASSERT_EQ(keyed.OpenWithOptions(L"Select * from K where ID = 2", connection, 0), 0);
    EXPECT_EQ(keyed.SetStringValue(L"Name", L"w"), 1000);
    ASSERT_EQ(keyed.Update(), 0);
    // Works only because Update put the new name into the row in memory. Looking for ID 2 with the
    // old name 'x' would match no row, and the delete would be refused.
    ASSERT_EQ(keyed.Delete(), 0);
    EXPECT_EQ(count(L"Select * from K"), 1);
}
