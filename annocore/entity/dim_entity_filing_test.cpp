// Filing of the annotation entity: the DWG record through the host's tape filer (texts,
// node types, links, the deep-clone rules of balloons and rows, the undo filer's packed
// list, the states kept for undo and cancel, the record the list writers leave) and the DXF record through entmake / entget.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "ads/selection/selection_sets.h"
#include "db/clone/id_mapping.h"
#include "db/filers/dwg_tape_filer.h"
#include "db/filers/dxf_group_filer.h"
#include "db/undo/filed_state.h"
#include "db/undo/found_bytes.h"
#include "db/undo/undo_controller.h"
#include "rx/rx_class.h"

namespace {

using dimtest::DimEntityTest;
using dimtest::Opened;

// Gathers the string values of the groups with one code, in list order. A null string is kept as
// an empty text, not skipped, so that an index into the result still counts groups, as Texts(list,
// 1)[6] relies on. The code asked for must be one whose value is a string, since rstring is read
// from the resval union without a check.
std::vector<std::wstring> Texts(const resbuf* list, int code) {
    std::vector<std::wstring> out;
    for (const resbuf* rb = list; rb; rb = rb->rbnext)
        if (rb->restype == code) out.push_back(rb->resval.rstring ? rb->resval.rstring : L"");
    return out;
}

// Groups after the subclass marker, as codes.
std::vector<int> CodesAfterMarker(const resbuf* list) {
    std::vector<int> codes;
    // The flag is set only after the push has been passed over, so the marker's own 100 is not
    // among the codes. A list without the marker gives an empty result.
    bool after = false;
    for (const resbuf* rb = list; rb; rb = rb->rbnext) {
        // Extended data follows the entity's own groups and would otherwise be counted with them.
        if (rb->restype == -3) break;
        if (after) codes.push_back(rb->restype);
        if (rb->restype == 100 && rb->resval.rstring && std::wstring(rb->resval.rstring) == L"ZRVDimEntity") after = true;
    }
    return codes;
}

// Returns the list acdbEntGet builds. The caller owns it and releases it with acutRelRb, after
// copying out what it needs. The helpers above return copies, so their results outlive the
// release.
resbuf* EntGet(AcDbObjectId id) {
    ads_name name;
    acdbGetAdsName(name, id);
    return acdbEntGet(name);
}

// Writes a balloon of three items with a file filer and reads the tape into a second entity. Only
// one link is set for three heads, so the read has to give three slots, and texts never set have
// to come back empty although the tape holds a mark for them.
TEST(DimEntityFiling, DwgRecordRoundTripsTextsNodesAndLinks) {
    DoRevParam p;
    p.iDoRevStyle = 1;
    p.sDoRevDetail = L"{1|0}{2|0}{3|0}";
    p.ptBase0 = AcGePoint3d(5, 6, 0);
    p.sTextStyle = CString(L'x', 3000);  // longer than the 1024 of the filer buffer: filed whole
    CZRVDimEntity out;
    out.SetDoRevParam(p);
    AcDbObjectIdArray links;
    links.append(AcDbObjectId::kNull);
    out.SetDoRevLinkIds(links);

    DwgTapeFiler tape(AcDb::kFileFiler);
    ASSERT_EQ(out.dwgOutFields(&tape), Acad::eOk);
    int emptyMarks = 0;
    // The whole && chain is evaluated before +=, so each value adds 1 when it is a string equal to
    // the mark and 0 otherwise. The text is tested exactly here, because it is the writer's
    // spelling that counts.
    for (const TapeValue& v : tape.values()) emptyMarks += v.type == TapeValueType::String && v.text == L"<EMPTY>";
    EXPECT_EQ(emptyMarks, 5) << "the five texts of the block left empty";

    // Reading starts from the tape's current place, which after the write is its end, so the tape
    // goes back to its start first.
    tape.rewind();
    CZRVDimEntity in;
    ASSERT_EQ(in.dwgInFields(&tape), Acad::eOk);
    EXPECT_EQ(in.GetKindName(), L"_ZRV_REG_DOREV");
    EXPECT_EQ(in.GetPropertyCount(), 30);
    EXPECT_EQ(in.GetDoRevLinkIds().length(), 3) << "one slot per head, the missing ones null";
    EXPECT_EQ(in.GetPosition(), AcGePoint3d(5, 6, 0));
    PropertyValueRecord r;
    ASSERT_EQ(in.FindProperty(L"sDesignName", r), 1);
    EXPECT_EQ(r.textValue, L"");
    EXPECT_EQ(in.DoRevBlock().saHeadText.GetSize(), 3);
    EXPECT_EQ(in.DoRevBlock().sTextStyle.GetLength(), 3000);
}

// Builds a record by hand, because the entity's own writer would not produce an unknown node type
// or a lower-case empty mark. The order of the writes below is the order dwgInFields reads: base
// entity, point, kind name, four doubles, node count, nodes.
TEST(DimEntityFiling, DwgReaderDropsUnknownNodeTypesAndEmptyMarksOfAnyCase) {
    CZRVDimEntity base;
    DwgTapeFiler tape(AcDb::kFileFiler);
    // The qualified call files only the base class part. A plain call would be dispatched to the
    // annotation's own writer, and the fields written by hand below would then follow a complete
    // record.
    base.AcDbEntity::dwgOutFields(&tape);
    tape.writePoint3d(AcGePoint3d(1, 1, 0));
    tape.writeString(L"_zrv_unknown");
    for (int i = 0; i < 4; ++i) tape.writeDouble(i == 0 ? 0.0 : 1.0);
    // The number of nodes that follow: four from the first group, the lone 5004, and four from the
    // second, 4 + 1 + 4 = 9. Changing the groups below means changing this count too.
    tape.writeInt32(9);
    // One property takes four nodes, each a type followed by its value: the key under type 0, two
    // strings, and a short. The commas only keep each pair on one line, and they still run from
    // left to right.
    auto group = [&tape](const wchar_t* key, const wchar_t* value) {
        tape.writeInt32(0), tape.writeString(key);
        tape.writeInt32(RTSTR), tape.writeString(L"Entity");
        tape.writeInt32(RTSTR), tape.writeString(value);
        tape.writeInt32(RTSHORT), tape.writeInt16(0);
    };
    group(L"EntityName", L"_zrv_unknown");
    tape.writeInt32(5004);  // a node type outside the table: filed as its type alone
    group(L"sNote", L"<empty>");
    tape.rewind();

    CZRVDimEntity in;
    ASSERT_EQ(in.dwgInFields(&tape), Acad::eOk);
    // The node of unknown type stands between the two groups, so finding two properties, with
    // sNote among them, shows that dropping it did not shift the grouping of the nodes after it.
    EXPECT_EQ(in.GetPropertyCount(), 2);
    PropertyValueRecord r;
    ASSERT_EQ(in.FindProperty(L"sNote", r), 1);
    EXPECT_EQ(r.textValue, L"");
}

// The entity's DWG record as the file filer files it: every node of the list and every link.
std::vector<TapeValue> FileRecord(const CZRVDimEntity& entity) {
    // Returns a copy of the values, so two records of one entity can be taken at different times
    // and compared later. The tests use this as their measure of equality, since it covers the
    // base fields, the list and the links together. The entity must be readable when it is called.
    DwgTapeFiler tape(AcDb::kFileFiler);
    entity.dwgOutFields(&tape);
    return tape.values();
}

// Compares two records value by value and in order. Reals are compared exactly, with no tolerance,
// because a state put back has to return the same numbers and not merely near ones. The fields are
// all compared whatever the type of the value, so those a type does not use have to agree as well.
bool SameValues(const std::vector<TapeValue>& a, const std::vector<TapeValue>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const TapeValue& x = a[i];
        const TapeValue& y = b[i];
        if (x.type != y.type || x.integer != y.integer || x.text != y.text || x.bytes != y.bytes || x.id != y.id ||
            x.reals[0] != y.reals[0] || x.reals[1] != y.reals[1] || x.reals[2] != y.reals[2])
            return false;
    }
    return true;
}

// The undo filer keeps the list as one packed value and an undo writes it into the nodes
// the entity holds: what comes back must be what the file filer's node-by-node record
// gives, whatever list the entity held before.
TEST(DimEntityFiling, UndoFilingPutsBackWhatTheFileFilingDoes) {
    DoRevParam p;
    p.iDoRevStyle = 1;
    p.sDoRevDetail = L"{7|0}{8|0}";
    p.sDesignName = L"<Empty>";  // read back empty, in any case, as the file filing does
    p.sClassName = L"甲";
    p.dTextHeight = 3.5;
    p.ptBase0 = AcGePoint3d(5, 6, 0);
    p.ptBase1 = AcGePoint3d(25, 16, 0);
    CZRVDimEntity source;
    source.SetDoRevParam(p);
    AcDbObjectIdArray links;
    links.append(AcDbObjectId::kNull);
    source.SetDoRevLinkIds(links);

    // The expected entity is read back from a file record and is not the source itself. Reading
    // changes some things: <Empty> becomes an empty text and the single link becomes one per head,
    // so the source would be the wrong measure.
    DwgTapeFiler file(AcDb::kFileFiler);
    ASSERT_EQ(source.dwgOutFields(&file), Acad::eOk);
    file.rewind();
    CZRVDimEntity expected;
    ASSERT_EQ(expected.dwgInFields(&file), Acad::eOk);

    DwgTapeFiler undo(AcDb::kUndoFiler);
    ASSERT_EQ(source.dwgOutFields(&undo), Acad::eOk);
    // With the factor of four, the undo tape must hold fewer than a quarter as many values as the
    // file tape. One entry per node would fail this at once.
    EXPECT_LT(undo.values().size() * 4, file.values().size()) << "the list is one value, not one per node";

    // A state the target is brought into before the undo record is read over it. The shapes differ
    // on purpose: no list, a list of the same shape with other values, a longer one and a shorter
    // one.
    struct Start {
        const char* what;
        std::function<void(CZRVDimEntity&)> make;
    };
    const Start starts[] = {
        {"a new entity", [](CZRVDimEntity&) {}},
        {"the balloon renumbered and moved",
         [&p](CZRVDimEntity& e) {
             // Starts from a copy of p, so only the items, the base point and the design name
             // differ, and the list keeps the shape of the filed one.
             DoRevParam q = p;
             q.sDoRevDetail = L"{6|0}{7|0}";
             q.ptBase0 = AcGePoint3d(1, 2, 0);
             q.sDesignName = L"轴";
             e.SetDoRevParam(q);
         }},
        {"a row (a longer list of other types)",
         [](CZRVDimEntity& e) {
             TableRowParam r;
             r.sColumnDetail = L"{序号|7|8|0|1}{名称|轴|40|0|1}";
             r.iDoRev = 7;
             e.SetTableRowParam(r);
         }},
        {"a datum symbol (a shorter list)",
         [](CZRVDimEntity& e) {
             JiZhunParam j;
             j.sText = L"A";
             e.SetJiZhunParam(j);
         }},
    };
    for (const Start& start : starts) {
        CZRVDimEntity target;
        start.make(target);
        // One undo tape serves all the starts, so each pass has to begin reading at its first
        // value again.
        undo.rewind();
        ASSERT_EQ(target.dwgInFields(&undo), Acad::eOk) << start.what;
        EXPECT_TRUE(SameValues(FileRecord(target), FileRecord(expected))) << start.what;
        EXPECT_EQ(target.GetPosition(), expected.GetPosition()) << start.what;
        // The parameter block is checked beside the list. The datum symbol and the row do not set
        // the balloon's block, so its two heads have to come from the record that was read.
        EXPECT_EQ(target.DoRevBlock().saHeadText.GetSize(), 2) << start.what;
        PropertyValueRecord r;
        ASSERT_EQ(target.FindProperty(L"sDoRevDetail", r), 1) << start.what;
        EXPECT_EQ(r.textValue, L"{7|0}{8|0}") << start.what;
    }

    // Damaged packed bytes are refused and leave the list as it was.
    DwgTapeFiler damaged(AcDb::kUndoFiler);
    source.dwgOutFields(&damaged);
    for (TapeValue& v : damaged.values())
        if (v.type == TapeValueType::Bytes) v.bytes.resize(v.bytes.size() - 3);
    // Lowers the 64-bit values by the same three that were cut from the bytes, so that a length
    // filed beside the bytes still agrees with them. The fault is then inside the packed list, and
    // it is the list's own check that has to refuse it.
    for (TapeValue& v : damaged.values())
        if (v.type == TapeValueType::UInt64) v.integer -= 3;
    damaged.rewind();
    CZRVDimEntity kept;
    // Takes the row by its index in the starts above, so reordering them would change what is
    // tested. The 27 properties and the iDoRev of 7 expected below are those of this row, which a
    // refused read must not have touched.
    starts[2].make(kept);
    EXPECT_NE(kept.dwgInFields(&damaged), Acad::eOk);
    EXPECT_EQ(kept.GetPropertyCount(), 27);
    PropertyValueRecord r;
    ASSERT_EQ(kept.FindProperty(L"iDoRev", r), 1);
    EXPECT_EQ(r.shortValue, 7);
}

// The state undo and cancel keep of an annotation, in each of its forms: whole, a later
// open's state told against the whole one, and the whole one told against the entity as
// the step left it. Each must put back the record the entity had when it was filed.
TEST(DimEntityFiling, UndoStatesPutBackTheFiledRecordInEveryForm) {
    DoRevParam p;
    p.iDoRevStyle = 1;
    p.sDoRevDetail = L"{7|0}{8|0}";
    p.sClassName = L"甲";
    p.dTextHeight = 3.5;
    p.ptBase0 = AcGePoint3d(5, 6, 0);
    p.ptBase1 = AcGePoint3d(25, 16, 0);
    // Gives p with another first item and another x of the base point. For example renumbered(6,
    // 1) has the items {6|0}{8|0} and the point (1, 6, 0), while renumbered(7, 2) keeps the items
    // of p and only moves it. The number of items stays at two, so the list keeps its shape.
    auto renumbered = [&p](int number, double x) {
        DoRevParam q = p;
        q.sDoRevDetail = CString(L"{") + CString(std::to_wstring(number).c_str()) + L"|0}{8|0}";
        q.ptBase0 = AcGePoint3d(x, 6, 0);
        return q;
    };
    // One change made after the first state is filed, with the form of state it should allow. The
    // two flags are separate: the linked balloon can be told against the present entity, yet what
    // a redo needs is not noted in one buffer.
    struct Change {
        const char* what;
        std::function<void(CZRVDimEntity&)> make;
        bool toldAgainstPresent;  // whether the list keeps only the nodes that differ
        // Whether an undo notes what it puts back over in one buffer for a redo.
        bool notedInOneBuffer;
    };
    const Change changes[] = {
        {"renumbered and moved", [&](CZRVDimEntity& e) { e.SetDoRevParam(renumbered(6, 1)); }, true, true},
        {"moved only", [&](CZRVDimEntity& e) { e.SetDoRevParam(renumbered(7, 2)); }, true, true},
        {"renumbered and linked to three rows (links kept apart)",
         [&](CZRVDimEntity& e) {
             e.SetDoRevParam(renumbered(6, 1));
             AcDbObjectIdArray three;
             for (int i = 0; i < 3; ++i) three.append(AcDbObjectId::kNull);
             e.SetDoRevLinkIds(three);
         },
         true, false},
        {"made a row (another list)",
         [](CZRVDimEntity& e) {
             TableRowParam r;
             r.sColumnDetail = L"{序号|7|8|0|1}{名称|轴|40|0|1}";
             r.iDoRev = 7;
             e.SetTableRowParam(r);
         },
         false, false},
    };
    // The redo's state taken before the undo puts the state back, or noted as it does
    // (in one buffer, for a state that holds the nodes that differ).
    for (const bool noted : {false, true}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(noted ? "noted as it is put back" : "filed before it is put back");
            // A new entity for each pass, so nothing left by the previous change or by the redo at
            // its end can help the next one.
            CZRVDimEntity e;
            e.SetDoRevParam(p);
            AcDbObjectIdArray links;  // one per head, as a read gives them
            links.append(AcDbObjectId::kNull);
            links.append(AcDbObjectId::kNull);
            e.SetDoRevLinkIds(links);
            const std::vector<TapeValue> before = FileRecord(e);
            // Filed before the change. The later states are told against this one, and it is also
            // the fallback for the undo when no shorter state can be made.
            const std::shared_ptr<AcDbFiledState> whole = e.hostFileState();

            change.make(e);
            const std::vector<TapeValue> later = FileRecord(e);
            // Has to be taken while the entity still stands as the change left it, since fileLater
            // reads the entity at this moment.
            const std::shared_ptr<AcDbFiledState> laterState = whole->fileLater(&e);
            // Moves the entity on to a third state. Without this the next putBack would find the
            // entity already as wanted, and the comparison would pass even if it did nothing. For
            // the row case it also turns the list back into a balloon's, so the shape has to be
            // restored as well.
            e.SetDoRevParam(renumbered(9, 3));
            ASSERT_EQ(laterState->putBack(&e), Acad::eOk) << change.what;
            EXPECT_TRUE(SameValues(FileRecord(e), later)) << change.what << ": the later open's state";

            // The entity again holds the changed state here, which is the state the short form is
            // told against. Since it keeps only the nodes that differ, it can be put back only
            // over that same state, so nothing may change the entity between this call and the
            // undo. A null result means the lists cannot be matched node for node, as when the
            // balloon was made a row.
            const std::shared_ptr<AcDbFiledState> shorter = whole->againstPresent(&e);
            EXPECT_EQ(shorter != nullptr, change.toldAgainstPresent) << change.what;
            if (shorter) {
                EXPECT_LT(shorter->byteSize() * 4, whole->byteSize()) << change.what;
            }
            const std::shared_ptr<AcDbFiledState> undone = shorter ? shorter : whole;
            // What a redo puts back after the undo.
            std::shared_ptr<AcDbFiledState> counterpart;
            AcDbFoundBytes found;
            found.begin();
            // Something already in the buffer ahead of the entity's notes. The undo must append
            // after it and leave it as it was, which the comparison of its bytes below checks.
            const double held = 2.5;  // what the record held before
            found.append(held);
            // Does two things in one call: it puts the state back and appends what it wrote over,
            // returning a function that turns those bytes into a state. A null result must leave
            // both the entity and the buffer untouched, because the other branch then files the
            // counterpart from the entity and does the putting back itself.
            const AcDbFoundReader reader = noted ? undone->putBackNotingFound(&e, found) : nullptr;
            EXPECT_EQ(reader != nullptr, noted && change.notedInOneBuffer) << change.what;
            const std::string_view bytes = found.view(found.place());
            ASSERT_GE(bytes.size(), sizeof held);
            EXPECT_EQ(std::memcmp(bytes.data(), &held, sizeof held), 0) << change.what;
            if (reader) {
                // The reader gets only the bytes noted by this entity, so the double in front is
                // taken off first.
                counterpart = reader(bytes.substr(sizeof held));
            } else {
                EXPECT_EQ(found.size(), sizeof held) << change.what << ": noted nothing";
                // The order matters: the counterpart is filed from what the entity holds now,
                // which is what a redo has to bring back. After putBack those values would be
                // gone.
                counterpart = undone->fileCounterpart(&e);
                ASSERT_EQ(undone->putBack(&e), Acad::eOk) << change.what;
            }
            EXPECT_TRUE(SameValues(FileRecord(e), before)) << change.what << ": the state filed first";
            PropertyValueRecord r;
            ASSERT_EQ(e.FindProperty(L"sDoRevDetail", r), 1) << change.what;
            EXPECT_EQ(r.textValue, L"{7|0}{8|0}") << change.what;
            EXPECT_EQ(e.DoRevBlock().saHeadText.GetSize(), 2) << change.what;
            // The entity now stands as the undo left it, which is the state a counterpart of the
            // short form has to be put back over.
            ASSERT_EQ(counterpart->putBack(&e), Acad::eOk) << change.what;
            EXPECT_TRUE(SameValues(FileRecord(e), later)) << change.what << ": the state a redo puts back";
            if (shorter) {
                EXPECT_LT(counterpart->byteSize() * 4, whole->byteSize()) << change.what << ": the redo's state";
            }
        }
    }
}

// A balloon's and a row's list writer write into the nodes the list holds when it has the
// writer's shape; the record must be the one a list written anew gives, from any list.
TEST(DimEntityFiling, ListWritersLeaveTheRecordANewListGives) {
    DoRevParam balloon;
    balloon.iDoRevStyle = 1;
    balloon.sDoRevDetail = L"{7|0}{8|0}";
    balloon.sClassName = L"甲";
    balloon.ptBase0 = AcGePoint3d(5, 6, 0);
    TableRowParam row;
    row.sColumnDetail = L"{序号|7|8|0|1}{名称|轴|40|0|1}";
    row.iDoRev = 7;
    row.ptBase0 = AcGePoint3d(-300, 42, 0);

    struct Case {
        const char* what;
        bool isRow;
        std::function<void(CZRVDimEntity&)> before;
    };
    // Differs from the balloon in several ways at once: one item where there will be two, another
    // style, an empty class name, another height and point. Any value the writer leaves behind in
    // a node it reuses then shows in the record.
    auto otherBalloon = [&balloon](CZRVDimEntity& e) {
        DoRevParam q = balloon;
        q.sDoRevDetail = L"{6|0}";
        q.sClassName = L"";
        q.iDoRevStyle = 2;
        q.dTextHeight = 5;
        q.ptBase0 = AcGePoint3d(1, 2, 0);
        e.SetDoRevParam(q);
    };
    // One column where the row written later has two, with another number and point, for the same
    // reason.
    auto otherRow = [&row](CZRVDimEntity& e) {
        TableRowParam q = row;
        q.iDoRev = 6;
        q.sColumnDetail = L"{序号|6|8|0|1}";
        q.ptBase0 = AcGePoint3d(-300, 35, 0);
        e.SetTableRowParam(q);
    };
    const Case cases[] = {
        {"balloon, no list before", false, [](CZRVDimEntity&) {}},
        {"balloon with other values", false, otherBalloon},
        {"balloon, a group of other flags",
         false,
         [&](CZRVDimEntity& e) {
             otherBalloon(e);
             PropertyValueRecord r;
             // ASSERT leaves only this lambda, not the test. A failure here is still reported, but
             // the case goes on with the balloon as otherBalloon left it.
             ASSERT_EQ(e.FindProperty(L"iLine", r), 1);
             r.flags = 2;
             e.ReplaceProperty(r);
         }},
        {"balloon, a group of another caption",
         false,
         [&](CZRVDimEntity& e) {
             otherBalloon(e);
             PropertyValueRecord r = PropertyValueRecord::Text(L"sFlag", L"x");
             r.caption = L"Other";
             e.ReplacePropertyAt(static_cast<unsigned short>(e.GetPropertyCount() - 1), r);
         }},
        {"balloon, a group of another type",
         false,
         [&](CZRVDimEntity& e) {
             otherBalloon(e);
             // The key is one the balloon has, but the value is now a real. A writer that matched
             // nodes by key alone would write into a group of the wrong type.
             e.ReplacePropertyAt(3, PropertyValueRecord::Real(L"iDoRevNums", 2.0));
         }},
        {"balloon, a group more",
         false,
         [&](CZRVDimEntity& e) {
             otherBalloon(e);
             e.AppendProperty(PropertyValueRecord::Text(L"sMore", L"1"));
         }},
        {"balloon over a row's list", false, otherRow},
        {"row, no list before", true, [](CZRVDimEntity&) {}},
        {"row with other values", true, otherRow},
        {"row over a balloon's list", true, otherBalloon},
    };
    for (const Case& c : cases) {
        CZRVDimEntity fresh;
        CZRVDimEntity edited;
        c.before(edited);
        PropertyValueRecord probe;
        // The result is not checked, since two of the cases start without a list and have nothing
        // to find. What matters is that a lookup has run before the write: the FindProperty calls
        // after it must find the new values, not places remembered from the old list.
        edited.FindProperty(L"ptBase0", probe);  // a key table built before the write
        if (c.isRow) {
            fresh.SetTableRowParam(row);
            edited.SetTableRowParam(row);
        } else {
            fresh.SetDoRevParam(balloon);
            edited.SetDoRevParam(balloon);
        }
        EXPECT_TRUE(SameValues(FileRecord(edited), FileRecord(fresh))) << c.what;
        EXPECT_EQ(edited.GetKindName(), fresh.GetKindName()) << c.what;
        EXPECT_EQ(edited.GetPosition(), fresh.GetPosition()) << c.what;
        PropertyValueRecord r;
        ASSERT_EQ(edited.FindProperty(L"ptBase0", r), 1) << c.what;
        EXPECT_EQ(r.pointValue, c.isRow ? row.ptBase0 : balloon.ptBase0) << c.what;
        ASSERT_EQ(edited.FindProperty(c.isRow ? L"sColumnDetail" : L"sDoRevDetail", r), 1) << c.what;
        EXPECT_EQ(r.textValue, c.isRow ? row.sColumnDetail : balloon.sDoRevDetail) << c.what;
    }
}

// Covers two limits of the row's DXF fields, by calling their writer and reader directly on a
// group filer, without the rest of the entity.
TEST(DimEntityFiling, RowDxfKeepsLow16BitsAndStopsAtAnUnexpectedGroup) {
    TableRowParam p;
    // Larger than a 16-bit group can hold. Group 70 keeps the low 16 bits, so 70000 comes out as
    // 70000 - 65536 = 4464.
    p.iColumns = 70000;
    p.sClassName = L"A";
    p.iDoRev = 9;
    p.sTableName = L"T";
    CZRVDimEntity out;
    out.SetTableRowParam(p);
    DxfGroupFiler filer;
    out.DxfOutTableRow(&filer);
    ASSERT_EQ(filer.groups().size(), 26u);
    EXPECT_EQ(filer.groups()[6].code, 70);
    EXPECT_EQ(filer.groups()[6].integer, 4464);

    // A group 90 in place of iDoRev: reading stops after sClassName.
    filer.groups()[4].code = 90;
    filer.rewindFiler();
    CZRVDimEntity in;
    // Values that can be told from those on the filer. After the broken read, "kept" shows that
    // fields behind the bad group stay as they were, while "A" shows that those in front of it
    // were taken. The 5 is looked for in iXLineColor, which takes over the text colour held when
    // the read began.
    TableRowParam before;
    before.sTableName = L"kept";
    before.iTextColor = 5;
    before.iColumns = 3;
    in.SetTableRowParam(before);
    in.DxfInTableRow(&filer);
    EXPECT_EQ(in.TableRowBlock().sClassName, L"A");
    EXPECT_EQ(in.TableRowBlock().iDoRev, 0);
    EXPECT_EQ(in.TableRowBlock().sTableName, L"kept");
    EXPECT_EQ(in.TableRowBlock().iXLineColor, 5) << "the text colour held before the read";
}

// Checks the names, version and flags the class is registered with. Drawings and entmake lists
// refer to the class by these values, so a change here changes what they can find.
TEST_F(DimEntityTest, ModuleRegistersTheClassOnce) {
    AcRxClass* cls = CZRVDimEntity::desc();
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(std::wstring(cls->dxfName()), L"CZRVDimEntity");
    EXPECT_EQ(std::wstring(cls->appName()), L"CZRVDimEntity");
    EXPECT_EQ(std::wstring(cls->parentName()), L"AcDbEntity");
    EXPECT_EQ(cls->proxyFlags(), 129);
    int maintenance = 0;
    EXPECT_EQ(cls->dwgVersion(maintenance), 31);
    EXPECT_EQ(maintenance, 8);
    CZRVDimEntity::rxInit();
    EXPECT_EQ(acrxFindClass(L"CZRVDimEntity"), cls) << "a second registration changes nothing";
}

// Makes one entity of each of three kinds and compares the groups entget returns with those given.
// The group count and the property count are separate figures: the balloon has 29 groups after the
// marker but 30 properties.
TEST_F(DimEntityTest, EntmakeGivesBackTheGroupsGiven) {
    const AcDbObjectId balloon = Make(dimtest::kBalloonRecord);
    ASSERT_FALSE(balloon.isNull());
    resbuf* list = EntGet(balloon);
    const std::vector<int> codes = CodesAfterMarker(list);
    ASSERT_EQ(codes.size(), 29u);
    EXPECT_EQ(Texts(list, 1).front(), L"_ZRV_REG_DOREV");
    EXPECT_EQ(Texts(list, 1)[6], L"1") << "sFlag";
    EXPECT_EQ(Texts(list, 0).front(), L"CZRVDimEntity");
    acutRelRb(list);
    Opened b(balloon);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetPropertyCount(), 30);
    EXPECT_EQ(b->GetPosition(), AcGePoint3d(0, 0, 0));

    const AcDbObjectId row = Make(dimtest::kRowRecord);
    ASSERT_FALSE(row.isNull());
    list = EntGet(row);
    EXPECT_EQ(CodesAfterMarker(list).size(), 27u);
    acutRelRb(list);
    Opened r(row);
    EXPECT_EQ(r->GetPropertyCount(), 27);

    // The kind is given in lower case and comes back in capitals. The last 70 is the number of
    // vertices that follow, here 1, so the list ends with a single point: 1 kind + 20 fields + 1
    // count + 1 vertex = 23. The position is taken from the first 11 group, (10, 0, 0).
    const AcDbObjectId leader = Make(
        L"'((0 . \"CZRVDimEntity\") (100 . \"ZRVDimEntity\") (1 . \"_zrv_reg_yinxian\") (70 . 0) (70 . 2)"
        L" (1 . \"M10\") (1 . \"\") (40 . 3.5) (1 . \"standard\") (70 . 3) (70 . 1) (40 . 1.0) (40 . 1.0)"
        L" (40 . 3.0) (11 10.0 0.0 0.0) (11 0.0 10.0 0.0) (11 -9.0 10.0 0.0) (11 5.0 5.0 0.0) (40 . 1.0)"
        L" (70 . 0) (11 0.0 0.0 0.0) (11 0.0 0.0 0.0) (11 0.0 0.0 0.0) (70 . 1) (11 5.0 5.0 0.0))");
    ASSERT_FALSE(leader.isNull());
    list = EntGet(leader);
    EXPECT_EQ(CodesAfterMarker(list).size(), 23u) << "the kind, 20 fields, the count and one vertex";
    EXPECT_EQ(Texts(list, 1).front(), L"_ZRV_REG_YINXIAN");
    acutRelRb(list);
    Opened y(leader);
    EXPECT_EQ(y->GetPropertyCount(), 23);
    EXPECT_EQ(y->GetPosition(), AcGePoint3d(10, 0, 0));
}

// A selection filter that tests the kind name has the entity write no more than that; one
// that also tests a group of the kind still finds it (the first group of its code).
TEST_F(DimEntityTest, SelectionFiltersSeeTheKindAndItsGroups) {
    const AcDbObjectId balloon = Make(dimtest::kBalloonRecord);
    const AcDbObjectId row = Make(dimtest::kRowRecord);
    ASSERT_FALSE(balloon.isNull());
    ASSERT_FALSE(row.isNull());
    const double origin[3] = {0, 0, 0}, elsewhere[3] = {1, 0, 0};
    struct Case {
        resbuf* filter;
        std::vector<AcDbObjectId> selected;
    };
    // Each filter list is built here and released in the loop after its use, so the table can be
    // walked only once. The expected ids are in the order the selection gives them, the row made
    // last standing first, and the comparison below depends on that order. Searching for 40 with
    // 1.0 finds the balloon and with 3.5 does not, as the filter is held against its first group
    // 40.
    const Case cases[] = {
        {acutBuildList(1, L"_ZRV_REG_DOREV", 0), {balloon}},
        {acutBuildList(1, L"_zrv_reg_*", 0), {row, balloon}},
        {acutBuildList(1, L"_ZRV_REG_DOREV", 40, 1.0, 0), {balloon}},
        {acutBuildList(1, L"_ZRV_REG_DOREV", 40, 3.5, 0), {}},
        {acutBuildList(1, L"_ZRV_REG_DOREV", 11, origin, 0), {balloon}},
        {acutBuildList(1, L"_ZRV_REG_DOREV", 11, elsewhere, 0), {}},
        {acutBuildList(-4, L"<NOT", 1, L"_ZRV_REG_DOREV", -4, L"NOT>", 0), {row}},
    };
    for (size_t c = 0; c < std::size(cases); ++c) {
        ads_name set;
        std::vector<AcDbObjectId> selected;
        // A filter that matches nothing makes acedSSGet return something other than RTNORM and
        // leaves no set to free. The vector then stays empty, which is what the cases with no
        // expected ids compare with.
        if (acedSSGet(L"X", nullptr, nullptr, cases[c].filter, set) == RTNORM) {
            int32_t length = 0;
            acedSSLength(set, &length);
            for (int32_t i = 0; i < length; ++i) {
                ads_name name;
                acedSSName(set, i, name);
                AcDbObjectId id;
                acdbGetObjectId(id, name);
                selected.push_back(id);
            }
            acedSSFree(set);
        }
        EXPECT_EQ(selected, cases[c].selected) << "filter " << c;
        acutRelRb(cases[c].filter);
    }
}

// Edits the stock record as text. If a piece looked for is not there, find gives npos and replace
// throws std::out_of_range, so a change to the stock record stops the test and does not let it
// pass on an unedited record.
TEST_F(DimEntityTest, BalloonCountsItsGroupsAndKindNamesInAnyCase) {
    std::wstring record = dimtest::kBalloonRecord;
    record.replace(record.find(L"_ZRV_REG_DOREV"), 14, L"_zrv_reg_dorev");
    const std::wstring item = L"{12|0|||[名称]=轴|}";
    record.replace(record.find(item), item.size(), L"{1|0}{2|0}{3|0}");
    // The three groups are 26 characters long, 8 each with two spaces between. The first of them
    // becomes 1, a count that disagrees with the three items put in above, so that the two can be
    // told apart in the output.
    record.replace(record.find(L"(70 . 0) (70 . 0) (70 . 1)"), 26, L"(70 . 1) (70 . 0) (70 . 1)");
    const AcDbObjectId id = Make(record);
    ASSERT_FALSE(id.isNull());
    resbuf* list = EntGet(id);
    EXPECT_EQ(Texts(list, 1).front(), L"_ZRV_REG_DOREV");
    int count = -1;
    for (const resbuf* rb = list; rb; rb = rb->rbnext)
        if (rb->restype == 70) {
            // The first group 70 of the list is the count, and the search must stop there, as
            // later groups with the same code hold other fields.
            count = rb->resval.rint;
            break;
        }
    EXPECT_EQ(count, 3) << "the number of items, not the 1 given";
    acutRelRb(list);
}

// Three records the reader cannot take in full, each with a different result: no entity at all, an
// entity without a kind or properties, and a row filled as far as its groups reach.
TEST_F(DimEntityTest, BadRecordsAsTheReaderTakesThem) {
    std::wstring noMarker = dimtest::kBalloonRecord;
    // The piece removed is 23 characters with its trailing space, so the groups on either side
    // remain properly spaced.
    noMarker.replace(noMarker.find(L"(100 . \"ZRVDimEntity\") "), 23, L"");
    EXPECT_TRUE(Make(noMarker).isNull()) << "no subclass marker: no entity";

    const AcDbObjectId unknown =
        Make(L"'((0 . \"CZRVDimEntity\") (100 . \"ZRVDimEntity\") (1 . \"_ZRV_REG_FOO\") (70 . 1))");
    ASSERT_FALSE(unknown.isNull());
    {
        Opened e(unknown);
        EXPECT_EQ(e->GetKindName(), L"NULL");
        EXPECT_EQ(e->GetPropertyCount(), 0);
    }
    resbuf* list = EntGet(unknown);
    EXPECT_TRUE(CodesAfterMarker(list).empty()) << "an unlisted kind writes the marker only";
    acutRelRb(list);

    // A row cut short after iTextColor: 16 fields read, the rest as constructed.
    std::wstring shortRow = dimtest::kRowRecord;
    // Everything from the first "standard" text on is dropped, and with it the closing parenthesis
    // of the list, so one is added back to keep the expression complete for the evaluator.
    shortRow = shortRow.substr(0, shortRow.find(L" (1 . \"standard\")")) + L")";
    const AcDbObjectId row = Make(shortRow);
    ASSERT_FALSE(row.isNull());
    Opened r(row);
    EXPECT_EQ(r->TableRowBlock().iTextColor, 3);
    EXPECT_EQ(r->TableRowBlock().iXLineColor, 0) << "the text colour held before the read";
    // The list is written in full even though the record was not, so a short record still gives
    // all 27 properties, those after the cut with the values they were constructed with.
    EXPECT_EQ(r->GetPropertyCount(), 27);
    PropertyValueRecord rec;
    ASSERT_EQ(r->FindProperty(L"sColumnDetail", rec), 1);
    EXPECT_EQ(rec.textValue, L"");
}

// Plays a clone by hand, so that the filer type can be chosen. The balloon is linked to the row,
// but the row knows nothing of the balloon, and its link list therefore shows exactly what reading
// into the copy adds to it. The steps build on each other and cannot be reordered.
TEST_F(DimEntityTest, DeepCloneOfALinkedBalloonTellsItsRows) {
    const AcDbObjectId row = Make(dimtest::kRowRecord);
    const AcDbObjectId balloon = Make(dimtest::kBalloonRecord);
    const AcDbObjectId copy = Make(dimtest::kBalloonRecord);
    {
        Opened b(balloon, AcDb::kForWrite);
        AcDbObjectIdArray ids;
        ids.append(row);
        b->SetDoRevLinkIds(ids);
    }
    // Files the balloon with a filer of the given type and reads the record into the copy. The
    // inner braces end the read open of the balloon before the copy is opened for write. It is the
    // reading side that may open the linked row and add the copy to it.
    auto fileInto = [&](AcDb::FilerType type) {
        AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
        DwgTapeFiler tape(type, db);
        {
            Opened b(balloon);
            b->dwgOutFields(&tape);
        }
        tape.rewind();
        Opened c(copy, AcDb::kForWrite);
        c->dwgInFields(&tape);
    };
    // Opens the row anew at each call and lets go of it on return. Holding it open would get in
    // the way of the read in fileInto, which has to write to it.
    auto rowLinks = [&] {
        Opened r(row);
        return r->GetTableRowLinkIds();
    };

    fileInto(AcDb::kWblockCloneFiler);
    EXPECT_EQ(rowLinks().length(), 0);
    // With the variable at 1 a deep clone leaves the rows alone, and the count stays at 0. Back at
    // 0, the same filing adds the copy.
    Eval(L"(setq ZRV_NO_UPDATE_DOREV 1)");
    fileInto(AcDb::kDeepCloneFiler);
    EXPECT_EQ(rowLinks().length(), 0);
    Eval(L"(setq ZRV_NO_UPDATE_DOREV 0)");
    fileInto(AcDb::kDeepCloneFiler);
    ASSERT_EQ(rowLinks().length(), 1);
    EXPECT_EQ(rowLinks()[0], copy);
    fileInto(AcDb::kDeepCloneFiler);
    EXPECT_EQ(rowLinks().length(), 2) << "appended again, without looking for the id";
}

}  // namespace

namespace {

// A copied row keeps the balloons copied with it and forgets the others, which list only
// the original row.
TEST_F(DimEntityTest, ACopiedRowKeepsOnlyTheBalloonsCopiedWithIt) {
    const AcDbObjectId row = Make(dimtest::kRowRecord);
    const AcDbObjectId balloon = Make(dimtest::kBalloonRecord);
    {
        Opened b(balloon, AcDb::kForWrite);
        AcDbObjectIdArray ids;
        ids.append(row);
        b->SetDoRevLinkIds(ids);
        Opened r(row, AcDb::kForWrite);
        ids.setAt(0, balloon);
        r->SetTableRowLinkIds(ids);
    }
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    // Clones the given objects together into model space and returns the copy of each by its
    // original. Only objects with an entry in the id mapping are in the result, and indexing it
    // with another id gives a null id. It uses EXPECT because ASSERT returns without a value,
    // which a lambda with a result cannot do.
    auto copyOf = [&](std::initializer_list<AcDbObjectId> originals) {
        AcDbObjectIdArray ids;
        for (const AcDbObjectId& id : originals) ids.append(id);
        AcDbIdMapping map;
        EXPECT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
        std::map<AcDbObjectId, AcDbObjectId> copies;
        for (const AcDbObjectId& id : originals) {
            AcDbIdPair pair(id, AcDbObjectId(), false);
            if (map.compute(pair)) copies[id] = pair.value();
        }
        return copies;
    };
    // Also used for rows, though their links were set through SetTableRowLinkIds: the expectations
    // below show that both calls reach the same list of the entity.
    auto linksOf = [](AcDbObjectId id) {
        Opened e(id);
        return e->GetDoRevLinkIds();
    };

    // Copied alone, the row has no counterpart for its balloon in the mapping, so the link is
    // dropped from the copy while the original keeps its own.
    const AcDbObjectId alone = copyOf({row})[row];
    EXPECT_EQ(linksOf(alone).length(), 0) << "the balloon lists only the original";
    EXPECT_EQ(linksOf(row).length(), 1);

    // Copied in one call, the two are in the same mapping, so each copy must point to the other
    // copy and not to an original.
    auto both = copyOf({row, balloon});
    ASSERT_EQ(linksOf(both[row]).length(), 1);
    EXPECT_EQ(linksOf(both[row])[0], both[balloon]);
    ASSERT_EQ(linksOf(both[balloon]).length(), 1);
    EXPECT_EQ(linksOf(both[balloon])[0], both[row]);

    Eval(L"(setq ZRV_NO_UPDATE_DOREV 1)");
    // With the variable at 1 the link is neither dropped nor translated, and the copy points to
    // the original balloon.
    const AcDbObjectId kept = copyOf({row})[row];
    ASSERT_EQ(linksOf(kept).length(), 1) << "another module relinks its copies itself";
    EXPECT_EQ(linksOf(kept)[0], balloon);
    Eval(L"(setq ZRV_NO_UPDATE_DOREV 0)");
}

// A balloon renumbered, then moved by a second write open of the same step that is
// cancelled, then moved again: the cancel goes back to the renumbered balloon, the undo of
// the step to the balloon as it was, and the step's record keeps only what changed. The
// undo notes what a redo puts back in its one buffer, and the redo gives back the balloon
// the step left.
TEST_F(DimEntityTest, OpensOfOneStepCancelAndUndoToTheirOwnStates) {
    const AcDbObjectId balloon = Make(dimtest::kBalloonRecord);
    ASSERT_FALSE(balloon.isNull());
    AcDbUndoController& undo = acdbHostApplicationServices()->workingDatabase()->undoController();
    std::vector<TapeValue> original, renumbered;
    {
        Opened e(balloon, AcDb::kForWrite);
        // Done before the step begins, so that the record taken as the original already has the
        // link slots a read would give and the later comparisons do not fail over them.
        e->SetDoRevLinkIds(AcDbObjectIdArray{AcDbObjectId::kNull});  // one per head, as a read gives them
        original = FileRecord(*e.get());
    }
    undo.beginStep(L"edit");
    {
        Opened e(balloon, AcDb::kForWrite);
        DoRevParam p;
        e->GetDoRevParam(p);
        p.sDoRevDetail = L"{13|0|||[名称]=轴|}";
        e->SetDoRevParam(p);
        renumbered = FileRecord(*e.get());
    }
    {
        // This open starts from the renumbered balloon, so that is what its cancel has to restore.
        // Going back to the state at the start of the step would lose the first open's work.
        Opened e(balloon, AcDb::kForWrite);
        e->SetDoRevPoints(AcGePoint3d(50, 50, 0), AcGePoint3d(70, 60, 0));
        EXPECT_EQ(e->cancel(), Acad::eOk);
    }
    {
        Opened e(balloon);
        EXPECT_TRUE(SameValues(FileRecord(*e.get()), renumbered)) << "the cancel put back the renumbered balloon";
    }
    {
        Opened e(balloon, AcDb::kForWrite);
        e->SetDoRevPoints(AcGePoint3d(50, 50, 0), AcGePoint3d(70, 60, 0));
    }
    undo.endStep();
    std::vector<TapeValue> moved;
    {
        Opened e(balloon);
        moved = FileRecord(*e.get());
    }
    const AcDbUndoController::StepFigures figures = undo.lastStepFigures();
    // The balloon was opened for write three times in the step but counts as one modified object,
    // with one state that reaches back to before the first open.
    EXPECT_EQ(figures.modified, 1u);
    EXPECT_LT(figures.bytes, 1024u) << "the record keeps the changed nodes, not the whole list";

    ASSERT_EQ(undo.undo(1), 1);
    {
        Opened e(balloon);
        EXPECT_TRUE(SameValues(FileRecord(*e.get()), original));
    }
    const AcDbUndoController::RedoFigures redo = undo.redoFigures();
    EXPECT_EQ(redo.records, 1u);
    EXPECT_EQ(redo.keptApart, 0u) << "noted in the undo's one buffer";
    EXPECT_GT(redo.bytes, 0u);
    EXPECT_LT(redo.bytes, 1024u) << "the changed nodes, not the whole list";
    ASSERT_TRUE(undo.redo());
    {
        Opened e(balloon);
        EXPECT_TRUE(SameValues(FileRecord(*e.get()), moved)) << "the redo";
    }
    // A second undo after the redo shows that the redo left the step ready to be undone again.
    ASSERT_EQ(undo.undo(1), 1);
    Opened e(balloon);
    EXPECT_TRUE(SameValues(FileRecord(*e.get()), original)) << "the undo of the redo";
}

// The list's state for undo is kept by a journal of the nodes a step writes, and the base
// fields (layer, colour, extended data ...) are filed only when they are about to change.
// Steps that write a balloon in the ways that reach past one plain open: a cancel, a
// change of the list's shape, an open that outlasts its step, an undo of the running
// step, a second open, a change while undo is held off; and that change its list, its
// base fields, its position and its links. Each ends with the balloon's record as the
// case expects, and the undo of what the steps recorded gives back the balloon exactly
// as it was.
TEST_F(DimEntityTest, JournalledStatesPutBackTheBalloonInEveryWayOfWriting) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbUndoController& undo = db->undoController();
    AcDbObjectId otherLayer;
    {
        AcDbLayerTable* table = nullptr;
        ASSERT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
        // Once added, the record belongs to the database, so it is closed and not deleted. Both it
        // and the table have to be closed before the cases set this layer on a balloon.
        auto* layer = new AcDbLayerTableRecord;
        layer->setName(L"Balloons");
        ASSERT_EQ(table->add(otherLayer, layer), Acad::eOk);
        layer->close();
        table->close();
    }
    // Extended data can be attached only under a registered application name, so this comes before
    // any use of setNote.
    acdbRegApp(L"ZRVTEST");
    // The list is only lent to setXData, so it is released here after the call.
    auto setNote = [](CZRVDimEntity* e, const wchar_t* note) {
        resbuf* xdata = acutBuildList(AcDb::kDxfRegAppName, L"ZRVTEST", AcDb::kDxfXdAsciiString, note, 0);
        EXPECT_EQ(e->setXData(xdata), Acad::eOk);
        acutRelRb(xdata);
    };
    const AcDbObjectId someRow = Make(dimtest::kRowRecord);
    ASSERT_FALSE(someRow.isNull());
    using Record = std::vector<TapeValue>;
    // Opens the balloon for read, so it can be used only when the case no longer holds it open for
    // write. Cases that still hold it take the record from the open pointer through FileRecord.
    auto recordOf = [](AcDbObjectId id) {
        Opened e(id);
        return FileRecord(*e.get());
    };
    auto renumber = [](CZRVDimEntity* e, const wchar_t* number) {
        e->SetDoRevDetail(CString(L"{") + number + L"|0|||[名称]=轴|}", 1);
    };
    struct Case {
        const char* what;
        // Runs the steps; `first` is the record before them. Returns the steps to undo.
        std::function<int(AcDbObjectId, const Record& first)> run;
        // False for the cases that end in a cancel, where the balloon already equals the first
        // record before anything is undone.
        bool leavesAChange = true;
    };
    const Case cases[] = {
        {"renumbered, cancelled, renumbered again",
         [&](AcDbObjectId id, const Record& first) {
             undo.beginStep(L"edit");
             {
                 // The cancel discards what this open wrote but not the step. The next open writes
                 // in the same step, and its state has to reach back to the record before the
                 // step.
                 Opened e(id, AcDb::kForWrite);
                 renumber(e.get(), L"21");
                 EXPECT_EQ(e->cancel(), Acad::eOk);
             }
             EXPECT_TRUE(SameValues(recordOf(id), first)) << "the cancel";
             {
                 Opened e(id, AcDb::kForWrite);
                 renumber(e.get(), L"22");
             }
             undo.endStep();
             EXPECT_LT(undo.lastStepFigures().bytes, 1024u);
             return 1;
         }},
        {"renumbered, then a group added",
         [&](AcDbObjectId id, const Record&) {
             undo.beginStep(L"edit");
             // The open lasts until the lambda returns, so the step ends while the balloon is
             // still open. The group is added between two renumberings, so a state that holds only
             // values by node would not be enough: the undo has to remove the added group as well.
             Opened e(id, AcDb::kForWrite);
             renumber(e.get(), L"23");
             e->AppendProperty(PropertyValueRecord::Text(L"sMore", L"x"));
             renumber(e.get(), L"24");
             undo.endStep();
             return 1;
         }},
        {"the list emptied and written anew",
         [&](AcDbObjectId id, const Record&) {
             undo.beginStep(L"edit");
             Opened e(id, AcDb::kForWrite);
             DoRevParam p;
             // The parameters are read before the list is emptied and then written with other
             // items, so the nodes the step began with are gone and the undo has to give back the
             // whole former list.
             e->GetDoRevParam(p);
             e->ClearProperties();
             p.sDoRevDetail = L"{25|0}";
             e->SetDoRevParam(p);
             undo.endStep();
             return 1;
         }},
        {"open past its step's end, then cancelled",
         [&](AcDbObjectId id, const Record& first) {
             undo.beginStep(L"edit");
             // One open across two steps. The cancel belongs to the open, so it goes back past the
             // end of the first step to the record before 26 was written. Both steps still count,
             // and undoing the two must leave the balloon at that record.
             Opened e(id, AcDb::kForWrite);
             renumber(e.get(), L"26");
             undo.endStep();
             undo.beginStep(L"more");
             renumber(e.get(), L"27");
             e->SetDoRevPoints(AcGePoint3d(40, 40, 0), AcGePoint3d(60, 50, 0));
             EXPECT_EQ(e->cancel(), Acad::eOk);
             EXPECT_TRUE(SameValues(FileRecord(*e.get()), first)) << "the cancel";
             undo.endStep();
             return 2;
         },
         false},
        {"the running step undone, then written again",
         [&](AcDbObjectId id, const Record& first) {
             undo.beginStep(L"edit");
             {
                 Opened e(id, AcDb::kForWrite);
                 renumber(e.get(), L"28");
             }
             // Undoes what the running step has recorded so far without ending it. The write that
             // follows is part of the same step and has to be recorded afresh, so one undo later
             // is enough for all of it.
             EXPECT_EQ(undo.undo(1), 1);
             EXPECT_TRUE(SameValues(recordOf(id), first)) << "the undo of the running step";
             {
                 Opened e(id, AcDb::kForWrite);
                 renumber(e.get(), L"29");
             }
             undo.endStep();
             return 1;
         }},
        {"written while open, undone while still open, written and cancelled",
         [&](AcDbObjectId id, const Record& first) {
             undo.beginStep(L"edit");
             Opened e(id, AcDb::kForWrite);
             renumber(e.get(), L"30");
             // The undo writes into a balloon that is still open for write. What the open keeps
             // for its cancel must remain valid after that, since 31 is written next and then
             // cancelled. Nothing is left to undo, so the case returns 0.
             EXPECT_EQ(undo.undo(1), 1);
             renumber(e.get(), L"31");
             EXPECT_EQ(e->cancel(), Acad::eOk);
             EXPECT_TRUE(SameValues(FileRecord(*e.get()), first)) << "the cancel after the undo";
             undo.endStep();
             return 0;
         },
         false},
        {"renumbered in one open, moved in the next",
         [&](AcDbObjectId id, const Record&) {
             undo.beginStep(L"edit");
             {
                 Opened e(id, AcDb::kForWrite);
                 renumber(e.get(), L"32");
             }
             {
                 // The second open changes other nodes than the first. The step's one state has to
                 // cover both and still stay small.
                 Opened e(id, AcDb::kForWrite);
                 e->SetDoRevPoints(AcGePoint3d(50, 50, 0), AcGePoint3d(70, 60, 0));
             }
             undo.endStep();
             EXPECT_LT(undo.lastStepFigures().bytes, 1024u);
             return 1;
         }},
        {"renumbered, its layer and colour set in the same open",
         [&](AcDbObjectId id, const Record&) {
             undo.beginStep(L"edit");
             Opened e(id, AcDb::kForWrite);
             renumber(e.get(), L"33");
             // The base fields change after the list has already been written in this open, so
             // their state has to be filed at this point, before the layer is set.
             EXPECT_EQ(e->setLayer(otherLayer), Acad::eOk);
             EXPECT_EQ(e->setColorIndex(3), Acad::eOk);
             undo.endStep();
             return 1;
         }},
        {"renumbered in one open, coloured and its extended data set in the next",
         [&](AcDbObjectId id, const Record&) {
             undo.beginStep(L"edit");
             {
                 Opened e(id, AcDb::kForWrite);
                 renumber(e.get(), L"34");
             }
             {
                 Opened e(id, AcDb::kForWrite);
                 // The first open did not touch the base fields, so they are first filed here, in
                 // a later open of a step that already has a state for the balloon.
                 EXPECT_EQ(e->setColorIndex(4), Acad::eOk);
                 setNote(e.get(), L"second");
             }
             undo.endStep();
             return 1;
         }},
        {"extended data set and cancelled, then set again",
         [&](AcDbObjectId id, const Record& first) {
             undo.beginStep(L"edit");
             {
                 Opened e(id, AcDb::kForWrite);
                 // The balloon had no such note before, so the cancel has to remove it, and the
                 // step must then still record the second one.
                 setNote(e.get(), L"cancelled");
                 EXPECT_EQ(e->cancel(), Acad::eOk);
             }
             EXPECT_TRUE(SameValues(recordOf(id), first)) << "the cancel";
             {
                 Opened e(id, AcDb::kForWrite);
                 setNote(e.get(), L"kept");
             }
             undo.endStep();
             return 1;
         }},
        {"moved and linked anew, the running step undone, coloured and linked again",
         [&](AcDbObjectId id, const Record& first) {
             undo.beginStep(L"edit");
             {
                 Opened e(id, AcDb::kForWrite);
                 // Position, links and a base field change together. After the undo of the running
                 // step, the next open sets the colour and the links but neither moves the balloon
                 // nor sets its layer, so a state left over from the first open would not fit.
                 e->SetDoRevPoints(AcGePoint3d(80, 80, 0), AcGePoint3d(95, 90, 0));
                 e->SetDoRevLinkIds(AcDbObjectIdArray{someRow});
                 EXPECT_EQ(e->setLayer(otherLayer), Acad::eOk);
             }
             EXPECT_EQ(undo.undo(1), 1);
             EXPECT_TRUE(SameValues(recordOf(id), first)) << "the undo of the running step";
             {
                 Opened e(id, AcDb::kForWrite);
                 EXPECT_EQ(e->setColorIndex(5), Acad::eOk);
                 e->SetDoRevLinkIds(AcDbObjectIdArray{someRow});
             }
             undo.endStep();
             return 1;
         }},
        {"linked to three, then to one in the next step, that step undone",
         [&](AcDbObjectId id, const Record&) {
             Record three;
             for (const AcDbObjectIdArray& links :
                  {AcDbObjectIdArray{someRow, AcDbObjectId::kNull, someRow}, AcDbObjectIdArray{someRow}}) {
                 undo.beginStep(L"link");
                 {
                     Opened e(id, AcDb::kForWrite);
                     e->SetDoRevLinkIds(links);
                 }
                 undo.endStep();
                 // A record is not empty once taken, so this holds only the one after the first
                 // step, with its three links. Undoing the second step must return to it, and the
                 // one step left is returned for the loop to undo.
                 if (three.empty()) three = recordOf(id);
             }
             EXPECT_EQ(undo.undo(1), 1);
             EXPECT_TRUE(SameValues(recordOf(id), three)) << "the undo of the second step";
             return 1;
         }},
        {"coloured in an open past its step's end, its layer set in the next and cancelled",
         [&](AcDbObjectId id, const Record& first) {
             undo.beginStep(L"edit");
             Opened e(id, AcDb::kForWrite);
             EXPECT_EQ(e->setColorIndex(6), Acad::eOk);
             undo.endStep();
             undo.beginStep(L"more");
             // The colour was set in the step before and the layer is set in this one, both under
             // the same open. The cancel has to take back both, not only what changed since the
             // new step began.
             EXPECT_EQ(e->setLayer(otherLayer), Acad::eOk);
             renumber(e.get(), L"35");
             EXPECT_EQ(e->cancel(), Acad::eOk);
             EXPECT_TRUE(SameValues(FileRecord(*e.get()), first)) << "the cancel";
             undo.endStep();
             return 2;
         },
         false},
        {"renumbered, then coloured and moved while undo is held off",
         [&](AcDbObjectId id, const Record&) {
             undo.beginStep(L"edit");
             {
                 Opened e(id, AcDb::kForWrite);
                 renumber(e.get(), L"36");
             }
             // The second open's colour and move are made while nothing is recorded, yet the undo
             // of the step is expected to give back the first record in full, these changes
             // included.
             undo.suspend();
             {
                 Opened e(id, AcDb::kForWrite);
                 EXPECT_EQ(e->setColorIndex(7), Acad::eOk);
                 e->SetDoRevPoints(AcGePoint3d(60, 70, 0), AcGePoint3d(75, 80, 0));
             }
             undo.resume();
             undo.endStep();
             return 1;
         }},
        {"its layer set while undo is held off, then cancelled",
         [&](AcDbObjectId id, const Record& first) {
             // No step is running and recording is off, so the cancel has to rely on a state kept
             // for the open alone. There is nothing to undo afterwards.
             undo.suspend();
             Opened e(id, AcDb::kForWrite);
             EXPECT_EQ(e->setLayer(otherLayer), Acad::eOk);
             setNote(e.get(), L"held off");
             EXPECT_EQ(e->cancel(), Acad::eOk);
             EXPECT_TRUE(SameValues(FileRecord(*e.get()), first)) << "the cancel";
             undo.resume();
             return 0;
         },
         false},
    };
    for (const Case& c : cases) {
        // Each case gets a balloon of its own, so a layer, colour or note left by one cannot
        // affect the record another starts from.
        const AcDbObjectId balloon = Make(dimtest::kBalloonRecord);
        ASSERT_FALSE(balloon.isNull());
        {
            Opened e(balloon, AcDb::kForWrite);
            e->SetDoRevLinkIds(AcDbObjectIdArray{AcDbObjectId::kNull});  // one per head, as a read gives them
        }
        const Record first = recordOf(balloon);
        const int steps = c.run(balloon, first);
        // Guards the last comparison: if the steps had changed nothing, the record would equal the
        // first one even when the undo did nothing.
        if (c.leavesAChange) {
            EXPECT_FALSE(SameValues(recordOf(balloon), first)) << c.what << ": the steps changed nothing";
        }
        // The number undone must equal the number asked for. For the cases that return 0 this asks
        // for no undo, so that steps of earlier cases are not touched.
        EXPECT_EQ(undo.undo(steps), steps) << c.what;
        EXPECT_TRUE(SameValues(recordOf(balloon), first)) << c.what << ": the undo";
    }
}

}  // namespace
