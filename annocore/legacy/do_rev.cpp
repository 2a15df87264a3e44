// The first-format balloon: balloon style from the drawing, record with the older format
// words, refused explode.
#include "annocore/legacy/do_rev.h"

#include <cmath>

#include "ads/print.h"
#include "annocore/legacy/legacy_class_frame.h"
#include "annocore/legacy/mxb_line.h"
#include "annocore/legacy/resbuf_chain_builder.h"
#include "annocore/legacy/working_drawing_lookups.h"
#include "db/filers/dwg_filer.h"

// Implements the first-format balloon, whose record holds no style. LoadBalloonStyle copies the
// drawing's shared style into the balloon; each draw calls it, while GetStyle and grip moves call
// it only when the style seems to be missing. Reading a record picks the layout by its format
// word, works on a copy, commits that at the end and marks the style as not loaded. Writing uses
// the newest word whatever was read.
LEGACY_ENTITY_DEFINE_MEMBERS(AcDbDoRev, kDoRevRow)

namespace {

constexpr Adesk::Int16 kBalloonRecordWord = 20032;
// Records of the word 2003 carry four widths (entries 1 to 4) and no offsets; older ones
// neither; newer ones both arrays. Words below 20032 also take the reversed numbering of a
// right-hand column standing above its bend from the flags.
constexpr Adesk::Int16 kBoundaryWord = 2003;

}  // namespace

// Values are matched by position alone: items 3 to 9 are the seven reals and items 10 to 12 the
// three integers. A chain that ends early leaves the remaining fields as they were, and the style
// still counts as loaded.
bool AcDbDoRev::LoadBalloonStyle() {
    resbuf* data = ReadStyleXrecord(L"ZRV_XUHAOPARAM", L"ZRV_XUPARAM_STRUCT");
    if (!data) return false;
    const resbuf* item = data->rbnext ? data->rbnext->rbnext : nullptr;  // items 1 and 2 are passed over
    for (double* real : {&m_dTextGap, &m_dHeadHeight, &m_dLabelMargin, &m_dHeadGap, &m_dHeadSize, &m_dTextHeight,
                         &m_dArrowSize}) {
        if (!item) break;
        *real = ResbufReal(item);
        item = item->rbnext;
    }
    for (Adesk::Int16* value : {&m_iArrow, &m_iLineColor, &m_iTextColor}) {
        if (!item) break;
        *value = ResbufShort(item);
        item = item->rbnext;
    }
    // The chain belongs to this method and can be released only now, since item pointed into it
    // during both loops.
    acutRelRb(data);
    m_bStyleLoaded = true;
    return true;
}

bool AcDbDoRev::GetStyle(ACHAR* className, ACHAR* prefix, ACHAR* suffix, int integers[8], double reals[8]) {
    if (!m_bStyleLoaded) LoadBalloonStyle();
    assertReadEnabled();
    GetAll(className, prefix, suffix, integers[0], integers[1], integers[2], integers[3], integers[4]);
    integers[5] = m_iLineColor;
    integers[6] = m_iTextColor;
    integers[7] = m_iArrow;
    const double lengths[7] = {m_dTextGap, m_dHeadHeight, m_dLabelMargin, m_dHeadGap,
                               m_dHeadSize, m_dTextHeight, m_dArrowSize};
    // Slots 1 to 7 hold the same lengths as in AcDbDoRevV2::GetStyle, whose slot 0 is a scale that
    // this class does not report.
    for (int i = 0; i < 7; ++i) reals[i + 1] = lengths[i];
    return m_bStyleLoaded;
}

void AcDbDoRev::prepareGripMove() {
    // A head size of practically zero is taken as a style that was never loaded, as on a balloon
    // gripped before its first draw.
    if (std::fabs(m_dHeadSize) < 1e-6) LoadBalloonStyle();
}

void AcDbDoRev::measureList(const ResbufListNode* list) {
    int entries = 0;
    // The value -1 means that no entry with texts has been met. Entries holding no texts, 2 texts
    // and 3 texts give a count of 3 and 2 texts per entry; an empty list gives 0 and 0.
    int texts = -1;
    for (; list; list = list->next) {
        ++entries;
        if (texts < 0 && list->list) {
            texts = 0;
            for (const resbuf* item = list->list; item; item = item->rbnext) ++texts;
        }
    }
    m_iCount = static_cast<Adesk::Int16>(entries);
    m_iTextsPerEntry = static_cast<Adesk::Int16>(texts < 0 ? 0 : texts);
    ensureEntrySlots(count());
}

Acad::ErrorStatus AcDbDoRev::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    WriteHead(filer, *this, kBalloonRecordWord);
    WriteMeasures(filer, *this);
    WriteEntries(filer);
    m_dxfGraphics.DwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDoRev::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // The copy starts from the present values, so style fields, which the record lacks, come
    // through the commit unchanged.
    LegacyBalloonData data = balloonData();
    Adesk::Int16 word = 0;
    ReadHead(filer, data, word);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    const int n = data.m_iCount;
    // The count is checked before it sizes the arrays and drives the loops. The filer may still
    // report success after delivering a bad count, so the error is set on it as well as returned.
    if (n < 0 || !hostCountFits(filer, 2 * static_cast<int64_t>(n), 1)) {
        filer->setFilerStatus(Acad::eFilerError);
        return Acad::eFilerError;
    }
    data.ensureEntrySlots(n);
    if (word == kBoundaryWord) {
        for (int i = 1; i <= 4; ++i) filer->readDouble(&data.m_dTextWidth[i]);
    } else if (word > kBoundaryWord) {
        // The widths are filed together ahead of the offsets, so these two loops cannot be merged
        // into one.
        for (int i = 0; i < n; ++i) filer->readDouble(&data.m_dTextWidth[i]);
        for (int i = 0; i < n; ++i) filer->readDouble(&data.m_dTextOffset[i]);
    }
    // Flags of 1 become 3 here. The result is later written under word 20032, which this test
    // excludes, so the rule is not applied again to a saved record.
    if (word < kBalloonRecordWord && data.m_iSide == 1 && data.m_ptPosition.y > data.m_ptBend.y &&
        (data.m_iArrayFlags & 1))
        data.m_iArrayFlags = static_cast<Adesk::Int16>(data.m_iArrayFlags | 2);
    ResbufListNode* entries = nullptr;
    if (filer->filerStatus() != Acad::eOk || !ReadEntries(filer, n, data.m_iTextsPerEntry, entries))
        return filer->filerStatus();
    commitRead(data, entries);
    // The style held now may predate this record, so the next GetStyle has to fetch it from the
    // drawing again.
    m_bStyleLoaded = false;
    return m_dxfGraphics.DwgIn(filer);
}

Acad::ErrorStatus AcDbDoRev::subErase(Adesk::Boolean) {
    assertWriteEnabled();
    return Acad::eOk;
}

// The array is left as it came; the caller learns of the refusal from the status and the user from
// the printed message.
Acad::ErrorStatus AcDbDoRev::subExplode(AcDbVoidPtrArray&) const {
    assertReadEnabled();
    acutPrintf(kLegacyExplodeRefusal);
    return Acad::eNotApplicable;
}
