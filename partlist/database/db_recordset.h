// DbRecordset: the rows of one query over a DbConnection, read column by column with
// result codes. Mode 1 walks a CRecordset on the connection's database; mode 0 keeps the
// whole result in memory as a scrollable rowset whose columns are typed from the
// driver's column descriptions (ordinal 0 is the bookmark column), with a row buffer
// that the setters change and Update / Insert / Delete send back as bound statements on
// the query's single table. Nothing throws.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "mfc/crecordset.h"
#include "mfc/cstring.h"
#include "mfc/ole_date_time.h"
#include "partlist/database/db_connection.h"

// Result codes of the typed reads and writes.
enum DbFieldResult {
    DB_FIELD_NOT_OPEN = 0,
    DB_FIELD_NO_COLUMN = 10,
    DB_FIELD_WRONG_TYPE = 11,
    DB_FIELD_NULL = 12,
    DB_FIELD_NO_ROW = 13,
    DB_FIELD_ERROR = 100,
    DB_FIELD_DONE = 1000,
};

// Type codes of GetFieldType.
enum DbFieldTypeCode {
    DB_TYPE_TEXT = 0,
    DB_TYPE_DOUBLE = 1,
    DB_TYPE_FLOAT = 2,
    DB_TYPE_SHORT = 3,
    DB_TYPE_INT = 4,
    DB_TYPE_DATE = 5,
    DB_TYPE_OTHER = 99,
};

struct DbRowset;
struct OdbcValue;
enum class DbColumnType;

class DbRecordset {
public:
    DbRecordset();
    ~DbRecordset();
    DbRecordset(const DbRecordset&) = delete;
    DbRecordset& operator=(const DbRecordset&) = delete;

    int Open(const CString& sql, DbConnection& connection);
    // The same for a statement that carries outside values: each "?" takes the next
    // parameter, bound.
    int Open(const CString& sql, DbConnection& connection, const std::vector<CDBVariant>& parameters);
    int OpenWithOptions(const CString& sql, DbConnection& connection, int readOnly);
    int OpenRowset(const CString& sql, const std::vector<CDBVariant>& parameters = {});
    void Close();
    bool IsEOF();

    int MoveFirst();
    int MoveNext();
    int MovePrev();
    int MoveLast();
    int Move(int count);
    int MoveTo(int first, int second);
    int GetRecordCount();

    int Update();
    int Insert();
    int Delete();

    CString GetSQL() const { return m_strSQL; }
    int GetColumnCount();
    int GetColumnIndex(const CString& name);
    CString GetColumnName(int ordinal);
    int GetFieldType(const CString& name);

    int GetShortValue(int ordinal, int& value);
    int GetShortValue(const CString& name, int& value);
    int GetIntValue(int ordinal, int& value);
    int GetIntValue(const CString& name, int& value);
    int GetDoubleValue(int ordinal, double& value);
    int GetDoubleValue(const CString& name, double& value);
    int GetFloatValue(int ordinal, float& value);
    int GetFloatValue(const CString& name, float& value);
    int GetStringValue(int ordinal, CString& value);
    int GetStringValue(const CString& name, CString& value);
    int GetDateValue(int ordinal, COleDateTime& value);
    int GetDateValue(const CString& name, COleDateTime& value);

    int SetShortValue(int ordinal, short value);
    int SetShortValue(const CString& name, short value);
    int SetIntValue(int ordinal, int value);
    int SetIntValue(const CString& name, int value);
    int SetFloatValue(int ordinal, float value);
    int SetFloatValue(const CString& name, float value);
    int SetDoubleValue(int ordinal, double value);
    int SetDoubleValue(const CString& name, double value);
    int SetStringValue(int ordinal, const CString& value);
    int SetStringValue(const CString& name, const CString& value);
    int SetDateValue(int ordinal, const COleDateTime& value);
    int SetDateValue(const CString& name, const COleDateTime& value);
    int SetNullValue(int ordinal);
    int SetNullValue(const CString& name);

    int GetShortField(const CString& name);
    int GetIntField(const CString& name);
    float GetFloatField(const CString& name);
    double GetDoubleField(const CString& name);
    CString GetStringField(const CString& name);
    COleDateTime GetDateField(const CString& name);

    int m_nMode = 0;
    CRecordset m_odbc;
    bool m_bEOF = true;
    bool m_bBOF = true;
    CString m_strSQL;
    int m_bReadOnly = 1;
    int m_bOpen = 0;
    DbConnection m_connection;

private:
    // Mode 1: fetches a column by name; false when the database classes threw.
    bool fetch(const CString& name, CDBVariant& value);
    // Mode 0: the open / flag / ordinal checks of a typed read or write; 0 to go on.
    int checkOrdinal(int ordinal, bool write);
    int ordinalOf(const CString& name, int& ordinal);
    int sendRow(int kind);
    // -1 when a read / write of the ordinal may go on, else its result code.
    int readable(int ordinal, std::initializer_list<DbColumnType> accepted);
    int writable(int ordinal, std::initializer_list<DbColumnType> accepted);
    // The ordinal (mode 0) or the fetched value (mode 1) of a named column; -1 to go on.
    int fetchByName(const CString& name, int& ordinal, CDBVariant& fetched);
    // A numeric read by name: mode 0 through the ordinal read, mode 1 from the fetched value.
    template <class T>
    int numberByName(const CString& name, T& value, int (DbRecordset::*byOrdinal)(int, T&));
    int store(int ordinal, std::initializer_list<DbColumnType> accepted, const OdbcValue& value);
    int storeByName(const CString& name, const std::function<int(int)>& byOrdinal);

    std::unique_ptr<DbRowset> m_rowset;
};
