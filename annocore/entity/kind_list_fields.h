// The fields of a kind's parameter block as its property list holds them: key and member,
// in the order of the kind's list writer. One table per kind serves the writer (one group
// per field) and the reader (each group set into the field of its key, keys compared
// without case, from the record slot of the field's own type).
#pragma once

#include <cstddef>
#include <cwchar>
#include <initializer_list>

#include "annocore/entity/property_value_record.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"
#include "win/case_fold.h"

template <class Block>
struct ListField {
    const wchar_t* key;
    std::size_t keyLength = 0;
    CString Block::*text = nullptr;
    int Block::*integer = nullptr;
    double Block::*real = nullptr;
    AcGePoint3d Block::*point = nullptr;
    // A point of the plain kind: XData 1010 and DXF 10 in an old annotation record, where
    // other points travel as 1011 and 11.
    bool plainPoint = false;

    PropertyValueRecord RecordOf(const Block& block) const {
        if (text) return PropertyValueRecord::Text(key, block.*text);
        if (integer) return PropertyValueRecord::Short(key, block.*integer);
        if (real) return PropertyValueRecord::Real(key, block.*real);
        return PropertyValueRecord::Point(key, block.*point);
    }
    void Take(const PropertyValueRecord& record, Block& block) const {
        if (text) block.*text = record.textValue;
        else if (integer) block.*integer = record.shortValue;
        else if (real) block.*real = record.realValue;
        else block.*point = record.pointValue;
    }
};

template <class Block> ListField<Block> TextField(const wchar_t* key, CString Block::*m) {
    return {key, std::wcslen(key), m};
}
template <class Block> ListField<Block> IntField(const wchar_t* key, int Block::*m) {
    return {key, std::wcslen(key), nullptr, m};
}
template <class Block> ListField<Block> RealField(const wchar_t* key, double Block::*m) {
    return {key, std::wcslen(key), nullptr, nullptr, m};
}
template <class Block> ListField<Block> PointField(const wchar_t* key, AcGePoint3d Block::*m) {
    return {key, std::wcslen(key), nullptr, nullptr, nullptr, m};
}
template <class Block> ListField<Block> PlainPointField(const wchar_t* key, AcGePoint3d Block::*m) {
    return {key, std::wcslen(key), nullptr, nullptr, nullptr, m, true};
}

// The field of the key (without case) in the table, or null. Keys equal without case
// have equal lengths, so only fields of the key's length are compared (a list is read
// key by key against the whole table).
template <class Block, size_t N>
const ListField<Block>* FindListField(const ListField<Block> (&fields)[N], const wchar_t* wanted, size_t length) {
    auto equalNoCase = [wanted, length](const wchar_t* other) {
        for (size_t i = 0; i < length; ++i)
            if (wanted[i] != other[i] && winFoldCase(wanted[i]) != winFoldCase(other[i])) return false;
        return true;
    };
    for (const ListField<Block>& f : fields)
        if (f.keyLength == length && equalNoCase(f.key)) return &f;
    return nullptr;
}
// Whether no two keys of the table are equal without case (then a key found exactly is
// the one FindListField finds). Worked out once per table.
template <class Block, size_t N>
bool KeysDifferWithoutCase(const ListField<Block> (&fields)[N]) {
    static const ListField<Block>* checked = nullptr;
    static bool differ = false;
    if (checked != fields) {
        differ = true;
        for (size_t i = 0; i < N && differ; ++i)
            differ = FindListField(fields, fields[i].key, fields[i].keyLength) == &fields[i];
        checked = fields;
    }
    return differ;
}
template <class Block, size_t N>
const ListField<Block>* FindListField(const ListField<Block> (&fields)[N], const CString& key) {
    return FindListField(fields, static_cast<const wchar_t*>(key), static_cast<size_t>(key.GetLength()));
}
