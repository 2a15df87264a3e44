// The framework's ODBC classes, over unixODBC (mfc/odbc_link.h) through the driver
// boundary (mfc/db_boundary.h):
//   CDatabase   one connection: OpenEx with openReadOnly / noOdbcDialog /
//               forceOdbcDialog, ExecuteSQL, Close, GetConnect, and the connection
//               handle m_hdbc for statements with bound parameters (odbcExecute,
//               odbcQuery);
//   CDBException what the classes throw (by pointer, as the framework does: the catcher
//               calls Delete()), with the driver's SQLSTATE and message.
// Read-only connections are enforced: a SQLite file is opened with its queries only
// ("PRAGMA query_only"), a Jet file takes no statement at all. The dialog of
// forceOdbcDialog does not exist here: such an open is a user's cancel (FALSE).
// The connection string is kept but never printed: it may hold a password.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/platform_types.h"
#include "mfc/cstring.h"

class HOST_API CException {
public:
    virtual ~CException() = default;
    // Frees an exception caught by pointer.
    void Delete() { delete this; }
    virtual BOOL GetErrorMessage(LPTSTR buffer, UINT maxLength, UINT* helpContext = nullptr) const;
};

class HOST_API CDBException : public CException {
public:
    CDBException(short retCode, const CString& error, const CString& state)
        : m_nRetCode(retCode), m_strError(error), m_strStateNativeOrigin(state) {}
    BOOL GetErrorMessage(LPTSTR buffer, UINT maxLength, UINT* helpContext = nullptr) const override;

    short m_nRetCode;
    CString m_strError;
    CString m_strStateNativeOrigin;
};

class CDBVariant;
class OdbcLink;
struct OdbcRows;
struct OdbcValue;
struct DatabaseTarget;

class HOST_API CDatabase {
public:
    enum DbOpenFlags {
        openExclusive = 0x0001,
        openReadOnly = 0x0002,
        useCursorLib = 0x0004,
        noOdbcDialog = 0x0008,
        forceOdbcDialog = 0x0010,
    };

    CDatabase();
    virtual ~CDatabase();
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // TRUE when open; FALSE when the user cancelled the ODBC dialog; throws a
    // CDBException when the string cannot be opened. Opening closes what was open.
    virtual BOOL OpenEx(LPCTSTR connect, DWORD options = 0);
    virtual void Close();
    BOOL IsOpen() const { return m_hdbc != nullptr; }
    BOOL CanUpdate() const;
    // Runs one statement; throws a CDBException when it fails or the connection is
    // read-only and the statement is not a query.
    void ExecuteSQL(LPCTSTR sql);
    // The same with the values of the statement's "?" markers, in order (a host addition
    // for statements that carry outside values).
    void ExecuteSQL(LPCTSTR sql, const std::vector<CDBVariant>& parameters);
    // The connection string as it was opened, with the framework's "ODBC;" prefix.
    const CString& GetConnect() const { return m_strConnect; }
    // The driver the boundary chose ("SQLite3", "MDBTools"; empty when named by the string).
    CString GetDriverName() const;
    // Reads the whole result of a query with bound parameters (a host addition that the
    // record sets share); on MDB Tools, whose SQL has no ORDER BY, a trailing ORDER BY is
    // done here (mfc/odbc_order.h). False with the driver's diagnostic when it fails.
    bool QueryRows(const std::string& sql, const std::vector<OdbcValue>& parameters, OdbcRows& rows,
                   std::string& error) const;

    // The ODBC connection handle (SQLHDBC), null while closed.
    void* m_hdbc = nullptr;
    CString m_strConnect;

private:
    std::unique_ptr<OdbcLink> m_link;
    std::unique_ptr<DatabaseTarget> m_target;
    bool m_readOnly = false;
};

// Throws the CDBException of a failed ODBC call whose diagnostic is "SQLSTATE: message".
[[noreturn]] HOST_API void throwDatabaseError(const std::string& diagnostic);
