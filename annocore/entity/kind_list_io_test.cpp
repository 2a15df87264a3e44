// Reading a kind's list into its block: the walk over the nodes gives what a walk with
// GetFirstProperty / GetNextProperty and the field table gives, on lists of any shape.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "annocore/entity/kind_list_io.h"
#include "db/filers/dwg_tape_filer.h"

namespace {

struct Block {
    CString name;
    CString note;
    int count = 0;
    int style = 0;
    double size = 0.0;
    AcGePoint3d at;
};

const ListField<Block> kFields[] = {
    TextField(L"sName", &Block::name), IntField(L"iCount", &Block::count), RealField(L"dSize", &Block::size),
    PointField(L"ptAt", &Block::at),   TextField(L"sNote", &Block::note),  IntField(L"iStyle", &Block::style),
};

// A table with two keys equal without case: the first always answers for both.
const ListField<Block> kFieldsWithTwins[] = {
    TextField(L"sName", &Block::name), TextField(L"SNAME", &Block::note), IntField(L"iCount", &Block::count),
    IntField(L"iStyle", &Block::style), IntField(L"istyle", &Block::count), PointField(L"ptAt", &Block::at),
};

// The reader as the kinds wrote it before: one record reused for every group.
template <size_t N>
void ReadByRecords(CZRVDimEntity& entity, const ListField<Block> (&fields)[N], Block& block) {
    PropertyValueRecord record;
    if (!entity.GetFirstProperty(record)) return;
    while (entity.GetNextProperty(record))
        if (const ListField<Block>* field = FindListField(fields, record.key)) field->Take(record, block);
}

std::wstring Describe(const Block& b) {
    return b.name.str() + L"|" + b.note.str() + L"|" + std::to_wstring(b.count) + L"|" + std::to_wstring(b.style) +
           L"|" + std::to_wstring(b.size) + L"|" + std::to_wstring(b.at.x) + L"," + std::to_wstring(b.at.y);
}

// What the cursor reads from where the walk left it.
std::wstring Rest(CZRVDimEntity& entity) {
    std::wstring out;
    PropertyValueRecord r;
    while (entity.GetNextProperty(r)) out += r.key.str() + L";";
    return out;
}

// A list of random nodes, as the DWG record's reader takes them: keys of the table in any
// case and unknown ones, captions, values of every type (and of none), flags or not.
void WriteRandomList(std::mt19937& random, DwgTapeFiler& tape) {
    CZRVDimEntity base;
    base.AcDbEntity::dwgOutFields(&tape);
    tape.writePoint3d(AcGePoint3d(1, 1, 0));
    tape.writeString(L"_zrv_unknown");
    for (int i = 0; i < 4; ++i) tape.writeDouble(i == 0 ? 0.0 : 1.0);
    const wchar_t* keys[] = {L"EntityName", L"sName", L"SNAME", L"iCount", L"dSize", L"ptAt",
                             L"sNote",      L"istyle", L"iStyle", L"sOther", L"ptat"};
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::vector<std::function<void()>> nodes;
    const int groups = pick(12);
    for (int g = 0; g < groups; ++g) {
        const bool odd = pick(8) == 0;  // a group out of shape
        nodes.push_back([&tape, key = keys[pick(11)]] { tape.writeInt32(0), tape.writeString(key); });
        if (!odd || pick(2)) nodes.push_back([&tape] { tape.writeInt32(RTSTR), tape.writeString(L"Entity"); });
        const int value = pick(odd ? 7 : 5);  // 6: no value at all
        const int seed = pick(100);
        if (value < 6) nodes.push_back([&tape, value, seed] {
            switch (value) {
            case 0: tape.writeInt32(RTSTR), tape.writeString((L"t" + std::to_wstring(seed)).c_str()); break;
            case 1: tape.writeInt32(RTSHORT), tape.writeInt16(static_cast<Adesk::Int16>(seed)); break;
            case 2: tape.writeInt32(RTREAL), tape.writeDouble(seed / 4.0); break;
            case 3: tape.writeInt32(RT3DPOINT), tape.writePoint3d(AcGePoint3d(seed, -seed, 0)); break;
            case 4: tape.writeInt32(RTLONG), tape.writeInt32(seed); break;
            default: tape.writeInt32(5004); break;  // a type the reader leaves out
            }
        });
        if (!odd || pick(2)) nodes.push_back([&tape] { tape.writeInt32(RTSHORT), tape.writeInt16(0); });
    }
    tape.writeInt32(static_cast<Adesk::Int32>(nodes.size()));
    for (auto& node : nodes) node();
    tape.rewind();
}

template <size_t N>
void CompareWalks(const ListField<Block> (&fields)[N]) {
    std::mt19937 random(37);
    for (int round = 0; round < 400; ++round) {
        DwgTapeFiler tape(AcDb::kFileFiler);
        WriteRandomList(random, tape);
        CZRVDimEntity byRecords;
        ASSERT_EQ(byRecords.dwgInFields(&tape), Acad::eOk);
        tape.rewind();
        CZRVDimEntity byNodes;
        ASSERT_EQ(byNodes.dwgInFields(&tape), Acad::eOk);

        Block expected;
        Block got;
        expected.name = got.name = L"before";
        expected.count = got.count = -1;
        ReadByRecords(byRecords, fields, expected);
        bool firstRead = false;
        const bool read = byNodes.ReadListInto(fields, got, [&firstRead] { firstRead = true; });
        PropertyValueRecord first;
        CZRVDimEntity probe;
        tape.rewind();
        probe.dwgInFields(&tape);
        const bool expectedRead = probe.GetFirstProperty(first) != 0;
        EXPECT_EQ(read, expectedRead) << round;
        EXPECT_EQ(firstRead, expectedRead) << round;
        EXPECT_EQ(Describe(got), Describe(expected)) << round;
        EXPECT_EQ(Rest(byNodes), Rest(byRecords)) << round << ": the cursor ends where the record walk's does";
    }
}

TEST(KindListReading, TheNodeWalkSetsWhatTheRecordWalkSets) {
    CompareWalks(kFields);
    CompareWalks(kFieldsWithTwins);
}

// The entity as it is filed: what a write that changes nothing leaves as it was.
std::string Filed(const CZRVDimEntity& entity) {
    DwgTapeFiler tape(AcDb::kFileFiler);
    entity.dwgOutFields(&tape);
    std::string bytes;
    tape.serialize(bytes);
    return bytes;
}

// The kinds' writer: over the nodes held when they have its shape, else a new list.
template <size_t N>
void WriteList(CZRVDimEntity& entity, const wchar_t* kind, const ListField<Block> (&fields)[N], const Block& block) {
    if (!entity.OverwriteKindList(kind, block.at, fields, block)) WriteKindList(entity, kind, block.at, fields, block);
}

TEST(KindListWriting, AListSaidToHoldTheBlockIsLeftAsItIsByTheWriter) {
    const wchar_t* kind = L"_zrv_unknown";
    std::mt19937 random(41);
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    int held = 0;
    for (int round = 0; round < 600; ++round) {
        CZRVDimEntity entity;
        Block block;
        block.name = L"t1";
        block.note = L"t2";
        block.count = 3;
        block.size = 0.25;
        block.at = AcGePoint3d(1, 1, 0);
        if (round % 2 == 0) {
            // A list of any shape, the block read from it.
            DwgTapeFiler tape(AcDb::kFileFiler);
            WriteRandomList(random, tape);
            ASSERT_EQ(entity.dwgInFields(&tape), Acad::eOk);
            entity.ReadListInto(kFields, block, [] {});
        } else {
            // The writer's list, then one change of the list, the entity or the block.
            WriteList(entity, kind, kFields, block);
            switch (pick(9)) {
            case 0: entity.ReplaceProperty(PropertyValueRecord::Short(L"iStyle", 1)); break;
            case 1: entity.ReplaceProperty(PropertyValueRecord::Real(L"dSize", 0.25)); break;  // the same value
            case 2: block.size = -0.0, entity.ReplaceProperty(PropertyValueRecord::Real(L"dSize", 0.0)); break;
            case 3: entity.ReplaceProperty(PropertyValueRecord::Text(L"sNote", L"other")); break;
            case 4: entity.AppendProperty(PropertyValueRecord::Short(L"iExtra", 0)); break;
            case 5: entity.SetPosition(AcGePoint3d(1, 1, -0.0)); break;
            case 6: block.count = 70000; break;  // written as its low 16 bits
            case 7: block.at.y = 2; break;
            default: break;
            }
        }
        const std::string before = Filed(entity);
        const bool holds = entity.KindListAlreadyHolds(kind, block.at, kFields, block);
        WriteList(entity, kind, kFields, block);
        if (holds) {
            ++held;
            EXPECT_EQ(Filed(entity), before) << round;
        }
        EXPECT_EQ(entity.KindListAlreadyHolds(kind, block.at, kFields, block), block.count == 70000 ? false : true)
            << round << ": after the write the list holds the block";
    }
    EXPECT_GT(held, 50) << "the cases where nothing would change are met";
}

}  // namespace
