// A kind's whole property list written from its block and read back into it through the
// kind's field table: the writer starts the list (kind name, position, handle text) and
// appends one group per field; the reader skips the first group ("EntityName") and sets
// the field of each key it knows, without regard to case.
#pragma once

#include <cstddef>

#include "annocore/entity/dim_entity.h"
#include "annocore/entity/kind_list_fields.h"

template <class Block, std::size_t N>
void WriteKindList(CZRVDimEntity& entity, const wchar_t* kindName, const AcGePoint3d& position,
                   const ListField<Block> (&fields)[N], const Block& block) {
    entity.BeginKindList(kindName, position);
    for (const ListField<Block>& field : fields) entity.AppendProperty(field.RecordOf(block));
}

template <class Block, std::size_t N>
void ReadKindList(CZRVDimEntity& entity, const ListField<Block> (&fields)[N], Block& block) {
    PropertyValueRecord record;
    if (!entity.GetFirstProperty(record)) return;
    while (entity.GetNextProperty(record))
        if (const ListField<Block>* field = FindListField(fields, record.key)) field->Take(record, block);
}
