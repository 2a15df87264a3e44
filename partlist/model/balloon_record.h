// The balloon record CKVDoRev: a part-number balloon's values and its items held in six
// parallel arrays, loaded from a balloon entity (or the older block-reference form),
// read and changed item by item and written back, optionally carrying the new item
// contents into the parts-list rows linked to the balloon. A record holds no open
// entity; every operation that touches the drawing opens and closes what it needs.
#pragma once

#include "ads/resbuf.h"
#include "annocore/entity/parameter_blocks.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

// RTNORM when the object opens as an annotation entity of kind "_ZRV_REG_DOREV" (without
// case), else RTERROR. The older block-reference form is not a balloon here.
int IsBalloonEntity(AcDbObjectId id);
// Fills the block from a balloon entity, or from a block reference carrying the older
// "_ZRV_REG_DOREV" extended data (every value present in order with one of its two
// allowed codes). RTNORM, or RTERROR (the block may then be partly filled).
int ReadBalloonParams(AcDbObjectId id, DoRevParam& block);

class CKVDoRev {
public:
    virtual ~CKVDoRev() = default;

    CString sHandle;
    CString sDesignName;
    CString sClassName;
    CString sTableName;
    int iItemCount = 0;
    double dDrawingScale = 1.0;
    int iDoRevStyle = 1;
    int iLine = 0;
    AcGePoint3d ptBase0, ptBase1, ptBase2, ptBase3;
    int iOrder = 0, iArray = 0, iArrow = 0;
    double dDistd = 0, dValueD = 0, dValueH = 0, dValuem = 0, dValuen = 0, dValues = 0;
    int iTextColor = 0, iLineColor = 0, iLineHColor = 0;
    CString sTextStyle;
    double dTextHeight = 0;
    CString sFlag;
    CString sDoRevFormat;

    // The current item: what InsertItem and SetItem store.
    CString sItemNumber;
    int iItemFlag = 0;
    CString sItemUpper, sItemLower, sItemDetail, sItemExtra;

    CStringArray asItemNumber, asItemFlag, asItemUpper, asItemLower, asItemDetail, asItemExtra;

    // Load from a balloon: the result of ReadBalloonParams; the record is untouched unless
    // RTNORM. By name: RTNONE when the name gives no object id.
    int LoadFromId(AcDbObjectId id);
    int LoadFromName(const ads_name entity);

    // Item i's number / fields; RTNONE for an index outside 0..iItemCount-1. The flag is
    // its text read as a number and truncated, 0 when it is not one.
    int GetItemText(int i, CString& number) const;
    int GetItem(int i, CString& number, int& flag, CString& upper, CString& lower, CString& detail,
                CString& extra) const;
    int GetItemNoDetail(int i, CString& number, int& flag, CString& upper, CString& lower, CString& extra) const;
    // The value of the first pair of item i's detail whose key matches ("NULL" read as
    // empty): RTNORM when found, else RTNONE with an empty value.
    int GetDetailValue(int i, const CString& key, CString& value) const;

    // Inserts the current item at index i (appends for a negative i; an index past the
    // end pads with empty items first). SetItem overwrites item i (RTNONE for a bad
    // index). Both answer RTERROR and change nothing when a field of the current item
    // holds "|", "{" or "}".
    int InsertItem(int i);
    int SetItem(int i);
    int RemoveItem(int i);

    // The i-th row linked to the balloon named by sHandle, when it is a parts-list row;
    // the null id otherwise.
    AcDbObjectId GetLinkedRowId(int i) const;

    // Writes the record into the balloon entity and, when asked, refreshes its linked rows
    // from the items. RTNONE with no items; RTERROR, nothing written, when an item field
    // holds "|", "{" or "}"; else the result of writing the block.
    int SaveToEntity(const ads_name entity, bool refreshRows);

    // The detail text of all items as the balloon stores it.
    CString BuildDoRevDetail() const;
    // Replaces the items by those of a detail text.
    void SetItemsFromDetail(const CString& detail);

private:
    void CopyFromBlock(const DoRevParam& block);
    void RefreshLinkedRows(const ads_name entity) const;
    bool ItemsStorable() const;
};
