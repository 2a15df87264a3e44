// DbRecordset (see db_recordset.h).
#include "partlist/database/db_recordset.h"

#include <cmath>
#include <cstdlib>
#include <functional>

#include "partlist/database/database_exceptions.h"
#include "partlist/database/db_rowset.h"
#include "win/case_fold.h"
#include "win/code_pages.h"

namespace {

// The list is copied by value, which is cheap for an initializer_list; readable and writable pass
// the column types a typed access accepts.
bool isOneOf(DbColumnType type, std::initializer_list<DbColumnType> types) {
    for (DbColumnType t : types)
        if (t == type) return true;
    return false;
}

// Cell texts are held as UTF-8 in the rowset, so a text has to pass through here before a caller
// gets it as a CString; SetStringValue converts the other way.
CString wideOf(const std::string& utf8) { return CString(winUtf8ToWide(utf8).c_str()); }

// A numeric column may arrive from the driver as an integer, a real or a text, so the kind of the
// cell decides and not the type of the column. A text goes through strtod: "12.5" gives 12.5, and
// a text that does not start with a number gives 0. Callers rule out nulls beforehand.
double numberOf(const OdbcValue& v) {
    if (v.kind == OdbcValue::Integer) return static_cast<double>(v.integer);
    if (v.kind == OdbcValue::Text) return std::strtod(v.text.c_str(), nullptr);
    return v.real;
}

// Carries whole seconds; any finer part of the stamp is not passed on.
COleDateTime dateOf(const OdbcTimestamp& s) {
    return COleDateTime(s.year, s.month, s.day, s.hour, s.minute, s.second);
}

// The counterpart of dateOf for writes. The last member is set to 0, so a date written through
// SetDateValue holds nothing below a second.
OdbcTimestamp stampOf(const COleDateTime& date) {
    return {date.GetYear(), date.GetMonth(), date.GetDay(), date.GetHour(), date.GetMinute(), date.GetSecond(), 0};
}

// Table and column names go into the statement text, as they cannot be bound like values. The
// brackets let a name with a space or one that is an SQL keyword still be read as a name: Order
// Date becomes [Order Date].
std::string bracketed(const std::wstring& name) { return "[" + winWideToUtf8(name) + "]"; }

// Runs the query with its table's rowid read first and keeps the rowids apart from the
// result; false (nothing kept) when the table gives none, as a view or a driver without
// rowids does.
bool queryWithRowIds(const CDatabase& source, const std::wstring& sql, const std::vector<OdbcValue>& parameters,
                     OdbcRows& result, DbRowset& rowset) {
    // The rows are read into a local first, and result and rowset are assigned after the last
    // check. A return of false therefore leaves both as they were, and OpenRowset can run the
    // plain query into the same result.
    OdbcRows read;
    std::string error;
    if (!source.QueryRows(winWideToUtf8(withRowIdOf(sql)), parameters, read, error) || read.columns.empty())
        return false;
    std::vector<OdbcValue> ids;
    for (std::vector<OdbcValue>& row : read.rows) {
        // One row without a usable rowid rejects the whole attempt, because rowIds must match the
        // rows index for index; sendRow looks up rowIds with the index of the current row.
        if (row.empty() || row.front().kind == OdbcValue::Null) return false;
        ids.push_back(std::move(row.front()));
        row.erase(row.begin());
    }
    // The rowid's column goes as well as its cells, so that columns and cells stay aligned and the
    // rowid never shows up as a column of the query.
    read.columns.erase(read.columns.begin());
    result = std::move(read);
    rowset.rowIds = std::move(ids);
    return true;
}

// The number of rows of the table that the condition (with its parameters) selects; -1
// when it cannot be counted.
long long countRows(void* connection, const std::string& table, const std::string& where,
                    const std::vector<OdbcValue>& parameters) {
    // sendRow compares the answer with 1, so a failed count, reported as -1, refuses the write
    // just as zero or several matching rows do.
    OdbcRows counted;
    std::string error;
    if (!odbcQuery(connection, "SELECT COUNT(*) FROM " + table + where, parameters, counted, error) ||
        counted.rows.size() != 1 || counted.rows[0].size() != 1)
        return -1;
    const OdbcValue& n = counted.rows[0][0];
    // The count may come back as a kind other than integer, in which case it takes the route
    // through numberOf.
    return n.kind == OdbcValue::Integer ? n.integer : static_cast<long long>(numberOf(n));
}

}  // namespace

DbRecordset::DbRecordset() = default;

// Close runs the ODBC close inside SucceedsWithoutException, which keeps its exceptions from
// leaving the destructor.
DbRecordset::~DbRecordset() { Close(); }

int DbRecordset::Open(const CString& sql, DbConnection& connection) { return Open(sql, connection, {}); }

// Takes the mode from the connection on each call, so one record set can serve connections of
// either kind. Returns 0 when open, also for a result without rows, and a negative number on
// failure. Records opened here in mode 0 are read-only: the setters still change the row buffer,
// but Update, Insert and Delete return -1. OpenWithOptions is the way to a changeable rowset.
int DbRecordset::Open(const CString& sql, DbConnection& connection, const std::vector<CDBVariant>& parameters) {
    m_nMode = connection.m_nMode;
    if (m_nMode == 1) {
        // The CRecordset member is reused between queries, so the previous one is closed before
        // the database is set and the next is opened.
        SucceedsWithoutException([&] { m_odbc.Close(); });
        m_odbc.m_pDatabase = connection.OpenDatabase();
        bool opened = false;
        // Open can fail by throwing or by returning FALSE, and both end up as -1.
        if (!SucceedsWithoutException([&] {
                opened = m_odbc.Open(AFX_DB_USE_DEFAULT_TYPE, sql, CRecordset::none, parameters) != FALSE;
            }) ||
            !opened)
            return -1;
        m_bEOF = m_odbc.IsEOF() != FALSE;
        m_bBOF = m_odbc.IsBOF() != FALSE;
        return 0;
    }
    if (m_nMode == 0) {
        // The record set works on its own DbConnection object, filled from the caller's, and
        // OpenRowset takes the data source from that one.
        m_connection.CopyFrom(connection);
        m_bReadOnly = 1;
        return OpenRowset(sql, parameters);
    }
    return -1;
}

// The value 1 asks for a read-only rowset and any other value lets it be changed, provided the
// data source can be updated too. Outside mode 0 the option has no effect and the plain Open is
// used.
int DbRecordset::OpenWithOptions(const CString& sql, DbConnection& connection, int readOnly) {
    if (connection.m_nMode != 0) return Open(sql, connection);
    m_nMode = 0;
    m_connection.CopyFrom(connection);
    m_bReadOnly = readOnly;
    return OpenRowset(sql);
}

// Reads the whole result at once and builds the rowset from it. Returns -9 when there is no open
// data source and -1 when the mode is not 0 or the query fails.
int DbRecordset::OpenRowset(const CString& sql, const std::vector<CDBVariant>& parameters) {
    if (m_nMode != 0) return -1;
    // Dropping the old rowset first means that a failure further down leaves the record set
    // closed, with both end flags set, and not showing rows of the previous query.
    Close();
    std::shared_ptr<CDatabase> source = m_connection.GetDataSource();
    m_strSQL.Empty();
    if (!source || !source->IsOpen()) return -9;
    std::vector<OdbcValue> values;
    for (const CDBVariant& p : parameters) values.push_back(odbcValueOf(p));
    std::wstring text = sql.GetString();
    auto rowset = std::make_unique<DbRowset>();
    rowset->changeable = m_bReadOnly != 1 && source->CanUpdate();
    // An empty table name, as a join gives, marks a result that cannot be written back; sendRow
    // refuses it.
    rowset->table = singleTableOf(text);
    OdbcRows result;
    std::string error;
    // The rowids are worth reading only when rows may be written back later. If that query does
    // not work out, the unchanged text is run, and sendRow then has to find the row by its values.
    if (!(rowset->changeable && !rowset->table.empty() && queryWithRowIds(*source, text, values, result, *rowset)) &&
        !source->QueryRows(winWideToUtf8(text), values, result, error))
        return -1;
    // The bookmark takes ordinal 0 but has no cell in rows. So column i of columns and of the row
    // buffer is cell i - 1 of a row: with columns Bookmark, ID, Name, the name has ordinal 2 and
    // lies in cell 1.
    rowset->columns.push_back({L"Bookmark", DbColumnType::Bookmark, 0});
    for (const OdbcColumn& c : result.columns)
        rowset->columns.push_back({winUtf8ToWide(c.name), columnTypeOfSql(c.sqlType), static_cast<size_t>(c.precision)});
    rowset->rows = std::move(result.rows);
    rowset->connection = source->m_hdbc;
    m_rowset = std::move(rowset);
    m_bOpen = 1;
    // Index -1 stands for before the first row. An empty result starts there with both flags set,
    // which lets a loop on IsEOF end before its first pass; otherwise row 0 is current and can be
    // read without MoveFirst.
    m_rowset->current = m_rowset->rows.empty() ? -1 : 0;
    m_rowset->loadBuffer();
    m_bEOF = m_bBOF = m_rowset->rows.empty();
    m_strSQL = sql;
    return 0;
}

// Works by the current mode and may be called again on a closed record set. Both flags end up set,
// so a closed set looks like one at its end.
void DbRecordset::Close() {
    if (m_nMode == 0) m_rowset.reset();
    if (m_nMode == 1) SucceedsWithoutException([&] { m_odbc.Close(); });
    m_bOpen = 0;
    m_bEOF = m_bBOF = true;
}

// Mode 1 asks the CRecordset and not m_bEOF. There a MoveNext from the last row onto the end does
// not throw, so it counts as moved and clears m_bEOF although no row is current any more.
bool DbRecordset::IsEOF() {
    if (m_nMode == 0) return m_bEOF;
    if (m_nMode == 1) return m_odbc.IsEOF() != FALSE;
    return true;
}

// Also the way back after running past either end. An empty or closed rowset cannot move, and both
// flags are then set.
int DbRecordset::MoveFirst() {
    bool moved = false;
    if (m_nMode == 0 && m_rowset && !m_rowset->rows.empty()) {
        m_rowset->current = 0;
        m_rowset->loadBuffer();
        moved = true;
    }
    if (m_nMode == 1) moved = SucceedsWithoutException([&] { m_odbc.MoveFirst(); });
    m_bEOF = m_bBOF = !moved;
    return moved ? 0 : -1;
}

int DbRecordset::MoveLast() {
    bool moved = false;
    if (m_nMode == 0 && m_rowset && !m_rowset->rows.empty()) {
        m_rowset->current = static_cast<long>(m_rowset->rows.size()) - 1;
        m_rowset->loadBuffer();
        moved = true;
    }
    if (m_nMode == 1) moved = SucceedsWithoutException([&] { m_odbc.MoveLast(); });
    m_bEOF = m_bBOF = !moved;
    return moved ? 0 : -1;
}

// In mode 0 a step off the last row returns -1; in mode 1 the same step returns 0 and the next one
// fails. Loops should therefore test IsEOF and not the result code.
int DbRecordset::MoveNext() {
    bool moved = false;
    if (m_nMode == 0 && m_rowset) {
        // The rowset ends at its last row: running past it fails.
        long next = m_rowset->current + 1;
        if (next < static_cast<long>(m_rowset->rows.size())) {
            m_rowset->current = next;
            moved = true;
        } else {
            // The index stops one past the last row however often the call is repeated. With three
            // rows, stepping from index 2 stores 3 and a further call stores 3 again, so a single
            // MovePrev comes back to index 2.
            m_rowset->current = static_cast<long>(m_rowset->rows.size());
        }
        // Typed reads take their cells from the row buffer and not from rows, so each change of
        // current must be followed by a load.
        m_rowset->loadBuffer();
    }
    if (m_nMode == 1) moved = SucceedsWithoutException([&] { m_odbc.MoveNext(); });
    if (moved) {
        m_bEOF = m_bBOF = false;
        return 0;
    }
    m_bEOF = true;
    return -1;
}

// The mirror of MoveNext: from index 0 the position becomes -1, from where MoveNext returns to row
// 0.
int DbRecordset::MovePrev() {
    bool moved = false;
    if (m_nMode == 0 && m_rowset) {
        long previous = m_rowset->current - 1;
        if (previous >= 0 && previous < static_cast<long>(m_rowset->rows.size())) {
            m_rowset->current = previous;
            moved = true;
        } else {
            m_rowset->current = -1;
        }
        m_rowset->loadBuffer();
    }
    if (m_nMode == 1) moved = SucceedsWithoutException([&] { m_odbc.MovePrev(); });
    if (moved) {
        m_bEOF = m_bBOF = false;
        return 0;
    }
    m_bBOF = true;
    // In mode 1 a failed step back marks both ends; in mode 0 the end flag keeps its value.
    if (m_nMode == 1) m_bEOF = true;
    return -1;
}

// Moves forward for a positive count, back for a negative one, and does nothing but succeed for 0.
// It stops at the first step that fails and then sets both flags, so typed reads in mode 0 answer
// that there is no row. With three rows, Move(5) from index 1 reaches index 2, fails on the next
// step and returns -1.
int DbRecordset::Move(int count) {
    for (int i = 0; i < std::abs(count); ++i) {
        if ((count > 0 ? MoveNext() : MovePrev()) != 0) {
            m_bEOF = m_bBOF = true;
            return -1;
        }
    }
    return 0;
}

// Counts both steps from the first row, second before first, so MoveTo(2, 1) ends on index 3. The
// order matters when first is negative: MoveTo(-1, 2) goes to index 2 and back to 1, while the
// other order would fail at the start. Mode 0 only.
int DbRecordset::MoveTo(int first, int second) {
    if (m_nMode != 0 || !m_rowset || m_rowset->rows.empty()) return -1;
    m_rowset->current = 0;
    m_rowset->loadBuffer();
    int result = Move(second);
    if (result == 0) result = Move(first);
    return result;
}

// Counting moves the record set: it ends on the first row, so a caller in the middle of a loop
// loses its place.
int DbRecordset::GetRecordCount() {
    if (m_nMode == 0) {
        if (!m_rowset) return -1;
        MoveLast();
        int count = static_cast<int>(m_rowset->rows.size());
        MoveFirst();
        return count;
    }
    if (m_nMode == 1) {
        // At the end of the rows the answer is 0 without a walk, even when the result has rows. A
        // caller that has run to the end must go back to a row first.
        if (m_odbc.IsEOF()) return 0;
        int count = 0;
        // The rows are counted by walking them all, so the cost grows with the result. If a move
        // throws on the way, the count reached so far is returned.
        SucceedsWithoutException([&] {
            m_odbc.MoveFirst();
            while (!m_odbc.IsEOF()) {
                ++count;
                m_odbc.MoveNext();
            }
            m_odbc.MoveFirst();
        });
        m_bEOF = m_bBOF = m_odbc.IsEOF() != FALSE;
        return count;
    }
    return 0;
}

// Writes the row buffer back: 0 update, 1 insert, 2 delete. The current row is found by
// its rowid; without one, by its values as they were read, and only when no other row of
// the table holds the same values.
int DbRecordset::sendRow(int kind) {
    if (m_nMode != 0 || !m_bOpen || !m_rowset || !m_rowset->changeable || m_rowset->table.empty()) return -1;
    DbRowset& r = *m_rowset;
    // After a move past an end, current is -1 or the number of rows, and neither may be used as an
    // index. An insert needs no current row, as it takes its values from the buffer alone.
    bool onRow = r.current >= 0 && r.current < static_cast<long>(r.rows.size());
    if (kind != 1 && !onRow) return -1;
    std::string sql, list, marks, where;
    std::vector<OdbcValue> values, keys;
    // Starts at 1 to pass over the bookmark. For columns Name and Qty an update gets the list
    // "[Name] = ?, [Qty] = ?", an insert gets "[Name], [Qty]" with the marks "?, ?". All columns
    // of the query are sent, whether a setter changed them or not.
    for (size_t i = 1; i < r.columns.size(); ++i) {
        std::string column = bracketed(r.columns[i].name);
        list += (list.empty() ? "" : ", ") + column + (kind == 0 ? " = ?" : "");
        marks += marks.empty() ? "?" : ", ?";
        if (kind != 2) values.push_back(r.buffer[i]);
    }
    std::string table = bracketed(r.table);
    if (kind != 1 && static_cast<size_t>(r.current) < r.rowIds.size()) {
        where = " WHERE rowid = ?";
        keys.push_back(r.rowIds[r.current]);
    } else if (kind != 1) {
        // Dates are left out, since the driver may write a date back in another text
        // form than the one stored.
        for (size_t i = 1; i < r.columns.size(); ++i) {
            DbColumnType type = r.columns[i].type;
            if (type == DbColumnType::Timestamp || type == DbColumnType::Date || type == DbColumnType::Other) continue;
            where += (where.empty() ? " WHERE " : " AND ") + bracketed(r.columns[i].name) + " IS ?";
            // The keys come from the row as read and not from the buffer, which may already hold
            // new values that the table does not know yet.
            keys.push_back(r.rows[r.current][i - 1]);
        }
        // An empty condition would reach the whole table, so it is refused, and so is one that
        // selects no row or more than one. Two rows that both read as 'x' count as 2, and nothing
        // is written.
        if (where.empty() || countRows(r.connection, table, where, keys) != 1) return -1;
    }
    // The marks are bound from left to right. In an update those of the SET list stand before
    // those of the condition, so the values must precede the keys.
    values.insert(values.end(), keys.begin(), keys.end());
    if (kind == 0) sql = "UPDATE " + table + " SET " + list + where;
    if (kind == 1) sql = "INSERT INTO " + table + " (" + list + ") VALUES (" + marks + ")";
    if (kind == 2) sql = "DELETE FROM " + table + where;
    std::string error;
    long long touched = 0;
    // A statement that runs without error but touches no row, for example because the row has been
    // deleted since it was read, counts as a failure too.
    if (!odbcExecute(r.connection, sql, values, error, &touched) || touched < 1) return -1;
    // Keeps the row in memory equal to the table, so that the next write by values finds it and
    // moving away and back shows the new values. An insert or a delete does not change the rows in
    // memory; a new Open shows its effect.
    if (kind == 0) r.rows[r.current].assign(r.buffer.begin() + 1, r.buffer.end());
    return 0;
}

int DbRecordset::Update() { return sendRow(0); }
int DbRecordset::Insert() { return sendRow(1); }
int DbRecordset::Delete() { return sendRow(2); }

// The bookmark is included in mode 0, so a table of five columns gives 6 there and 5 in mode 1.
int DbRecordset::GetColumnCount() {
    if (m_nMode == 0) return m_rowset ? static_cast<int>(m_rowset->columns.size()) : 0;
    if (m_nMode == 1) return m_odbc.IsOpen() ? m_odbc.GetODBCFieldCount() : 0;
    return -1;
}

// 0 means not found, which cannot be mistaken for a column since ordinal 0 is the bookmark and is
// not searched. Case is ignored, and of two columns with the same name the first is taken. Mode 1
// has no ordinals and gives 0.
int DbRecordset::GetColumnIndex(const CString& name) {
    if (m_nMode != 0 || !m_rowset) return 0;
    for (size_t i = 1; i < m_rowset->columns.size(); ++i)
        if (winEqualNoCase(m_rowset->columns[i].name, name.GetString())) return static_cast<int>(i);
    return 0;
}

CString DbRecordset::GetColumnName(int ordinal) {
    if (m_nMode != 0 || !m_rowset || m_rowset->columns.size() < 2) return CString();
    // An ordinal outside the columns, 0 included, gives the name of the last column and not an
    // empty text.
    if (ordinal <= 0 || ordinal >= static_cast<int>(m_rowset->columns.size()))
        ordinal = static_cast<int>(m_rowset->columns.size()) - 1;
    return CString(m_rowset->columns[ordinal].name.c_str());
}

bool DbRecordset::fetch(const CString& name, CDBVariant& value) {
    return SucceedsWithoutException([&] { m_odbc.GetFieldValue(name, value); });
}

// Mode 0 answers from the column's type and needs no current row. Mode 1 judges by the value in
// the current row, so a null there gives DB_TYPE_OTHER even in a text column.
int DbRecordset::GetFieldType(const CString& name) {
    if (m_nMode == 0) {
        int ordinal = GetColumnIndex(name);
        if (ordinal == 0) return DB_TYPE_OTHER;
        switch (m_rowset->columns[ordinal].type) {
            case DbColumnType::Text:
            case DbColumnType::WideText: return DB_TYPE_TEXT;
            case DbColumnType::Double:
            case DbColumnType::Currency: return DB_TYPE_DOUBLE;
            case DbColumnType::Single: return DB_TYPE_FLOAT;
            case DbColumnType::Int16:
            case DbColumnType::Int8:
            case DbColumnType::UInt8:
            case DbColumnType::UInt16: return DB_TYPE_SHORT;
            case DbColumnType::Int32:
            case DbColumnType::Int64: return DB_TYPE_INT;
            case DbColumnType::Date:
            case DbColumnType::Timestamp: return DB_TYPE_DATE;
            default: return DB_TYPE_OTHER;
        }
    }
    if (m_nMode == 1) {
        CDBVariant value;
        if (!fetch(name, value)) return DB_TYPE_OTHER;
        switch (value.m_dwType) {
            case DBVT_STRING:
            case DBVT_ASTRING:
            case DBVT_WSTRING: return DB_TYPE_TEXT;
            case DBVT_DOUBLE: return DB_TYPE_DOUBLE;
            case DBVT_SINGLE: return DB_TYPE_FLOAT;
            case DBVT_SHORT: return DB_TYPE_SHORT;
            case DBVT_LONG: return DB_TYPE_INT;
            case DBVT_DATE: return DB_TYPE_DATE;
            default: return DB_TYPE_OTHER;
        }
    }
    return DB_TYPE_OTHER;
}

// -1 means go on. Zero could not serve for that, as it is the code DB_FIELD_NOT_OPEN; callers
// therefore stop on any result of 0 or more. A write to the bookmark passes here and is turned
// away in writable, which gives it the code 11 where a read gets 10.
int DbRecordset::checkOrdinal(int ordinal, bool write) {
    if (!m_bOpen || !m_rowset) return DB_FIELD_NOT_OPEN;
    if (m_bEOF || m_bBOF) return DB_FIELD_NO_ROW;
    if (ordinal == 0 && !write) return DB_FIELD_NO_COLUMN;
    if (ordinal < 0 || ordinal >= static_cast<int>(m_rowset->columns.size())) return DB_FIELD_WRONG_TYPE;
    return -1;
}

// The open and row checks come before the search for the name, so an unknown column in a closed
// set is reported as not open.
int DbRecordset::ordinalOf(const CString& name, int& ordinal) {
    if (!m_bOpen || !m_rowset) return DB_FIELD_NOT_OPEN;
    if (m_bEOF || m_bBOF) return DB_FIELD_NO_ROW;
    ordinal = GetColumnIndex(name);
    return ordinal == 0 ? DB_FIELD_NO_COLUMN : -1;
}

namespace {

// Mode 1: a numeric value of any numeric type; 12 for a null, 11 for text and dates.
template <class T>
int numericOf(const CDBVariant& v, T& out) {
    // The value is cast to the type asked for, so a double read as an int loses its fraction: 0.47
    // gives 0. For a null or a type that is not numeric, out is left alone.
    switch (v.m_dwType) {
        case DBVT_NULL: return DB_FIELD_NULL;
        case DBVT_BOOL: out = static_cast<T>(v.m_boolVal ? 1 : 0); return DB_FIELD_DONE;
        case DBVT_UCHAR: out = static_cast<T>(v.m_chVal); return DB_FIELD_DONE;
        case DBVT_SHORT: out = static_cast<T>(v.m_iVal); return DB_FIELD_DONE;
        case DBVT_LONG: out = static_cast<T>(v.m_lVal); return DB_FIELD_DONE;
        case DBVT_SINGLE: out = static_cast<T>(v.m_fltVal); return DB_FIELD_DONE;
        case DBVT_DOUBLE: out = static_cast<T>(v.m_dblVal); return DB_FIELD_DONE;
        default: return DB_FIELD_WRONG_TYPE;
    }
}

// Mode 1: the text of a text value, "(null)" in any case read as empty.
int textOf(const CDBVariant& v, CString& out) {
    out.Empty();
    if (v.m_dwType == DBVT_STRING || v.m_dwType == DBVT_WSTRING) out = *v.m_pstring;
    else if (v.m_dwType == DBVT_ASTRING) out = CString(v.m_pstringA->GetString());
    else if (v.m_dwType != DBVT_NULL) return DB_FIELD_WRONG_TYPE;
    if (out.CompareNoCase(L"(null)") == 0) out.Empty();
    // An empty text and a null share one code here, whereas the rowset returns an empty text as a
    // value with DB_FIELD_DONE.
    return out.IsEmpty() ? DB_FIELD_NULL : DB_FIELD_DONE;
}

}  // namespace

int DbRecordset::readable(int ordinal, std::initializer_list<DbColumnType> accepted) {
    int check = checkOrdinal(ordinal, false);
    if (check >= 0) return check;
    // Null is tested before the type, so an empty cell answers DB_FIELD_NULL even when the column
    // does not fit the read.
    if (m_rowset->buffer[ordinal].kind == OdbcValue::Null) return DB_FIELD_NULL;
    return isOneOf(m_rowset->columns[ordinal].type, accepted) ? -1 : DB_FIELD_WRONG_TYPE;
}

int DbRecordset::writable(int ordinal, std::initializer_list<DbColumnType> accepted) {
    if (m_nMode != 0) return DB_FIELD_NOT_OPEN;
    int check = checkOrdinal(ordinal, true);
    if (check >= 0) return check;
    return ordinal != 0 && isOneOf(m_rowset->columns[ordinal].type, accepted) ? -1 : DB_FIELD_WRONG_TYPE;
}

// Fills ordinal in mode 0 and fetched in mode 1, leaving the other untouched. In mode 1 an unknown
// column and a missing row both come out as DB_FIELD_ERROR.
int DbRecordset::fetchByName(const CString& name, int& ordinal, CDBVariant& fetched) {
    if (m_nMode == 0) return ordinalOf(name, ordinal);
    if (m_nMode != 1) return DB_FIELD_NOT_OPEN;
    return fetch(name, fetched) ? -1 : DB_FIELD_ERROR;
}

template <class T>
int DbRecordset::numberByName(const CString& name, T& value, int (DbRecordset::*byOrdinal)(int, T&)) {
    // T also selects the overload: GetShortValue exists by ordinal and by name, and the parameter
    // type of byOrdinal picks the one by ordinal.
    int ordinal = 0;
    CDBVariant fetched;
    int check = fetchByName(name, ordinal, fetched);
    if (check >= 0) return check;
    if (m_nMode == 0) return (this->*byOrdinal)(ordinal, value);
    // Cleared first because numericOf does not set it for a null or a wrong type. A failed read in
    // mode 0 leaves the caller's value as it was.
    value = 0;
    return numericOf(fetched, value);
}

int DbRecordset::GetShortValue(int ordinal, int& value) {
    using T = DbColumnType;
    // Takes the 8-bit and 16-bit types, all of which fit an int. A 32-bit column answers
    // DB_FIELD_WRONG_TYPE here and belongs to GetIntValue.
    int check = readable(ordinal, {T::Int16, T::Int8, T::UInt8, T::UInt16});
    if (check >= 0) return check;
    value = static_cast<int>(m_rowset->buffer[ordinal].integer);
    return DB_FIELD_DONE;
}

int DbRecordset::GetShortValue(const CString& name, int& value) {
    return numberByName<int>(name, value, &DbRecordset::GetShortValue);
}

int DbRecordset::GetIntValue(int ordinal, int& value) {
    int check = readable(ordinal, {DbColumnType::Int32});
    if (check >= 0) return check;
    value = static_cast<int>(m_rowset->buffer[ordinal].integer);
    return DB_FIELD_DONE;
}

int DbRecordset::GetIntValue(const CString& name, int& value) {
    return numberByName<int>(name, value, &DbRecordset::GetIntValue);
}

int DbRecordset::GetDoubleValue(int ordinal, double& value) {
    using T = DbColumnType;
    int check = readable(ordinal, {T::Double, T::Currency, T::Decimal, T::Numeric});
    if (check >= 0) return check;
    // numberOf is needed since the cell of an accepted column need not be held as a real.
    value = numberOf(m_rowset->buffer[ordinal]);
    return DB_FIELD_DONE;
}

int DbRecordset::GetDoubleValue(const CString& name, double& value) {
    return numberByName<double>(name, value, &DbRecordset::GetDoubleValue);
}

int DbRecordset::GetFloatValue(int ordinal, float& value) {
    int check = readable(ordinal, {DbColumnType::Single});
    if (check >= 0) return check;
    value = static_cast<float>(numberOf(m_rowset->buffer[ordinal]));
    return DB_FIELD_DONE;
}

int DbRecordset::GetFloatValue(const CString& name, float& value) {
    return numberByName<float>(name, value, &DbRecordset::GetFloatValue);
}

int DbRecordset::GetStringValue(int ordinal, CString& value) {
    int check = readable(ordinal, {DbColumnType::Text, DbColumnType::WideText});
    if (check >= 0) return check;
    value = wideOf(m_rowset->buffer[ordinal].text);
    return DB_FIELD_DONE;
}

int DbRecordset::GetStringValue(const CString& name, CString& value) {
    int ordinal = 0;
    CDBVariant fetched;
    int check = fetchByName(name, ordinal, fetched);
    if (check >= 0) return check;
    if (m_nMode == 0) return GetStringValue(ordinal, value);
    return textOf(fetched, value);
}

int DbRecordset::GetDateValue(int ordinal, COleDateTime& value) {
    int check = readable(ordinal, {DbColumnType::Timestamp, DbColumnType::Date});
    if (check >= 0) return check;
    value = dateOf(m_rowset->buffer[ordinal].stamp);
    return DB_FIELD_DONE;
}

int DbRecordset::GetDateValue(const CString& name, COleDateTime& value) {
    int ordinal = 0;
    CDBVariant fetched;
    int check = fetchByName(name, ordinal, fetched);
    if (check >= 0) return check;
    if (m_nMode == 0) return GetDateValue(ordinal, value);
    if (fetched.m_dwType == DBVT_NULL) return DB_FIELD_NULL;
    if (fetched.m_dwType != DBVT_DATE) return DB_FIELD_WRONG_TYPE;
    const TIMESTAMP_STRUCT& s = *fetched.m_pdate;
    value = COleDateTime(s.year, s.month, s.day, s.hour, s.minute, s.second);
    return DB_FIELD_DONE;
}

// The common end of the typed setters: it changes the row buffer alone. The table sees the value
// once Update or Insert sends the buffer.
int DbRecordset::store(int ordinal, std::initializer_list<DbColumnType> accepted, const OdbcValue& value) {
    int check = writable(ordinal, accepted);
    if (check >= 0) return check;
    m_rowset->buffer[ordinal] = value;
    return DB_FIELD_DONE;
}

// Turns the name into an ordinal and hands it to the setter by ordinal, so the type check is
// written once and both forms return the same codes.
int DbRecordset::storeByName(const CString& name, const std::function<int(int)>& byOrdinal) {
    if (m_nMode != 0) return DB_FIELD_NOT_OPEN;
    int ordinal = 0;
    int check = ordinalOf(name, ordinal);
    return check >= 0 ? check : byOrdinal(ordinal);
}

// The column must be exactly 16-bit signed, which is narrower than what GetShortValue reads.
int DbRecordset::SetShortValue(int ordinal, short value) {
    return store(ordinal, {DbColumnType::Int16}, OdbcValue::ofInteger(value));
}
int DbRecordset::SetShortValue(const CString& name, short value) {
    return storeByName(name, [&](int n) { return SetShortValue(n, value); });
}

int DbRecordset::SetIntValue(int ordinal, int value) {
    return store(ordinal, {DbColumnType::Int32}, OdbcValue::ofInteger(value));
}
int DbRecordset::SetIntValue(const CString& name, int value) {
    return storeByName(name, [&](int n) { return SetIntValue(n, value); });
}

int DbRecordset::SetFloatValue(int ordinal, float value) {
    return store(ordinal, {DbColumnType::Single}, OdbcValue::ofReal(value));
}
int DbRecordset::SetFloatValue(const CString& name, float value) {
    return storeByName(name, [&](int n) { return SetFloatValue(n, value); });
}

int DbRecordset::SetDoubleValue(int ordinal, double value) {
    return store(ordinal, {DbColumnType::Double}, OdbcValue::ofReal(value));
}
int DbRecordset::SetDoubleValue(const CString& name, double value) {
    return storeByName(name, [&](int n) { return SetDoubleValue(n, value); });
}

int DbRecordset::SetStringValue(int ordinal, const CString& value) {
    // A text longer than the column's width is cut to it.
    std::wstring text = value.GetString();
    // This runs before store has checked anything, so the rowset and the ordinal are tested here
    // first. A width of 0 sets no limit. The cut is made on the wide text, before UTF-8 turns one
    // character into several bytes.
    if (m_rowset && ordinal > 0 && ordinal < static_cast<int>(m_rowset->columns.size())) {
        size_t width = m_rowset->columns[ordinal].width;
        if (width > 0 && text.size() > width) text.resize(width);
    }
    return store(ordinal, {DbColumnType::Text, DbColumnType::WideText}, OdbcValue::ofText(winWideToUtf8(text)));
}
int DbRecordset::SetStringValue(const CString& name, const CString& value) {
    return storeByName(name, [&](int n) { return SetStringValue(n, value); });
}

int DbRecordset::SetDateValue(int ordinal, const COleDateTime& value) {
    OdbcValue stamp;
    // The value is a timestamp for pure date columns as well.
    stamp.kind = OdbcValue::Timestamp;
    stamp.stamp = stampOf(value);
    return store(ordinal, {DbColumnType::Timestamp, DbColumnType::Date}, stamp);
}
int DbRecordset::SetDateValue(const CString& name, const COleDateTime& value) {
    return storeByName(name, [&](int n) { return SetDateValue(n, value); });
}

int DbRecordset::SetNullValue(int ordinal) {
    // A null suits a column of any type, so the column's own type is passed as the accepted one.
    // For an ordinal without a column a placeholder type is passed, and writable refuses the
    // ordinal itself.
    int check = writable(ordinal, {m_rowset && ordinal > 0 && ordinal < static_cast<int>(m_rowset->columns.size())
                                       ? m_rowset->columns[ordinal].type
                                       : DbColumnType::Other});
    if (check >= 0) return check;
    m_rowset->buffer[ordinal] = OdbcValue();
    return DB_FIELD_DONE;
}
int DbRecordset::SetNullValue(const CString& name) {
    return storeByName(name, [&](int n) { return SetNullValue(n); });
}

// The Field getters drop the result code: a null, an unknown column and a wrong type all read as 0
// or as an empty text. Where these must be told apart, use the Value getters.
int DbRecordset::GetShortField(const CString& name) {
    int value = 0;
    return GetShortValue(name, value) == DB_FIELD_DONE ? value : 0;
}

int DbRecordset::GetIntField(const CString& name) {
    int value = 0;
    return GetIntValue(name, value) == DB_FIELD_DONE ? value : 0;
}

float DbRecordset::GetFloatField(const CString& name) {
    float value = 0;
    return GetFloatValue(name, value) == DB_FIELD_DONE ? value : 0;
}

double DbRecordset::GetDoubleField(const CString& name) {
    double value = 0;
    return GetDoubleValue(name, value) == DB_FIELD_DONE ? value : 0;
}

CString DbRecordset::GetStringField(const CString& name) {
    CString value;
    return GetStringValue(name, value) == DB_FIELD_DONE ? value : CString();
}

COleDateTime DbRecordset::GetDateField(const CString& name) {
    COleDateTime value;
    int result = GetDateValue(name, value);
    if (result == DB_FIELD_DONE) return value;
    // Without a readable date, mode 0 gives the current time and mode 1 a default COleDateTime, so
    // in mode 0 a null date looks like a real one. GetDateValue tells them apart by its code.
    if (m_nMode == 0) return COleDateTime::GetCurrentTime();
    return COleDateTime();
}
