// The roughness symbol's data, both layouts: the property list the setter writes and the
// reader takes back (16-bit integers, keys without case, the gap heights' defaults, the
// second layout's sWork height), and the DXF groups with their stop at a wrong group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annocore/entity/dim_entity.h"
#include "db/filers/dxf_group_filer.h"

namespace {

// Filled block for the write and read-back tests. Each field holds something other than its
// default in CuCaoDuParam, so a field that is dropped on the way shows up as a difference. The
// real numbers (3.5, 2.5, 0.5, 0.25) are exact in binary, which lets the tests compare them
// without a tolerance.
CuCaoDuParam Symbol() {
    CuCaoDuParam p;
    p.iShape = 1;
    p.sValue = L"Ra 3.2";
    p.sValueA1 = L"A1";
    p.sValueA2 = L"A2";
    p.sWork = L"铣";
    p.sContent = L"C";
    p.sPara1 = L"P1";
    p.sPara2 = L"P2";
    p.iCornerCircle = 1;
    p.iWen = 3;
    p.iColor = 1;
    p.iTxtColor = 3;
    p.dHeight1 = 3.5;
    p.dHeight2 = 8;
    p.dTxtHeight1 = 3.5;
    p.dTxtHeight2 = 2.5;
    p.dTxtHeight3 = 0.5;
    p.dTxtHeight4 = 0.25;
    p.ptBase0 = {1, 2, 0};
    p.ptBase1 = {3, 4, 0};
    p.ptBase2 = {5, 6, 0};
    p.ptBase3 = {7, 8, 0};
    p.dDrawingScale = 2;
    p.sTextStyle = L"standard";
    p.iPageIndex = 4;
    p.iFaceType = 0;
    p.ptFaceStart = {-10, 2, 0};
    p.ptFaceEnd = {10, 2, 0};
    p.ptFaceCenter = {0, 0, 0};
    return p;
}

// Compares field by field, so a failure names the field. A field added to CuCaoDuParam has to be
// added here by hand, otherwise a difference in it passes unnoticed. Texts go through std::wstring
// so that their contents are compared.
void ExpectSameBlock(const CuCaoDuParam& a, const CuCaoDuParam& b) {
    EXPECT_EQ(a.iShape, b.iShape);
    EXPECT_EQ(std::wstring(a.sValue), std::wstring(b.sValue));
    EXPECT_EQ(std::wstring(a.sValueA1), std::wstring(b.sValueA1));
    EXPECT_EQ(std::wstring(a.sValueA2), std::wstring(b.sValueA2));
    EXPECT_EQ(std::wstring(a.sWork), std::wstring(b.sWork));
    EXPECT_EQ(std::wstring(a.sContent), std::wstring(b.sContent));
    EXPECT_EQ(std::wstring(a.sPara1), std::wstring(b.sPara1));
    EXPECT_EQ(std::wstring(a.sPara2), std::wstring(b.sPara2));
    EXPECT_EQ(a.iCornerCircle, b.iCornerCircle);
    EXPECT_EQ(a.iWen, b.iWen);
    EXPECT_EQ(a.iColor, b.iColor);
    EXPECT_EQ(a.iTxtColor, b.iTxtColor);
    EXPECT_EQ(a.dHeight1, b.dHeight1);
    EXPECT_EQ(a.dHeight2, b.dHeight2);
    EXPECT_EQ(a.dTxtHeight1, b.dTxtHeight1);
    EXPECT_EQ(a.dTxtHeight2, b.dTxtHeight2);
    EXPECT_EQ(a.dTxtHeight3, b.dTxtHeight3);
    EXPECT_EQ(a.dTxtHeight4, b.dTxtHeight4);
    EXPECT_EQ(a.ptBase0, b.ptBase0);
    EXPECT_EQ(a.ptBase1, b.ptBase1);
    EXPECT_EQ(a.ptBase2, b.ptBase2);
    EXPECT_EQ(a.ptBase3, b.ptBase3);
    EXPECT_EQ(a.dDrawingScale, b.dDrawingScale);
    EXPECT_EQ(std::wstring(a.sTextStyle), std::wstring(b.sTextStyle));
    EXPECT_EQ(a.iPageIndex, b.iPageIndex);
    EXPECT_EQ(a.iFaceType, b.iFaceType);
    EXPECT_EQ(a.ptFaceStart, b.ptFaceStart);
    EXPECT_EQ(a.ptFaceEnd, b.ptFaceEnd);
    EXPECT_EQ(a.ptFaceCenter, b.ptFaceCenter);
}

// Walks the list from its first record, so the "EntityName" record is among the keys and the order
// is the stored one.
std::vector<std::wstring> Keys(CZRVDimEntity& e) {
    std::vector<std::wstring> keys;
    PropertyValueRecord r;
    for (int ok = e.GetFirstProperty(r); ok; ok = e.GetNextProperty(r)) keys.push_back(std::wstring(r.key));
    return keys;
}

// Returns the entity's block, not its property list. A change made to the list alone shows here
// only after ReadCuCaoDuList has run.
CuCaoDuParam Read(CZRVDimEntity& e) {
    CuCaoDuParam p;
    e.GetCuCaoDuParam(p);
    return p;
}

TEST(RoughnessList, SetWritesTheKindGroupAndOneGroupPerFieldInBlockOrder) {
    CZRVDimEntity e;
    e.SetCuCaoDuParam(Symbol());
    // 30 keys: the kind record, the 16 head fields, the two gap heights and the 11 tail fields.
    // The gap heights stand before ptBase0 here, while the DXF sequence puts them at the end.
    const std::vector<std::wstring> expected = {
        L"EntityName", L"iShape", L"sValue", L"sValueA1", L"sValueA2", L"sWork", L"sContent", L"sPara1",
        L"sPara2", L"iCornerCircle", L"iWen", L"iColor", L"iTxtColor", L"dHeight1", L"dHeight2",
        L"dTxtHeight1", L"dTxtHeight2", L"dTxtHeight3", L"dTxtHeight4", L"ptBase0", L"ptBase1", L"ptBase2",
        L"ptBase3", L"dDrawingScale", L"sTextStyle", L"iPageIndex", L"iFaceType", L"ptFaceStart",
        L"ptFaceEnd", L"ptFaceCenter"};
    EXPECT_EQ(Keys(e), expected);
    PropertyValueRecord first;
    ASSERT_TRUE(e.GetFirstProperty(first));
    EXPECT_EQ(std::wstring(first.textValue), L"_ZRV_REG_CUCAODO");
    EXPECT_EQ(std::wstring(e.GetKindName()), L"_ZRV_REG_CUCAODO");
    // The position comes from ptBase0, which the list writer hands to BeginKindList together with
    // the kind name.
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(1, 2, 0));
    PropertyValueRecord point;
    ASSERT_TRUE(e.FindProperty(L"ptBase3", point));
    EXPECT_EQ(point.typeCode, 5009) << "points are stored as 3D points";

    CZRVDimEntity v2;
    CuCaoDuV2Param second;
    // CuCaoDuV2Param adds no fields, so assigning its base part fills the whole block.
    static_cast<CuCaoDuParam&>(second) = Symbol();
    v2.SetCuCaoDuV2Param(second);
    EXPECT_EQ(Keys(v2), expected);
    EXPECT_EQ(std::wstring(v2.GetKindName()), L"_ZRV_REG_CUCAODO_V2");
}

TEST(RoughnessList, ReadsBackTheBlockWithIntegersCutTo16Bits) {
    CZRVDimEntity e;
    CuCaoDuParam p = Symbol();
    e.SetCuCaoDuParam(p);
    CuCaoDuParam scrambled;
    scrambled.iWen = 70000;  // the block holds it, the list keeps its low 16 bits
    // Setting the block again also writes the list again. Until the list is read the block still
    // holds 70000; reading it back gives 70000 - 65536 = 4464.
    e.SetCuCaoDuParam(scrambled);
    e.ReadCuCaoDuList();
    EXPECT_EQ(Read(e).iWen, 4464);

    // The list of one entity copied into another whose block is empty reads as the block.
    CZRVDimEntity source;
    source.SetCuCaoDuParam(p);
    CZRVDimEntity copy;
    copy.SetCuCaoDuParam(CuCaoDuParam());
    // The setter has just written a list of default values. It is dropped so that the records
    // copied below are the only ones the reader meets.
    copy.ClearProperties();
    PropertyValueRecord r;
    // The copy must include the leading "EntityName" record: the reader steps over the first
    // record without looking at its key, so without it iShape would be lost.
    for (int ok = source.GetFirstProperty(r); ok; ok = source.GetNextProperty(r)) copy.AppendProperty(r);
    copy.ReadCuCaoDuList();
    ExpectSameBlock(Read(copy), p);
}

TEST(RoughnessList, MissingGapKeysReadAsDefaultsAndKeysMatchWithoutCase) {
    CZRVDimEntity e;
    CuCaoDuParam before = Symbol();
    e.SetCuCaoDuParam(before);  // fills the block
    // Starts the list anew with just the kind record and leaves the block as it was, so block and
    // list now differ on purpose.
    e.BeginKindList(L"_ZRV_REG_CUCAODO", AcGePoint3d());
    e.AppendProperty(PropertyValueRecord::Short(L"ISHAPE", 2));
    // A key has to match in its full length. If a common beginning were enough, this record would
    // turn iShape from 2 into 7.
    e.AppendProperty(PropertyValueRecord::Short(L"iShapeX", 7));  // no such key
    e.AppendProperty(PropertyValueRecord::Real(L"dheight1", 5.0));
    e.ReadCuCaoDuList();
    const CuCaoDuParam p = Read(e);
    EXPECT_EQ(p.iShape, 2);
    EXPECT_EQ(p.dHeight1, 5.0);
    // The block held 0.5 and 0.25 before. The reader sets 1 and 0 before it walks the list, so the
    // old gap heights don't survive a list without their keys.
    EXPECT_EQ(p.dTxtHeight3, 1.0) << "a list without the gap keys";
    EXPECT_EQ(p.dTxtHeight4, 0.0);
    EXPECT_EQ(p.iWen, before.iWen) << "fields the list lacks keep their values";
    EXPECT_EQ(std::wstring(p.sValue), std::wstring(before.sValue));
}

// The replacement happens after the list has been read, and only for the second layout: 0 is below
// 1e-6, so dTxtHeight2 becomes dTxtHeight1, 3.5. The first layout keeps its 0.
TEST(RoughnessList, SecondLayoutTakesTheValueHeightForAMissingWorkHeight) {
    CuCaoDuParam p = Symbol();
    p.dTxtHeight1 = 3.5;
    p.dTxtHeight2 = 0;
    CZRVDimEntity first;
    first.SetCuCaoDuParam(p);
    first.ReadCuCaoDuList();
    EXPECT_EQ(Read(first).dTxtHeight2, 0.0);

    CZRVDimEntity second;
    CuCaoDuV2Param v2;
    static_cast<CuCaoDuParam&>(v2) = p;
    second.SetCuCaoDuV2Param(v2);
    second.ReadCuCaoDuV2List();
    CuCaoDuV2Param back;
    second.GetCuCaoDuV2Param(back);
    EXPECT_EQ(back.dTxtHeight2, 3.5);
}

TEST(RoughnessDxf, WritesTwentyNineGroupsWithTheGapsLastAndReadsThemBack) {
    CZRVDimEntity out;
    out.SetCuCaoDuParam(Symbol());
    DxfGroupFiler filer;
    out.DxfOutCuCaoDu(&filer);
    std::vector<short> codes;
    for (const DxfGroup& g : filer.groups()) codes.push_back(g.code);
    // Integers go out as 70, texts as 1, real numbers as 40 and points as 11. The sequence carries
    // no field names, so the position alone tells which field a group belongs to.
    const std::vector<short> expected = {70, 1, 1, 1, 1, 1, 1, 1, 70, 70, 70, 70, 40, 40, 40, 40, 11,
                                         11, 11, 11, 40, 1, 70, 70, 11, 11, 11, 40, 40};
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(filer.groups()[27].reals[0], 0.5) << "dTxtHeight3";
    EXPECT_EQ(filer.groups()[28].reals[0], 0.25) << "dTxtHeight4";

    // The same filer was just written to, so it must go back to its first group before it is read.
    filer.rewindFiler();
    CZRVDimEntity in;
    in.SetCuCaoDuParam(CuCaoDuParam());
    in.DxfInCuCaoDu(&filer);
    ExpectSameBlock(Read(in), Symbol());
}

TEST(RoughnessDxf, AShortOrWrongStreamKeepsWhatWasNotRead) {
    CZRVDimEntity out;
    out.SetCuCaoDuParam(Symbol());
    DxfGroupFiler full;
    out.DxfOutCuCaoDu(&full);

    // These values differ from both the defaults and those in Symbol(), so each check below can
    // tell a kept value from a preset one and from one that was read.
    CuCaoDuParam earlier;
    earlier.dTxtHeight3 = 7;
    earlier.dTxtHeight4 = 9;
    earlier.iCornerCircle = 5;
    earlier.iWen = 6;

    // Ending after ptFaceCenter: the first layout keeps its dTxtHeight4, the second reads 0.
    DxfGroupFiler shortened;
    // 27 groups are indices 0 to 26, iShape to ptFaceCenter; both gap heights are cut off.
    shortened.groups().assign(full.groups().begin(), full.groups().begin() + 27);
    CZRVDimEntity first;
    first.SetCuCaoDuParam(earlier);
    first.DxfInCuCaoDu(&shortened);
    // 1 and not the earlier 7, because DxfInCuCaoDu presets dTxtHeight3 before it reads the
    // stream.
    EXPECT_EQ(Read(first).dTxtHeight3, 1.0);
    EXPECT_EQ(Read(first).dTxtHeight4, 9.0);
    EXPECT_EQ(Read(first).ptFaceEnd, AcGePoint3d(10, 2, 0));

    // The first entity has read this filer to its end.
    shortened.rewindFiler();
    CZRVDimEntity second;
    CuCaoDuV2Param v2;
    static_cast<CuCaoDuParam&>(v2) = earlier;
    second.SetCuCaoDuV2Param(v2);
    second.DxfInCuCaoDuV2(&shortened);
    CuCaoDuV2Param back;
    second.GetCuCaoDuV2Param(back);
    EXPECT_EQ(back.dTxtHeight3, 1.0);
    EXPECT_EQ(back.dTxtHeight4, 0.0);

    // Group 71 where iCornerCircle is due: iShape and the seven texts are read, the group
    // is consumed, the rest keeps its values.
    DxfGroupFiler wrong;
    wrong.groups() = full.groups();
    // Index 8 is iCornerCircle: iShape is 0 and the seven texts are 1 to 7.
    wrong.groups()[8].code = 71;
    CZRVDimEntity stopped;
    stopped.SetCuCaoDuParam(earlier);
    stopped.DxfInCuCaoDu(&wrong);
    const CuCaoDuParam s = Read(stopped);
    EXPECT_EQ(s.iShape, 1);
    EXPECT_EQ(std::wstring(s.sPara2), L"P2");
    EXPECT_EQ(s.iCornerCircle, 5);
    EXPECT_EQ(s.iWen, 6);
    // The preset comes before the first group is read, so it holds even though reading stopped
    // long before this field.
    EXPECT_EQ(s.dTxtHeight3, 1.0);
    // Eight groups were read and the ninth was taken from the stream before its code was found
    // wrong.
    EXPECT_EQ(wrong.position(), 9u) << "the wrong group is consumed";
}

}  // namespace
