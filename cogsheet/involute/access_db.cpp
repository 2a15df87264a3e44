// The tolerance database connection.
#include "cogsheet/involute/access_db.h"

// Opens an Access file through ODBC, runs queries with bound numbers on it and returns the fields
// as text. Open has to succeed before RunQuery, and RunQuery before GetRowValues, which reads the
// row the record set stands on; GetFirstValue chains those two. The record set works on the
// connection, so it is created after it and closed before it. Database exceptions while opening or
// querying become a return value of 0.
int CAccessDB::Open(const CString& path) {
    Close();
    CString connect;
    connect.Format(L"DRIVER={%s};DSN='';FIRSTROWHASNAMES=1;READONLY=FALSE;DBQ=%s", L"MICROSOFT Access DRIVER (*.mdb)",
                   path.GetString());
    m_database = std::make_unique<CDatabase>();
    try {
        if (!m_database->OpenEx(connect, CDatabase::noOdbcDialog)) {
            m_database.reset();
            return 0;
        }
    } catch (CDBException* error) {
        // MFC throws its exceptions as pointers, and the handler has to free them with Delete.
        error->Delete();
        m_database.reset();
        return 0;
    }
    m_recordset = std::make_unique<CRecordset>(m_database.get());
    return 1;
}

int CAccessDB::RunQuery(const CString& sql, const std::vector<double>& parameters) {
    if (!m_database || !m_database->IsOpen() || !m_recordset) return 0;
    // The one record set serves every query and must be closed before it can be opened again.
    if (m_recordset->IsOpen()) m_recordset->Close();
    std::vector<CDBVariant> values(parameters.size());
    for (size_t i = 0; i < parameters.size(); ++i) {
        values[i].m_dwType = DBVT_DOUBLE;
        values[i].m_dblVal = parameters[i];
    }
    try {
        if (!m_recordset->Open(AFX_DB_USE_DEFAULT_TYPE, sql, CRecordset::none, values)) return 0;
    } catch (CDBException* error) {
        error->Delete();
        return 0;
    }
    return 1;
}

int CAccessDB::GetRowValues(CStringArray& values) {
    // A query without rows opens successfully but stands at both BOF and EOF, so it is caught
    // here.
    if (!m_recordset || !m_recordset->IsOpen() || m_recordset->IsBOF() || m_recordset->IsEOF()) return -1;
    for (short i = 0; i < m_recordset->GetODBCFieldCount(); ++i) {
        CString text;
        m_recordset->GetFieldValue(i, text);
        values.Add(text);
    }
    return 1;
}

int CAccessDB::GetFirstValue(const CString& sql, const std::vector<double>& parameters, CString& value) {
    CStringArray values;
    if (RunQuery(sql, parameters) && GetRowValues(values) > 0 && values.GetSize() > 0) {
        value = values[0];
        return 1;
    }
    value = L"ERR";
    return 0;
}

void CAccessDB::Close() {
    if (m_recordset) {
        if (m_recordset->IsOpen()) m_recordset->Close();
        m_recordset.reset();
    }
    if (m_database) {
        m_database->Close();
        m_database.reset();
    }
}
