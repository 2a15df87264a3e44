// Writing and reading a kind's DXF groups from a table of its block's fields: each field
// goes out with its record code (text 1, integer 70 as 16 bits, real 40, point 11 or 10).
// Reading takes the fields in order and stops at the first item that fails or carries
// another code; that item is consumed, the fields read so far keep their new values.
#pragma once

#include <cstddef>

#include "annocore/entity/kind_record_fields.h"
#include "db/filers/dxf_filer.h"

template <class Block, size_t N>
void WriteFields(const Block& block, const ListField<Block> (&fields)[N], AcDbDxfFiler* filer) {
    for (const ListField<Block>& f : fields) {
        const auto code = static_cast<AcDb::DxfCode>(RecordDxfCode(f));
        if (f.text) filer->writeItem(code, static_cast<const wchar_t*>(block.*f.text));
        else if (f.integer) filer->writeInt16(code, static_cast<Adesk::Int16>(block.*f.integer));
        else if (f.real) filer->writeItem(code, block.*f.real);
        else filer->writeItem(code, block.*f.point);
    }
}

// Reads fields in order; returns how many were read before the first failure.
template <class Block, size_t N>
size_t ReadFields(Block& block, const ListField<Block> (&fields)[N], AcDbDxfFiler* filer) {
    size_t read = 0;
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
