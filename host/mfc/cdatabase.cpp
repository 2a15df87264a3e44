// CDatabase and CDBException (see cdatabase.h).
#include "mfc/cdatabase.h"

#include <cwchar>

#include "mfc/crecordset.h"
#include "mfc/db_boundary.h"
#include "mfc/odbc_link.h"
#include "mfc/odbc_order.h"
#include "win/case_fold.h"
#include "win/code_pages.h"

namespace {

// Opens, uses and closes one ODBC connection and turns driver diagnostics into CDBException
// objects thrown by pointer. OpenEx maps the caller's string to a driver target, connects, and
// stores its members only after the connection is ready, so a failed open leaves the object
// closed. m_link owns the connection and m_hdbc is a borrowed copy of its handle; Close resets
// both together with the target. ExecuteSQL throws on failure, while QueryRows returns false and
// hands back the error text.
void copyMessage(const CString& text, LPTSTR buffer, UINT maxLength) {
    if (buffer == nullptr || maxLength == 0) return;
    std::wcsncpy(buffer, text.GetString(), maxLength - 1);
    buffer[maxLength - 1] = L'\0';
}

// A statement that reads rows only: it begins with SELECT (or WITH), blanks and
// parentheses before it skipped.
bool isQuery(const std::wstring& sql) {
    // Finds where the statement's first word starts, so "  (select 1)" yields SELECT; text of
    // nothing but blanks and parentheses is no query.
    size_t i = sql.find_first_not_of(L" \t\r\n(");
    if (i == std::wstring::npos) return false;
    std::wstring word = winUpperCase(sql.substr(i, 6));
    return word == L"SELECT" || word.rfind(L"WITH", 0) == 0;
}

}  // namespace

BOOL CException::GetErrorMessage(LPTSTR buffer, UINT maxLength, UINT*) const {
    // The buffer is emptied as well, so a caller that ignores the FALSE reads an empty string.
    copyMessage(L"", buffer, maxLength);
    return FALSE;
}

BOOL CDBException::GetErrorMessage(LPTSTR buffer, UINT maxLength, UINT*) const {
    copyMessage(m_strError, buffer, maxLength);
    return TRUE;
}

void throwDatabaseError(const std::string& diagnostic) {
    std::wstring text = winUtf8ToWide(diagnostic);
    // Splits at the first separator: "42000: near x: error" gives State:42000 and the message
    // "near x: error". Without a separator the whole text is the message and the state stays
    // empty.
    size_t colon = text.find(L": ");
    CString state = colon == std::wstring::npos ? CString() : CString(text.substr(0, colon).c_str());
    CString message = colon == std::wstring::npos ? CString(text.c_str()) : CString(text.substr(colon + 2).c_str());
    throw new CDBException(-1, message, state.IsEmpty() ? CString() : CString(L"State:") + state);
}

CDatabase::CDatabase() = default;

// Inside a destructor the virtual call reaches this class's own Close, not an override.
CDatabase::~CDatabase() { Close(); }

BOOL CDatabase::OpenEx(LPCTSTR connect, DWORD options) {
    Close();
    // The driver manager's own dialog is the only way to complete a string here; it
    // does not exist, so a forced dialog is a cancel.
    if (options & forceOdbcDialog) return FALSE;
    std::wstring text = connect ? connect : L"";
    DatabaseTarget target = mapDatabaseConnectString(text);
    if (!target.ok) throw new CDBException(-1, CString(target.reason.c_str()), CString(L"State:IM002"));
    bool readOnly = (options & openReadOnly) != 0 || target.fileReadOnly;
    auto link = std::make_unique<OdbcLink>();
    std::string error;
    if (!link->connect(target.odbcString, readOnly, error)) throwDatabaseError(error);
    // ExecuteSQL itself refuses writes only for fileReadOnly targets, so with openReadOnly on
    // SQLite it is this connection setting that does the refusing.
    if (readOnly && target.driver == L"SQLite3" && !odbcExecute(link->handle(), "PRAGMA query_only = 1", {}, error))
        throwDatabaseError(error);
    m_link = std::move(link);
    m_target = std::make_unique<DatabaseTarget>(std::move(target));
    m_readOnly = readOnly;
    m_hdbc = m_link->handle();
    std::wstring kept = text;
    // "DSN=x" is kept as "ODBC;DSN=x"; a prefix already there, in any letter case, is left alone.
    if (kept.size() < 5 || !winEqualNoCase(std::wstring_view(kept).substr(0, 5), L"ODBC;")) kept = L"ODBC;" + kept;
    m_strConnect = kept.c_str();
    return TRUE;
}

void CDatabase::Close() {
    m_link.reset();
    m_target.reset();
    m_hdbc = nullptr;
    m_readOnly = false;
    m_strConnect.Empty();
}

BOOL CDatabase::CanUpdate() const { return IsOpen() && !m_readOnly; }

bool CDatabase::QueryRows(const std::string& sql, const std::vector<OdbcValue>& parameters, OdbcRows& rows,
                          std::string& error) const {
    if (m_target && m_target->driver == L"MDBTools") return odbcQueryOrdered(m_hdbc, sql, parameters, rows, error);
    return odbcQuery(m_hdbc, sql, parameters, rows, error);
}

CString CDatabase::GetDriverName() const { return m_target ? CString(m_target->driver.c_str()) : CString(); }

void CDatabase::ExecuteSQL(LPCTSTR sql) { ExecuteSQL(sql, std::vector<CDBVariant>()); }

void CDatabase::ExecuteSQL(LPCTSTR sql, const std::vector<CDBVariant>& parameters) {
    if (!IsOpen()) throw new CDBException(-1, CString(L"The database is not open."), CString(L"State:08003"));
    std::wstring text = sql ? sql : L"";
    // An open connection has m_target, since OpenEx sets it before m_hdbc. The refusal comes
    // before the driver sees the text; a null sql counts as empty and is refused on such targets
    // too.
    if (m_target->fileReadOnly && !isQuery(text))
        throw new CDBException(-1, CString(m_target->writeRefusal.c_str()), CString(L"State:HY000"));
    std::string error;
    std::vector<OdbcValue> values;
    for (const CDBVariant& p : parameters) values.push_back(odbcValueOf(p));
    if (!odbcExecute(m_hdbc, winWideToUtf8(text), values, error)) throwDatabaseError(error);
}
