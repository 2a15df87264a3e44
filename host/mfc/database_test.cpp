// The framework's ODBC classes against real drivers: the driver boundary's choice by
// file content, SQLite files through "SQLite3" (types, nulls, moves, read-only), the
// refusals of missing, foreign and Jet files, and bound parameters.
#include "mfc/cdatabase.h"
#include "mfc/crecordset.h"
#include "mfc/db_boundary.h"
#include "mfc/odbc_link.h"
#include "mfc/odbc_order.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

#include "win/code_pages.h"
#include "win/test_folder.h"

namespace {

// The native path of a file of the folder, for a plain driver string.
std::wstring nativeFile(const TestFolder& folder, const std::wstring& name) {
    // Joined with a forward slash because this string goes to the driver as it stands. The tests
    // of the Access forms use folder.path() and backslashes instead, the form that the mapping has
    // to translate.
    return winUtf8ToWide(folder.native()) + L"/" + name;
}

// Writes a small SQLite file through the driver itself (the plain driver string creates it).
void makeSqliteFile(const TestFolder& folder, const std::wstring& name, const std::vector<std::wstring>& statements) {
    // The connection is local to this helper, so it is gone before the test opens the file itself.
    // A failed ASSERT here leaves only the helper: the calling test carries on and fails later for
    // lack of the file.
    CDatabase db;
    std::wstring connect = L"DRIVER={SQLite3};Database=" + nativeFile(folder, name) + L";";
    ASSERT_TRUE(db.OpenEx(connect.c_str(), CDatabase::noOdbcDialog));
    for (const std::wstring& s : statements) db.ExecuteSQL(s.c_str());
}

void writeBytes(const std::string& native, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the next line runs. The string carries its own length, so zero bytes are written too.
    std::ofstream(native, std::ios::binary) << bytes;
}

// Runs a call that must throw a CDBException; its message.
template <class Call>
std::wstring thrownMessage(Call call) {
    // An empty result means that nothing was thrown, and callers test for just that. An exception
    // without text therefore comes back as "(no message)", or it would look like success.
    try {
        call();
    } catch (CDBException* e) {
        // Copied before Delete, which frees the exception together with its m_strError.
        std::wstring message = e->m_strError.GetString();
        e->Delete();
        return message.empty() ? L"(no message)" : message;
    }
    return L"";
}

// Row 1 fills every column, row 2 holds NULL in Qty, Name and Made, and row 3 holds the ordinary
// text '(NULL)' and the date that OLE counts as day 0. Tests rely on the IDs 1 to 3 and on the
// count of three, so a new row changes their expected values.
const std::vector<std::wstring> partsTable = {
    L"CREATE TABLE Parts (ID INTEGER, Qty SMALLINT, Name VARCHAR(50), Weight DOUBLE, Made DATETIME)",
    L"INSERT INTO Parts VALUES (1, 3, '扁钢', 0.47, '2024-05-06 07:08:09')",
    L"INSERT INTO Parts VALUES (2, NULL, NULL, 1.5, NULL)",
    L"INSERT INTO Parts VALUES (3, 7, '(NULL)', 2.25, '1899-12-30 00:00:00')",
};

}  // namespace

// The connect strings in this file end up at these two driver names, so a missing registration
// shows here with its remedy, besides the connection errors in other tests.
TEST(DatabaseDrivers, BothDriversAreRegisteredWithUnixOdbc) {
    EXPECT_TRUE(odbcDriverInstalled("SQLite3")) << "unixODBC has no driver \"SQLite3\": run scripts/setup.sh "
                                                   "(package libsqliteodbc)";
    EXPECT_TRUE(odbcDriverInstalled("MDBTools")) << "unixODBC has no driver \"MDBTools\": run scripts/setup.sh "
                                                    "(package odbc-mdbtools)";
}

TEST(DatabaseBoundary, MapsTheAccessFormsByFileContent) {
    TestFolder folder;
    // A SQLite file under an Access extension: the expected SQLite3 driver can only come from the
    // content, not from the name.
    makeSqliteFile(folder, L"rules.mdb", {L"CREATE TABLE T (A INTEGER)"});
    // The signature has 15 characters and replaces 15 zero bytes at offset 4, so it fills bytes 4
    // to 18 and the size stays 2048. The ACE file is built the same way.
    std::string jet(2048, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    writeBytes(folder.native() + "/old.mdb", jet);
    std::string ace(2048, '\0');
    ace.replace(4, 15, "Standard ACE DB");
    writeBytes(folder.native() + "/new.accdb", ace);
    writeBytes(folder.native() + "/empty.mdb", "");
    writeBytes(folder.native() + "/text.mdb", "just some text, not a database at all");

    // The readOnly value counts only in rows with a driver, as the loop leaves refused rows before
    // comparing it.
    struct Case {
        std::wstring connect;
        const wchar_t* driver;  // nullptr: refused
        bool readOnly;
    };
    std::wstring dir = folder.path();
    // The rows cover both key styles, DRIVER with DBQ and Provider with Data Source. RULES.MDB
    // must find rules.mdb even where file names are case-sensitive. A LoadExt after the file name
    // is dropped and the file still opens, while in the braced DBQ the semicolon belongs to the
    // value and the row must be refused.
    const Case cases[] = {
        {L"DRIVER={MICROSOFT Access Driver (*.mdb)};DSN='';FIRSTROWHASNAMES=1;DBQ=" + dir + L"\\rules.mdb", L"SQLite3", false},
        {L"ODBC;DRIVER={Microsoft Access Driver (*.mdb, *.accdb)};DBQ=" + dir + L"\\RULES.MDB;PWD=secret", L"SQLite3", false},
        {L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + dir + L"\\rules.mdb;Persist Security Info=False", L"SQLite3", false},
        {L"DRIVER={MICROSOFT Access Driver (*.mdb)};DBQ=" + dir + L"\\old.mdb", L"MDBTools", true},
        {L"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + dir + L"\\new.accdb", L"MDBTools", true},
        {L"DRIVER={MICROSOFT Access Driver (*.mdb)};DBQ=" + dir + L"\\missing.mdb", nullptr, false},
        {L"DRIVER={MICROSOFT Access Driver (*.mdb)};DBQ=" + dir + L"\\empty.mdb", nullptr, false},
        {L"DRIVER={MICROSOFT Access Driver (*.mdb)};DBQ=" + dir + L"\\text.mdb", nullptr, false},
        {L"DRIVER={MICROSOFT Access Driver (*.mdb)};DBQ=" + dir + L"\\rules.mdb;LoadExt=x.so", L"SQLite3", false},
        {L"DRIVER={MICROSOFT Access Driver (*.mdb)};DBQ={" + dir + L"\\a;LoadExt=x.so}", nullptr, false},
        {L"Provider=SQLOLEDB.1;Integrated Security=SSPI;Data Source=.\\SQLEXPRESS;Initial File Name=" + dir + L"\\rules.mdf", nullptr, false},
        {L"Provider=SQLOLEDB.1;Integrated Security=SSPI;Initial File Name=" + dir + L"\\rules", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connect);
        DatabaseTarget target = mapDatabaseConnectString(c.connect);
        ASSERT_EQ(target.ok, c.driver != nullptr) << std::string(target.reason.begin(), target.reason.end());
        if (!c.driver) {
            // A refusal must give a reason. The continue is needed because driver is null here,
            // and comparing a string with a null character pointer would read through it.
            EXPECT_FALSE(target.reason.empty());
            continue;
        }
        EXPECT_EQ(target.driver, c.driver);
        EXPECT_EQ(target.fileReadOnly, c.readOnly);
        // Only the file reaches the driver: no password, no option of the module's string.
        EXPECT_EQ(target.odbcString.find("secret"), std::string::npos);
        EXPECT_EQ(target.odbcString.find("LoadExt"), std::string::npos);
    }
}

TEST(CDatabase, OpensSqliteFilesAndRefusesWhatItCannotOpen) {
    TestFolder folder;
    makeSqliteFile(folder, L"parts.mdb", partsTable);
    // Ends in "DBQ=" so that each use below only appends a path and further options.
    std::wstring access = L"DRIVER={MICROSOFT Access Driver (*.mdb)};DSN='';FIRSTROWHASNAMES=1;DBQ=";
    CDatabase db;
    EXPECT_TRUE(db.OpenEx((access + folder.path(L"parts.mdb") + L";PWD=pw").c_str(), CDatabase::noOdbcDialog));
    EXPECT_TRUE(db.IsOpen());
    EXPECT_TRUE(db.CanUpdate());
    EXPECT_EQ(CString(db.GetDriverName()), CString(L"SQLite3"));
    // GetConnect returns the caller's string behind "ODBC;", password included, not the string
    // that was mapped for the driver.
    EXPECT_EQ(db.GetConnect(), CString((L"ODBC;" + access + folder.path(L"parts.mdb") + L";PWD=pw").c_str()));
    db.ExecuteSQL(L"UPDATE Parts SET Weight = 0.5 WHERE ID = 1");
    EXPECT_NE(thrownMessage([&] { db.ExecuteSQL(L"UPDATE NoSuchTable SET A = 1"); }), L"");
    db.Close();
    EXPECT_FALSE(db.IsOpen());

    EXPECT_NE(thrownMessage([&] { db.OpenEx((access + folder.path(L"none.mdb")).c_str(), CDatabase::noOdbcDialog); }), L"");
    EXPECT_FALSE(db.IsOpen());
    // An unusable connection throws, while the FALSE return is what the cancelled dialog below
    // gives; callers have to handle both.
    EXPECT_NE(thrownMessage([&] { db.OpenEx(L"Provider=SQLOLEDB.1;Initial File Name=x", 0); }), L"");
    // The ODBC dialog does not exist here: a forced one is a cancel.
    EXPECT_FALSE(db.OpenEx((access + folder.path(L"parts.mdb")).c_str(), CDatabase::forceOdbcDialog));
    EXPECT_FALSE(db.IsOpen());
}

TEST(CDatabase, ReadOnlyConnectionsTakeQueriesOnly) {
    TestFolder folder;
    makeSqliteFile(folder, L"parts.mdb", partsTable);
    std::wstring connect = L"DRIVER={MICROSOFT Access Driver (*.mdb)};DBQ=" + folder.path(L"parts.mdb");
    CDatabase db;
    // The file itself is writable, so the refusals below come from the openReadOnly flag alone.
    ASSERT_TRUE(db.OpenEx(connect.c_str(), CDatabase::openReadOnly | CDatabase::noOdbcDialog));
    EXPECT_FALSE(db.CanUpdate());
    EXPECT_NE(thrownMessage([&] { db.ExecuteSQL(L"DELETE FROM Parts"); }), L"");
    // The raw handle of bound statements is read-only too.
    std::string error;
    // odbcExecute goes past CDatabase and its own check, and it reports failure by its return
    // value and the error text instead of throwing.
    EXPECT_FALSE(odbcExecute(db.m_hdbc, "DELETE FROM Parts WHERE ID = ?", {OdbcValue::ofInteger(1)}, error));
    CRecordset rs(&db);
    ASSERT_TRUE(rs.Open(CRecordset::snapshot, L"SELECT COUNT(*) AS N FROM Parts"));
    CString n;
    rs.GetFieldValue(L"N", n);
    // Reading still works, and three rows left show that neither DELETE took effect. The number is
    // read as text through the CString overload.
    EXPECT_EQ(n, CString(L"3"));
}

// A file nobody may write is read-only; one its owner may write but the running user
// may not is refused as "Permission denied", not as a read-only file.
TEST(CDatabase, WritesAreRefusedWithTheReasonTheUserMayNotWrite) {
    // Each user is a uid with its groups, set against a file of owner 1000 and group 1000: member
    // shares only the group, other shares neither.
    const WinFileUser owner{1000, {1000}}, member{1001, {1000}}, other{1002, {1002}}, root{0, {0}};
    struct Case {
        const WinFileUser& user;
        // The mode has the form stat reports, where the leading 0100000 marks a regular file. With
        // 0100664 the group's write bit lets member write; with 0100644 the same user is denied.
        // With 0100444 even root gets the read-only answer, though the system itself would let
        // root write.
        unsigned mode;
        const wchar_t* refusal;
    } cases[] = {
        {owner, 0100644, L""},
        {root, 0100644, L""},
        {member, 0100664, L""},
        {other, 0100666, L""},
        {member, 0100644, L"Permission denied"},
        {other, 0100664, L"Permission denied"},
        {owner, 0100444, L"The database file is read-only."},
        {root, 0100444, L"The database file is read-only."},
    };
    for (const Case& c : cases) {
        // The mode is printed in decimal, so 0100644 appears as 33188 in a failure message.
        SCOPED_TRACE(std::to_string(c.user.uid) + " " + std::to_string(c.mode));
        EXPECT_EQ(databaseFileWriteRefusal(c.user, c.mode, 1000, 1000), c.refusal);
    }

    // A root-owned database opened by a plain user (a child of this test, when it runs as
    // root): the write is refused as not permitted.
    if (::geteuid() != 0) return;
    // Only root gets this far, so the new file belongs to root. The modes set below let any user
    // enter the folder and read the file, but leave writing to the owner.
    TestFolder folder;
    makeSqliteFile(folder, L"parts.mdb", partsTable);
    ::chmod(folder.native().c_str(), 0755);
    ::chmod((folder.native() + "/parts.mdb").c_str(), 0644);
    const std::wstring connect = L"DRIVER={MICROSOFT Access Driver (*.mdb)};DBQ=" + folder.path(L"parts.mdb");
    // A failed expectation in the child would not reach this process, so the child sends its
    // findings as text and the parent compares them.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        // Stays in place if the change of user fails, so the parent's comparison then shows the
        // cause.
        std::string said = "cannot become a plain user";
        // The group has to change first: once setuid has given up root, the process may no longer
        // change its group.
        if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
            const DatabaseTarget target = mapDatabaseConnectString(connect);
            // Two answers joined by a bar: the refusal the mapping foresees and the message of a
            // real DELETE. The second stays empty if the open returns FALSE or the DELETE goes
            // through.
            said = winWideToUtf8(target.writeRefusal) + "|";
            CDatabase db;
            if (db.OpenEx(connect.c_str(), CDatabase::noOdbcDialog))
                said += winWideToUtf8(thrownMessage([&] { db.ExecuteSQL(L"DELETE FROM Parts"); }));
        }
        // The _exit that follows skips destructors and exit handlers, so the child neither
        // destroys its copy of the test folder nor finishes the test program a second time.
        [[maybe_unused]] const ssize_t wrote = ::write(pipeEnds[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string heard;
    char buffer[256];
    // read returns 0 only when no write end is open any more. That is why the parent closed its
    // own end first; with it open, this loop would wait for ever.
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) heard.append(buffer, got);
    ::close(pipeEnds[0]);
    // Waiting collects the finished child. It comes after the reading, so a child blocked on a
    // full pipe could not hold up both processes. The status is not examined; the text decides.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(heard, "Permission denied|Permission denied");
}

TEST(CDatabase, JetFilesAreRefusedWritesAndTheDriverReportsTheirReads) {
    // No Jet file can be made here: a file with only the Jet header goes to MDB Tools,
    // which then refuses it; writes are refused before any driver sees them.
    TestFolder folder;
    std::string jet(4096, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    writeBytes(folder.native() + "/old.mdb", jet);
    CDatabase db;
    std::wstring connect = L"DRIVER={MICROSOFT Access Driver (*.mdb)};DBQ=" + folder.path(L"old.mdb");
    const DatabaseTarget target = mapDatabaseConnectString(connect);
    ASSERT_TRUE(target.ok) << winWideToUtf8(target.reason);
    EXPECT_EQ(target.driver, L"MDBTools");
    EXPECT_TRUE(target.fileReadOnly);
    std::wstring message = thrownMessage([&] { db.OpenEx(connect.c_str(), CDatabase::noOdbcDialog); });
    // Either outcome passes, since the driver may accept or reject a file with nothing but a
    // header. If it opens, the write must still be refused.
    if (message.empty()) {
        EXPECT_FALSE(db.CanUpdate());
        EXPECT_NE(thrownMessage([&] { db.ExecuteSQL(L"CREATE TABLE zrvmxb (A INTEGER)"); }), L"");
    } else {
        // The driver read the file and refused it: no connection is left open.
        EXPECT_FALSE(db.IsOpen());
        EXPECT_FALSE(db.CanUpdate());
    }
}

TEST(CRecordset, ReadsTypedValuesNullsAndFieldInfo) {
    TestFolder folder;
    makeSqliteFile(folder, L"parts.mdb", partsTable);
    CDatabase db;
    ASSERT_TRUE(db.OpenEx((L"DRIVER={MICROSOFT Access Driver (*.mdb)};DBQ=" + folder.path(L"parts.mdb")).c_str()));
    CRecordset rs(&db);
    ASSERT_TRUE(rs.Open(AFX_DB_USE_DEFAULT_TYPE, L"Select * from Parts Order By ID"));
    // Five columns make 0 to 4 the valid indexes, which is why index 5 further down must throw.
    ASSERT_EQ(rs.GetODBCFieldCount(), 5);
    CODBCFieldInfo info;
    // Field indexes start at 0, so 2 is the third column, Name.
    rs.GetODBCFieldInfo(short(2), info);
    EXPECT_EQ(info.m_strName, CString(L"Name"));

    CDBVariant v;
    // The column was created as ID, so names are matched without regard to case. The one variant
    // is reused for every read, each of which has to replace both its type and its value.
    rs.GetFieldValue(L"id", v);
    EXPECT_EQ(v.m_dwType, DWORD(DBVT_LONG));
    EXPECT_EQ(v.m_lVal, 1);
    rs.GetFieldValue(L"Qty", v);
    EXPECT_EQ(v.m_dwType, DWORD(DBVT_SHORT));
    EXPECT_EQ(v.m_iVal, 3);
    rs.GetFieldValue(L"Name", v);
    // An ASSERT, because the next line goes through m_pstring, which is valid only when the type
    // is DBVT_STRING. The date below is guarded in the same way.
    ASSERT_EQ(v.m_dwType, DWORD(DBVT_STRING));
    EXPECT_EQ(*v.m_pstring, CString(L"扁钢"));
    rs.GetFieldValue(L"Weight", v);
    EXPECT_EQ(v.m_dwType, DWORD(DBVT_DOUBLE));
    EXPECT_DOUBLE_EQ(v.m_dblVal, 0.47);
    rs.GetFieldValue(short(4), v);
    ASSERT_EQ(v.m_dwType, DWORD(DBVT_DATE));
    EXPECT_EQ(v.m_pdate->year, 2024);
    EXPECT_EQ(v.m_pdate->day, 6);
    EXPECT_EQ(v.m_pdate->second, 9);
    // The variant holds its date by pointer, so this checks that a copy has a usable date too:
    // hour 7 of 07:08:09.
    CDBVariant copy = v;
    EXPECT_EQ(copy.m_pdate->hour, 7);

    rs.MoveNext();
    for (const wchar_t* column : {L"Qty", L"Name", L"Made"}) {
        // v still holds the value of an earlier read, so a NULL must reset the type as well. A
        // NULL number is not reported as 0, nor a NULL text as an empty string.
        rs.GetFieldValue(column, v);
        EXPECT_EQ(v.m_dwType, DWORD(DBVT_NULL)) << column;
    }
    EXPECT_NE(thrownMessage([&] { rs.GetFieldValue(L"NoSuchColumn", v); }), L"");
    EXPECT_NE(thrownMessage([&] { rs.GetFieldValue(short(5), v); }), L"");
}

TEST(CRecordset, MovesOverTheRowsAndThrowsPastTheEnds) {
    TestFolder folder;
    makeSqliteFile(folder, L"parts.mdb", partsTable);
    CDatabase db;
    ASSERT_TRUE(db.OpenEx((L"DRIVER={MICROSOFT Access Driver (*.mdb)};DBQ=" + folder.path(L"parts.mdb")).c_str()));
    CRecordset rs(&db);
    auto id = [&] {
        CDBVariant v;
        // The cast is needed: a plain 0 converts to a null column name as well as to an index,
        // which makes the overloads ambiguous.
        rs.GetFieldValue(short(0), v);
        return v.m_lVal;
    };
    ASSERT_TRUE(rs.Open(CRecordset::snapshot, L"SELECT ID FROM Parts ORDER BY ID"));
    EXPECT_FALSE(rs.IsBOF());
    EXPECT_EQ(id(), 1);
    // From the last row one MoveNext reaches the end, where there is no row: reading throws, and
    // so does another MoveNext. MovePrev leads back to row 3. The steps below do the same at the
    // front.
    rs.MoveLast();
    EXPECT_EQ(id(), 3);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_FALSE(rs.IsBOF());
    EXPECT_NE(thrownMessage([&] { id(); }), L"");
    EXPECT_NE(thrownMessage([&] { rs.MoveNext(); }), L"");
    rs.MovePrev();
    EXPECT_EQ(id(), 3);
    rs.MoveFirst();
    rs.MovePrev();
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_NE(thrownMessage([&] { rs.MovePrev(); }), L"");
    rs.MoveNext();
    EXPECT_EQ(id(), 1);

    // An empty result stands before its first and after its last row at once.
    ASSERT_TRUE(rs.Open(CRecordset::snapshot, L"SELECT ID FROM Parts WHERE ID > 10"));
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_TRUE(rs.IsBOF());
    // Here even MoveFirst and MoveLast throw, because there is no row to stand on.
    EXPECT_NE(thrownMessage([&] { rs.MoveFirst(); }), L"");
    EXPECT_NE(thrownMessage([&] { rs.MoveLast(); }), L"");
    EXPECT_NE(thrownMessage([&] { rs.Open(CRecordset::snapshot, L"SELECT * FROM Nothing"); }), L"");
    // The failed Open also ends the earlier result: the recordset is closed rather than left on
    // its old rows.
    EXPECT_FALSE(rs.IsOpen());
}

TEST(CRecordset, BoundParametersCarryOutsideTextUnchanged) {
    TestFolder folder;
    makeSqliteFile(folder, L"parts.mdb", partsTable);
    CDatabase db;
    ASSERT_TRUE(db.OpenEx((L"DRIVER={MICROSOFT Access Driver (*.mdb)};DBQ=" + folder.path(L"parts.mdb")).c_str()));
    CRecordset rs(&db);
    std::vector<CDBVariant> params(1);
    params[0].m_dwType = DBVT_STRING;
    // Pasted into the SQL, this text would close the quote and match every row. As a bound value
    // it is just a name that no part has, so the result is empty. The variant owns the string and
    // frees it.
    params[0].m_pstring = new CString(L"扁钢' OR '1'='1");
    ASSERT_TRUE(rs.Open(CRecordset::snapshot, L"SELECT ID FROM Parts WHERE Name = ?", CRecordset::none, params));
    EXPECT_TRUE(rs.IsEOF());
    *params[0].m_pstring = L"扁钢";
    // The same SQL finds row 1 after the text was changed through the variant's pointer, which
    // also shows that the non-ASCII name survives the binding.
    ASSERT_TRUE(rs.Open(CRecordset::snapshot, L"SELECT ID FROM Parts WHERE Name = ?", CRecordset::none, params));
    EXPECT_FALSE(rs.IsEOF());
    std::string error;
    // Values fill the question marks from left to right: 9.5 is the weight, 2 the ID.
    ASSERT_TRUE(odbcExecute(db.m_hdbc, "UPDATE Parts SET Weight = ? WHERE ID = ?",
                            {OdbcValue::ofReal(9.5), OdbcValue::ofInteger(2)}, error)) << error;
    OdbcRows rows;
    ASSERT_TRUE(odbcQuery(db.m_hdbc, "SELECT Weight FROM Parts WHERE ID = 2", {}, rows, error)) << error;
    // Must stop the test on failure, since the next line indexes the first row.
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows.rows[0][0].real, 9.5);
}

TEST(COleDateTime, PartsAndOleDatesAgree) {
    struct Case {
        int y, mo, d, h, mi, s;
        double date;
    };
    // The whole part counts days from 1899-12-30 and the fraction is the time of day, so
    // 1900-01-01 06:00 is 2.25. Before day 0 the fraction still counts away from zero: 06:00 on
    // day -1 is -1.25, not -0.75.
    const Case cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},
        {1900, 1, 1, 6, 0, 0, 2.25},
        {1899, 12, 29, 6, 0, 0, -1.25},
        {2024, 5, 6, 12, 0, 0, 45418.5},
    };
    for (const Case& c : cases) {
        COleDateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.GetStatus(), COleDateTime::valid);
        EXPECT_DOUBLE_EQ(static_cast<DATE>(t), c.date);
        COleDateTime back(c.date);
        EXPECT_EQ(back.GetYear(), c.y);
        EXPECT_EQ(back.GetMonth(), c.mo);
        EXPECT_EQ(back.GetDay(), c.d);
        EXPECT_EQ(back.GetHour(), c.h);
    }
    // 2023 is no leap year, so 29 February is invalid and does not roll over to 1 March; month 13
    // is treated likewise.
    EXPECT_EQ(COleDateTime(2023, 2, 29, 0, 0, 0).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(COleDateTime(2024, 13, 1, 0, 0, 0).GetStatus(), COleDateTime::invalid);
}

TEST(OdbcOrder, TrailingOrderByIsSplitOffAndRowsAreSortedByTheColumn) {
    struct Case {
        const char* sql;
        bool split;
        const char* rest;
        const char* column;
        bool descending;
    };
    // Only a single plain column at the end is split off: brackets, a closing semicolon and
    // trailing blanks go, and asc means not descending. Two keys or an expression such as a + 1
    // leave the statement whole and return false.
    const Case cases[] = {
        {"Select * from MatRule Order By ID", true, "Select * from MatRule", "ID", false},
        {"SELECT a FROM t WHERE b = 'x' ORDER BY [Row No] DESC;", true, "SELECT a FROM t WHERE b = 'x'", "Row No", true},
        {"select * from t order by id asc ", true, "select * from t", "id", false},
        {"select * from t order by a, b", false, "", "", false},
        {"select * from t order by a + 1", false, "", "", false},
        {"select * from t", false, "", "", false},
    };
    for (const Case& c : cases) {
        std::string rest, column;
        bool descending = false;
        EXPECT_EQ(splitTrailingOrderBy(c.sql, rest, column, descending), c.split) << c.sql;
        // Rows that are not split have only empty fillers for the remaining fields, so those are
        // not compared.
        if (!c.split) continue;
        EXPECT_EQ(rest, c.rest);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(descending, c.descending);
    }

    OdbcRows rows;
    rows.columns = {{"ID", 4, 0, 0, 0}, {"Name", 12, 0, 0, 0}};
    auto row = [](OdbcValue id, const char* name) { return std::vector<OdbcValue>{id, OdbcValue::ofText(name)}; };
    // The keys mix integers, a real and a null, and the names trace where each row ends up.
    // Ascending gives null n, 1 a, 1.5 b, then 3 c before 3 d, as they stood. The lower-case "id"
    // must find the column ID.
    rows.rows = {row(OdbcValue::ofInteger(3), "c"), row(OdbcValue::ofReal(1.5), "b"), row(OdbcValue(), "n"),
                 row(OdbcValue::ofInteger(1), "a"), row(OdbcValue::ofInteger(3), "d")};
    ASSERT_TRUE(sortRowsByColumn(rows, "id", false));
    std::string order;
    for (const auto& r : rows.rows) order += r[1].text;
    EXPECT_EQ(order, "nabcd") << "nulls first, numbers by value, equal keys in their order";
    ASSERT_TRUE(sortRowsByColumn(rows, "Name", true));
    // The loop below appends, so the letters of the first sort must go first.
    order.clear();
    for (const auto& r : rows.rows) order += r[1].text;
    EXPECT_EQ(order, "ndcba");
    // An unknown column is reported by FALSE, not by an exception.
    EXPECT_FALSE(sortRowsByColumn(rows, "Weight", false));
}
