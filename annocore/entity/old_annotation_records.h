// Old annotation records: a kind's values as an ordered run of groups, one per field of
// the kind's record table, with no separators and no count. The run travels in one of two
// carriers: as extended data of the application named after the kind (on a block
// reference of the older annotation form, from the item after the 1001 item), or as the
// DXF groups of a current annotation entity of that kind (from the item after its kind
// name, the first group 1). A field's type fixes its code in each carrier
// (kind_record_fields.h); either code is accepted at a field's position, whichever carrier
// the run came from.
//
// Kinds that keep added points (ptAddPoints, counted by iAddPoints) follow their fields
// with a tail of DXF codes only: one group 70 with the count, then one group 11 per point.
//
// The generic reader and writer are shared by every kind; a kind contributes its
// KindRecord. Results are the host's codes: RTNORM, RTERROR, or acdbEntMod's status.
#pragma once

#include <cstddef>
#include <span>

#include "ads/resbuf.h"
#include "annocore/entity/kind_list_fields.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"

template <class Block>
struct KindRecord {
    const wchar_t* kindName;
    std::span<const ListField<Block>> fields;
    // How many leading fields must be present for the record to read with RTNORM; the
    // fields after them are read while their groups match.
    std::size_t required;
    // The added-points tail, for kinds that keep added points (null otherwise), and the
    // two base points whose midpoint a written record gives a block without added points.
    int Block::*addedCount = nullptr;
    AcGePoint3dArray Block::*addedPoints = nullptr;
    AcGePoint3d Block::*base0 = nullptr;
    AcGePoint3d Block::*base1 = nullptr;
};

// ---- The carrier-level steps (old_annotation_records.cpp) ----

// The run of an entity's record for the kind: from the kind's extended data when the
// entity has any (registering the application name in the drawing first), else from its
// DXF groups when it is a current annotation of the kind. Returns the chain to release
// with acutRelRb (null when the entity has no record) and sets `first` to the record's
// first item (null when the run is empty).
resbuf* GetRecordRun(const ads_name entity, const wchar_t* kindName, resbuf*& first);
// The entity's data list when it is a current annotation of the kind (group 0
// "CZRVDimEntity" and first group 1 equal to the kind name, both without case); `kindItem`
// is that group 1. Null (nothing to release) otherwise.
resbuf* GetCurrentAnnotationData(const ads_name entity, const wchar_t* kindName, resbuf*& kindItem);
// Puts `items` after `kindItem` of `data` in place of what followed it, hands the list to
// acdbEntMod and releases it (items included). acdbEntMod's status.
int ModifyRecordRun(resbuf* data, resbuf* kindItem, resbuf* items);
// Reads an added-points tail at `item` (DXF codes only): a count group 70, then every
// group 11 that follows. The points are appended; the count becomes how many there are.
void ReadAddedPointsTail(const resbuf* item, int& count, AcGePoint3dArray& points);
// The tail a writer sends: (70, n) and one (11, point) per added point, or (70, 1) and the
// midpoint of the two base points when there are none.
resbuf* BuildAddedPointsTail(const AcGePoint3dArray& points, const AcGePoint3d& base0, const AcGePoint3d& base1);

// ---- One field ----

// Stores the item's value into the field when the item carries the field's extended-data
// or DXF code; false otherwise. Integers are sign-extended from 16 bits.
template <class Block>
bool TakeRecordItem(const resbuf* item, const ListField<Block>& f, Block& block);
// A new item holding the field's value with the carrier's code (extended data or DXF).
template <class Block>
resbuf* NewRecordItem(const ListField<Block>& f, const Block& block, bool asXData);

// ---- The generic reader and writer ----

// Fills the block from a record's run (the first item; null for an empty run): RTNORM
// once the required fields were read, RTERROR otherwise. A kind with a tail first empties
// its added points; the tail is read only after the last field. `fieldsRead`, when given,
// receives how many fields were taken (for kinds that fill what a short record lacks).
template <class Block>
int ReadRecordRun(const resbuf* first, const KindRecord<Block>& record, Block& block,
                  std::size_t* fieldsRead = nullptr);
// Fills the block from the entity's record: RTNORM once the required fields were read,
// RTERROR otherwise (the fields before the failing position are already written).
template <class Block>
int ReadKindRecord(const ads_name entity, const KindRecord<Block>& record, Block& block,
                   std::size_t* fieldsRead = nullptr);
// Pushes the block into a current annotation of the kind through its entity data list:
// acdbEntMod's status, or RTERROR (nothing changed) when the entity is not one.
template <class Block>
int WriteKindRecord(const ads_name entity, const KindRecord<Block>& record, const Block& block);
// The extended data of the block-reference form: (1001 kind name), then every field with
// its extended-data code. No tail. Null when an item cannot be made.
template <class Block>
resbuf* BuildKindRecordXData(const KindRecord<Block>& record, const Block& block);

#include "annocore/entity/old_annotation_records_impl.h"
