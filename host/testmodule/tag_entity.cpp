// CTestTagEntity: class members and filing (DWG and DXF).
#include "testmodule/tag_entity.h"

#include "rx/rx_class.h"

// Proxy flags: a proxy of a tag may be erased (1), transformed (32) and cloned (128).
constexpr int kTagProxyFlags = 1 | 32 | 128;
// Defines the descriptor members and registers the class under AcDbEntity. TESTTAG and TestTagApp
// are bare tokens that the macro turns into text. The pseudo-constructor it defines calls the
// default constructor, so the class must keep one.
ACRX_DXF_DEFINE_MEMBERS(CTestTagEntity, AcDbEntity, AcDb::kDHL_CURRENT, 0, kTagProxyFlags, TESTTAG, TestTagApp)

namespace {

// One log shared by all tags, created on first use.
std::vector<std::wstring>& filerLog() {
    static std::vector<std::wstring> log;
    return log;
}

void logFiler(const wchar_t* direction, AcDb::FilerType type) {
    // Gives entries such as "out:6": the direction, then the filer type as a number. Tests compare
    // this exact text.
    filerLog().push_back(std::wstring(direction) + L":" + std::to_wstring(static_cast<int>(type)));
}

std::wstring readText(AcDbDwgFiler* filer) {
    ACHAR* text = nullptr;
    filer->readString(&text);
    // A null string reads as empty. The text is copied before the filer's buffer is released.
    std::wstring value = text ? text : L"";
    acutDelString(text);
    return value;
}

}  // namespace

CTestTagEntity::CTestTagEntity(const AcGePoint3d& position, const std::wstring& label, double radius)
    : m_position(position), m_label(label), m_radius(radius) {}

std::vector<std::wstring> CTestTagEntity::takeFilerLog() {
    std::vector<std::wstring> log;
    // The swap leaves the shared log empty, so each call returns only what was filed since the
    // last one.
    log.swap(filerLog());
    return log;
}

// The fields have no tags in this format, so their order and types are the format: a change here
// needs the same change in dwgInFields. The base class files first, and the link count goes before
// the links so the reader knows how many to expect.
Acad::ErrorStatus CTestTagEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    logFiler(L"out", filer->filerType());
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writePoint3d(m_position);
    filer->writeString(m_label.c_str());
    filer->writeDouble(m_radius);
    filer->writeString(m_note.c_str());
    filer->writeInt32(static_cast<Adesk::Int32>(m_links.size()));
    for (const AcDbSoftPointerId& id : m_links) filer->writeSoftPointerId(id);
    return filer->filerStatus();
}

Acad::ErrorStatus CTestTagEntity::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    logFiler(L"in", filer->filerType());
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readPoint3d(&m_position);
    m_label = readText(filer);
    filer->readDouble(&m_radius);
    m_note = readText(filer);
    Adesk::Int32 count = 0;
    filer->readInt32(&count);
    // The count is checked before it drives the loop, so a failed read, a negative number or one
    // above 100000 ends in an error. The fields before it have already been replaced by then.
    if (filer->filerStatus() != Acad::eOk || count < 0 || count > 100000) return Acad::eFilerError;
    // The object may already hold links, as when undo reads an old state into it; without this
    // they would be doubled.
    m_links.clear();
    for (Adesk::Int32 i = 0; i < count; ++i) {
        AcDbSoftPointerId id;
        filer->readSoftPointerId(&id);
        m_links.push_back(id);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus CTestTagEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeItem(AcDb::kDxfSubclass, _T("CTestTagEntity"));
    filer->writeItem(AcDb::kDxfText, m_label.c_str());
    filer->writeItem(AcDb::kDxfXCoord, m_position);
    filer->writeItem(AcDb::kDxfReal, m_radius);
    filer->writeItem(AcDb::kDxfText, m_note.c_str());
    // Written even when there are no links: on reading, a count of 0 tells dxfInFields to empty
    // the list, while no count and no links leave it as it is.
    filer->writeInt32(AcDb::kDxfInt32, static_cast<Adesk::Int32>(m_links.size()));
    for (const AcDbSoftPointerId& id : m_links) filer->writeObjectId(AcDb::kDxfSoftPointerId, id);
    return filer->filerStatus();
}

Acad::ErrorStatus CTestTagEntity::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // An entity list without this class's marker is accepted and leaves the tag's own fields
    // unchanged; any other source must have it.
    if (!filer->atSubclassData(_T("CTestTagEntity"))) return filer->isEntityList() ? Acad::eOk : Acad::eBadDxfSequence;
    // The first group 1 is the label, a later one the note; a list that names links
    // replaces them all.
    bool labelRead = false;
    bool linksGiven = false;
    std::vector<AcDbSoftPointerId> links;
    resbuf rb;
    while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) {
        switch (rb.restype) {
        case AcDb::kDxfText:
            if (!labelRead) m_label = rb.resval.rstring;
            else m_note = rb.resval.rstring;
            labelRead = true;
            break;
        case AcDb::kDxfXCoord: m_position.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]); break;
        case AcDb::kDxfReal:
            if (rb.resval.rreal <= 0.0) return filer->setError(Acad::eInvalidInput, _T("radius must be positive"));
            m_radius = rb.resval.rreal;
            break;
        // The number itself is not used; its presence alone says that the links are being given.
        case AcDb::kDxfInt32: linksGiven = true; break;
        case AcDb::kDxfSoftPointerId: {
            AcDbObjectId id;
            id.setFromOldId(rb.resval.rlname[0]);
            links.push_back(id);
            linksGiven = true;
            break;
        }
        // An item this class does not know is put back for the next reader, and reading stops
        // here. The links gathered so far are then not stored.
        default: filer->pushBackItem(); return filer->filerStatus();
        }
    }
    if (linksGiven) m_links = links;
    return filer->filerStatus();
}
