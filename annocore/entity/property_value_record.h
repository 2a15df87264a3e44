// PropertyValueRecord: one entry of an annotation's kind property list as a plain record
// (key, caption, type code and the value slot of that type, flags). The list operations
// of CZRVDimEntity read groups into it and build groups from it.
#pragma once

#include "ge/point3d.h"
#include "mfc/cstring.h"

// Value type codes of the property list (the result-buffer codes of the C interface).
enum PropertyValueType : short {
    kPropertyReal = 5001,
    kPropertyPoint2d = 5002,  // accepted on input, stored as a 3D point
    kPropertyShort = 5003,
    kPropertyText = 5005,
    kPropertyPoint = 5009,
    kPropertyLong = 5010,
};

struct PropertyValueRecord {
    CString key;
    CString caption;
    short typeCode = 0;
    CString textValue;
    double realValue = 0.0;
    int shortValue = 0;  // stored as a 16-bit value
    int longValue = 0;
    AcGePoint3d pointValue;
    int flags = 0;

    // The records every kind writes: caption "Entity", flags 0.
    static PropertyValueRecord Text(const CString& key, const CString& value);
    static PropertyValueRecord Real(const CString& key, double value);
    static PropertyValueRecord Short(const CString& key, int value);
    static PropertyValueRecord Point(const CString& key, const AcGePoint3d& value);
};

// The caption every kind of the module writes.
inline constexpr const wchar_t* kPropertyCaption = L"Entity";
