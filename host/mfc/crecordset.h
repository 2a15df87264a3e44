// CRecordset, the framework's ODBC record set, and the values it hands out (CDBVariant,
// CODBCFieldInfo). A record set opened by SQL text reads its whole result at once (the
// framework's default snapshot: a fixed copy of the rows) and scrolls over it:
//   - after Open the first row is current; an empty result is both before its first and
//     after its last row (IsBOF and IsEOF);
//   - MoveNext from the last row and MovePrev from the first leave it at the end or the
//     beginning; a move from there, and MoveFirst or MoveLast on an empty result, throw a
//     CDBException;
//   - GetFieldValue by name (case-blind) or 0-based index gives the current row's value
//     in the column's default type (the framework's mapping of the driver's SQL type:
//     SMALLINT short, INTEGER long, REAL single, DOUBLE/FLOAT double, DATETIME timestamp,
//     BIT bool, TINYINT unsigned char, text and the rest text);
//     a null is DBVT_NULL; an unknown column or no current row throws.
// Open also takes the values of "?" markers (a host addition for statements that carry
// outside values). A failing statement throws a CDBException from Open.
#pragma once

#include <memory>
#include <vector>

#include "base/platform_types.h"
#include "mfc/cdatabase.h"
#include "mfc/cstring.h"
#include "mfc/ole_date_time.h"

#define DBVT_NULL 0
#define DBVT_BOOL 1
#define DBVT_UCHAR 2
#define DBVT_SHORT 3
#define DBVT_LONG 4
#define DBVT_SINGLE 5
#define DBVT_DOUBLE 6
#define DBVT_DATE 7
#define DBVT_STRING 8
#define DBVT_BINARY 9
#define DBVT_ASTRING 10
#define DBVT_WSTRING 11

// The requested-type argument of GetFieldValue: the column's own default (the only
// type read here).
#define DEFAULT_FIELD_TYPE 0

#define AFX_DB_USE_DEFAULT_TYPE 0xFFFFFFFF

class HOST_API CDBVariant {
public:
    CDBVariant() = default;
    ~CDBVariant() { Clear(); }
    CDBVariant(const CDBVariant& other) { *this = other; }
    CDBVariant& operator=(const CDBVariant& other);
    // Frees a text or date and makes the value DBVT_NULL.
    void Clear();

    DWORD m_dwType = DBVT_NULL;
    union {
        BOOL m_boolVal;
        unsigned char m_chVal;
        short m_iVal;
        long m_lVal;
        float m_fltVal;
        double m_dblVal;
        TIMESTAMP_STRUCT* m_pdate;
        CString* m_pstring;
        CStringA* m_pstringA;
        CString* m_pstringW;
    };
};

struct CODBCFieldInfo {
    CString m_strName;
    short m_nSQLType = 0;
    unsigned long m_nPrecision = 0;
    short m_nScale = 0;
    short m_nNullability = 0;
};

struct OdbcRows;

class HOST_API CRecordset {
public:
    enum OpenType { dynaset = 0, snapshot = 1, forwardOnly = 3, dynamic = 2 };
    enum OpenOptions { none = 0, readOnly = 0x0004, appendOnly = 0x0008 };

    explicit CRecordset(CDatabase* database = nullptr);
    virtual ~CRecordset();
    CRecordset(const CRecordset&) = delete;
    CRecordset& operator=(const CRecordset&) = delete;

    // Opens the query on m_pDatabase (which must be open); TRUE when open. Opening an
    // open record set first closes it.
    virtual BOOL Open(UINT openType = AFX_DB_USE_DEFAULT_TYPE, LPCTSTR sql = nullptr, DWORD options = none);
    // The same with the values of the statement's "?" markers, in order.
    BOOL Open(UINT openType, LPCTSTR sql, DWORD options, const std::vector<CDBVariant>& parameters);
    virtual void Close();
    BOOL IsOpen() const { return m_open; }
    BOOL IsEOF() const { return m_eof; }
    BOOL IsBOF() const { return m_bof; }

    void MoveFirst();
    void MoveNext();
    void MovePrev();
    void MoveLast();

    void GetFieldValue(LPCTSTR fieldName, CDBVariant& value, short fieldType = DEFAULT_FIELD_TYPE);
    void GetFieldValue(short index, CDBVariant& value, short fieldType = DEFAULT_FIELD_TYPE);
    void GetFieldValue(LPCTSTR fieldName, CString& value);
    void GetFieldValue(short index, CString& value);
    short GetODBCFieldCount() const;
    void GetODBCFieldInfo(short index, CODBCFieldInfo& info) const;
    void GetODBCFieldInfo(LPCTSTR fieldName, CODBCFieldInfo& info) const;
    // The statement of the last open.
    const CString& GetSQL() const { return m_strSQL; }

    CDatabase* m_pDatabase = nullptr;

private:
    short columnIndex(LPCTSTR fieldName) const;
    void requireRow() const;

    std::unique_ptr<OdbcRows> m_rows;
    CString m_strSQL;
    long m_current = -1;
    bool m_open = false;
    bool m_eof = true;
    bool m_bof = true;
};

// The ODBC value of a CDBVariant parameter, and the default CDBVariant type of an SQL type.
struct OdbcValue;
HOST_API OdbcValue odbcValueOf(const CDBVariant& value);
HOST_API DWORD defaultVariantTypeOf(int sqlType);
