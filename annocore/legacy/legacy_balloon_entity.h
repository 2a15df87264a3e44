// What the two stored formats of the older part-number balloon (AcDbDoRevV2, AcDbDoRev)
// share as entities: the members and the entry list (one ResbufListNode per entry, its
// texts in a result-buffer chain, the first text the entry's number), the accessors,
// the draw, grips, snap points, transform, listing, position operations, head queries
// and the entry-list operations. Each format adds its record, style and explode. The
// class is no registered class of its own: the formats register with AcDbEntity as their
// parent.
//
// The entry list always matches the record: it is empty with no texts to file, or holds
// m_iCount entries of at least m_iTextsPerEntry texts. Setters that would break that are
// refused with eInvalidInput, and the writer files exactly m_iCount x m_iTextsPerEntry
// texts.
#pragma once

#include "annocore/entity/resbuf_list_nodes.h"
#include "annocore/legacy/legacy_balloon_data.h"
#include "annocore/legacy/legacy_dxf_graphics.h"
#include "db/db_entity.h"
#include "mfc/cstring.h"

class LegacyBalloonEntity : public AcDbEntity, protected LegacyBalloonData {
public:
    ~LegacyBalloonEntity() override;
    LegacyBalloonEntity(const LegacyBalloonEntity&) = delete;
    LegacyBalloonEntity& operator=(const LegacyBalloonEntity&) = delete;

    // Points of the record: head position, leader start, bend, side grip.
    AcGePoint3d GetPosition() const;
    AcGePoint3d GetPoint2() const;
    AcGePoint3d GetPoint4() const;
    AcGePoint3d GetPoint5() const;
    // Prefix and suffix into the caller's buffer (which must hold them).
    void GetText2(ACHAR* buffer) const;
    void GetText3(ACHAR* buffer) const;
    void CopyClassName(ACHAR* buffer) const;
    int GetShape() const;
    // 1 when the balloon has a leader.
    int GetLineFlag() const;
    // The live entry list; the balloon keeps it.
    ResbufListNode* GetEntryList() const;
    int GetCount() const;
    int GetStartNumber() const;
    int GetTextsPerEntry() const;
    int GetSpare1() const;
    int GetSide() const;
    double GetTextHeight() const;
    double GetTextGap() const;
    int IsVertical() const;
    int IsHeadAboveBend() const;
    int IsSideNatural() const;
    void GetAll(ACHAR* className, ACHAR* prefix, ACHAR* suffix, int& start, int& spare, int& flags, int& shape,
                int& count) const;

    void SetLine(int value);
    void SetSpare2(int value);
    void SetSpares(int first, int second, int third);
    void SetSideFixed(int value);
    void FlipSide();
    void SetPoint4(const AcGePoint3d& bend);
    // Refused when the entry list holds entries and their number is not `value`.
    Acad::ErrorStatus SetCount(int value);
    void SetTexts(const ACHAR* className, const ACHAR* prefix, const ACHAR* suffix);
    void MarkModified();
    Acad::ErrorStatus SetPosition(const AcGePoint3d& position);
    void MovePosition(const AcGePoint3d& position);
    void RestorePosition();

    double GetHeadWidth() const;
    double GetGroupLength() const;
    double GetGroupHeight() const;
    double GetHeadHeight() const;
    double GetHalfHeadHeight() const;
    double GetJoinOffset() const;

    // Entry-list operations.
    void MeasureEntryList(const ResbufListNode* list);
    Acad::ErrorStatus SetEntryList(ResbufListNode* list);
    void RenumberEntries();
    void SetStartNumber(int start);
    void ResetEntries(int measure, int start);
    void SetTextsPerEntry(int count);
    Acad::ErrorStatus SetSingleEntry(const resbuf* texts, int textsPerEntry, const ACHAR* className,
                                     const ACHAR* prefix, const ACHAR* suffix);
    Acad::ErrorStatus SetAll(const ACHAR* className, const ACHAR* prefix, const ACHAR* suffix, int start, int spare,
                             int flags, int shape, int count, ResbufListNode* list);
    // A copy of the list (texts as group-1 items, previous links filled); the caller frees
    // it with FreeResbufListNodes.
    ResbufListNode* CopyEntryList() const;

    const LegacyBalloonData& balloonData() const { return *this; }
    // From DXF the common entity data and the proxy graphics (legacy_dxf_graphics.h).
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
        assertWriteEnabled();
        return m_dxfGraphics.ReadEntity(*this, filer);
    }

protected:
    LegacyBalloonEntity() = default;

    // Per-format rules.
    virtual LegacyBalloonRules rules() const = 0;
    virtual bool transformScalesLengths() const = 0;
    // Before a draw (and before a grip move of an undrawn first-format balloon).
    virtual void prepareDraw() {}
    virtual void prepareGripMove() {}
    // The count and texts per entry a list gives.
    virtual void measureList(const ResbufListNode* list);

    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subList() const override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

    // Record parts both formats share. The reader fills `data` and a new list; nothing of
    // the balloon changes until the whole record is read.
    static void WriteHead(AcDbDwgFiler* filer, const LegacyBalloonData& data, Adesk::Int16 word);
    static void ReadHead(AcDbDwgFiler* filer, LegacyBalloonData& data, Adesk::Int16& word);
    static void WriteMeasures(AcDbDwgFiler* filer, const LegacyBalloonData& data);
    void WriteEntries(AcDbDwgFiler* filer) const;
    // The entries after the measures: n entries of m texts (none when m is 0). False when
    // the counts are negative or more than the record holds (the filer's status set).
    static bool ReadEntries(AcDbDwgFiler* filer, int n, int m, ResbufListNode*& list);
    // Takes the data and the list read.
    void commitRead(LegacyBalloonData& data, ResbufListNode* list);

    ResbufListNode* m_pEntries = nullptr;
    LegacyDxfGraphics m_dxfGraphics;
};

// True when the list can be filed as n entries of m texts.
bool LegacyEntriesMatch(const ResbufListNode* list, int n, int m);
