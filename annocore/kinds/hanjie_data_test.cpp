// The weld symbol's data: the property list written from the block and read back (the Z
// mark's size repair, presets of older lists, keys in any case but the bend keys, the
// bend seeded at ptBase3 and stored by the reader but never by a draw), and the DXF
// groups with their bend tail, read back whole or up to the first group that does not fit.
#include <gtest/gtest.h>

#include <vector>

#include "annocore/entity/dim_entity.h"
#include "annocore/kinds/hanjie_record_fields.h"
#include "db/filers/dxf_group_filer.h"
#include "gi/recording_world_draw.h"

namespace {

using H = HanJieParam;

// Every field a value of its own, so that a field read into another shows.
H FullWeld() {
    H p;
    int code = 1;
    for (const ListField<H>& f : kHanJieRecordFields) {
        if (f.integer) p.*f.integer = code++;
        else if (f.real) p.*f.real = 0.5 * code++;
        else if (f.text) p.*f.text = CString(f.key) + L" text";
        else (p.*f.point).set(code, code + 100, 0), ++code;
    }
    p.dHeight = 5;  // the Z mark's sizes within ten heights stay
    p.dDistHz = 3.5;
    p.dDistHw = 3;
    p.iAddPoints = 2;
    p.ptAddPoints.append(AcGePoint3d(1, 1, 0));
    p.ptAddPoints.append(AcGePoint3d(2, 3, 0));
    return p;
}

void ExpectSameWeld(const H& a, const H& b) {
    for (const ListField<H>& f : kHanJieRecordFields) {
        if (f.integer) EXPECT_EQ(a.*f.integer, b.*f.integer) << CStringA(f.key).GetString();
        else if (f.real) EXPECT_EQ(a.*f.real, b.*f.real) << CStringA(f.key).GetString();
        else if (f.text) EXPECT_EQ(a.*f.text, b.*f.text) << CStringA(f.key).GetString();
        else EXPECT_EQ(a.*f.point, b.*f.point) << CStringA(f.key).GetString();
    }
    ASSERT_EQ(a.ptAddPoints.length(), b.ptAddPoints.length());
    for (int i = 0; i < a.ptAddPoints.length(); ++i) EXPECT_EQ(a.ptAddPoints[i], b.ptAddPoints[i]) << i;
    EXPECT_EQ(a.iAddPoints, b.iAddPoints);
}

std::vector<std::wstring> Keys(CZRVDimEntity& e) {
    std::vector<std::wstring> keys;
    PropertyValueRecord r;
    for (int more = e.GetFirstProperty(r); more; more = e.GetNextProperty(r)) keys.push_back(std::wstring(r.key));
    return keys;
}

void CopyList(CZRVDimEntity& from, CZRVDimEntity& to) {
    to.ClearProperties();
    PropertyValueRecord r;
    for (int more = from.GetFirstProperty(r); more; more = from.GetNextProperty(r)) to.AppendProperty(r);
}

TEST(WeldList, WritesSixtySixGroupsAndABendEachAndReadsBackTheSameBlock) {
    CZRVDimEntity e;
    e.SetHanJieParam(FullWeld());
    EXPECT_EQ(e.GetKindName(), L"_ZRV_REG_HANJIE");
    EXPECT_EQ(e.GetHandleText(), L"0");
    EXPECT_EQ(e.GetPosition(), FullWeld().ptBase0);
    const std::vector<std::wstring> keys = Keys(e);
    ASSERT_EQ(keys.size(), 68u);
    const std::vector<std::pair<size_t, std::wstring>> at = {
        {0, L"EntityName"}, {1, L"dDrawingScale"}, {6, L"iArrow"}, {22, L"ptBase0"}, {35, L"sTextStyle"},
        {43, L"dDistJ"},    {44, L"dDistHz"},      {45, L"dDistHw"}, {64, L"sMarkAdd31"}, {65, L"iAddPoints"},
        {66, L"ptAddPoints"}, {67, L"ptAddPoints"}};
    for (const auto& [index, key] : at) EXPECT_EQ(keys[index], key) << index;
    PropertyValueRecord count;
    ASSERT_TRUE(e.FindProperty(L"iAddPoints", count));
    EXPECT_EQ(count.shortValue, 2);

    H other;
    other.sMarkI = L"other";
    CZRVDimEntity reader;
    reader.SetHanJieParam(other);
    CopyList(e, reader);
    reader.ReadHanJieList();
    ExpectSameWeld(reader.HanJieBlock(), FullWeld());
}

TEST(WeldList, TheZMarkSizeIsRepairedBeforeItIsWritten) {
    const struct {
        double height, txtHeight, textY, hw, hz;
        double expectedHw, expectedHz;
    } cases[] = {
        {5, 3, 1, 0, 0, 3, 3.5},          // zero sizes: text height, and half the gap more
        {5, 3, 1, 1e-7, -1e-7, 3, 3.5},   // within 1e-6 of zero
        {5, 3, 1, 50, 50, 50, 50},        // ten heights exactly stay
        {5, 3, 1, 50.1, 50.1, 3, 3.5},    // beyond ten heights
        {5, 3, 1, -4, -4, -4, -4},        // negative sizes are not repaired
    };
    for (const auto& c : cases) {
        H p = FullWeld();
        p.dHeight = c.height;
        p.dTxtHeight = c.txtHeight;
        p.dTextY = c.textY;
        p.dDistHw = c.hw;
        p.dDistHz = c.hz;
        CZRVDimEntity e;
        e.SetHanJieParam(p);
        EXPECT_EQ(e.HanJieBlock().dDistHw, c.expectedHw) << c.hw;
        EXPECT_EQ(e.HanJieBlock().dDistHz, c.expectedHz) << c.hz;
        PropertyValueRecord r;
        ASSERT_TRUE(e.FindProperty(L"dDistHw", r));
        EXPECT_EQ(r.realValue, c.expectedHw);
        ASSERT_TRUE(e.FindProperty(L"dDistHz", r));
        EXPECT_EQ(r.realValue, c.expectedHz);
    }
}

TEST(WeldList, AnOlderListTakesPresetsAndGetsOneBendStoredAtItsFirstBend) {
    H before = FullWeld();
    CZRVDimEntity e;
    e.SetHanJieParam(before);
    e.ClearProperties();
    e.AppendProperty(PropertyValueRecord::Text(L"EntityName", L"_ZRV_REG_HANJIE"));
    e.AppendProperty(PropertyValueRecord::Real(L"DHEIGHT", 4));
    e.AppendProperty(PropertyValueRecord::Real(L"dTxtHeight", 3));
    e.AppendProperty(PropertyValueRecord::Real(L"dtexty", 1));
    e.AppendProperty(PropertyValueRecord::Point(L"ptBase3", AcGePoint3d(7, 8, 0)));
    e.AppendProperty(PropertyValueRecord::Short(L"IADDPOINTS", 3));
    e.AppendProperty(PropertyValueRecord::Point(L"PTADDPOINTS", AcGePoint3d(9, 9, 0)));
    e.AppendProperty(PropertyValueRecord::Short(L"iUnknown", 9));
    e.ReadHanJieList();
    const H& p = e.HanJieBlock();
    EXPECT_EQ(p.dHeight, 4) << "keys match without case";
    EXPECT_EQ(p.dTextX1, 1.0);
    EXPECT_EQ(p.dDistJ, 0.5);
    EXPECT_EQ(p.dDiameter, 2.0);
    EXPECT_EQ(p.dDistHw, 3);
    EXPECT_EQ(p.dDistHz, 3.5);
    EXPECT_EQ(p.sMarkI, before.sMarkI) << "a missing key leaves its field";
    ASSERT_EQ(p.ptAddPoints.length(), 1) << "bend keys in other letter case are skipped";
    EXPECT_EQ(p.ptAddPoints[0], AcGePoint3d(7, 8, 0));
    EXPECT_EQ(p.iAddPoints, 1);
    EXPECT_EQ(Keys(e).size(), 67u) << "the list is rewritten with its bend";

    // A list that says 0 but carries bends keeps them and gets ptBase3 after them.
    e.ClearProperties();
    e.AppendProperty(PropertyValueRecord::Text(L"EntityName", L"_ZRV_REG_HANJIE"));
    e.AppendProperty(PropertyValueRecord::Point(L"ptAddPoints", AcGePoint3d(1, 0, 0)));
    e.AppendProperty(PropertyValueRecord::Short(L"iAddPoints", 0));
    e.ReadHanJieList();
    ASSERT_EQ(e.HanJieBlock().ptAddPoints.length(), 2);
    EXPECT_EQ(e.HanJieBlock().ptAddPoints[1], AcGePoint3d(7, 8, 0));
    PropertyValueRecord count;
    ASSERT_TRUE(e.FindProperty(L"iAddPoints", count));
    EXPECT_EQ(count.shortValue, 2);
}

TEST(WeldList, TheSetterStoresTheBendsItHoldsAndADrawStoresNothing) {
    H p = FullWeld();
    p.iAddPoints = 5;
    CZRVDimEntity e;
    e.SetHanJieParam(p);
    PropertyValueRecord count;
    ASSERT_TRUE(e.FindProperty(L"iAddPoints", count));
    EXPECT_EQ(count.shortValue, 2);

    // A list without bends is drawn with its seeded bend and stays as it was.
    p.ptAddPoints.removeAll();
    auto* drawn = new CZRVDimEntity();
    drawn->SetHanJieParam(p);
    ASSERT_EQ(Keys(*drawn).size(), 66u);
    gi::RecordingWorldDraw draw;
    draw.drawDrawable(drawn);
    EXPECT_EQ(Keys(*drawn).size(), 66u);
    EXPECT_EQ(drawn->HanJieBlock().ptAddPoints.length(), 1);
    delete drawn;
}

// The groups of a weld as the entity writes them.
DxfGroupFiler Written(const H& p) {
    CZRVDimEntity e;
    e.SetHanJieParam(p);
    DxfGroupFiler filer;
    e.DxfOutHanJie(&filer);
    return filer;
}

TEST(WeldDxf, WritesSixtyFiveGroupsAndTheBendsAndReadsThemBack) {
    DxfGroupFiler filer = Written(FullWeld());
    const std::vector<DxfGroup>& g = filer.groups();
    ASSERT_EQ(g.size(), 67u);
    EXPECT_EQ(g[20].code, 40) << "dHeight";
    EXPECT_EQ(g[32].code, 40) << "dDrawingScale";
    EXPECT_EQ(g[33].code, 11) << "ptBase3 after dDrawingScale";
    EXPECT_EQ(g[33].reals[0], FullWeld().ptBase3.x);
    EXPECT_EQ(g[64].code, 70);
    EXPECT_EQ(g[64].integer, 2);
    filer.rewindFiler();
    CZRVDimEntity in;
    in.SetHanJieParam(H());
    in.DxfInHanJie(&filer);
    ExpectSameWeld(in.HanJieBlock(), FullWeld());

    H bare = FullWeld();
    bare.ptAddPoints.removeAll();
    DxfGroupFiler none = Written(bare);
    ASSERT_EQ(none.groups().size(), 65u);
    EXPECT_EQ(none.groups().back().integer, 0);
    none.rewindFiler();
    in.DxfInHanJie(&none);
    EXPECT_TRUE(in.HanJieBlock().ptAddPoints.isEmpty());
    EXPECT_EQ(in.HanJieBlock().iAddPoints, 0);
}

TEST(WeldDxf, ReadingStopsAtTheFirstGroupThatDoesNotFit) {
    H stored;
    stored.dHeight = 99;
    stored.sMarkA0 = L"old";
    stored.iAddPoints = 4;

    // The 21st group (dHeight) comes as an integer: it and every later field stay.
    DxfGroupFiler wrong = Written(FullWeld());
    wrong.groups()[20].code = 70;
    wrong.groups()[20].kind = wrong.groups()[0].kind;
    wrong.rewindFiler();
    CZRVDimEntity a;
    a.SetHanJieParam(stored);
    a.DxfInHanJie(&wrong);
    EXPECT_EQ(a.HanJieBlock().sMarkJ1, FullWeld().sMarkJ1) << "the 20th field is new";
    EXPECT_EQ(a.HanJieBlock().dHeight, 99);
    EXPECT_EQ(a.HanJieBlock().sMarkA0, L"old");
    EXPECT_TRUE(a.HanJieBlock().ptAddPoints.isEmpty());
    EXPECT_EQ(a.HanJieBlock().iAddPoints, 4);

    // A count of 3 followed by two bends reads two.
    H two = FullWeld();
    DxfGroupFiler short3 = Written(two);
    short3.groups()[64].integer = 3;
    short3.rewindFiler();
    CZRVDimEntity b;
    b.DxfInHanJie(&short3);
    EXPECT_EQ(b.HanJieBlock().ptAddPoints.length(), 2);
    EXPECT_EQ(b.HanJieBlock().iAddPoints, 2);

    // Integers beyond 16 bits do not come back.
    H wide = FullWeld();
    wide.iClass = 70000;
    DxfGroupFiler w = Written(wide);
    w.rewindFiler();
    CZRVDimEntity c;
    c.DxfInHanJie(&w);
    EXPECT_EQ(c.HanJieBlock().iClass, 4464);
}

TEST(WeldDxf, EntityInputOfASymbolWithoutBendsStoresItsSeededBend) {
    H bare = FullWeld();
    bare.ptAddPoints.removeAll();
    DxfGroupFiler filer = Written(bare);
    filer.rewindFiler();
    CZRVDimEntity e;
    e.DxfInHanJieSeeded(&filer);
    e.WriteHanJieList();
    ASSERT_EQ(e.HanJieBlock().ptAddPoints.length(), 1);
    EXPECT_EQ(e.HanJieBlock().ptAddPoints[0], bare.ptBase3);
    EXPECT_EQ(Keys(e).size(), 67u);
}

}  // namespace
