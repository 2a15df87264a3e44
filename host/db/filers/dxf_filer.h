// AcDbDxfFiler: the interface through which an object reads and writes its DXF groups
// (dxfOutFields / dxfInFields). The same routines serve DXF files and the entity lists
// of the C interface. Reading is item by item: readItem gives the next group,
// pushBackItem puts the last one back, atSubclassData consumes a subclass marker
// (group 100) of the given name. Strings of items read stay valid while the filer lives.
#pragma once

#include "base/error_status.h"
#include "base/platform_types.h"
#include "db/db_enums.h"
#include "db/db_handle.h"
#include "db/db_object_id.h"

class AcDbDatabase;
class AcGePoint2d;
class AcGePoint3d;
class AcGeVector2d;
class AcGeVector3d;
class AcGeScale3d;
struct resbuf;
struct ads_binary;

class HOST_API AcDbDxfFiler {
public:
    enum { kDfltPrec = -1, kMaxPrec = 16 };

    virtual ~AcDbDxfFiler() = default;

    virtual Acad::ErrorStatus filerStatus() const = 0;
    virtual AcDb::FilerType filerType() const = 0;
    virtual void resetFilerStatus() = 0;
    virtual Acad::ErrorStatus setError(Acad::ErrorStatus status, const ACHAR* format = nullptr, ...) = 0;
    virtual AcDbDatabase* database() const = 0;

    // Reading.
    virtual Acad::ErrorStatus readResBuf(resbuf* rb) = 0;
    Acad::ErrorStatus readItem(resbuf* rb) { return readResBuf(rb); }
    virtual void pushBackItem() = 0;
    virtual bool atEOF() = 0;
    // True at the start of the extended data (group -3 in a list, 1001 in a file).
    virtual bool atExtendedData() = 0;
    // True when no group of this object is left.
    virtual bool atEndOfObject() = 0;
    // True (and the marker consumed) when the next group is (100 . subClassName).
    virtual bool atSubclassData(const ACHAR* subClassName) = 0;
    virtual int rewindFiler() = 0;

    // Writing.
    virtual Acad::ErrorStatus writeResBuf(const resbuf& rb) = 0;
    Acad::ErrorStatus writeItem(const resbuf& rb) { return writeResBuf(rb); }
    virtual Acad::ErrorStatus writeObjectId(AcDb::DxfCode code, const AcDbObjectId& id) = 0;
    virtual Acad::ErrorStatus writeInt8(AcDb::DxfCode code, Adesk::Int8 value) = 0;
    virtual Acad::ErrorStatus writeInt16(AcDb::DxfCode code, Adesk::Int16 value) = 0;
    virtual Acad::ErrorStatus writeInt32(AcDb::DxfCode code, Adesk::Int32 value) = 0;
    virtual Acad::ErrorStatus writeInt64(AcDb::DxfCode code, Adesk::Int64 value) = 0;
    virtual Acad::ErrorStatus writeUInt8(AcDb::DxfCode code, Adesk::UInt8 value) = 0;
    virtual Acad::ErrorStatus writeUInt16(AcDb::DxfCode code, Adesk::UInt16 value) = 0;
    virtual Acad::ErrorStatus writeUInt32(AcDb::DxfCode code, Adesk::UInt32 value) = 0;
    virtual Acad::ErrorStatus writeBoolean(AcDb::DxfCode code, Adesk::Boolean value) = 0;
    Acad::ErrorStatus writeBool(AcDb::DxfCode code, bool value) { return writeBoolean(code, value); }
    virtual Acad::ErrorStatus writeDouble(AcDb::DxfCode code, double value, int precision = kDfltPrec) = 0;
    virtual Acad::ErrorStatus writeAngle(AcDb::DxfCode code, double angle, int precision = kDfltPrec) = 0;
    virtual Acad::ErrorStatus writePoint2d(AcDb::DxfCode code, const AcGePoint2d& value, int precision = kDfltPrec) = 0;
    virtual Acad::ErrorStatus writePoint3d(AcDb::DxfCode code, const AcGePoint3d& value, int precision = kDfltPrec) = 0;
    virtual Acad::ErrorStatus writeVector2d(AcDb::DxfCode code, const AcGeVector2d& value, int precision = kDfltPrec) = 0;
    virtual Acad::ErrorStatus writeVector3d(AcDb::DxfCode code, const AcGeVector3d& value, int precision = kDfltPrec) = 0;
    virtual Acad::ErrorStatus writeScale3d(AcDb::DxfCode code, const AcGeScale3d& value, int precision = kDfltPrec) = 0;
    virtual Acad::ErrorStatus writeString(AcDb::DxfCode code, const ACHAR* value) = 0;
    virtual Acad::ErrorStatus writeBChunk(AcDb::DxfCode code, const ads_binary& value) = 0;
    virtual Acad::ErrorStatus writeAcDbHandle(AcDb::DxfCode code, const AcDbHandle& value) = 0;
    virtual Acad::ErrorStatus writeXDataStart() = 0;
    // The name of the symbol table record an id stands for (a layer, linetype, text
    // style ...), or fallback when it stands for none. A file's writer may keep the text
    // of the names it has written, as records do not change while a file is written.
    virtual Acad::ErrorStatus hostWriteRecordName(AcDb::DxfCode code, const AcDbObjectId& record,
                                                  const ACHAR* fallback);
    // Reading: the record of the table tableId named name, null when there is none. A
    // file's reader may keep the records it has found, as reading a file's objects adds
    // records to its tables but neither renames nor erases any.
    virtual AcDbObjectId hostFindRecord(const AcDbObjectId& tableId, const ACHAR* name);

    // Item forms of the writers.
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const ACHAR* value) { return writeString(code, value); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, double value, int prec = kDfltPrec) { return writeDouble(code, value, prec); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int16 value) { return writeInt16(code, value); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int32 value) { return writeInt32(code, value); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGePoint3d& value, int prec = kDfltPrec) { return writePoint3d(code, value, prec); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGePoint2d& value, int prec = kDfltPrec) { return writePoint2d(code, value, prec); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGeVector3d& value, int prec = kDfltPrec) { return writeVector3d(code, value, prec); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcDbObjectId& value) { return writeObjectId(code, value); }

    virtual int precision() const { return kDfltPrec; }
    virtual void setPrecision(int) {}
    virtual bool includesDefaultValues() const { return true; }
    // True when the filer reads or writes an entity list of the C interface rather than
    // a DXF file (lists carry no handles of their own and may lack subclass markers).
    virtual bool isEntityList() const { return false; }
    // False once a filer that keeps only some groups (a selection filter's look at an
    // entity) has all it wants: what is written from then on is dropped, so a writer of
    // many groups may stop there.
    virtual bool hostKeepsWhatFollows() const { return true; }
};
