// The changes between a packed property list and a list: found node by node for every
// packed type, written back into a list, refused where the two cannot be compared; a
// journal's kept values less those a list still holds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annocore/entity/property_list_bytes.h"
#include "annocore/entity/property_nodes.h"

namespace {

// A list of one node of every packed type: key, text, point, real, short, long.
PropertyNodes MakeList(const wchar_t* text, double x, double real, short shortValue, int32_t longValue) {
    PropertyNodes list;
    PropertyNode key(0);
    key.setText(L"sKey");
    list.append(std::move(key));
    PropertyNode value(RTSTR);
    value.setText(text);
    list.append(std::move(value));
    PropertyNode point(RT3DPOINT);
    point.setPoint(x, 2, 3);
    list.append(std::move(point));
    PropertyNode number(RTREAL);
    number.setReal(real);
    list.append(std::move(number));
    PropertyNode small(RTSHORT);
    small.setShort(shortValue);
    list.append(std::move(small));
    PropertyNode large(RTLONG);
    large.setLong(longValue);
    list.append(std::move(large));
    return list;
}

std::string Packed(const PropertyNodes& list) {
    std::string bytes;
    bytes.resize(PackPropertyList(list, bytes));
    return bytes;
}

TEST(PropertyListChanges, BringEitherListToTheOtherForEveryType) {
    struct Case {
        const char* what;
        PropertyNodes later;
        size_t changed;  // nodes that differ from the first list
    };
    Case cases[] = {
        {"nothing changed", MakeList(L"轴", 1, 0.5, 7, 70000), 0},
        {"a text", MakeList(L"销", 1, 0.5, 7, 70000), 1},
        {"a text emptied", MakeList(L"", 1, 0.5, 7, 70000), 1},
        {"a point", MakeList(L"轴", -4, 0.5, 7, 70000), 1},
        {"a real to minus zero", MakeList(L"轴", 1, -0.0, 7, 70000), 1},
        {"a real not finite", MakeList(L"轴", 1, std::nan(""), 7, 70000), 1},
        {"numbers", MakeList(L"轴", 1, 0.5, -7, 7), 2},
        {"everything", MakeList(L"销钉", 9, 2.5, 8, 1), 5},
    };
    for (Case& c : cases) {
        const PropertyNodes first = MakeList(L"轴", 1, 0.5, 7, 70000);
        const std::string packedFirst = Packed(first);
        const std::string packedLater = Packed(c.later);

        std::string back;
        ASSERT_TRUE(PackChangesBack(packedFirst, c.later, back)) << c.what;
        std::string to;
        ASSERT_TRUE(PackChangesTo(packedFirst, c.later, to)) << c.what;
        EXPECT_EQ(back.empty(), c.changed == 0) << c.what;
        // The later list's values at the places of the changes back, after what the
        // buffer held: the changes to.
        std::string present = "kept";
        ASSERT_TRUE(PackPresentValues(back, c.later, present)) << c.what;
        EXPECT_EQ(present, "kept" + to) << c.what << ": the present values";

        // What a journal keeps of every node, less the values the later list still holds:
        // the changes back.
        std::string journal;
        for (uint32_t i = 0; i < first.size(); ++i) ASSERT_TRUE(PackNodeChange(i, first[i], journal)) << c.what;
        DropChangesHeld(journal, c.later);
        EXPECT_EQ(journal, back) << c.what << ": the journal's values that differ";

        PropertyNodes restored = MakeList(L"轴", 1, 0.5, 7, 70000);
        ASSERT_TRUE(UnpackPropertyList(packedLater, restored)) << c.what;
        ASSERT_TRUE(ApplyPackedChanges(back, restored)) << c.what;
        EXPECT_EQ(Packed(restored), packedFirst) << c.what << ": the changes back";

        PropertyNodes advanced;
        ASSERT_TRUE(UnpackPropertyList(packedFirst, advanced)) << c.what;
        ASSERT_TRUE(ApplyPackedChanges(to, advanced)) << c.what;
        EXPECT_EQ(Packed(advanced), packedLater) << c.what << ": the changes to";

        // Found again between the list the changes made and the other, nothing differs.
        std::string none;
        ASSERT_TRUE(PackChangesBack(packedFirst, restored, none)) << c.what;
        EXPECT_TRUE(none.empty()) << c.what;
    }
}

TEST(PropertyListChanges, AreRefusedWhereTheListsCannotBeComparedOrTheBytesAreDamaged) {
    const PropertyNodes first = MakeList(L"轴", 1, 0.5, 7, 70000);
    const std::string packed = Packed(first);
    std::string changes = "kept";

    PropertyNodes longer = MakeList(L"轴", 1, 0.5, 7, 70000);
    longer.append(PropertyNode(RTSHORT));
    EXPECT_FALSE(PackChangesBack(packed, longer, changes)) << "another number of nodes";
    PropertyNodes unpackedType = MakeList(L"轴", 1, 0.5, 7, 70000);
    unpackedType.write(4) = PropertyNode(RTNONE);
    EXPECT_FALSE(PackChangesTo(packed, unpackedType, changes)) << "a node the packing leaves out";
    EXPECT_EQ(changes, "kept");

    PropertyNodes later = MakeList(L"销", 9, 0.5, 7, 70000);
    ASSERT_TRUE(PackChangesBack(packed, later, changes));
    std::string damaged = changes.substr(0, changes.size() - 4);
    EXPECT_FALSE(ApplyPackedChanges(damaged, later));
    std::string damagedKept = damaged;
    DropChangesHeld(damagedKept, first);
    EXPECT_EQ(damagedKept, damaged) << "damaged changes are left as they are";
    EXPECT_EQ(later[1].text(), std::wstring(L"销")) << "a damaged change leaves the list as it was";
    std::string present = "kept";
    EXPECT_FALSE(PackPresentValues(damaged, later, present));
    std::string ofTheShort;
    ASSERT_TRUE(PackNodeChange(4, first[4], ofTheShort));
    EXPECT_FALSE(PackPresentValues(changes + ofTheShort, unpackedType, present)) << "a changed node the packing leaves out";
    EXPECT_EQ(present, "kept") << "nothing noted of damaged changes or a node not packed";
    EXPECT_EQ(later[2].point().x, 9.0);

    // A change of a node beyond the list is passed over.
    PropertyNodes shorter;
    PropertyNode key(0);
    key.setText(L"sKey");
    shorter.append(std::move(key));
    EXPECT_TRUE(ApplyPackedChanges(changes, shorter));
    EXPECT_EQ(shorter.size(), 1u);
    EXPECT_EQ(shorter[0].text(), std::wstring(L"sKey"));
}

}  // namespace
