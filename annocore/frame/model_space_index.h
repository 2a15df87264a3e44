// An index of the working drawing's model space kept beside it, so that a search opens
// only the entities that may answer it instead of walking the drawing. Per entity it
// keeps what a reader function takes from it (its facts), in model space's stored
// order. Before each question it is brought up to date from the database's change log
// (db_database.h): the entities appended, taken back or changed since are read again,
// the drawing whole only when the log no longer reaches back (another drawing, a drawing
// read) — so a question costs in proportion to what changed since the last one.
//
// An entity the log names whose state stamp (AcDbObject::hostStateStamp) is the one it
// was read at, or the one it was read at the time before — an undo put back the state it
// was read in — keeps (or gets back) the facts read of that state.
//
// The index only narrows: a search still opens each candidate and tests it as a walk
// would, so its facts need only be true to what the search tests. An entity that could
// not be read (open for write when the index looked) is a candidate of every question
// until it is read. Each module keeps its own indexes; they need no notification.
//
// A writer may still tell an index what it changed (ModelSpaceTracker::Tell), right after
// it closed the entity, by naming the facts it changed and the state stamp the entity had
// when it opened it. The index notes the stamp the close left; at the next question the
// entity, if it still has that stamp and the facts held are those of the state the writer
// opened, gets only the named facts read again. Anything else is read as usual.
//
// In the verify mode (cache_verification.h) each time the index is brought up to date the
// facts it holds of every entity not erased are compared with a fresh reading of it.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "annocore/frame/cache_verification.h"
#include "annocore/frame/ordinal_table.h"
#include "db/db.h"
#include "db/db_arrays.h"
#include "rx/rx_class.h"

// The part that follows model space and the change log; the facts are the subclass's.
class ModelSpaceTracker {
public:
    virtual ~ModelSpaceTracker() = default;

protected:
    // Brings the index to the working database's model space, calling Resize and Reread
    // for what changed. False (the index left as it was) when model space cannot be
    // read, as a walk of it would fail, and, unless `mayReadWhole`, when the index would
    // read it whole (it has not read the working drawing, or the log no longer reaches
    // back to its reading).
    bool Sync(bool mayReadWhole = true);
    const std::vector<AcDbObjectId>& Ids() const { return m_ids; }
    // The slots from `count` on are dropped; new slots hold no facts.
    virtual void Resize(size_t count) = 0;
    // The entity at `ordinal` is new or changed: its facts are read again.
    virtual void Reread(size_t ordinal) = 0;
    // Slots the subclass wants read again at every Sync (those it could not read).
    std::vector<size_t> m_retry;
    // What a writer told of a slot: the facts it changed (the subclass's flags), the state
    // stamp when it opened the entity and the one its close left.
    struct Told {
        uint64_t before = 0;
        uint64_t after = 0;
        unsigned changed = 0;
    };
    // The entity at `ordinal` changed and a writer told what: read as Reread, or only the
    // facts told when the entity is still in the state the telling left and the facts held
    // are those of the state the writer opened.
    virtual void RereadTold(size_t ordinal, const Told& told) = 0;
    // The verify mode's check at the end of each Sync: what the index holds, as a fresh
    // reading of model space gives it; a difference stops the program.
    virtual void VerifyAgainstWalk() = 0;

public:
    // A writer's telling: the entity `id`, whose state stamp was `before` when the writer
    // opened it, was closed just now (nothing logged since) after a write that changed
    // only the facts `changed` names. Nothing is done for an entity the index does not
    // hold, nor when anything was logged after its close.
    void Tell(AcDbObjectId id, uint64_t before, unsigned changed);
    // Brings the index up to date now, so that the next question finds it so (Sync).
    // Unless `mayReadWhole`, an index that would read model space whole is left to read it
    // at its first question (false then).
    bool CatchUp(bool mayReadWhole = true) { return Sync(mayReadWhole); }

    // The objects logged since the Sync before the last one that are not entities of
    // model space (entities of block definitions, attributes, table records ...), for a
    // caller whose answers depend on them too; and how many times the index has read
    // model space whole, after which what changed elsewhere is not known.
    const std::vector<AcDbObjectId>& ChangedOutside() const { return m_changedOutside; }
    uint64_t WholeReads() const { return m_wholeReads; }

private:
    AcDbDatabase* m_database = nullptr;
    AcDbObjectId m_space;
    uint64_t m_position = 0;
    std::vector<AcDbObjectId> m_ids;
    OrdinalTable m_ordinals;
    // The tellings since the last Sync, and per slot the place of its own in them plus one
    // (0: none; kept only once something was told).
    std::vector<std::pair<size_t, Told>> m_told;
    std::vector<uint32_t> m_toldAt;
    std::vector<AcDbObjectId> m_lastLogged;
    std::vector<AcDbObjectId> m_changedOutside;
    uint64_t m_wholeReads = 0;
};

template <class Facts>
class ModelSpaceIndex : public ModelSpaceTracker {
public:
    // Takes the facts of an entity open for read, setting each of them (`facts` may hold
    // another entity's); false when it is of no interest.
    using Reader = bool (*)(AcDbEntity* entity, Facts& facts);
    // Reads again, into the facts held, those a writer told it changed (Told::changed).
    using Updater = void (*)(AcDbEntity* entity, unsigned changed, Facts& facts);
    // `name` names the index in the verify mode's message. `kind`, when given, is a class
    // every entity of interest derives from: an entity of another class is known to have
    // no facts without being opened.
    explicit ModelSpaceIndex(Reader reader, Updater updater = nullptr, const char* name = "the model-space index",
                             const AcRxClass* kind = nullptr)
        : m_reader(reader), m_updater(updater), m_name(name), m_kind(kind) {}

    // The entities of model space not erased whose facts pass `mayMatch` (and those not
    // read yet), in stored order. False when model space cannot be read (or, unless
    // `mayReadWhole`, would be read whole: Sync).
    bool Candidates(const std::function<bool(const Facts&)>& mayMatch, AcDbObjectIdArray& ids,
                    bool mayReadWhole = true) {
        ids.setLogicalLength(0);
        if (!Sync(mayReadWhole)) return false;
        const std::vector<AcDbObjectId>& all = Ids();
        for (size_t i = 0; i < all.size(); ++i) {
            if (m_state[i] == kNone) continue;
            if ((m_state[i] == kUnread || mayMatch(*m_facts[i])) && !all[i].isErased()) ids.append(all[i]);
        }
        return true;
    }

    // Each entity of model space not erased that has facts or was not read yet, in stored
    // order, with its facts (null for one not read yet), for a search that can answer from
    // the facts alone and opens only what was not read. False when model space cannot be
    // read.
    bool EachWithFacts(const std::function<void(const Facts* facts, AcDbObjectId id)>& visit) {
        if (!Sync()) return false;
        const std::vector<AcDbObjectId>& all = Ids();
        for (size_t i = 0; i < all.size(); ++i) {
            if (m_state[i] == kNone || all[i].isErased()) continue;
            visit(m_state[i] == kFacts ? m_facts[i].get() : nullptr, all[i]);
        }
        return true;
    }

protected:
    // Told whenever the facts of a slot change (null: none), for a subclass that keeps
    // more indexes over the facts.
    virtual void FactsReplaced(size_t /*ordinal*/, const Facts* /*before*/, const Facts* /*after*/) {}
    // The slots not read yet (open for write when the index looked), after a Sync.
    const std::vector<size_t>& UnreadSlots() const { return m_retry; }
    // The facts in the verify mode's message (facts without operator== are compared only
    // by whether the entity has them).
    virtual std::wstring DescribeFacts(const Facts& /*facts*/) const { return L"of interest"; }

private:
    enum State : unsigned char { kNone, kFacts, kUnread };

    void Resize(size_t count) override {
        for (size_t i = count; i < m_facts.size(); ++i)
            if (m_facts[i]) FactsReplaced(i, m_facts[i].get(), nullptr);
        m_state.resize(count, kNone);
        m_facts.resize(count);
        m_stamps.resize(count, kNoStamp);
        // The room of the earlier facts reaches no further than the slots.
        if (m_earlierFacts.size() > count) {
            m_earlierFacts.resize(count);
            m_earlierStamps.resize(count);
        }
    }

    void Reread(size_t ordinal) override {
        if (OfAnotherKind(ordinal)) return;
        AcDbEntity* entity = nullptr;
        const Acad::ErrorStatus es = acdbOpenObject(entity, Ids()[ordinal], AcDb::kForRead, true);
        ReadOpened(ordinal, entity, es);
    }

    uint64_t EarlierStamp(size_t ordinal) const {
        return ordinal < m_earlierStamps.size() ? m_earlierStamps[ordinal] : kNoStamp;
    }
    // Makes room for the earlier facts of the slot: at least as far as the slot, and as
    // far as twice the room before (never past the slots), so that a step that changes a
    // run of slots grows the room as often as the vectors grow their storage, not once
    // for each slot.
    void KeepEarlier(size_t ordinal) {
        if (ordinal < m_earlierFacts.size()) return;
        const size_t size = std::max(ordinal + 1, std::min(m_facts.size(), 2 * m_earlierFacts.size()));
        m_earlierFacts.resize(size);
        m_earlierStamps.resize(size, kNoStamp);
    }

    // True, the slot left without facts, for an entity not of the kind that held none.
    bool OfAnotherKind(size_t ordinal) {
        if (!m_kind || m_facts[ordinal] || m_state[ordinal] == kUnread) return false;
        const AcRxClass* found = Ids()[ordinal].objectClass();
        if (!found || found->isDerivedFrom(m_kind)) return false;
        m_state[ordinal] = kNone;
        return true;
    }

    // Reread with the entity opened for read already (`es` the open's answer); closes it.
    void ReadOpened(size_t ordinal, AcDbEntity* entity, Acad::ErrorStatus es) {
        const uint64_t stamp = es == Acad::eOk ? entity->hostStateStamp() : kNoStamp;
        if (stamp != kNoStamp && m_state[ordinal] != kUnread) {
            // An entity in the state it was read in keeps its facts.
            if (m_stamps[ordinal] == stamp) {
                entity->close();
                return;
            }
            // One put back (by an undo) in the state it was read in the time before gets the
            // facts read then.
            if (EarlierStamp(ordinal) == stamp) {
                entity->close();
                std::swap(m_facts[ordinal], m_earlierFacts[ordinal]);
                std::swap(m_stamps[ordinal], m_earlierStamps[ordinal]);
                m_state[ordinal] = m_facts[ordinal] ? kFacts : kNone;
                if (m_earlierFacts[ordinal] || m_facts[ordinal])
                    FactsReplaced(ordinal, m_earlierFacts[ordinal].get(), m_facts[ordinal].get());
                return;
            }
        }
        // The facts held now become the earlier ones (those of an entity not read are none).
        std::unique_ptr<Facts> before = std::move(m_facts[ordinal]);
        const uint64_t beforeStamp = m_state[ordinal] != kUnread ? m_stamps[ordinal] : kNoStamp;
        m_state[ordinal] = kNone;
        m_stamps[ordinal] = kNoStamp;
        if (es == Acad::eWasOpenForWrite) {
            m_state[ordinal] = kUnread;
            m_retry.push_back(ordinal);
        } else if (es == Acad::eOk) {
            m_stamps[ordinal] = stamp;
            // The earlier facts about to be dropped lend their room, else the room kept from
            // a reading of an entity of no interest.
            std::unique_ptr<Facts> facts = beforeStamp != kNoStamp && ordinal < m_earlierFacts.size() &&
                                                   m_earlierFacts[ordinal]
                                               ? std::move(m_earlierFacts[ordinal])
                                           : m_spare ? std::move(m_spare)
                                                     : std::make_unique<Facts>();
            if (m_reader(entity, *facts)) {
                m_state[ordinal] = kFacts;
                m_facts[ordinal] = std::move(facts);
            } else {
                m_spare = std::move(facts);
            }
            entity->close();
        }
        if (before || m_facts[ordinal]) FactsReplaced(ordinal, before.get(), m_facts[ordinal].get());
        if (beforeStamp != kNoStamp) {
            KeepEarlier(ordinal);
            m_earlierStamps[ordinal] = beforeStamp;
            m_earlierFacts[ordinal] = std::move(before);
        }
    }

    void RereadTold(size_t ordinal, const Told& told) override {
        if (!m_updater || m_state[ordinal] != kFacts || m_stamps[ordinal] != told.before) return Reread(ordinal);
        AcDbEntity* entity = nullptr;
        const Acad::ErrorStatus es = acdbOpenObject(entity, Ids()[ordinal], AcDb::kForRead, true);
        if (es != Acad::eOk || entity->hostStateStamp() != told.after) return ReadOpened(ordinal, entity, es);
        // The facts held become the earlier ones, as a read again would leave them; their
        // copy, made in the earlier ones' room, takes the change.
        KeepEarlier(ordinal);
        std::unique_ptr<Facts>& earlier = m_earlierFacts[ordinal];
        if (earlier) *earlier = *m_facts[ordinal];
        else earlier = std::make_unique<Facts>(*m_facts[ordinal]);
        std::swap(earlier, m_facts[ordinal]);
        m_earlierStamps[ordinal] = told.before;
        m_stamps[ordinal] = told.after;
        m_updater(entity, told.changed, *m_facts[ordinal]);
        entity->close();
        FactsReplaced(ordinal, earlier.get(), m_facts[ordinal].get());
    }

    void VerifyAgainstWalk() override {
        const std::vector<AcDbObjectId>& all = Ids();
        Facts fresh;
        for (size_t i = 0; i < all.size(); ++i) {
            // One not read (open for write when the index looked) is a candidate of every
            // question, as a walk would test it; one open for write now cannot be read.
            if (m_state[i] == kUnread) continue;
            AcDbEntity* entity = nullptr;
            if (acdbOpenObject(entity, all[i], AcDb::kForRead) != Acad::eOk) continue;
            const bool read = m_reader(entity, fresh);
            entity->close();
            const bool held = m_state[i] == kFacts;
            bool same = held == read;
            if constexpr (std::equality_comparable<Facts>) same = same && (!read || *m_facts[i] == fresh);
            if (same) continue;
            const std::wstring handle = L"entity " + all[i].handle().text() + L": ";
            VerifyKeptAnswer(m_name, handle + (held ? DescribeFacts(*m_facts[i]) : L"none"),
                             handle + (read ? DescribeFacts(fresh) : L"none"));
        }
    }

    static constexpr uint64_t kNoStamp = 0;  // stamps start at 1

    Reader m_reader;
    Updater m_updater;
    const char* m_name;
    const AcRxClass* m_kind;
    std::vector<State> m_state;
    std::vector<std::unique_ptr<Facts>> m_facts;
    std::vector<uint64_t> m_stamps;  // the state stamp each slot was read at
    // The facts each slot held before it was last read again, and their stamp: an ERASE
    // reads what it changed again before it ends, and its U puts back the state before.
    // Both reach only as far as the last slot that had earlier facts.
    std::vector<std::unique_ptr<Facts>> m_earlierFacts;
    std::vector<uint64_t> m_earlierStamps;
    std::unique_ptr<Facts> m_spare;
};

// Opens each id for read in turn and passes it to `visit` as the type, closing it after;
// ids that do not open, or open as another type, are passed over.
template <class T>
void VisitEach(const AcDbObjectIdArray& ids, const std::function<void(T*)>& visit,
               AcDb::OpenMode mode = AcDb::kForRead) {
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids[i], mode) != Acad::eOk) continue;
        if (T* typed = T::cast(entity)) visit(typed);
        entity->close();
    }
}
