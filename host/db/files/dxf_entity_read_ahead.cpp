// Entities read on the workers that split their records ahead.
#include "db/files/dxf_entity_read_ahead.h"

#include "ads/resbuf.h"
#include "db/db_object.h"
#include "db/entities/entities.h"
#include "rx/rx_class.h"

EntityReadAhead::EntityReadAhead(AcDbDatabase* db, bool utf8, size_t slots, size_t perSlot)
    : m_db(db), m_slots(slots) {
    for (Slot& slot : m_slots) {
        slot.filer = std::make_unique<DxfRecordFiler>(db, utf8);
        slot.filer->readOnWorker(&m_lock);
        slot.reads.resize(perSlot);
    }
}

EntityReadAhead::~EntityReadAhead() {
    for (Slot& slot : m_slots)
        for (Read& read : slot.reads) drop(read);
}

void EntityReadAhead::drop(Read& read) {
    delete read.object;
    acutRelRb(read.xdata);
    read = Read();
}

bool EntityReadAhead::readsAhead(const AcRxClass* cls) {
    // Their dxfInFields read the record's groups and find the layer, linetype and text
    // style they name through the filer; nothing else of the database.
    const AcRxClass* const kinds[] = {AcDbLine::desc(),    AcDbCircle::desc(), AcDbArc::desc(),   AcDbEllipse::desc(),
                                      AcDbPolyline::desc(), AcDbPoint::desc(),  AcDbText::desc(),  AcDbSolid::desc(),
                                      AcDbFace::desc(),    AcDbXline::desc(),  AcDbRay::desc(),   AcDbSpline::desc()};
    for (const AcRxClass* kind : kinds)
        if (cls == kind) return true;
    return false;
}

namespace {

// Objects read on this thread answer the database they are read for, as they would in it.
struct ReadingFor {
    explicit ReadingFor(AcDbDatabase* db) { AcDbObject::hostReadingFor(db); }
    ~ReadingFor() { AcDbObject::hostReadingFor(nullptr); }
};

}  // namespace

void EntityReadAhead::read(size_t slot, size_t index, AcRxClass* cls, const dxftext::RawGroup* groups,
                           const double* reals, size_t count) {
    Slot& s = m_slots[slot];
    Read& read = s.reads[index];
    drop(read);  // of a batch before, which the reader left
    AcRxObject* made = cls->create();
    auto* object = AcDbObject::cast(made);
    if (!object) {
        delete made;
        return;
    }
    // The state of an object just added to the database.
    object->hostSetOpenForWrite();
    object->hostSetNewObject(true);
    ReadingFor readingFor(m_db);
    s.filer->start(groups, reals, count);
    resbuf* xdata = nullptr;
    const Acad::ErrorStatus es = hostDxfReadRecord(*s.filer, object, xdata);
    if (es != Acad::eOk || s.filer->leftToReader()) {
        delete object;
        acutRelRb(xdata);
        return;
    }
    read = {object, xdata};
}

EntityReadAhead::Read EntityReadAhead::take(size_t slot, size_t index) {
    Read& read = m_slots[slot].reads[index];
    const Read taken = read;
    read = Read();
    return taken;
}
