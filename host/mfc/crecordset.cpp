// CRecordset and CDBVariant (see crecordset.h).
#include "mfc/crecordset.h"

#include <cstdlib>

#include "mfc/odbc_link.h"
#include "win/case_fold.h"
#include "win/code_pages.h"

namespace {

// Runs a statement through a database, keeps the whole result in memory and scrolls over it with a
// row index and two end flags. Open converts parameters with odbcValueOf, has the database fill an
// OdbcRows, and takes ownership of it once the query has succeeded. The move methods then change
// just the index and the flags. The value readers check that a row is current and hand the cell to
// fillVariant, which builds the tagged CDBVariant. That variant owns its text or date on the heap,
// so its type tag must match the union member in use.
CString wideOf(const std::string& utf8) { return CString(winUtf8ToWide(utf8).c_str()); }

// Throws a heap-allocated exception by pointer, the MFC convention, so callers catch
// CDBException*. Being noreturn, it lets columnIndex end without a return value.
[[noreturn]] void fail(const wchar_t* message, const wchar_t* state) {
    throw new CDBException(-1, CString(message), CString(L"State:") + state);
}

// The value of a column in the column's default type.
void fillVariant(const OdbcValue& from, DWORD type, CDBVariant& to) {
    to.Clear();
    // The variant was just cleared, so a null cell leaves it as DBVT_NULL whatever type was asked
    // for.
    if (from.kind == OdbcValue::Null) return;
    double number = from.kind == OdbcValue::Integer ? static_cast<double>(from.integer) : from.real;
    // Text in a numeric column is parsed up to the first character that does not fit: "12.5x"
    // gives 12.5, and text with no leading number gives 0.
    if (from.kind == OdbcValue::Text) number = std::strtod(from.text.c_str(), nullptr);
    switch (type) {
        case DBVT_BOOL: to.m_boolVal = number != 0; break;
        case DBVT_UCHAR: to.m_chVal = static_cast<unsigned char>(number); break;
        case DBVT_SHORT: to.m_iVal = static_cast<short>(from.kind == OdbcValue::Integer ? from.integer : number); break;
        case DBVT_LONG: to.m_lVal = static_cast<long>(from.kind == OdbcValue::Integer ? from.integer : number); break;
        case DBVT_SINGLE: to.m_fltVal = static_cast<float>(number); break;
        case DBVT_DOUBLE: to.m_dblVal = number; break;
        case DBVT_DATE: {
            to.m_pdate = new TIMESTAMP_STRUCT;
            const OdbcTimestamp& s = from.stamp;
            *to.m_pdate = {static_cast<short>(s.year), static_cast<unsigned short>(s.month),
                           static_cast<unsigned short>(s.day), static_cast<unsigned short>(s.hour),
                           static_cast<unsigned short>(s.minute), static_cast<unsigned short>(s.second), s.fraction};
            break;
        }
        default: {
            // Types without a case become text, so the tag is rewritten to match the m_pstring
            // allocated below. Integer 42 gives "42"; real 2.5 gives "2.500000", because
            // std::to_string prints six decimals.
            type = DBVT_STRING;
            std::string text = from.text;
            if (from.kind == OdbcValue::Integer) text = std::to_string(from.integer);
            if (from.kind == OdbcValue::Real) text = std::to_string(from.real);
            to.m_pstring = new CString(wideOf(text));
            break;
        }
    }
    // The tag is set last. Until then the variant still reads as DBVT_NULL, so an allocation that
    // throws above leaves nothing for Clear to delete wrongly.
    to.m_dwType = type;
}

}  // namespace

// Picks the variant type from the column's SQL type alone, not from the cell. SQL types without a
// case here are delivered as text.
DWORD defaultVariantTypeOf(int sqlType) {
    switch (sqlType) {
        case odbc_type::Bit: return DBVT_BOOL;
        case odbc_type::TinyInt: return DBVT_UCHAR;
        case odbc_type::SmallInt: return DBVT_SHORT;
        case odbc_type::Integer: return DBVT_LONG;
        case odbc_type::Real: return DBVT_SINGLE;
        case odbc_type::Float:
        case odbc_type::Double: return DBVT_DOUBLE;
        case odbc_type::Date:
        case odbc_type::Timestamp:
        case odbc_type::TypeDate:
        case odbc_type::TypeTimestamp: return DBVT_DATE;
        default: return DBVT_STRING;
    }
}

// Turns a parameter into the form the database link takes. The tag decides which union member is
// read, so a date or text variant must hold a valid pointer.
OdbcValue odbcValueOf(const CDBVariant& value) {
    switch (value.m_dwType) {
        case DBVT_BOOL: return OdbcValue::ofInteger(value.m_boolVal ? 1 : 0);
        case DBVT_UCHAR: return OdbcValue::ofInteger(value.m_chVal);
        case DBVT_SHORT: return OdbcValue::ofInteger(value.m_iVal);
        case DBVT_LONG: return OdbcValue::ofInteger(value.m_lVal);
        case DBVT_SINGLE: return OdbcValue::ofReal(value.m_fltVal);
        case DBVT_DOUBLE: return OdbcValue::ofReal(value.m_dblVal);
        case DBVT_DATE: {
            OdbcValue v;
            v.kind = OdbcValue::Timestamp;
            const TIMESTAMP_STRUCT& s = *value.m_pdate;
            v.stamp = {s.year, s.month, s.day, s.hour, s.minute, s.second, s.fraction};
            return v;
        }
        case DBVT_STRING:
        // Both wide tags can be read through m_pstring, since m_pstringW is a pointer of the same
        // type in the same union.
        case DBVT_WSTRING: return OdbcValue::ofText(winWideToUtf8(value.m_pstring->GetString()));
        // ANSI text goes through UTF-16 because the link takes UTF-8: ANSI to wide, then wide to
        // UTF-8.
        case DBVT_ASTRING: return OdbcValue::ofText(winWideToUtf8(winAnsiToWide(value.m_pstringA->str())));
        default: return OdbcValue();
    }
}

// Makes a deep copy, so each variant frees its own text or date. The copy constructor also comes
// through here; its tag already starts as DBVT_NULL, so Clear does not touch the uninitialised
// union.
CDBVariant& CDBVariant::operator=(const CDBVariant& other) {
    // Without this test, self-assignment would free the text or date before copying it.
    if (this == &other) return *this;
    Clear();
    m_dwType = other.m_dwType;
    switch (m_dwType) {
        case DBVT_DATE: m_pdate = new TIMESTAMP_STRUCT(*other.m_pdate); break;
        case DBVT_STRING:
        case DBVT_WSTRING: m_pstring = new CString(*other.m_pstring); break;
        case DBVT_ASTRING: m_pstringA = new CStringA(*other.m_pstringA); break;
        case DBVT_NULL: break;
        default: m_dblVal = other.m_dblVal; break;  // the widest member carries every scalar
    }
    return *this;
}

// Frees according to the tag, then resets tag and union, so a second call, or the destructor after
// it, deletes nothing twice.
void CDBVariant::Clear() {
    switch (m_dwType) {
        case DBVT_DATE: delete m_pdate; break;
        case DBVT_STRING:
        case DBVT_WSTRING: delete m_pstring; break;
        case DBVT_ASTRING: delete m_pstringA; break;
        default: break;
    }
    m_dwType = DBVT_NULL;
    m_dblVal = 0;
}

CRecordset::CRecordset(CDatabase* database) : m_pDatabase(database) {}

// A virtual call in a destructor runs this class's Close, not an override in a derived class.
CRecordset::~CRecordset() { Close(); }

BOOL CRecordset::Open(UINT openType, LPCTSTR sql, DWORD options) {
    return Open(openType, sql, options, std::vector<CDBVariant>());
}

// The open type and options are unnamed here and have no effect: the same in-memory result is
// built for each of them.
BOOL CRecordset::Open(UINT, LPCTSTR sql, DWORD, const std::vector<CDBVariant>& parameters) {
    // Closing first means that a failure further down leaves the record set closed. Close keeps
    // m_strSQL, so GetSQL still returns the last statement that opened.
    Close();
    if (m_pDatabase == nullptr || !m_pDatabase->IsOpen()) fail(L"The database is not open.", L"08003");
    if (sql == nullptr || *sql == L'\0') fail(L"No statement to open.", L"HY009");
    std::vector<OdbcValue> values;
    for (const CDBVariant& p : parameters) values.push_back(odbcValueOf(p));
    // The rows go into a local object and reach m_rows only after the query succeeds, so a failed
    // statement leaves no partial result behind.
    auto rows = std::make_unique<OdbcRows>();
    std::string error;
    if (!m_pDatabase->QueryRows(winWideToUtf8(sql), values, *rows, error)) throwDatabaseError(error);
    m_rows = std::move(rows);
    m_strSQL = sql;
    m_open = true;
    m_current = m_rows->rows.empty() ? -1 : 0;
    // An empty result sets both flags, which makes MoveNext, MovePrev and requireRow throw without
    // a separate test for emptiness.
    m_eof = m_bof = m_rows->rows.empty();
    return TRUE;
}

void CRecordset::Close() {
    m_rows.reset();
    m_open = false;
    m_current = -1;
    m_eof = m_bof = true;
}

void CRecordset::MoveFirst() {
    // m_open is tested first because m_rows is null while the set is closed.
    if (!m_open || m_rows->rows.empty()) fail(L"No rows to move to.", L"24000");
    m_current = 0;
    m_eof = m_bof = false;
}

void CRecordset::MoveLast() {
    if (!m_open || m_rows->rows.empty()) fail(L"No rows to move to.", L"24000");
    m_current = static_cast<long>(m_rows->rows.size()) - 1;
    m_eof = m_bof = false;
}

// With three rows, a move from index 2 gives index 3 and sets the end flag; MovePrev from there
// returns to index 2. From before the first row, index -1 becomes 0.
void CRecordset::MoveNext() {
    if (!m_open || m_eof) fail(L"Attempt to scroll past end of record set.", L"24000");
    m_bof = false;
    if (++m_current >= static_cast<long>(m_rows->rows.size())) {
        m_current = static_cast<long>(m_rows->rows.size());
        m_eof = true;
    }
}

// Mirrors MoveNext: from index 0 it stops at -1 with the beginning flag set, and from the end
// position it comes back to the last row.
void CRecordset::MovePrev() {
    if (!m_open || m_bof) fail(L"Attempt to scroll before beginning of record set.", L"24000");
    m_eof = false;
    if (--m_current < 0) {
        m_current = -1;
        m_bof = true;
    }
}

// Returns 0 when closed, so the index checks in the readers reject every index before m_rows is
// touched.
short CRecordset::GetODBCFieldCount() const { return m_open ? static_cast<short>(m_rows->columns.size()) : 0; }

// Scans the columns in order, so with duplicate names the first one wins.
short CRecordset::columnIndex(LPCTSTR fieldName) const {
    if (m_open && fieldName != nullptr)
        for (size_t i = 0; i < m_rows->columns.size(); ++i)
            if (winEqualNoCase(winUtf8ToWide(m_rows->columns[i].name), fieldName)) return static_cast<short>(i);
    // A closed record set or a null name also ends here, so reading by name on a closed set
    // reports a missing column.
    fail(L"Column not found.", L"42S22");
}

// Once this returns, m_current is a valid row index: the moves keep it in range whenever both
// flags are false.
void CRecordset::requireRow() const {
    if (!m_open) fail(L"The record set is not open.", L"HY010");
    if (m_eof || m_bof) fail(L"No current record.", L"24000");
}

void CRecordset::GetFieldValue(LPCTSTR fieldName, CDBVariant& value, short fieldType) {
    GetFieldValue(columnIndex(fieldName), value, fieldType);
}

// The requested type is ignored; the column's SQL type decides. Both checks run before
// fillVariant, so a throw from them leaves the caller's value as it was.
void CRecordset::GetFieldValue(short index, CDBVariant& value, short) {
    requireRow();
    if (index < 0 || index >= GetODBCFieldCount()) fail(L"Invalid column number.", L"07009");
    fillVariant(m_rows->rows[m_current][index], defaultVariantTypeOf(m_rows->columns[index].sqlType), value);
}

void CRecordset::GetFieldValue(LPCTSTR fieldName, CString& value) { GetFieldValue(columnIndex(fieldName), value); }

void CRecordset::GetFieldValue(short index, CString& value) {
    CDBVariant variant;
    requireRow();
    if (index < 0 || index >= GetODBCFieldCount()) fail(L"Invalid column number.", L"07009");
    fillVariant(m_rows->rows[m_current][index], DBVT_STRING, variant);
    // A null cell comes out as an empty string, so use the CDBVariant overload to tell null from
    // empty text.
    value = variant.m_dwType == DBVT_STRING ? *variant.m_pstring : CString();
}

// Needs an open set but no current row, so columns can be described for an empty result too.
void CRecordset::GetODBCFieldInfo(short index, CODBCFieldInfo& info) const {
    if (index < 0 || index >= GetODBCFieldCount()) fail(L"Invalid column number.", L"07009");
    const OdbcColumn& c = m_rows->columns[index];
    info.m_strName = wideOf(c.name);
    info.m_nSQLType = static_cast<short>(c.sqlType);
    info.m_nPrecision = static_cast<unsigned long>(c.precision);
    info.m_nScale = static_cast<short>(c.scale);
    info.m_nNullability = static_cast<short>(c.nullability);
}

void CRecordset::GetODBCFieldInfo(LPCTSTR fieldName, CODBCFieldInfo& info) const {
    GetODBCFieldInfo(columnIndex(fieldName), info);
}
