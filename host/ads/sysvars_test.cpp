// System variables: per-document and session values, the C interface's type rules,
// read-only variables and watchers.
#include "ads/sysvars.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "db/db_database.h"
#include "ed/document.h"

namespace {

// Runs the variables through both the C interface and the host API against two newly made
// documents. Values kept per document go away with the documents in TearDown, while session values
// live in a static map and are cleared on both sides of a test. Watchers and checks are held in
// static lists that neither SetUp nor TearDown clears, so a test that adds one takes it out
// itself. Tests that don't choose a document use whichever is current after SetUp.
class SysVars : public ::testing::Test {
protected:
    void SetUp() override {
        hostResetSessionVars();
        first = acDocManager->createDocument(L"/tmp/drawings/first.dwg");
        second = acDocManager->createDocument(L"second.dwg");
    }
    void TearDown() override {
        acDocManager->destroyAllDocuments();
        hostResetSessionVars();
    }
    static resbuf shortRb(short v) {
        resbuf rb{};
        rb.restype = RTSHORT;
        rb.resval.rint = v;
        return rb;
    }
    AcApDocument* first = nullptr;
    AcApDocument* second = nullptr;
};

TEST_F(SysVars, TwoDocumentsKeepTheirOwnValues) {
    acDocManager->setCurDocument(first);
    resbuf one = shortRb(1);
    ASSERT_EQ(acedSetVar(L"ORTHOMODE", &one), RTNORM);
    // Host writers go straight to the store step without the variable's check, so no layer of this
    // name has to exist.
    ASSERT_TRUE(hostSetVarString(L"CLAYER", L"中心线"));

    acDocManager->setCurDocument(second);
    EXPECT_EQ(hostGetVarInt(L"ORTHOMODE"), 0);
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"0");

    acDocManager->setCurDocument(first);
    resbuf rb{};
    ASSERT_EQ(acedGetVar(L"orthomode", &rb), RTNORM);
    EXPECT_EQ(rb.restype, RTSHORT);
    EXPECT_EQ(rb.resval.rint, 1);
    ASSERT_EQ(acedGetVar(L"CLayer", &rb), RTNORM);
    ASSERT_EQ(rb.restype, RTSTR);
    EXPECT_STREQ(rb.resval.rstring, L"中心线");
    // acedGetVar hands out a new copy of the string, which the caller owns and has to free.
    free(rb.resval.rstring);
}

TEST_F(SysVars, SessionValuesAreSharedByDocuments) {
    acDocManager->setCurDocument(first);
    resbuf snaps = shortRb(33);
    ASSERT_EQ(acedSetVar(L"OSMODE", &snaps), RTNORM);
    acDocManager->setCurDocument(second);
    // The value sits in the session map under its definition, so the change of document between
    // write and read makes no difference.
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 33);
}

TEST_F(SysVars, TheCInterfaceRefusesWhatThePlatformRefuses) {
    resbuf rb{};
    EXPECT_EQ(acedGetVar(L"NOSUCHVAR", &rb), RTERROR);
    resbuf one = shortRb(1);
    EXPECT_EQ(acedSetVar(L"NOSUCHVAR", &one), RTERROR);
    // A null value is refused before its type is looked at.
    EXPECT_EQ(acedSetVar(L"CMDECHO", nullptr), RTERROR);

    resbuf text{};
    text.restype = RTSTR;
    // The cast only satisfies resbuf's non-const pointer: setting copies the text and neither
    // changes nor frees it.
    text.resval.rstring = const_cast<ACHAR*>(L"1");
    EXPECT_EQ(acedSetVar(L"CMDECHO", &text), RTERROR);  // a string for a short
    resbuf real{};
    real.restype = RTREAL;
    // Even a whole real is refused, because a short takes only RTSHORT or RTLONG and nothing is
    // rounded.
    real.resval.rreal = 1.0;
    EXPECT_EQ(acedSetVar(L"CMDECHO", &real), RTERROR);  // a real for a short
    EXPECT_EQ(acedSetVar(L"CLAYER", &one), RTERROR);    // a short for a string
    resbuf nine = shortRb(9);
    EXPECT_EQ(acedSetVar(L"LUNITS", &nine), RTERROR);   // out of range
    // The 9 converts as a short and fails only at the range check, which comes before anything is
    // written, so the default is still read.
    EXPECT_EQ(hostGetVarInt(L"LUNITS"), 2);

    resbuf size{};
    size.restype = RTREAL;
    // The type fits here, so the read-only flag alone causes the refusal.
    size.resval.rreal = 100.0;
    EXPECT_EQ(acedSetVar(L"VIEWSIZE", &size), RTERROR);  // read-only
    EXPECT_EQ(acedSetVar(L"ACADVER", &text), RTERROR);
}

TEST_F(SysVars, AShortIsAcceptedWhereARealIsStored) {
    resbuf three = shortRb(3);
    ASSERT_EQ(acedSetVar(L"DIMASZ", &three), RTNORM);
    resbuf rb{};
    ASSERT_EQ(acedGetVar(L"DIMASZ", &rb), RTNORM);
    // The result type comes from the table, not from the resbuf that set the value.
    EXPECT_EQ(rb.restype, RTREAL);
    EXPECT_DOUBLE_EQ(rb.resval.rreal, 3.0);
}

TEST_F(SysVars, PointsComeBackWithTheirDimension) {
    resbuf rb{};
    ASSERT_EQ(acedGetVar(L"SCREENSIZE", &rb), RTNORM);
    EXPECT_EQ(rb.restype, RTPOINT);
    ASSERT_EQ(acedGetVar(L"VIEWCTR", &rb), RTNORM);
    EXPECT_EQ(rb.restype, RT3DPOINT);

    resbuf flat{};
    flat.restype = RTPOINT;
    flat.resval.rpoint[0] = 5;
    flat.resval.rpoint[1] = 6;
    // An RTPOINT's third number is ignored: the 99 is replaced by 0 although INSBASE holds three
    // coordinates.
    flat.resval.rpoint[2] = 99;
    ASSERT_EQ(acedSetVar(L"INSBASE", &flat), RTNORM);
    double p[3];
    ASSERT_TRUE(hostGetVarPoint(L"INSBASE", p));
    EXPECT_DOUBLE_EQ(p[0], 5);
    EXPECT_DOUBLE_EQ(p[1], 6);
    EXPECT_DOUBLE_EQ(p[2], 0);
}

TEST_F(SysVars, HostAreasWriteReadOnlyVariables) {
    ASSERT_TRUE(hostSetVarReal(L"VIEWSIZE", 150.0));
    EXPECT_DOUBLE_EQ(hostGetVarReal(L"VIEWSIZE"), 150.0);
    // Host writers may pass the read-only flag but not the type rule: text is refused for a
    // number.
    EXPECT_FALSE(hostSetVarString(L"VIEWSIZE", L"x"));
    EXPECT_FALSE(hostSetVarReal(L"NOSUCHVAR", 1));
}

TEST_F(SysVars, TextSetsEachType) {
    EXPECT_EQ(hostSetVarFromText(L"osmode", L"15359"), RTNORM);
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 15359);
    EXPECT_EQ(hostSetVarFromText(L"PLINEWID", L"0.5"), RTNORM);
    EXPECT_DOUBLE_EQ(hostGetVarReal(L"PLINEWID"), 0.5);
    EXPECT_EQ(hostSetVarFromText(L"INSBASE", L"1,2,3"), RTNORM);
    EXPECT_EQ(hostSetVarFromText(L"TEXTSTYLE", L"HZ"), RTNORM);
    EXPECT_EQ(hostGetVarString(L"TEXTSTYLE"), L"HZ");
    // The text parses as 1.5, but a short must equal its floor, which is 1.
    EXPECT_EQ(hostSetVarFromText(L"OSMODE", L"1.5"), RTERROR);
    EXPECT_EQ(hostSetVarFromText(L"OSMODE", L"abc"), RTERROR);
    // A point needs at least two coordinates; the third may be left out and is then 0.
    EXPECT_EQ(hostSetVarFromText(L"INSBASE", L"1"), RTERROR);
    EXPECT_EQ(hostSetVarFromText(L"VIEWSIZE", L"10"), RTERROR);
}

TEST_F(SysVars, ComputedVariablesFollowTheDocument) {
    acDocManager->setCurDocument(first);
    EXPECT_EQ(hostGetVarString(L"DWGNAME"), L"first.dwg");
    // The folder is cut after the last separator and each slash is turned into a backslash.
    EXPECT_EQ(hostGetVarString(L"DWGPREFIX"), L"\\tmp\\drawings\\");
    double date = hostGetVarReal(L"DATE");
    EXPECT_GT(date, 2459000.0);  // a Julian day after 2020
    // This bound is 59412.5 days after the start of 1970, which falls in 2132.
    EXPECT_LT(date, 2500000.0);
}

// LTSCALE, the limits and the units are the drawing's own: set through the variables they
// change the database (which pictures and files use), read they follow it, and values the
// drawing cannot hold are refused.
TEST_F(SysVars, VariablesTheDrawingHoldsAreItsDatabasesValues) {
    acDocManager->setCurDocument(first);
    AcDbDatabase* db = first->database();
    EXPECT_EQ(hostSetVarFromText(L"LTSCALE", L"2.5"), RTNORM);
    EXPECT_EQ(db->ltscale(), 2.5);
    EXPECT_EQ(hostSetVarFromText(L"LIMMAX", L"210,297"), RTNORM);
    EXPECT_EQ(db->limmax(), AcGePoint2d(210, 297));
    EXPECT_EQ(hostSetVarFromText(L"INSUNITS", L"1"), RTNORM);
    EXPECT_EQ(db->insunits(), 1);
    // The dimension lineweights go among the kept header variables, beside those kept.
    db->hostSetKeptHeaderDxf("  9\n$ANGBASE\n 50\n0.0\n");
    // The kept text has no DIMLWD entry yet, so the table's default is read.
    EXPECT_EQ(hostGetVarInt(L"DIMLWD"), -2);
    EXPECT_EQ(hostSetVarFromText(L"DIMLWD", L"35"), RTNORM);
    EXPECT_EQ(hostSetVarFromText(L"DIMLWE", L"-1"), RTNORM);
    // A second write must replace the 35 where it stands: the text expected below has one DIMLWD
    // entry, still ahead of DIMLWE.
    EXPECT_EQ(hostSetVarFromText(L"DIMLWD", L"50"), RTNORM);
    EXPECT_EQ(db->hostKeptHeaderDxf(), "  9\n$ANGBASE\n 50\n0.0\n  9\n$DIMLWD\n 70\n50\n  9\n$DIMLWE\n 70\n-1\n");
    EXPECT_EQ(hostGetVarInt(L"DIMLWD"), 50);
    EXPECT_EQ(hostGetVarInt(L"DIMLWE"), -1);

    // These writes bypass the variables, so the reads below pass only if no copy of the value is
    // kept outside the database.
    db->setLimmin(AcGePoint2d(-10, -5));
    db->setLtscale(0.5);
    double limmin[3] = {0, 0, 0};
    ASSERT_TRUE(hostGetVarPoint(L"LIMMIN", limmin));
    EXPECT_EQ(limmin[0], -10.0);
    EXPECT_EQ(limmin[1], -5.0);
    EXPECT_EQ(hostGetVarReal(L"LTSCALE"), 0.5);

    // Both texts parse as reals; it is the drawing's own rule of a positive, finite scale that
    // refuses them.
    for (const wchar_t* refused : {L"0", L"-1"}) EXPECT_EQ(hostSetVarFromText(L"LTSCALE", refused), RTERROR) << refused;
    EXPECT_EQ(db->ltscale(), 0.5);

    // Each document has its own drawing.
    acDocManager->setCurDocument(second);
    EXPECT_EQ(hostGetVarReal(L"LTSCALE"), 1.0);
    EXPECT_EQ(hostGetVarInt(L"INSUNITS"), 4);
    EXPECT_EQ(hostGetVarInt(L"DIMLWD"), -2);
}

TEST_F(SysVars, WatchersHearChanges) {
    std::vector<std::wstring> heard;
    // The watched name is put in upper case when registered, so this matches CLAYER, and the
    // watcher receives the table's spelling.
    int id = hostWatchVar(L"clayer", [&](const std::wstring& name) { heard.push_back(name); });
    int all = hostWatchVar(L"", [&](const std::wstring& name) { heard.push_back(L"*" + name); });
    hostSetVarString(L"CLAYER", L"A");
    hostSetVarInt(L"ORTHOMODE", 1);
    // Both watchers hold a reference to heard and must be removed before it goes out of scope.
    hostUnwatchVar(id);
    hostUnwatchVar(all);
    hostSetVarString(L"CLAYER", L"B");
    // Watchers are called in the order they were added, so CLAYER comes before *CLAYER; the write
    // of B is heard by neither.
    EXPECT_EQ(heard, (std::vector<std::wstring>{L"CLAYER", L"*CLAYER", L"*ORTHOMODE"}));
}

TEST_F(SysVars, AnotherAreasCheckRefusesValuesOfTheCInterfaceOnly) {
    hostSetVarCheck(L"CLAYER", [](const SysVarValue& v) { return v.text == L"0" || v.text == L"轮廓线"; });
    resbuf rb{};
    rb.restype = RTSTR;
    rb.resval.rstring = const_cast<ACHAR*>(L"nosuchlayer");
    EXPECT_EQ(acedSetVar(L"CLAYER", &rb), RTERROR);
    EXPECT_EQ(hostSetVarFromText(L"CLAYER", L"nosuchlayer"), RTERROR);
    rb.resval.rstring = const_cast<ACHAR*>(L"轮廓线");
    EXPECT_EQ(acedSetVar(L"CLAYER", &rb), RTNORM);
    EXPECT_TRUE(hostSetVarString(L"CLAYER", L"made-by-the-host"));
    // An empty function erases the check, which would otherwise stay in force for later tests.
    hostSetVarCheck(L"CLAYER", nullptr);
    EXPECT_EQ(hostSetVarFromText(L"CLAYER", L"nosuchlayer"), RTNORM);
}

TEST(SysVarTable, NamesAreUniqueAndDefaultsFitTheirRanges) {
    size_t count = 0;
    const SysVarDef* table = sysVarTable(&count);
    for (size_t i = 0; i < count; ++i) {
        // Lookup gives one definition per name, so a second entry with the same name would get the
        // other's address and fail here.
        EXPECT_EQ(findSysVarDef(table[i].name), &table[i]) << "duplicate name";
        if (table[i].hasRange) {
            // An unset variable returns its default without passing the range check, so a default
            // outside the range would go unnoticed at run time.
            EXPECT_GE(table[i].number, table[i].minValue);
            EXPECT_LE(table[i].number, table[i].maxValue);
        }
    }
}

}  // namespace
