// A kind's whole property list written from its block and read back into it through the
// kind's field table: the writer starts the list (kind name, position, handle text) and
// appends one group per field; the reader skips the first group ("EntityName") and sets
// the field of each key it knows, without regard to case.
#pragma once

#include <cstddef>
#include <cwchar>

#include "annocore/entity/dim_entity.h"
#include "annocore/entity/kind_list_fields.h"
#include "db/filers/dwg_filer.h"

// The list the writer makes, written into the nodes the entity holds when they have its
// shape already: group by group the field's key (node of code 0), the caption "Entity",
// a value of the field's type and the flags 0, after the "EntityName" group, with nothing
// after the last. Then no node is made or freed and the key table stays; the list ends
// exactly as the writer would leave it. False, with nothing changed, for another shape.
template <class Block, std::size_t N>
bool CZRVDimEntity::OverwriteKindList(const wchar_t* kindName, const AcGePoint3d& basePoint,
                                      const ListField<Block> (&fields)[N], const Block& block) {
    auto valueOf = [](resbuf* key, const wchar_t* name, short type) -> resbuf* {
        if (!key || key->restype != 0 || !key->resval.rstring || std::wcscmp(key->resval.rstring, name) != 0)
            return nullptr;
        resbuf* caption = key->rbnext;
        if (!caption || caption->restype != RTSTR || !caption->resval.rstring ||
            std::wcscmp(caption->resval.rstring, kPropertyCaption) != 0)
            return nullptr;
        resbuf* value = caption->rbnext;
        if (!value || value->restype != type) return nullptr;
        const resbuf* flags = value->rbnext;
        if (!flags || flags->restype != RTSHORT || flags->resval.rint != 0) return nullptr;
        return value;
    };
    auto typeOf = [](const ListField<Block>& field) -> short {
        if (field.text) return RTSTR;
        if (field.integer) return RTSHORT;
        if (field.real) return RTREAL;
        return RT3DPOINT;
    };
    resbuf* values[N + 1];
    resbuf* key = rbProperties;
    for (std::size_t i = 0; i <= N; ++i) {
        values[i] = i == 0 ? valueOf(key, L"EntityName", RTSTR) : valueOf(key, fields[i - 1].key, typeOf(fields[i - 1]));
        if (!values[i]) return false;
        key = values[i]->rbnext->rbnext;
    }
    if (key) return false;

    auto setText = [](resbuf* value, const wchar_t* text) {
        if (value->resval.rstring && std::wcscmp(value->resval.rstring, text) == 0) return;
        acutDelString(value->resval.rstring);
        value->resval.rstring = acutNewString(text);
    };
    ptPosition = basePoint;
    sEntityName = kindName;
    sEntityHandle = L"0";
    assertWriteEnabled();
    setText(values[0], kindName);
    for (std::size_t i = 0; i < N; ++i) {
        const ListField<Block>& field = fields[i];
        resbuf* value = values[i + 1];
        if (field.text) {
            setText(value, block.*field.text);
        } else if (field.integer) {
            value->resval.rint = static_cast<short>(block.*field.integer);
        } else if (field.real) {
            value->resval.rreal = block.*field.real;
        } else {
            const AcGePoint3d& point = block.*field.point;
            value->resval.rpoint[0] = point.x;
            value->resval.rpoint[1] = point.y;
            value->resval.rpoint[2] = point.z;
        }
    }
    rbCursor = nullptr;
    ++m_listChanges;
    return true;
}

// The reader's walk without records: what GetFirstProperty and GetNextProperty read, group
// by group, each group of a field's key set into the field from the value of the field's
// own type as the last group of that type left it (so a group whose value is of another
// type sets what a reused record would hold), up to the first group that cannot be read;
// the cursor ends where theirs would. The first group ("EntityName") is read, not set;
// afterFirst runs once it was read. False when it could not be (GetFirstProperty's 0).
template <class Block, std::size_t N, class AfterFirst>
bool CZRVDimEntity::ReadListInto(const ListField<Block> (&fields)[N], Block& block, AfterFirst afterFirst) {
    if (!rbProperties) return false;
    struct Values {
        const wchar_t* text = L"";
        double real = 0.0;
        int shortValue = 0;
        AcGePoint3d point;
    } values;
    auto isKey = [](const resbuf* rb) { return rb->restype == 0 || rb->restype == RTDXF0; };
    auto textOf = [](const resbuf* rb) { return rb->resval.rstring ? rb->resval.rstring : L""; };
    // One group as ReadGroupAtCursor reads it; its key, or null when it cannot be read.
    auto readGroup = [&]() -> const wchar_t* {
        while (rbCursor && !isKey(rbCursor)) rbCursor = rbCursor->rbnext;
        if (!rbCursor) return nullptr;
        const wchar_t* key = textOf(rbCursor);
        rbCursor = rbCursor->rbnext;
        if (!rbCursor || rbCursor->restype != RTSTR) return nullptr;
        rbCursor = rbCursor->rbnext;
        if (!rbCursor) return nullptr;
        switch (rbCursor->restype) {
        case RTREAL: values.real = rbCursor->resval.rreal; break;
        case RTPOINT:
        case RT3DPOINT:
            values.point.set(rbCursor->resval.rpoint[0], rbCursor->resval.rpoint[1], rbCursor->resval.rpoint[2]);
            break;
        case RTSHORT: values.shortValue = rbCursor->resval.rint; break;
        case RTSTR: values.text = textOf(rbCursor); break;
        case RTLONG: break;
        default: return nullptr;
        }
        rbCursor = rbCursor->rbnext;
        if (rbCursor) rbCursor = rbCursor->rbnext;
        return key;
    };
    rbCursor = rbProperties;
    if (!readGroup()) return false;
    afterFirst();
    // Lists hold their groups in the table's order: the field after the last one found is
    // tried first, exactly, when no other key of the table could match it without case.
    const bool inOrder = KeysDifferWithoutCase(fields);
    std::size_t next = 0;
    while (const wchar_t* key = readGroup()) {
        const std::size_t length = std::wcslen(key);
        const ListField<Block>* field =
            inOrder && next < N && fields[next].keyLength == length && std::wmemcmp(fields[next].key, key, length) == 0
                ? &fields[next]
                : FindListField(fields, key, length);
        if (!field) continue;
        next = static_cast<std::size_t>(field - fields) + 1;
        if (field->text) block.*field->text = values.text;
        else if (field->integer) block.*field->integer = values.shortValue;
        else if (field->real) block.*field->real = values.real;
        else block.*field->point = values.point;
    }
    return true;
}

template <class Block, std::size_t N>
void WriteKindList(CZRVDimEntity& entity, const wchar_t* kindName, const AcGePoint3d& position,
                   const ListField<Block> (&fields)[N], const Block& block) {
    entity.BeginKindList(kindName, position);
    for (const ListField<Block>& field : fields) entity.AppendProperty(field.RecordOf(block));
}

template <class Block, std::size_t N>
void ReadKindList(CZRVDimEntity& entity, const ListField<Block> (&fields)[N], Block& block) {
    entity.ReadListInto(fields, block, [] {});
}
