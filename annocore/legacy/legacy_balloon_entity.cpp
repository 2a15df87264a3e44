// The entity side shared by both formats of the older part-number balloon.
#include "annocore/legacy/legacy_balloon_entity.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>

#include "ads/print.h"
#include "annocore/legacy/resbuf_chain_builder.h"
#include "annocore/legacy/working_drawing_lookups.h"
#include "db/filers/dwg_filer.h"

namespace {

int CountEntries(const ResbufListNode* list) {
    int count = 0;
    for (; list; list = list->next) ++count;
    return count;
}

int CountTexts(const resbuf* chain) {
    int count = 0;
    for (; chain; chain = chain->rbnext) ++count;
    return count;
}

void CopyOut(const std::wstring& text, ACHAR* buffer) {
    if (buffer) std::wcscpy(buffer, text.c_str());
}

std::wstring TextOrEmpty(const ACHAR* text) { return text ? text : L""; }

}  // namespace

bool LegacyEntriesMatch(const ResbufListNode* list, int n, int m) {
    if (!list) return n <= 0 || m <= 0;
    if (CountEntries(list) != n) return false;
    for (; list; list = list->next)
        if (CountTexts(list->list) < m) return false;
    return true;
}

LegacyBalloonEntity::~LegacyBalloonEntity() { FreeResbufListNodes(m_pEntries); }

AcGePoint3d LegacyBalloonEntity::GetPosition() const {
    assertReadEnabled();
    return m_ptPosition;
}
AcGePoint3d LegacyBalloonEntity::GetPoint2() const {
    assertReadEnabled();
    return m_ptLeaderStart;
}
AcGePoint3d LegacyBalloonEntity::GetPoint4() const {
    assertReadEnabled();
    return m_ptBend;
}
AcGePoint3d LegacyBalloonEntity::GetPoint5() const {
    assertReadEnabled();
    return m_ptSideGrip;
}
void LegacyBalloonEntity::GetText2(ACHAR* buffer) const {
    assertReadEnabled();
    CopyOut(m_sPrefix, buffer);
}
void LegacyBalloonEntity::GetText3(ACHAR* buffer) const {
    assertReadEnabled();
    CopyOut(m_sSuffix, buffer);
}
void LegacyBalloonEntity::CopyClassName(ACHAR* buffer) const {
    assertReadEnabled();
    CopyOut(m_sClassName, buffer);
}
int LegacyBalloonEntity::GetShape() const {
    assertReadEnabled();
    return m_iShape;
}
int LegacyBalloonEntity::GetLineFlag() const {
    assertReadEnabled();
    return m_iLine;
}
ResbufListNode* LegacyBalloonEntity::GetEntryList() const {
    assertReadEnabled();
    return m_pEntries;
}
int LegacyBalloonEntity::GetCount() const {
    assertReadEnabled();
    return m_iCount;
}
int LegacyBalloonEntity::GetStartNumber() const {
    assertReadEnabled();
    return m_iStartNumber;
}
int LegacyBalloonEntity::GetTextsPerEntry() const {
    assertReadEnabled();
    return m_iTextsPerEntry;
}
int LegacyBalloonEntity::GetSpare1() const {
    assertReadEnabled();
    return m_iSpare1;
}
int LegacyBalloonEntity::GetSide() const {
    assertReadEnabled();
    return m_iSide;
}
double LegacyBalloonEntity::GetTextHeight() const {
    assertReadEnabled();
    return m_dTextHeight;
}
double LegacyBalloonEntity::GetTextGap() const {
    assertReadEnabled();
    return m_dTextGap;
}
int LegacyBalloonEntity::IsVertical() const {
    assertReadEnabled();
    return m_iArrayFlags & 1;
}
int LegacyBalloonEntity::IsHeadAboveBend() const {
    assertReadEnabled();
    return m_ptBend.y <= m_ptPosition.y ? 1 : 0;
}
int LegacyBalloonEntity::IsSideNatural() const {
    assertReadEnabled();
    const bool bendRight = m_ptBend.x > m_ptPosition.x;
    return (m_iSide == 1 && bendRight) || (m_iSide == 2 && !bendRight) ? 0 : 1;
}
void LegacyBalloonEntity::GetAll(ACHAR* className, ACHAR* prefix, ACHAR* suffix, int& start, int& spare, int& flags,
                                 int& shape, int& count) const {
    assertReadEnabled();
    CopyOut(m_sClassName, className);
    CopyOut(m_sPrefix, prefix);
    CopyOut(m_sSuffix, suffix);
    start = m_iStartNumber;
    spare = m_iSpare1;
    flags = m_iArrayFlags;
    shape = m_iShape;
    count = m_iCount;
}

void LegacyBalloonEntity::SetLine(int value) {
    assertWriteEnabled();
    if (value == 0 || value == 1) m_iLine = static_cast<Adesk::Int16>(value);
}
void LegacyBalloonEntity::SetSpare2(int value) {
    assertWriteEnabled();
    m_iSpare2 = static_cast<Adesk::Int16>(value);
}
void LegacyBalloonEntity::SetSpares(int first, int second, int third) {
    assertWriteEnabled();
    m_nSpare = {first, second, third};
}
void LegacyBalloonEntity::SetSideFixed(int value) {
    assertWriteEnabled();
    m_bSideFixed = value;
}
void LegacyBalloonEntity::FlipSide() {
    assertWriteEnabled();
    m_iSide = m_iSide == 1 ? 2 : 1;
    m_bSideFixed = 1;
}
void LegacyBalloonEntity::SetPoint4(const AcGePoint3d& bend) {
    assertWriteEnabled();
    m_ptBend = bend;
}
Acad::ErrorStatus LegacyBalloonEntity::SetCount(int value) {
    assertWriteEnabled();
    if (!LegacyEntriesMatch(m_pEntries, value, m_iTextsPerEntry)) return Acad::eInvalidInput;
    m_iCount = static_cast<Adesk::Int16>(value);
    ensureEntrySlots(count());
    return Acad::eOk;
}
void LegacyBalloonEntity::SetTexts(const ACHAR* className, const ACHAR* prefix, const ACHAR* suffix) {
    assertWriteEnabled();
    if (m_iShape == 6) m_iShape = 0;
    m_sClassName = TextOrEmpty(className);
    m_sPrefix = TextOrEmpty(prefix);
    m_sSuffix = TextOrEmpty(suffix);
}
void LegacyBalloonEntity::MarkModified() { assertWriteEnabled(); }

Acad::ErrorStatus LegacyBalloonEntity::SetPosition(const AcGePoint3d& position) {
    assertWriteEnabled();
    SetLegacyBalloonPosition(*this, position);
    return Acad::eOk;
}
void LegacyBalloonEntity::MovePosition(const AcGePoint3d& position) {
    assertWriteEnabled();
    MoveLegacyBalloonPosition(*this, position);
}
void LegacyBalloonEntity::RestorePosition() {
    assertWriteEnabled();
    RestoreLegacyBalloonPosition(*this);
}

double LegacyBalloonEntity::GetHeadWidth() const {
    assertReadEnabled();
    return LegacyBalloonHeadWidth(*this);
}
double LegacyBalloonEntity::GetGroupLength() const {
    assertReadEnabled();
    return LegacyBalloonGroupLength(*this);
}
double LegacyBalloonEntity::GetGroupHeight() const {
    assertReadEnabled();
    return LegacyBalloonGroupHeight(*this);
}
double LegacyBalloonEntity::GetHeadHeight() const {
    assertReadEnabled();
    return LegacyBalloonHeadHeight(*this);
}
double LegacyBalloonEntity::GetHalfHeadHeight() const {
    assertReadEnabled();
    return LegacyBalloonHalfHeadHeight(*this);
}
double LegacyBalloonEntity::GetJoinOffset() const {
    assertReadEnabled();
    return LegacyBalloonJoinOffset(*this);
}

// Entry lists -------------------------------------------------------------------------

void LegacyBalloonEntity::measureList(const ResbufListNode* list) {
    m_iCount = static_cast<Adesk::Int16>(CountEntries(list));
    int least = 500;
    for (; list; list = list->next) least = std::min(least, CountTexts(list->list));
    m_iTextsPerEntry = static_cast<Adesk::Int16>(least > 25 ? 1 : least);
    ensureEntrySlots(count());
}

void LegacyBalloonEntity::MeasureEntryList(const ResbufListNode* list) {
    assertReadEnabled();
    measureList(list);
}

Acad::ErrorStatus LegacyBalloonEntity::SetEntryList(ResbufListNode* list) {
    assertWriteEnabled();
    if (!list && !LegacyEntriesMatch(nullptr, m_iCount, m_iTextsPerEntry)) return Acad::eInvalidInput;
    if (list) measureList(list);
    if (m_pEntries != list) FreeResbufListNodes(m_pEntries);
    m_pEntries = list;
    RenumberEntries();
    return Acad::eOk;
}

void LegacyBalloonEntity::RenumberEntries() {
    int k = 0;
    for (ResbufListNode* entry = m_pEntries; entry; entry = entry->next, ++k) {
        const std::wstring number = std::to_wstring(m_iStartNumber + k);
        resbuf* first = entry->list;
        if (first && acutValueKind(first->restype) == ResbufValueKind::String) {
            std::free(first->resval.rstring);
            first->resval.rstring = acutNewString(number.c_str());
        } else if (!first) {
            ResbufChainBuilder only;
            only.text(number.c_str(), 1);
            entry->list = only.release();
        }
    }
}

void LegacyBalloonEntity::SetStartNumber(int start) {
    assertWriteEnabled();
    m_iStartNumber = static_cast<Adesk::Int16>(start);
    int k = 0;
    for (ResbufListNode* entry = m_pEntries; entry && k < m_iCount; entry = entry->next, ++k) {
        resbuf* number = acutNewRb(1);
        number->resval.rstring = acutNewString(std::to_wstring(m_iStartNumber + k).c_str());
        resbuf* rest = nullptr;
        if (entry->list) {
            rest = entry->list->rbnext;
            entry->list->rbnext = nullptr;
            acutRelRb(entry->list);
        }
        number->rbnext = rest;
        entry->list = number;
    }
}

void LegacyBalloonEntity::ResetEntries(int measure, int start) {
    assertWriteEnabled();
    if (m_iShape == 6) m_iShape = 0;
    m_iStartNumber = static_cast<Adesk::Int16>(start);
    m_bMeasure = measure;
    FreeResbufListNodes(m_pEntries);
    m_pEntries = nullptr;
    if (m_iTextsPerEntry < 1) m_iTextsPerEntry = 1;
    if (m_iCount < 1) m_iCount = 1;
    ensureEntrySlots(count());
    ResbufListNode* last = nullptr;
    for (int k = 0; k < m_iCount; ++k) {
        ResbufChainBuilder texts;
        texts.text(std::to_wstring(m_iStartNumber + k).c_str());
        for (int t = 1; t < m_iTextsPerEntry; ++t) texts.text(L"");
        ResbufListNode* node = NewResbufListNode();
        node->list = texts.release();
        (last ? last->next : m_pEntries) = node;
        last = node;
    }
}

void LegacyBalloonEntity::SetTextsPerEntry(int textsPerEntry) {
    assertWriteEnabled();
    m_iTextsPerEntry = static_cast<Adesk::Int16>(textsPerEntry);
    int k = 0;
    for (ResbufListNode* entry = m_pEntries; entry && k < m_iCount; entry = entry->next, ++k) {
        resbuf** link = &entry->list;
        for (int t = 0; t < textsPerEntry; ++t) {
            if (!*link) {
                *link = acutNewRb(1);
                (*link)->resval.rstring = acutNewString(L"");
            }
            link = &(*link)->rbnext;
        }
        acutRelRb(*link);
        *link = nullptr;
    }
}

Acad::ErrorStatus LegacyBalloonEntity::SetSingleEntry(const resbuf* texts, int textsPerEntry,
                                                      const ACHAR* className, const ACHAR* prefix,
                                                      const ACHAR* suffix) {
    assertWriteEnabled();
    if (textsPerEntry > CountTexts(texts)) return Acad::eInvalidInput;
    if (m_iShape == 6) m_iShape = 0;
    m_sClassName = TextOrEmpty(className);
    m_sPrefix = TextOrEmpty(prefix);
    m_sSuffix = TextOrEmpty(suffix);
    m_iTextsPerEntry = static_cast<Adesk::Int16>(textsPerEntry);
    m_iCount = 1;
    FreeResbufListNodes(m_pEntries);
    m_iStartNumber = static_cast<Adesk::Int16>(std::wcstod(ResbufText(texts), nullptr));
    ResbufChainBuilder copy;
    for (const resbuf* item = texts; item; item = item->rbnext) copy.text(ResbufText(item));
    m_pEntries = NewResbufListNode();
    m_pEntries->list = copy.release();
    return Acad::eOk;
}

Acad::ErrorStatus LegacyBalloonEntity::SetAll(const ACHAR* className, const ACHAR* prefix, const ACHAR* suffix,
                                              int start, int spare, int flags, int shape, int count,
                                              ResbufListNode* list) {
    assertWriteEnabled();
    if (!list && !LegacyEntriesMatch(nullptr, count, m_iTextsPerEntry)) return Acad::eInvalidInput;
    m_iStartNumber = static_cast<Adesk::Int16>(start);
    m_iSpare1 = static_cast<Adesk::Int16>(spare);
    m_iArrayFlags = static_cast<Adesk::Int16>(flags);
    m_iShape = static_cast<Adesk::Int16>(shape);
    m_iCount = static_cast<Adesk::Int16>(count);
    if (m_pEntries != list) FreeResbufListNodes(m_pEntries);
    if (list) measureList(list);
    m_pEntries = list;
    ensureEntrySlots(this->count());
    m_sClassName = TextOrEmpty(className);
    m_sPrefix = TextOrEmpty(prefix);
    m_sSuffix = TextOrEmpty(suffix);
    return Acad::eOk;
}

ResbufListNode* LegacyBalloonEntity::CopyEntryList() const {
    assertReadEnabled();
    ResbufListNode* first = nullptr;
    ResbufListNode* last = nullptr;
    for (const ResbufListNode* entry = m_pEntries; entry; entry = entry->next) {
        ResbufChainBuilder texts;
        for (const resbuf* item = entry->list; item; item = item->rbnext) texts.text(ResbufText(item), 1);
        ResbufListNode* node = NewResbufListNode();
        node->list = texts.release();
        node->spareLink = last;
        (last ? last->next : first) = node;
        last = node;
    }
    return first;
}

// Host operations ---------------------------------------------------------------------

Adesk::Boolean LegacyBalloonEntity::subWorldDraw(AcGiWorldDraw* mode) {
    if (m_dxfGraphics.IsReadFromDxf()) return m_dxfGraphics.Draw(mode);
    prepareDraw();
    // The draw refreshes its caches although the host opened the balloon for reading only.
    if (m_iShape != 6 && m_bMeasure == 1) {
        if (m_bKeepWidths != 0) {
            m_bKeepWidths = 0;
        } else {
            const LegacyTextMeasure measure = StandardTextMeasure();
            ensureEntrySlots(count());
            for (int i = 0; i < count(); ++i)
                m_dTextWidth[i] = measure(LegacyBalloonLabel(*this, rules(), m_iStartNumber + i), m_dTextHeight,
                                          m_dTextOffset[i]);
            const double factor = StandardStyleWidthFactor();
            m_dWidthFactor = factor < 0.0 ? 0.0 : factor;
        }
    }
    SetContinuousLinetype(mode);
    m_bMeasure = 1;
    const LegacyBalloonPicture drawn = LayoutLegacyBalloon(*this, rules());
    DrawLegacyPicture(drawn.picture, mode, m_vNormal);
    if (drawn.hasSideGrip) m_ptSideGrip = drawn.sideGrip;
    if (drawn.hasArrayGrip) m_ptArrayGrip = drawn.arrayGrip;
    if (drawn.hasOrderGrip) m_ptOrderGrip = drawn.orderGrip;
    if (!drawn.lastLabel.empty()) m_szLabel = drawn.lastLabel;
    return Adesk::kTrue;
}

void LegacyBalloonEntity::subList() const {
    const bool withClass = rules().classNameInLabels && !m_sClassName.empty();
    for (const ResbufListNode* entry = m_pEntries; entry; entry = entry->next) {
        acutPrintf(L"\n");
        for (const resbuf* item = entry->list; item; item = item->rbnext) {
            if (withClass && item == entry->list) acutPrintf(L"\t%s%s", m_sClassName.c_str(), ResbufText(item));
            else acutPrintf(L"\t%s", ResbufText(item));
        }
    }
}

Acad::ErrorStatus LegacyBalloonEntity::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                                         const AcGePoint3d&, const AcGePoint3d&, const AcGeMatrix3d&,
                                                         AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
    assertReadEnabled();
    for (const AcGePoint3d& point : LegacyBalloonSnapPoints(*this, osnapMode)) snapPoints.append(point);
    return Acad::eOk;
}

Acad::ErrorStatus LegacyBalloonEntity::subTransformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    m_dxfGraphics.TransformBy(transform);
    TransformLegacyBalloon(*this, transform, transformScalesLengths());
    return Acad::eOk;
}

Acad::ErrorStatus LegacyBalloonEntity::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                        AcDbIntArray&) const {
    assertReadEnabled();
    for (const AcGePoint3d& point : LegacyBalloonGripPoints(*this)) gripPoints.append(point);
    return Acad::eOk;
}

Acad::ErrorStatus LegacyBalloonEntity::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    prepareGripMove();
    std::vector<int> marked;
    for (int i = 0; i < indices.length(); ++i) marked.push_back(indices[i]);
    MoveLegacyBalloonGrips(*this, marked, offset);
    return Acad::eOk;
}

// Records -----------------------------------------------------------------------------

void LegacyBalloonEntity::WriteHead(AcDbDwgFiler* filer, const LegacyBalloonData& d, Adesk::Int16 word) {
    filer->writeInt16(word);
    filer->writeInt16(d.m_iFormat);
    filer->writeVector3d(d.m_vNormal);
    filer->writeString(d.m_sClassName.c_str());
    filer->writeString(d.m_sPrefix.c_str());
    filer->writeString(d.m_sSuffix.c_str());
    for (const AcGePoint3d* point : {&d.m_ptPosition, &d.m_ptLeaderStart, &d.m_ptArrayGrip, &d.m_ptBend, &d.m_ptSideGrip})
        filer->writePoint3d(*point);
    for (Adesk::Int16 value : {d.m_iSpare1, d.m_iSide, d.m_iStartNumber, d.m_iArrayFlags, d.m_iShape, d.m_iCount,
                               d.m_iTextsPerEntry, d.m_iLine})
        filer->writeInt16(value);
    filer->writeDouble(d.m_dWidthFactor);
}

void LegacyBalloonEntity::ReadHead(AcDbDwgFiler* filer, LegacyBalloonData& d, Adesk::Int16& word) {
    filer->readInt16(&word);
    filer->readInt16(&d.m_iFormat);
    filer->readVector3d(&d.m_vNormal);
    dwgReadText(filer, d.m_sClassName);
    dwgReadText(filer, d.m_sPrefix);
    dwgReadText(filer, d.m_sSuffix);
    for (AcGePoint3d* point : {&d.m_ptPosition, &d.m_ptLeaderStart, &d.m_ptArrayGrip, &d.m_ptBend, &d.m_ptSideGrip})
        filer->readPoint3d(point);
    for (Adesk::Int16* value : {&d.m_iSpare1, &d.m_iSide, &d.m_iStartNumber, &d.m_iArrayFlags, &d.m_iShape,
                                &d.m_iCount, &d.m_iTextsPerEntry, &d.m_iLine})
        filer->readInt16(value);
    filer->readDouble(&d.m_dWidthFactor);
}

void LegacyBalloonEntity::WriteMeasures(AcDbDwgFiler* filer, const LegacyBalloonData& d) {
    for (int i = 0; i < d.count(); ++i) filer->writeDouble(d.widthOf(i));
    for (int i = 0; i < d.count(); ++i) filer->writeDouble(d.offsetOf(i));
}

void LegacyBalloonEntity::WriteEntries(AcDbDwgFiler* filer) const {
    // Exactly n x m texts, so that the reader finds what it reads; a missing text (a list
    // that does not match, which the setters refuse) is filed empty.
    if (m_iTextsPerEntry <= 0) return;
    const ResbufListNode* entry = m_pEntries;
    for (int k = 0; k < m_iCount; ++k) {
        const resbuf* item = entry ? entry->list : nullptr;
        for (int t = 0; t < m_iTextsPerEntry; ++t) {
            filer->writeString(ResbufText(item));
            if (item) item = item->rbnext;
        }
        if (entry) entry = entry->next;
    }
}

bool LegacyBalloonEntity::ReadEntries(AcDbDwgFiler* filer, int n, int m, ResbufListNode*& list) {
    list = nullptr;
    if (n < 0 || m < 0 || !hostCountFits(filer, static_cast<int64_t>(n) * m, 1)) {
        filer->setFilerStatus(Acad::eFilerError);
        return false;
    }
    if (m == 0) return true;
    ResbufListNode* last = nullptr;
    for (int k = 0; k < n && filer->filerStatus() == Acad::eOk; ++k) {
        ResbufChainBuilder texts;
        for (int t = 0; t < m; ++t) texts.text(dwgReadText(filer).c_str());
        ResbufListNode* node = NewResbufListNode();
        node->list = texts.release();
        (last ? last->next : list) = node;
        last = node;
    }
    if (filer->filerStatus() == Acad::eOk) return true;
    FreeResbufListNodes(list);
    list = nullptr;
    return false;
}

void LegacyBalloonEntity::commitRead(LegacyBalloonData& data, ResbufListNode* list) {
    data.m_ptLastPosition = data.m_ptPosition;
    static_cast<LegacyBalloonData&>(*this) = std::move(data);
    FreeResbufListNodes(m_pEntries);
    m_pEntries = list;
}
