// CAccessDB: one connection to the tolerance database jkxcl.mdb for the length of one
// look-up, and a record set for its queries. Queries carry their key values as bound
// parameters ("?" markers), never in the SQL text.
#pragma once

#include <memory>
#include <vector>

#include "mfc/cdatabase.h"
#include "mfc/collections.h"
#include "mfc/crecordset.h"
#include "mfc/cstring.h"

class CAccessDB {
public:
    CAccessDB() = default;
    virtual ~CAccessDB() { Close(); }
    CAccessDB(const CAccessDB&) = delete;
    CAccessDB& operator=(const CAccessDB&) = delete;

    // Opens the database through the Access driver without any prompt; 0 when it cannot
    // be opened, else 1.
    int Open(const CString& path);
    // Runs the query and stands on its first row; 0 when not open or on a database error.
    int RunQuery(const CString& sql, const std::vector<double>& parameters);
    // Appends the texts of the current row's columns; -1 without a current row.
    int GetRowValues(CStringArray& values);
    // The first column of the first row; "ERR" and 0 when the query fails or finds none.
    int GetFirstValue(const CString& sql, const std::vector<double>& parameters, CString& value);
    void Close();

private:
    std::unique_ptr<CDatabase> m_database;
    std::unique_ptr<CRecordset> m_recordset;
};
