// DbConnection: the parts-list module's handle on one database file, in one of two
// technologies that both run over the host's ODBC classes here:
//   mode 1 ("ODBC")   its own CDatabase opened with the Access driver string;
//   mode 0 ("OLE DB") a data source opened with the Jet provider string, shared
//                     (reference-counted) with the record sets and copies made of it;
//   mode -1           tries the two SQL Server Express forms (no driver here, so they
//                     fail) and then ODBC, and ends in the mode that opened.
// Every operation answers 0 for success and negative numbers for failure; nothing
// throws. The connection string may hold a password: it is never printed or logged.
#pragma once

#include <memory>
#include <vector>

#include "mfc/cdatabase.h"
#include "mfc/crecordset.h"
#include "mfc/cstring.h"

class DbConnection {
public:
    DbConnection();
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    // Builds the connection string of the current mode for the file and opens it.
    int Open(const CString& path, const CString& password, int readOnly);
    int OpenConnectString(const CString& connect);
    int Connect();
    void Close();
    // Runs a fixed statement: 0 done, -1 failed (or no data source in mode 0), -2 the
    // mode-0 command failed; 0 without running in any other mode.
    int Execute(const CString& sql);
    // The same for a statement that carries outside values: each "?" of the statement
    // takes the next parameter, bound, never pasted into the text.
    int Execute(const CString& sql, const std::vector<CDBVariant>& parameters);
    // Mode 0: the data source's string without its password; mode 1: the stored string.
    CString GetConnectString() const;
    // The mode-0 data source, shared with the caller; null when there is none.
    std::shared_ptr<CDatabase> GetDataSource() const { return m_dataSource; }
    // Makes this connection a second handle on the other's database.
    void CopyFrom(const DbConnection& other);
    // The interactive choice of a data source: no dialog exists here, so always empty.
    CString PromptDataSource();

    // The open ODBC database of mode 1 or the data source of mode 0; null when closed.
    CDatabase* OpenDatabase();

    int m_nMode = 1;
    CString m_strDriver;
    int m_bReadOnly = 1;
    CString m_strConnect;
    std::shared_ptr<CDatabase> m_dataSource;
    CDatabase m_database;
};

// The connection strings the connection builds, for a path and a password.
CString AccessOdbcConnectString(const CString& driver, const CString& path, const CString& password);
CString JetOleDbConnectString(const CString& path, const CString& password);
