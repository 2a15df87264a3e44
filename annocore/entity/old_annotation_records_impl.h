// The templates of old_annotation_records.h: the walk over a kind's fields, shared by all
// kinds. Included by that header only.
#pragma once

#include "annocore/entity/kind_record_fields.h"
#include "draftlib/resbuf_chain.h"

template <class Block>
bool TakeRecordItem(const resbuf* item, const ListField<Block>& f, Block& block) {
    if (!IsResbufType(item, RecordXDataCode(f)) && !IsResbufType(item, RecordDxfCode(f))) return false;
    if (f.text) block.*f.text = item->resval.rstring ? item->resval.rstring : L"";
    else if (f.integer) block.*f.integer = item->resval.rint;
    else if (f.real) block.*f.real = item->resval.rreal;
    else (block.*f.point).set(item->resval.rpoint[0], item->resval.rpoint[1], item->resval.rpoint[2]);
    return true;
}

template <class Block>
resbuf* NewRecordItem(const ListField<Block>& f, const Block& block, bool asXData) {
    resbuf* item = acutNewRb(asXData ? RecordXDataCode(f) : RecordDxfCode(f));
    if (!item) return nullptr;
    if (f.text) {
        item->resval.rstring = acutNewString(static_cast<const wchar_t*>(block.*f.text));
        if (!item->resval.rstring) {
            acutRelRb(item);
            return nullptr;
        }
    } else if (f.integer) {
        item->resval.rint = static_cast<short>(block.*f.integer);
    } else if (f.real) {
        item->resval.rreal = block.*f.real;
    } else {
        const AcGePoint3d point = block.*f.point;
        item->resval.rpoint[0] = point.x;
        item->resval.rpoint[1] = point.y;
        item->resval.rpoint[2] = point.z;
    }
    return item;
}

// The fields of the block as one chain with the carrier's codes; null when an item cannot
// be made (nothing is left behind).
template <class Block>
resbuf* BuildRecordItems(const KindRecord<Block>& record, const Block& block, bool asXData) {
    resbuf* head = nullptr;
    resbuf* last = nullptr;
    for (const ListField<Block>& f : record.fields) {
        resbuf* item = NewRecordItem(f, block, asXData);
        if (!item) {
            acutRelRb(head);
            return nullptr;
        }
        (last ? last->rbnext : head) = item;
        last = item;
    }
    return head;
}

template <class Block>
int ReadRecordRun(const resbuf* first, const KindRecord<Block>& record, Block& block, std::size_t* fieldsRead) {
    int status = RTERROR;
    if (record.addedPoints) {
        (block.*record.addedPoints).removeAll();
        block.*record.addedCount = 0;
    }
    const resbuf* item = first;
    std::size_t read = 0;
    for (const ListField<Block>& f : record.fields) {
        if (!TakeRecordItem(item, f, block)) break;
        item = item->rbnext;
        if (++read == record.required) status = RTNORM;
    }
    if (read == record.fields.size() && record.addedPoints)
        ReadAddedPointsTail(item, block.*record.addedCount, block.*record.addedPoints);
    if (fieldsRead) *fieldsRead = read;
    return status;
}

template <class Block>
int ReadKindRecord(const ads_name entity, const KindRecord<Block>& record, Block& block, std::size_t* fieldsRead) {
    resbuf* first = nullptr;
    resbuf* run = GetRecordRun(entity, record.kindName, first);
    // Without a run, `first` is null and the walk fails at once.
    const int status = ReadRecordRun(first, record, block, fieldsRead);
    acutRelRb(run);
    return status;
}

template <class Block>
int WriteKindRecord(const ads_name entity, const KindRecord<Block>& record, const Block& block) {
    resbuf* kindItem = nullptr;
    resbuf* data = GetCurrentAnnotationData(entity, record.kindName, kindItem);
    if (!data) return RTERROR;
    resbuf* items = BuildRecordItems(record, block, false);
    if (!items) {
        acutRelRb(data);
        return RTERROR;
    }
    if (record.addedPoints) {
        resbuf* tail = BuildAddedPointsTail(block.*record.addedPoints, block.*record.base0, block.*record.base1);
        if (!tail) {
            acutRelRb(items);
            acutRelRb(data);
            return RTERROR;
        }
        GetLastResbuf(items)->rbnext = tail;
    }
    return ModifyRecordRun(data, kindItem, items);
}

template <class Block>
resbuf* BuildKindRecordXData(const KindRecord<Block>& record, const Block& block) {
    resbuf* head = acutNewRb(1001);
    if (!head || !(head->resval.rstring = acutNewString(record.kindName))) {
        acutRelRb(head);
        return nullptr;
    }
    head->rbnext = BuildRecordItems(record, block, true);
    if (!head->rbnext && !record.fields.empty()) {
        acutRelRb(head);
        return nullptr;
    }
    return head;
}
