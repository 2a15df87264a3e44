// The compact property list: nodes by type, shared texts, and the entity's key table kept
// in step when a group of another length is replaced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annocore/entity/dim_entity.h"
#include "annocore/entity/parameter_block_store.h"
#include "annocore/entity/property_nodes.h"
#include "annocore/entity/shared_texts.h"
#include "db/filers/dwg_tape_filer.h"

namespace {

TEST(SharedTexts, EqualTextsAreHeldOnceUntilTheLastIsLetGo) {
    const uint64_t before = SharedText::HeldCount();
    const SharedText* a = SharedText::Take(L"a key only this test uses");
    const SharedText* b = SharedText::Take(L"a key only this test uses");
    EXPECT_EQ(a, b);
    // Taken as the first characters of a longer text: the same copy.
    const SharedText* first = SharedText::Take(L"a key only this test uses, and more", 25);
    EXPECT_EQ(first, a);
    SharedText::LetGo(first);
    EXPECT_EQ(SharedText::HeldCount(), before + 1);
    EXPECT_EQ(SharedText::TakeAgain(a), a);
    SharedText::LetGo(a);
    SharedText::LetGo(b);
    EXPECT_EQ(SharedText::HeldCount(), before + 1);
    EXPECT_STREQ(a->characters(), L"a key only this test uses");
    SharedText::LetGo(a);
    EXPECT_EQ(SharedText::HeldCount(), before);
    EXPECT_EQ(SharedText::Take(nullptr), nullptr);
}

// Many texts taken and let go in a scattered order: every text still held is found as the
// same copy after the pool has grown and after its neighbours went, and a text taken again
// after its last let go is made anew.
TEST(SharedTexts, ManyTextsAreFoundAfterGrowingAndAfterOthersGo) {
    const uint64_t before = SharedText::HeldCount();
    constexpr int kTexts = 5000;
    std::vector<std::wstring> texts;
    std::vector<const SharedText*> held;
    for (int i = 0; i < kTexts; ++i) {
        texts.push_back(L"pool text " + std::to_wstring(i * 7919 % 100003));
        held.push_back(SharedText::Take(texts.back().c_str()));
    }
    EXPECT_EQ(SharedText::HeldCount(), before + kTexts);
    // Every third text goes, in an order unlike the order of taking.
    for (int i = 0; i < kTexts; ++i) {
        const int k = i * 2903 % kTexts;
        if (k % 3 == 0) SharedText::LetGo(held[k]);
    }
    for (int k = 0; k < kTexts; ++k) {
        if (k % 3 == 0) continue;
        const SharedText* again = SharedText::Take(texts[k].c_str());
        EXPECT_EQ(again, held[k]) << k;
        SharedText::LetGo(again);
        EXPECT_STREQ(held[k]->characters(), texts[k].c_str());
    }
    EXPECT_EQ(SharedText::HeldCount(), before + kTexts - (kTexts + 2) / 3);
    for (int k = 0; k < kTexts; k += 3) {
        held[k] = SharedText::Take(texts[k].c_str());
        EXPECT_STREQ(held[k]->characters(), texts[k].c_str());
    }
    for (const SharedText* text : held) SharedText::LetGo(text);
    EXPECT_EQ(SharedText::HeldCount(), before);
}

TEST(PropertyNodes, ValuesFollowTheirTypeAndMoveWithTheNode) {
    PropertyNode text(RTSTR);
    EXPECT_EQ(text.text(), nullptr);
    text.setText(L"Entity");
    text.setType(0);  // still a text: kept
    EXPECT_STREQ(text.text(), L"Entity");
    text.setReal(2.0);  // not a real: ignored
    EXPECT_EQ(text.real(), 0.0);
    text.setText(L"Entity name", 6);  // the same text: kept
    EXPECT_STREQ(text.text(), L"Entity");
    text.setText(L"Key words", 3);
    EXPECT_STREQ(text.text(), L"Key");
    EXPECT_EQ(text.textLength(), 3u);
    text.setText(L"Entity");

    PropertyNode point(RTPOINT);
    point.setPoint(1, 2, 3);
    point.setType(RT3DPOINT);
    EXPECT_EQ(point.point(), AcGePoint3d(1, 2, 3));
    point.setType(RTSHORT);  // another kind: starts at zero
    EXPECT_EQ(point.shortValue(), 0);
    EXPECT_EQ(point.point(), AcGePoint3d::kOrigin);

    PropertyNodes list;
    list.append(std::move(text));
    EXPECT_EQ(text.type(), RTNONE);
    std::vector<PropertyNode> group;
    for (short code : {RTREAL, RTLONG, RTSHORT}) group.emplace_back(code);
    group[0].setReal(4.5);
    group[1].setLong(70000);
    list.append(std::move(group));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_STREQ(list[0].text(), L"Entity");
    EXPECT_EQ(list[1].real(), 4.5);
    EXPECT_EQ(list[2].longValue(), 70000);
    EXPECT_EQ(list.next(3), PropertyNodes::kNoNode);

    struct Case {
        size_t first, last, count;
        std::vector<short> types;
    };
    const Case cases[] = {
        {1, 1, 2, {0, RTSTR, RTSTR, RTLONG, RTSHORT}},  // longer
        {1, 2, 1, {0, RTSTR, RTSHORT}},                // shorter
        {0, 3, 0, {}},                                  // all of it
    };
    for (const Case& c : cases) {
        PropertyNodes copy;
        for (size_t i = 0; i < list.size(); ++i) copy.append(PropertyNode(list[i].type()));
        std::vector<PropertyNode> nodes;
        for (size_t i = 0; i < c.count; ++i) nodes.emplace_back(RTSTR);
        copy.replace(c.first, c.last, std::move(nodes));
        std::vector<short> types;
        for (size_t i = 0; i < copy.size(); ++i) types.push_back(copy[i].type());
        EXPECT_EQ(types, c.types) << c.first << ".." << c.last;
    }
}

// A list as a file may hold it: groups of other lengths than four (a long after the flags,
// a group without flags). Replacing such a group by a group of four moves the nodes after
// it; the keys found after that must still be found where they now are.
TEST(PropertyNodes, KeyTableFollowsAGroupOfAnotherLength) {
    struct Case {
        const char* name;
        bool extraNode;  // true: five nodes in the group of "a"; false: three
    };
    for (const Case c : {Case{"five", true}, Case{"three", false}}) {
        DwgTapeFiler tape(AcDb::kFileFiler);
        CZRVDimEntity base;
        base.AcDbEntity::dwgOutFields(&tape);
        tape.writePoint3d(AcGePoint3d(0, 0, 0));
        tape.writeString(L"_zrv_unknown");
        for (int i = 0; i < 4; ++i) tape.writeDouble(i == 0 ? 0.0 : 1.0);
        tape.writeInt32(4 + (c.extraNode ? 5 : 3) + 8);
        auto group = [&tape](const wchar_t* key, double value, bool flags) {
            tape.writeInt32(0), tape.writeString(key);
            tape.writeInt32(RTSTR), tape.writeString(L"Entity");
            tape.writeInt32(RTREAL), tape.writeDouble(value);
            if (flags) tape.writeInt32(RTSHORT), tape.writeInt16(0);
        };
        group(L"EntityName", 0.0, true);
        group(L"a", 1.0, c.extraNode);
        if (c.extraNode) tape.writeInt32(RTLONG), tape.writeInt32(7);
        group(L"b", 2.0, true);
        group(L"c", 3.0, true);
        tape.rewind();

        CZRVDimEntity e;
        ASSERT_EQ(e.dwgInFields(&tape), Acad::eOk) << c.name;
        PropertyValueRecord r;
        ASSERT_EQ(e.FindProperty(L"c", r), 1) << c.name;  // the key table is built
        ASSERT_EQ(e.ReplacePropertyAt(1, PropertyValueRecord::Real(L"a", 10.0)), 1) << c.name;
        for (const auto& [key, value] : {std::pair{L"a", 10.0}, std::pair{L"b", 2.0}, std::pair{L"c", 3.0}}) {
            PropertyValueRecord found, walked;
            ASSERT_EQ(e.FindProperty(key, found), 1) << c.name << " " << key;
            ASSERT_EQ(e.FindPropertyByWalk(key, walked), 1) << c.name << " " << key;
            EXPECT_EQ(found.realValue, value) << c.name << " " << key;
            EXPECT_EQ(walked.realValue, value) << c.name << " " << key;
        }
        EXPECT_EQ(e.GetPropertyCount(), 4) << c.name;
    }
}

TEST(ParameterBlockStore, EachTypeHasOneBlockMadeEmptyAtItsFirstUse) {
    ParameterBlockStore store;
    DoRevParam& balloon = store.Get<DoRevParam>();
    EXPECT_EQ(balloon.iDoRevNums, 0);
    balloon.iDoRevNums = 3;
    store.Get<TableRowParam>().iColumns = 5;
    EXPECT_EQ(&store.Get<DoRevParam>(), &balloon);
    EXPECT_EQ(store.Get<DoRevParam>().iDoRevNums, 3);
    EXPECT_EQ(store.Get<TableRowParam>().iColumns, 5);
    // Blocks of related types are distinct blocks.
    store.Get<CuCaoDuV2Param>().dDrawingScale = 2.0;
    EXPECT_EQ(store.Get<CuCaoDuParam>().dDrawingScale, 1.0);
}

}  // namespace
