// Writing and reading a kind's fields as DXF groups, in the order of a field table, each
// with the group code of its type (text 1, integer 70 as 16 bits, real 40, point 11 or
// plain point 10). Reading stops at the first group that fails or has another code.
#pragma once

#include <cstddef>
#include <span>

#include "annocore/entity/kind_record_fields.h"
#include "db/filers/dxf_filer.h"

template <class Block>
void WriteFieldSpan(const Block& block, std::span<const ListField<Block>> fields, AcDbDxfFiler* filer) {
    for (const ListField<Block>& f : fields) {
        const auto code = static_cast<AcDb::DxfCode>(RecordDxfCode(f));
        if (f.text) filer->writeItem(code, static_cast<const wchar_t*>(block.*f.text));
        else if (f.integer) filer->writeInt16(code, static_cast<Adesk::Int16>(block.*f.integer));
        else if (f.real) filer->writeItem(code, block.*f.real);
        else filer->writeItem(code, block.*f.point);
    }
}

// Reads fields in order; returns how many were read before the first failure.
template <class Block>
std::size_t ReadFieldSpan(Block& block, std::span<const ListField<Block>> fields, AcDbDxfFiler* filer) {
    std::size_t read = 0;
    for (const ListField<Block>& f : fields) {
        resbuf rb;
        if (filer->readItem(&rb) != Acad::eOk || rb.restype != RecordDxfCode(f)) break;
        if (f.text) block.*f.text = rb.resval.rstring ? rb.resval.rstring : L"";
        else if (f.integer) block.*f.integer = rb.resval.rint;
        else if (f.real) block.*f.real = rb.resval.rreal;
        else (block.*f.point).set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
        ++read;
    }
    return read;
}

template <class Block, std::size_t N>
void WriteFields(const Block& block, const ListField<Block> (&fields)[N], AcDbDxfFiler* filer) {
    WriteFieldSpan(block, std::span<const ListField<Block>>(fields), filer);
}

template <class Block, std::size_t N>
std::size_t ReadFields(Block& block, const ListField<Block> (&fields)[N], AcDbDxfFiler* filer) {
    return ReadFieldSpan(block, std::span<const ListField<Block>>(fields), filer);
}

// A vertex list as a 16-bit count (group 70) followed by one group 11 per vertex.
inline void WriteDxfVertices(const AcGePoint3dArray& vertices, AcDbDxfFiler* filer) {
    filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(vertices.length()));
    for (int i = 0; i < vertices.length(); ++i)
        filer->writeItem(static_cast<AcDb::DxfCode>(AcDb::kDxfXCoord + 1), vertices[i]);
}

// Reads the count, empties the list and reads up to that many vertex groups into it; the
// first failed read or other group ends the list. False, the list untouched, when the
// count itself cannot be read.
inline bool ReadDxfVertices(AcGePoint3dArray& vertices, AcDbDxfFiler* filer) {
    resbuf rb;
    if (filer->readItem(&rb) != Acad::eOk || rb.restype != AcDb::kDxfInt16) return false;
    const int count = rb.resval.rint;
    vertices.removeAll();
    for (int i = 0; i < count; ++i) {
        if (filer->readItem(&rb) != Acad::eOk || rb.restype != AcDb::kDxfXCoord + 1) break;
        vertices.append(AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]));
    }
    return true;
}
