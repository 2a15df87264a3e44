// DbConnection (see db_connection.h).
#include "partlist/database/db_connection.h"

#include "partlist/database/database_exceptions.h"

namespace {

// Opens a database file through a connection string chosen by m_nMode and runs statements on it,
// with the outcome as a number. Open builds the string and hands it to OpenConnectString, which
// stores it for Connect; Connect then opens the shared data source in mode 0 or the member
// database in mode 1. Execute, GetConnectString and OpenDatabase branch on the same m_nMode, so it
// has to be set before Open and left alone while connected. OpenEx and ExecuteSQL run inside
// SucceedsWithoutException, which turns a throw into false.
const wchar_t* const defaultDriver = L"MICROSOFT Access Driver (*.mdb)";

}  // namespace

CString AccessOdbcConnectString(const CString& driver, const CString& path, const CString& password) {
    CString connect;
    connect.Format(L"DRIVER={%s};DSN='';FIRSTROWHASNAMES=1;DBQ=%s", driver.IsEmpty() ? defaultDriver : driver.GetString(),
                   path.GetString());
    if (!password.IsEmpty()) connect += L";PWD=" + password;
    return connect;
}

// The password comes last because GetConnectString cuts the string from that key to the end; a key
// added behind it would be lost there too.
CString JetOleDbConnectString(const CString& path, const CString& password) {
    CString connect;
    if (password.IsEmpty())
        connect.Format(L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%s;Persist Security Info=False", path.GetString());
    else
        connect.Format(L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%s;Persist Security Info=False;Jet OLEDB:Database "
                       L"Password=%s",
                       path.GetString(), password.GetString());
    return connect;
}

DbConnection::DbConnection() : m_strDriver(defaultDriver) {}

DbConnection::~DbConnection() {
    m_database.Close();
    // This drops only the connection's own share. The data source stays open while a copy still
    // holds it.
    m_dataSource.reset();
}

int DbConnection::Open(const CString& path, const CString& password, int readOnly) {
    switch (m_nMode) {
        case 0:
            // Connect looks at this flag only in mode 1, so in mode 0 it is a record and does not
            // restrict Execute.
            m_bReadOnly = 1;
            return OpenConnectString(JetOleDbConnectString(path, password));
        case 1: {
            CString connect = AccessOdbcConnectString(m_strDriver, path, password);
            m_bReadOnly = readOnly;
            int result = OpenConnectString(connect);
            // A failed open is tried once more with the same string, and the second result counts.
            if (result != 0) result = OpenConnectString(connect);
            return result;
        }
        case -1: {
            // Connect opens nothing and returns 0 in mode -1, so without this switch the first try
            // would pass for a success.
            m_nMode = 0;
            m_bReadOnly = readOnly;
            // Cuts a four-character ending: "D:\parts.mdb" has 12 characters and keeps 8,
            // "D:\parts".
            CString base = path.Left(path.GetLength() - 4), connect;
            connect.Format(L"Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Data "
                           L"Source=.\\SQLEXPRESS;Use Procedure for Prepare=1;Auto Translate=True;Packet Size=4096;"
                           L"Initial File Name=%s.mdf;Use Encryption for Data=False;Tag with column collation when "
                           L"possible=False",
                           base.GetString());
            if (OpenConnectString(connect) == 0) return 0;
            connect.Format(L"Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Use Procedure "
                           L"for Prepare=1;Auto Translate=True;Packet Size=4096;Initial File Name=%s;Use Encryption "
                           L"for Data=False;Tag with column collation when possible=False",
                           base.GetString());
            if (OpenConnectString(connect) == 0) return 0;
            // The ODBC form needs the member database, which Connect opens only in mode 1.
            m_nMode = 1;
            connect = AccessOdbcConnectString(defaultDriver, path, password);
            if (OpenConnectString(connect) == 0 || OpenConnectString(connect) == 0) return 0;
            // With all forms failed the automatic mode is restored, so a later Open goes through
            // the whole sequence again.
            m_nMode = -1;
            return -1;
        }
        default:
            return -1;
    }
}

int DbConnection::OpenConnectString(const CString& connect) {
    m_strConnect = connect;
    return Connect();
}

int DbConnection::Connect() {
    if (m_nMode == 0) {
        // The former connection is dropped first, so a failed open leaves this one closed and not
        // on the old file.
        Close();
        auto source = std::make_shared<CDatabase>();
        if (!SucceedsWithoutException([&] { return source->OpenEx(m_strConnect, CDatabase::noOdbcDialog) != FALSE; })) return -1;
        // The member is set only after a successful open, so a non-null pointer stands for a
        // source that did open. Copies keep the object they already share.
        m_dataSource = std::move(source);
        return 0;
    }
    if (m_nMode == 1) {
        // Both variants suppress the ODBC dialog, so a string that does not open fails without
        // asking the user.
        DWORD options = m_bReadOnly ? CDatabase::openReadOnly | CDatabase::noOdbcDialog : CDatabase::noOdbcDialog;
        return SucceedsWithoutException([&] { return m_database.OpenEx(m_strConnect, options) != FALSE; }) ? 0 : -1;
    }
    return 0;
}

void DbConnection::Close() {
    m_dataSource.reset();
    m_database.Close();
}

int DbConnection::Execute(const CString& sql) { return Execute(sql, {}); }

int DbConnection::Execute(const CString& sql, const std::vector<CDBVariant>& parameters) {
    if (m_nMode == 1)
        return SucceedsWithoutException([&] { m_database.ExecuteSQL(sql, parameters); }) ? 0 : -1;
    if (m_nMode == 0) {
        if (!m_dataSource) return -1;
        return SucceedsWithoutException([&] { m_dataSource->ExecuteSQL(sql, parameters); }) ? 0 : -2;
    }
    return 0;
}

CString DbConnection::GetConnectString() const {
    if (m_nMode == 0) {
        if (!m_dataSource) return CString();
        CString connect = m_strConnect;
        // A string ending in "Info=False;Jet OLEDB:Database Password=pw" comes back ending in
        // "Info=False".
        int password = connect.Find(L";Jet OLEDB:Database Password=");
        return password < 0 ? connect : connect.Left(password);
    }
    return m_nMode == 1 ? m_strConnect : CString();
}

void DbConnection::CopyFrom(const DbConnection& other) {
    m_nMode = other.m_nMode;
    m_strDriver = other.m_strDriver;
    m_bReadOnly = other.m_bReadOnly;
    m_dataSource = other.m_dataSource;
    // The string is copied from the member, because GetConnectString would leave out the password
    // in mode 0.
    if (m_nMode == 0) m_strConnect = other.m_strConnect;
    // A CDatabase member cannot be shared, so the copy opens its own. The mode and the read-only
    // flag are set above because Connect reads them.
    if (m_nMode == 1) OpenConnectString(other.GetConnectString());
}

CString DbConnection::PromptDataSource() {
    if (m_nMode == 1) {
        CDatabase prompted;
        bool chosen = SucceedsWithoutException([&] { return prompted.OpenEx(m_strConnect, CDatabase::forceOdbcDialog) != FALSE; });
        return chosen ? prompted.GetConnect() : CString();
    }
    return CString();
}

// The caller borrows the pointer and must not delete it; Close on this connection can end its
// life.
CDatabase* DbConnection::OpenDatabase() {
    if (m_nMode == 1) return m_database.IsOpen() ? &m_database : nullptr;
    if (m_nMode == 0) return m_dataSource && m_dataSource->IsOpen() ? m_dataSource.get() : nullptr;
    return nullptr;
}
