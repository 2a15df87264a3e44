// The kind property list: building, finding, replacing and walking groups.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "annocore/entity/dim_entity.h"

namespace {

// Walks with GetFirstProperty and GetNextProperty until a call answers 0. The keys come back in
// list order and a repeated key is listed as often as it occurs, which lets the tests compare
// order and duplicates in one step.
std::vector<std::wstring> Keys(CZRVDimEntity& e) {
    std::vector<std::wstring> keys;
    PropertyValueRecord r;
    for (int ok = e.GetFirstProperty(r); ok; ok = e.GetNextProperty(r)) keys.push_back(r.key.str());
    return keys;
}

// Each reading call must answer 0 on a list that was never filled, and clearing such a list must
// leave it usable: the append after ClearProperties succeeds and the count goes from 0 to 1.
TEST(DimEntityProperties, EmptyListAnswersNothing) {
    CZRVDimEntity e;
    PropertyValueRecord r;
    EXPECT_EQ(e.GetFirstProperty(r), 0);
    EXPECT_EQ(e.FindProperty(L"EntityName", r), 0);
    EXPECT_EQ(e.GetPropertyAt(0, r), 0);
    EXPECT_EQ(e.GetPropertyCount(), 0);
    e.ClearProperties();
    EXPECT_EQ(e.AppendProperty(PropertyValueRecord::Text(L"EntityName", L"X")), 1);
    EXPECT_EQ(e.GetPropertyCount(), 1);
    // A group with the key EntityName is plain list data. Appending it does not change what the
    // entity reports as its kind, so the name is still NULL.
    EXPECT_EQ(e.GetKindName(), L"NULL");
    EXPECT_EQ(e.GetHandleText(), L"0");
}

TEST(DimEntityProperties, ValuesComeBackByTypeAsStored) {
    CZRVDimEntity e;
    e.AppendProperty(PropertyValueRecord::Point(L"ptBase0", AcGePoint3d(1, 2, 3)));  // given as 5002
    // 40000 does not fit a signed 16-bit value, whose top is 32767. It is stored wrapped, 40000 -
    // 65536 = -25536, and that is what the lookup further down expects.
    e.AppendProperty(PropertyValueRecord::Short(L"iBig", 40000));
    e.AppendProperty(PropertyValueRecord::Real(L"dValue", 2.5));
    // The record starts as a short and is turned into a long by hand. The type code and the
    // matching value field have to be set together, since the type code tells which field counts.
    PropertyValueRecord longRecord = PropertyValueRecord::Short(L"lCount", 0);
    longRecord.typeCode = kPropertyLong;
    longRecord.longValue = 70000;
    e.AppendProperty(longRecord);
    // A record with a type code the list does not take is refused with 0 and leaves no group
    // behind. That is why the count below is 4, although five appends were tried.
    PropertyValueRecord angle = PropertyValueRecord::Real(L"aBad", 1.0);
    angle.typeCode = 5004;
    EXPECT_EQ(e.AppendProperty(angle), 0);

    PropertyValueRecord r;
    ASSERT_EQ(e.GetPropertyAt(0, r), 1);
    EXPECT_EQ(r.typeCode, kPropertyPoint);
    EXPECT_EQ(r.pointValue, AcGePoint3d(1, 2, 3));
    // The test sets no caption on the record, so this is the caption a group gets by default.
    EXPECT_EQ(r.caption, L"Entity");
    ASSERT_EQ(e.FindProperty(L"iBig", r), 1);
    EXPECT_EQ(r.shortValue, -25536);
    ASSERT_EQ(e.FindProperty(L"lCount", r), 1);
    EXPECT_EQ(r.longValue, 70000);
    EXPECT_EQ(e.FindProperty(L"ptbase0", r), 0) << "keys are found with their case";
    EXPECT_EQ(e.GetPropertyCount(), 4);
    // Indexes start at 0, so with four groups 3 is the last and 4 is the first that answers 0.
    EXPECT_EQ(e.GetPropertyAt(4, r), 0);
}

TEST(DimEntityProperties, ReplaceKeepsOrderAndMayChangeType) {
    CZRVDimEntity e;
    // The same key is put in twice on purpose, between two others, so that the checks can tell a
    // replacement of the first match from one of both and can see a group that changes place.
    for (const wchar_t* key : {L"a", L"ptAddPoints", L"ptAddPoints", L"b"})
        e.AppendProperty(PropertyValueRecord::Real(key, 1.0));

    PropertyValueRecord r;
    ASSERT_EQ(e.FindProperty(L"ptAddPoints", r), 1);
    // The record keeps the key it was found with, and ReplaceProperty finds its group by that key.
    // Only the type and the value change, so the real at index 1 becomes a text at the same index.
    r.typeCode = kPropertyText;
    r.textValue = L"now text";
    EXPECT_EQ(e.ReplaceProperty(r), 1);
    ASSERT_EQ(e.GetPropertyAt(1, r), 1);
    EXPECT_EQ(r.textValue, L"now text");
    ASSERT_EQ(e.GetPropertyAt(2, r), 1);
    EXPECT_EQ(r.typeCode, kPropertyReal) << "only the first of equal keys is replaced";
    EXPECT_EQ(Keys(e), (std::vector<std::wstring>{L"a", L"ptAddPoints", L"ptAddPoints", L"b"}));

    // Here r holds the group read last, the second ptAddPoints. Its key is in the list, so the 0
    // comes from the type code and not from a failed lookup.
    r.typeCode = 5004;
    EXPECT_EQ(e.ReplaceProperty(r), 0);
    // Replacing never appends: a key that is not in the list gives 0 and the count stays 4.
    PropertyValueRecord missing = PropertyValueRecord::Real(L"zz", 1.0);
    EXPECT_EQ(e.ReplaceProperty(missing), 0);
    EXPECT_EQ(e.GetPropertyCount(), 4);

    // Replacing by index takes over the key of the new record as well, so b becomes last and a
    // becomes first. Both ends of the list are tried, then index 4, one past the end, which must
    // change nothing.
    EXPECT_EQ(e.ReplacePropertyAt(3, PropertyValueRecord::Short(L"last", 7)), 1);
    EXPECT_EQ(e.ReplacePropertyAt(0, PropertyValueRecord::Short(L"first", 8)), 1);
    EXPECT_EQ(e.ReplacePropertyAt(4, PropertyValueRecord::Short(L"none", 9)), 0);
    EXPECT_EQ(Keys(e), (std::vector<std::wstring>{L"first", L"ptAddPoints", L"ptAddPoints", L"last"}));
    ASSERT_EQ(e.GetPropertyAt(3, r), 1);
    EXPECT_EQ(r.shortValue, 7);
}

// With one group the replaced group is both the first and the last of the list. Neither the old
// group may stay beside the new one nor the list end up empty.
TEST(DimEntityProperties, ReplacingTheOnlyGroupLeavesExactlyTheNewOne) {
    CZRVDimEntity e;
    e.AppendProperty(PropertyValueRecord::Real(L"only", 1.0));
    EXPECT_EQ(e.ReplacePropertyAt(0, PropertyValueRecord::Text(L"new", L"v")), 1);
    EXPECT_EQ(Keys(e), std::vector<std::wstring>{L"new"});
    EXPECT_EQ(e.GetPropertyCount(), 1);
}

// Replacing a point keeps the list as rebuilding its group would make it, whether the
// point is written in place (a 3D point with the flags the rebuilt group gets) or the
// group is rebuilt (other flags, a value of another type).
TEST(DimEntityProperties, ReplacingAPointGivesTheListARebuiltGroupGives) {
    struct Case {
        const char* name;
        PropertyValueRecord group;
    };
    PropertyValueRecord flagged = PropertyValueRecord::Point(L"p", AcGePoint3d(1, 2, 3));
    flagged.flags = 5;
    const Case cases[] = {
        {"3D point", PropertyValueRecord::Point(L"p", AcGePoint3d(1, 2, 3))},
        {"other flags", flagged},
        {"a real under the key", PropertyValueRecord::Real(L"p", 4.0)},
    };
    const AcGePoint3d moved(7, 8, 9);
    for (const Case& c : cases) {
        CZRVDimEntity replaced, rebuilt;
        // Both entities get the same three groups. The one under test stands between a real and a
        // text, so damage to a neighbour on either side would show in the comparison.
        for (CZRVDimEntity* e : {&replaced, &rebuilt}) {
            e->AppendProperty(PropertyValueRecord::Real(L"a", 1.0));
            e->AppendProperty(c.group);
            e->AppendProperty(PropertyValueRecord::Text(L"t", L"x"));
        }
        // This lookup comes before the edit so that the lookup after it works on a key table that
        // already existed, and must still find the changed group.
        PropertyValueRecord before;
        ASSERT_EQ(replaced.FindProperty(L"p", before), 1) << c.name;  // the key table is built
        EXPECT_EQ(replaced.ReplacePointProperty(L"p", moved), 1) << c.name;
        PropertyValueRecord record;
        // The reference way reads the group, changes only its point and writes it back by key. The
        // type code is the one read, so in the case with a real the group stays a real.
        ASSERT_EQ(rebuilt.FindProperty(L"p", record), 1);
        record.pointValue = moved;
        EXPECT_EQ(rebuilt.ReplaceProperty(record), 1);
        ASSERT_EQ(replaced.GetPropertyCount(), rebuilt.GetPropertyCount()) << c.name;
        for (unsigned short i = 0; i < rebuilt.GetPropertyCount(); ++i) {
            PropertyValueRecord x, y;
            ASSERT_EQ(replaced.GetPropertyAt(i, x), rebuilt.GetPropertyAt(i, y)) << c.name << " group " << i;
            EXPECT_EQ(x.key.str(), y.key.str()) << c.name;
            EXPECT_EQ(x.caption.str(), y.caption.str()) << c.name;
            EXPECT_EQ(x.typeCode, y.typeCode) << c.name;
            EXPECT_EQ(x.flags, y.flags) << c.name;
            EXPECT_EQ(x.pointValue, y.pointValue) << c.name;
            EXPECT_EQ(x.realValue, y.realValue) << c.name;
        }
        PropertyValueRecord found;
        ASSERT_EQ(replaced.FindProperty(L"p", found), 1);
        EXPECT_EQ(found.typeCode, record.typeCode) << c.name;
        // In the case with a real under the key there is no stored point to compare, so the moved
        // point is checked for point groups only.
        if (found.typeCode == RT3DPOINT) {
            EXPECT_EQ(found.pointValue, moved) << c.name;
        }
    }
}

// Four points patched at once leave the list as patching them one at a time does, also
// when a group has another shape, a key comes twice or is missing.
TEST(DimEntityProperties, FourPointsAtOnceAsOneAtATime) {
    PropertyValueRecord flagged = PropertyValueRecord::Point(L"b", AcGePoint3d(1, 2, 3));
    flagged.flags = 5;
    const struct {
        const char* name;
        std::vector<PropertyValueRecord> groups;
    } cases[] = {
        {"usual", {PropertyValueRecord::Point(L"a", {}), PropertyValueRecord::Point(L"b", {}),
                   PropertyValueRecord::Point(L"c", {}), PropertyValueRecord::Point(L"d", {})}},
        {"other flags", {PropertyValueRecord::Point(L"a", {}), flagged, PropertyValueRecord::Point(L"c", {}),
                         PropertyValueRecord::Point(L"d", {})}},
        {"a real under a key", {PropertyValueRecord::Point(L"d", {}), PropertyValueRecord::Real(L"c", 4.0),
                                PropertyValueRecord::Point(L"b", {}), PropertyValueRecord::Point(L"a", {})}},
        {"twice and missing", {PropertyValueRecord::Point(L"a", {}), PropertyValueRecord::Point(L"b", {}),
                               PropertyValueRecord::Point(L"a", {}), PropertyValueRecord::Point(L"c", {})}},
    };
    const std::array<const wchar_t*, 4> keys = {L"a", L"b", L"c", L"d"};
    // Each key gets its own x, 1 to 4, and the groups start from default points, so a point
    // written to the wrong group or not written at all can be told apart.
    const std::array<AcGePoint3d, 4> points = {AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(3, 0, 0),
                                               AcGePoint3d(4, 0, 0)};
    for (const auto& c : cases) {
        CZRVDimEntity atOnce, oneByOne;
        for (CZRVDimEntity* e : {&atOnce, &oneByOne}) {
            // A text group goes in front, so the point groups start at index 1 and not at the head
            // of the list.
            e->AppendProperty(PropertyValueRecord::Text(L"t", L"x"));
            for (const PropertyValueRecord& g : c.groups) e->AppendProperty(g);
        }
        // In the last case the list holds t, a, b, a, c. There is no group for d, so its point (4,
        // 0, 0) has no place to go, and a has two candidates. The outcome must match the single
        // calls made in key order.
        atOnce.ReplaceFourPointProperties(keys, points);
        for (size_t k = 0; k < keys.size(); ++k) oneByOne.ReplacePointProperty(keys[k], points[k]);
        ASSERT_EQ(atOnce.GetPropertyCount(), oneByOne.GetPropertyCount()) << c.name;
        for (unsigned short i = 0; i < oneByOne.GetPropertyCount(); ++i) {
            PropertyValueRecord x, y;
            ASSERT_EQ(atOnce.GetPropertyAt(i, x), oneByOne.GetPropertyAt(i, y)) << c.name << " group " << i;
            EXPECT_EQ(x.key.str(), y.key.str()) << c.name;
            EXPECT_EQ(x.typeCode, y.typeCode) << c.name;
            EXPECT_EQ(x.flags, y.flags) << c.name;
            EXPECT_EQ(x.pointValue, y.pointValue) << c.name << " group " << i;
            EXPECT_EQ(x.realValue, y.realValue) << c.name;
        }
    }
}

// The first group of the key found by walking the groups by index.
int FindByWalking(CZRVDimEntity& e, const std::wstring& key, PropertyValueRecord& found) {
    // This is the reference the lookups are measured against: it compares keys exactly, uses no
    // key lookup of the entity, and leaves found untouched when it answers 0.
    PropertyValueRecord r;
    for (int i = 0; e.GetPropertyAt(static_cast<unsigned short>(i), r); ++i)
        if (r.key.str() == key) {
            found = r;
            return 1;
        }
    return 0;
}

TEST(DimEntityProperties, FindingByKeyKeepsInStepWithEveryEditOfTheList) {
    const wchar_t* keys[] = {L"a", L"b", L"ptBase1", L"sClassName", L"z"};
    // The fixed seed makes each run take the same sequence of edits, so a failing step number can
    // be reproduced.
    std::mt19937 random(11);
    CZRVDimEntity e;
    for (int step = 0; step < 2000; ++step) {
        const std::wstring key = keys[random() % 5];
        // The step number serves as the value, so groups with equal keys added at different steps
        // differ, and a lookup that returns a later one is noticed.
        const double value = static_cast<double>(step);
        switch (random() % 6) {
        case 0:
        case 1: e.AppendProperty(PropertyValueRecord::Real(key.c_str(), value)); break;
        // The index runs from 0 to 5 and may lie past the end of a short list; the call then has
        // to leave the list as it is.
        case 2: e.ReplacePropertyAt(static_cast<unsigned short>(random() % 6), PropertyValueRecord::Real(key.c_str(), value)); break;
        case 3: {
            PropertyValueRecord r;
            if (e.FindProperty(key.c_str(), r)) {
                r.realValue = value;
                e.ReplaceProperty(r);
            }
            break;
        }
        // The groups in this test are made as reals, so this calls the point replacement on a
        // group of another type, or on a missing key.
        case 4: e.ReplacePointProperty(key.c_str(), AcGePoint3d(value, 0, 0)); break;
        default:
            // A clear happens in 1 of 6 times 1 of 8 steps, about 42 times in 2000. Lists
            // therefore grow long enough to hold repeated keys before they start again from empty.
            if (random() % 8 == 0) e.ClearProperties();
        }
        for (const wchar_t* probe : keys) {
            PropertyValueRecord walked, looked;
            const int expected = FindByWalking(e, probe, walked);
            PropertyValueRecord byWalk;
            ASSERT_EQ(e.FindProperty(probe, looked), expected) << "step " << step << " key " << probe;
            ASSERT_EQ(e.FindPropertyByWalk(probe, byWalk), expected) << "step " << step << " key " << probe;
            // When the key is absent the three ways agree on 0 and the records hold nothing worth
            // comparing.
            if (!expected) continue;
            for (const PropertyValueRecord* found : {&looked, &byWalk}) {
                EXPECT_EQ(found->typeCode, walked.typeCode);
                EXPECT_EQ(found->realValue, walked.realValue);
                EXPECT_EQ(found->pointValue, walked.pointValue);
            }
        }
    }
}

// Lists of like runs of keys (the same keys, in another order, one more or one fewer, a
// key twice) looked up in turn, more runs than the key order kept for runs met before:
// each lookup finds the first group of its key.
TEST(DimEntityProperties, FindingByKeyInManyListsOfLikeKeys) {
    const wchar_t* keys[] = {L"iShow", L"iDoRev", L"sClassName", L"ptBase0", L"EntityName", L"a"};
    std::mt19937 random(29);
    CZRVDimEntity lists[7];
    for (int step = 0; step < 3000; ++step) {
        CZRVDimEntity& e = lists[random() % 7];
        // The first seven steps always refill the list that was picked, later ones do so in about
        // one of four. The other steps look up in a list unchanged since its last fill, after
        // other lists were searched in between.
        if (step < 7 || random() % 4 == 0) {
            e.ClearProperties();
            const size_t count = 3 + random() % 4;
            // The value is unique for each group: step 12 and k 3 give 123, and k stays below 6.
            // Comparing values thus shows which of several equal keys was found.
            for (size_t k = 0; k < count; ++k)
                e.AppendProperty(PropertyValueRecord::Real(keys[random() % 6], static_cast<double>(step * 10 + k)));
        }
        for (const wchar_t* probe : keys) {
            PropertyValueRecord walked, looked;
            const int expected = FindByWalking(e, probe, walked);
            ASSERT_EQ(e.FindProperty(probe, looked), expected) << "step " << step << " key " << probe;
            if (expected) {
                EXPECT_EQ(looked.realValue, walked.realValue) << "step " << step << " key " << probe;
            }
        }
    }
}

}  // namespace
