// Entity lists over the objects' own DXF routines, with a custom entity defined by the
// test: get, modify, make, walk, delete and restore, tables, applications, anonymous
// blocks, and the geometry helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "db/db.h"
#include "db/entities/mtext.h"
#include "db/entlist/entity_lists.h"
#include "db/files/drawing_file.h"
#include "ads/prompts.h"
#include "db/test_marker_entity.h"
#include "ed/document.h"

namespace {

// Gives a test an empty document with the TestMarker class registered, without which a TESTMARKER
// list would name an unknown type and be refused. The helpers make markers and read their groups
// back.
class EntityLists : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestMarker();
        doc = acDocManager->createDocument(L"Lists.dwg");
        // The document owns the database, so db is valid only until TearDown destroys the
        // document.
        db = doc->database();
    }
    void TearDown() override { acDocManager->destroyDocument(doc); }

    // (0 "TESTMARKER") (1 label) (10 x 0 0), made with acdbEntMake.
    int makeMarker(const wchar_t* label, double x, resbuf* extra = nullptr) {
        const double p[3] = {x, 0, 0};
        resbuf* list = acutBuildList(RTDXF0, L"TESTMARKER", 1, label, 10, p, 0);
        resbuf* tail = list;
        while (tail->rbnext) tail = tail->rbnext;
        // The extra groups become part of the list and are freed with it below, so a caller must
        // neither free nor reuse what it passed as extra.
        tail->rbnext = extra;
        int rc = acdbEntMake(list);
        acutRelRb(list);
        return rc;
    }

    // Finds the nth group with this code, counted from 0. The && lowers nth only on a node whose
    // code matches, so group(list, 100, 1) passes over the first 100 and returns the second. The
    // result points into the list and is valid until that is freed; a null list or too few matches
    // give null.
    static const resbuf* group(const resbuf* list, int code, int nth = 0) {
        for (; list; list = list->rbnext)
            if (list->restype == code && nth-- == 0) return list;
        return nullptr;
    }

    // Copies the text before the list that holds it is freed. An entity without a group 1 answers
    // an empty string.
    std::wstring labelOf(const ads_name ent) {
        resbuf* list = acdbEntGet(ent);
        const resbuf* g = group(list, 1);
        std::wstring label = g ? g->resval.rstring : L"";
        acutRelRb(list);
        return label;
    }

    AcApDocument* doc = nullptr;
    AcDbDatabase* db = nullptr;
};

TEST_F(EntityLists, GetGivesTheCustomEntitysOwnGroups) {
    ASSERT_EQ(makeMarker(L"_ZRV_REG_DOREV", 4), RTNORM);
    ads_name last;
    ASSERT_EQ(acdbEntLast(last), RTNORM);
    resbuf* list = acdbEntGet(last);
    ASSERT_NE(list, nullptr);
    std::vector<int> codes;
    for (const resbuf* rb = list; rb; rb = rb->rbnext) codes.push_back(rb->restype);
    // The entity's name, type, handle and owner come first, then one part for each subclass marker
    // (100): the common part with the layer (8), and the marker's own 1, 70 and 10. No 62 is
    // there, as no colour was given.
    EXPECT_EQ(codes, (std::vector<int>{-1, 0, 5, 330, 100, 8, 100, 1, 70, 10}));
    EXPECT_TRUE(ads_name_equal(group(list, -1)->resval.rlname, last));
    EXPECT_STREQ(group(list, 0)->resval.rstring, L"TESTMARKER");
    EXPECT_STREQ(group(list, 100, 1)->resval.rstring, L"TestMarker");
    EXPECT_STREQ(group(list, 1)->resval.rstring, L"_ZRV_REG_DOREV");
    EXPECT_EQ(group(list, 10)->resval.rpoint[0], 4.0);
    AcDbObjectId id;
    ASSERT_EQ(acdbGetObjectId(id, last), Acad::eOk);
    EXPECT_EQ(std::wstring(group(list, 5)->resval.rstring), id.handle().text());
    acutRelRb(list);
}

TEST_F(EntityLists, ModChangesTheObjectSeenThroughItsId) {
    ASSERT_EQ(makeMarker(L"before", 1), RTNORM);
    ads_name e;
    acdbEntLast(e);
    resbuf* list = acdbEntGet(e);
    resbuf* label = const_cast<resbuf*>(group(list, 1));
    // acutRelRb frees the string a node holds, so the old text is freed here and its successor
    // allocated with acutNewString; a literal put in its place would be freed later.
    free(label->resval.rstring);
    label->resval.rstring = acutNewString(L"after");
    resbuf* colour = acutBuildList(62, 3, 0);
    resbuf* tail = list;
    while (tail->rbnext) tail = tail->rbnext;
    // The colour lands behind the marker's own groups, after the second 100, although it belongs
    // to the common part. It must still reach the entity.
    tail->rbnext = colour;
    ASSERT_EQ(acdbEntMod(list), RTNORM);
    acutRelRb(list);

    AcDbObjectId id;
    acdbGetObjectId(id, e);
    // Opened as an object and not read through another list, so the check does not rest on the
    // same DXF output that made the list.
    TestMarker* m = nullptr;
    ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(m->label(), L"after");
    EXPECT_EQ(m->colorIndex(), 3);
    m->close();
}

TEST_F(EntityLists, ModRefusesAnEntityOpenForWriteAndAWrongType) {
    ASSERT_EQ(makeMarker(L"m", 1), RTNORM);
    ads_name e;
    acdbEntLast(e);
    resbuf* list = acdbEntGet(e);
    AcDbObjectId id;
    acdbGetObjectId(id, e);
    AcDbObject* open = nullptr;
    // acdbEntMod opens the entity for write itself, which fails while this pointer holds it open.
    ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(acdbEntMod(list), RTERROR);
    // Must be closed before the second case; otherwise the refusal there would again come from the
    // open entity and not from the wrong type.
    open->close();
    resbuf* type = const_cast<resbuf*>(group(list, 0));
    free(type->resval.rstring);
    type->resval.rstring = acutNewString(L"LINE");
    EXPECT_EQ(acdbEntMod(list), RTERROR);
    acutRelRb(list);
}

TEST_F(EntityLists, MakeTakesListsWithoutSubclassMarkersInAnyOrder) {
    // These follow the marker's 1 and 10, so the common groups 62 and 8 come after the class's
    // own, with no 100 to part them, and 70 comes last.
    resbuf* extra = acutBuildList(62, 1, 8, L"QDN_BASE", 70, 12, 0);
    ASSERT_EQ(makeMarker(L"loose", 2, extra), RTNORM);
    ads_name e;
    acdbEntLast(e);
    AcDbObjectId id;
    acdbGetObjectId(id, e);
    TestMarker* m = nullptr;
    ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(m->label(), L"loose");
    EXPECT_EQ(m->number(), 12);
    EXPECT_EQ(m->colorIndex(), 1);
    ACHAR* layer = m->layer();
    EXPECT_STREQ(layer, L"QDN_BASE");  // the layer was made for it
    acutDelString(layer);
    EXPECT_EQ(m->ownerId(), db->modelSpaceId());
    m->close();
    // Both the table and the symbol are given in lower case here, while the layer was made as
    // QDN_BASE.
    resbuf* rec = acdbTblSearch(L"layer", L"qdn_base", 0);
    EXPECT_NE(rec, nullptr);
    acutRelRb(rec);
}

TEST_F(EntityLists, AListTakenFromAnEntityMakesACopyWithItsCommonGroups) {
    // The list of an existing entity carries its handle and owner before its first
    // marker; the copy keeps the layer and the colour, by block included.
    for (int colour : {0, 3}) {
        double from[3] = {0, 0, 0}, to[3] = {5, 0, 0};
        resbuf* line = acutBuildList(RTDXF0, L"LINE", 8, L"QDN_COPY", 62, colour, 10, from, 11, to, 0);
        ASSERT_EQ(acdbEntMake(line), RTNORM);
        acutRelRb(line);
        ads_name original, copy;
        acdbEntLast(original);
        resbuf* list = acdbEntGet(original);
        // Makes sure the list does carry the handle of an existing entity; without it the
        // acdbEntMake below would not test that such a list is accepted.
        ASSERT_NE(group(list, 5), nullptr);
        ASSERT_EQ(acdbEntMake(list), RTNORM);
        acutRelRb(list);
        // The copy was made last, so acdbEntLast now names it and no longer the original.
        acdbEntLast(copy);
        resbuf* copied = acdbEntGet(copy);
        ASSERT_NE(group(copied, 62), nullptr) << colour;
        EXPECT_EQ(group(copied, 62)->resval.rint, colour);
        EXPECT_STREQ(group(copied, 8)->resval.rstring, L"QDN_COPY");
        acutRelRb(copied);
    }
}

TEST_F(EntityLists, MakeRefusesUnknownTypesAndLinetypes) {
    resbuf* unknown = acutBuildList(RTDXF0, L"NO_SUCH_THING", 0);
    EXPECT_EQ(acdbEntMake(unknown), RTERROR);
    acutRelRb(unknown);
    // Here the type is known and only the linetype is missing. Unlike a missing layer, which is
    // made for the entity, a missing linetype refuses the whole list.
    resbuf* badLinetype = acutBuildList(6, L"NO_SUCH_LINETYPE", 0);
    EXPECT_EQ(makeMarker(L"x", 0, badLinetype), RTERROR);
    ads_name e;
    EXPECT_EQ(acdbEntLast(e), RTERROR);  // nothing was made
}

// Multiline text whose numbers are finite but whose size is not is refused by make and by
// mod (which leaves the text as it was): the drawing can always be saved.
TEST_F(EntityLists, MakeAndModRefuseTextWhoseSizeOverflows) {
    const double at[3] = {0, 0, 0};
    auto mtext = [&](double height, double spacing, const wchar_t* contents) {
        return acutBuildList(RTDXF0, L"MTEXT", 100, L"AcDbEntity", 100, L"AcDbMText", 10, at, 40, height, 44, spacing, 1,
                             contents, 0);
    };
    struct Case {
        double height, spacing;
        const wchar_t* contents;
    };
    // Each number is below the largest double, about 1.8e308, so checking the groups one by one
    // would find nothing wrong. The overflow shows only in the size of the text: a row of six
    // characters, three lines (\P starts a new one), or two lines set very far apart.
    for (const Case& c : {Case{1e308, 1.0, L"ABCDEF"}, Case{6e307, 1.0, L"A\\PB\\PC"}, Case{1.0, 1e308, L"A\\PB"}}) {
        SCOPED_TRACE(c.height);
        resbuf* list = mtext(c.height, c.spacing, c.contents);
        EXPECT_EQ(acdbEntMake(list), RTERROR);
        acutRelRb(list);
    }
    ads_name e;
    EXPECT_EQ(acdbEntLast(e), RTERROR) << "nothing was made";

    resbuf* list = mtext(2.5, 1.0, L"A\\PB");
    ASSERT_EQ(acdbEntMake(list), RTNORM);
    acutRelRb(list);
    acdbEntLast(e);
    // Starts from the list of a valid text and changes the height alone, so the refusal can only
    // come from that.
    list = acdbEntGet(e);
    for (resbuf* rb = list; rb; rb = rb->rbnext)
        if (rb->restype == 40) rb->resval.rreal = 6e307;
    EXPECT_EQ(acdbEntMod(list), RTERROR);
    acutRelRb(list);
    AcDbObjectId id;
    acdbGetObjectId(id, e);
    AcDbMText* text = nullptr;
    ASSERT_EQ(acdbOpenObject(text, id, AcDb::kForRead), Acad::eOk);
    // acdbEntMod saves the object's fields before it applies the list and reads them back on
    // failure, so the old height must be there again.
    EXPECT_EQ(text->textHeight(), 2.5);
    text->close();
    std::string drawing;
    EXPECT_EQ(hostWriteDrawing(db, drawing), Acad::eOk);
}

TEST_F(EntityLists, NextWalksTheDrawingAndDelTogglesErasure) {
    for (const wchar_t* label : {L"a", L"b", L"c"}) ASSERT_EQ(makeMarker(label, 0), RTNORM);
    std::vector<std::wstring> seen;
    ads_name e, next;
    ASSERT_EQ(acdbEntNext(nullptr, e), RTNORM);
    seen.push_back(labelOf(e));
    while (acdbEntNext(e, next) == RTNORM) {
        ads_name_set(next, e);
        seen.push_back(labelOf(e));
    }
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"a", L"b", L"c"}));

    seen.clear();  // the same walk with one name, stepped in place
    // The size limit ends the loop if stepping in place ever stayed on the same entity. Three
    // markers are expected, so 5 leaves room to show a wrong extra one.
    for (int found = acdbEntNext(nullptr, e); found == RTNORM && seen.size() < 5; found = acdbEntNext(e, e))
        seen.push_back(labelOf(e));
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"a", L"b", L"c"}));

    ads_name first;
    acdbEntNext(nullptr, first);
    // An erased entity gives no list, but its name stays usable: acdbEntNext can still step on
    // from it, and a second acdbEntDel brings it back under the same name.
    ASSERT_EQ(acdbEntDel(first), RTNORM);
    EXPECT_EQ(acdbEntGet(first), nullptr);
    ASSERT_EQ(acdbEntNext(nullptr, e), RTNORM);
    EXPECT_EQ(labelOf(e), L"b");
    ASSERT_EQ(acdbEntNext(first, e), RTNORM);  // from an erased entity to the next one
    EXPECT_EQ(labelOf(e), L"b");
    ASSERT_EQ(acdbEntDel(first), RTNORM);  // the second call restores it
    EXPECT_EQ(labelOf(first), L"a");
}

TEST_F(EntityLists, HandEntFindsTheEntityOfAHandle) {
    ASSERT_EQ(makeMarker(L"h", 0), RTNORM);
    ads_name e, byHandle;
    acdbEntLast(e);
    resbuf* list = acdbEntGet(e);
    ASSERT_EQ(acdbHandEnt(group(list, 5)->resval.rstring, byHandle), RTNORM);
    EXPECT_TRUE(ads_name_equal(e, byHandle));
    acutRelRb(list);
    // A well-formed handle that no object has; the next one is not a hexadecimal number at all.
    // Both must give RTERROR.
    EXPECT_EQ(acdbHandEnt(L"FFFFFF", byHandle), RTERROR);
    EXPECT_EQ(acdbHandEnt(L"not hex", byHandle), RTERROR);
}

TEST_F(EntityLists, ExtendedDataThroughListsReplacesOnlyTheAppsGiven) {
    ASSERT_EQ(acdbRegApp(L"qdn_dimdrive16"), RTNORM);
    // The end of the change log is kept so that the refused second registration can be shown to
    // have recorded nothing. The name differs only in letter case and so counts as the same
    // application.
    const uint64_t registered = db->hostChangeLogEnd();
    EXPECT_EQ(acdbRegApp(L"QDN_DIMDRIVE16"), RTERROR);  // registered already ...
    EXPECT_EQ(db->hostChangeLogEnd(), registered) << "... and the drawing left as it was";
    ASSERT_EQ(acdbRegApp(L"OTHER"), RTNORM);
    resbuf* xdata = acutBuildList(-3, 1001, L"qdn_dimdrive16", 1000, L"one", 1001, L"OTHER", 1070, 7, 0);
    ASSERT_EQ(makeMarker(L"x", 0, xdata), RTNORM);
    ads_name e;
    acdbEntLast(e);

    resbuf* list = acdbEntGet(e);
    resbuf* tail = list;
    while (tail->rbnext) tail = tail->rbnext;
    // Plain acdbEntGet gave no extended data, so this is the only -3 in the list. It names one
    // application, and the data of OTHER must survive the change.
    tail->rbnext = acutBuildList(-3, 1001, L"QDN_DIMDRIVE16", 1000, L"two", 0);
    ASSERT_EQ(acdbEntMod(list), RTNORM);
    acutRelRb(list);

    resbuf* apps = acutBuildList(RTSTR, L"*", 0);
    resbuf* all = acdbEntGetX(e, apps);
    acutRelRb(apps);
    std::vector<std::wstring> tailTexts;
    bool inXData = false;
    // After the -3 the nodes are read as strings, except 1070, whose integer is turned into text.
    // Data of another numeric type must not be added to this test without a case of its own, as
    // rstring would then be read from a node that holds a number.
    for (const resbuf* rb = all; rb; rb = rb->rbnext) {
        if (rb->restype == -3) inXData = true;
        else if (inXData && rb->restype == 1070) tailTexts.push_back(std::to_wstring(rb->resval.rint));
        else if (inXData) tailTexts.push_back(rb->resval.rstring);
    }
    EXPECT_EQ(tailTexts, (std::vector<std::wstring>{L"QDN_DIMDRIVE16", L"two", L"OTHER", L"7"}));
    acutRelRb(all);

    resbuf* one = acutBuildList(RTSTR, L"other", 0);
    resbuf* onlyOther = acdbEntGetX(e, one);
    const resbuf* marker = group(onlyOther, -3);
    ASSERT_NE(marker, nullptr);
    EXPECT_STREQ(marker->rbnext->resval.rstring, L"OTHER");
    // Behind the -3 there are just two nodes, the 1001 with the name and the 1070; nothing of the
    // other application follows.
    EXPECT_EQ(marker->rbnext->rbnext->rbnext, nullptr);
    acutRelRb(onlyOther);
    acutRelRb(one);

    resbuf* noPlain = acdbEntGet(e);
    EXPECT_EQ(group(noPlain, -3), nullptr);
    acutRelRb(noPlain);

    resbuf* unregistered = acutBuildList(-3, 1001, L"NEVER_REGISTERED", 1000, L"x", 0);
    list = acdbEntGet(e);
    tail = list;
    while (tail->rbnext) tail = tail->rbnext;
    tail->rbnext = unregistered;
    // acdbEntMod checks the applications before it applies the groups, so an unregistered one
    // refuses the change as a whole.
    EXPECT_EQ(acdbEntMod(list), RTERROR);
    acutRelRb(list);
}

// Application names are chosen with the platform's whole pattern language, letter case
// ignored: digits, sets, negation and alternatives, not only '*' and '?'.
TEST_F(EntityLists, ExtendedDataAppsAreChosenByWildcardPatterns) {
    ASSERT_EQ(acdbRegApp(L"QDN_DIMDRIVE16"), RTNORM);
    ASSERT_EQ(acdbRegApp(L"OTHER"), RTNORM);
    resbuf* xdata = acutBuildList(-3, 1001, L"QDN_DIMDRIVE16", 1000, L"one", 1001, L"OTHER", 1070, 7, 0);
    ASSERT_EQ(makeMarker(L"x", 0, xdata), RTNORM);
    ads_name e;
    acdbEntLast(e);
    struct Case {
        const wchar_t* pattern;
        std::vector<std::wstring> apps;
    };
    // In these patterns # stands for one digit, @ for one letter, ~ in front negates, brackets
    // hold a set and a comma parts alternatives. So "##" matches the 16 while the single "#" of
    // the last case does not, and "@@@@@" fits only the five letters of OTHER.
    const Case cases[] = {
        {L"qdn_dimdrive##", {L"QDN_DIMDRIVE16"}},
        {L"~QDN*", {L"OTHER"}},
        {L"[o-p]ther", {L"OTHER"}},
        {L"@@@@@", {L"OTHER"}},
        {L"nothing,q*", {L"QDN_DIMDRIVE16"}},
        {L"QDN_DIMDRIVE#", {}},
    };
    for (const Case& c : cases) {
        resbuf* apps = acutBuildList(RTSTR, c.pattern, 0);
        resbuf* chosen = acdbEntGetX(e, apps);
        acutRelRb(apps);
        std::vector<std::wstring> names;
        // Each application's data begins with a 1001 that holds its name, so collecting these
        // gives the applications chosen. Where none match, the names stay empty.
        for (const resbuf* rb = chosen; rb; rb = rb->rbnext)
            if (rb->restype == 1001) names.push_back(rb->resval.rstring);
        EXPECT_EQ(names, c.apps) << c.pattern;
        acutRelRb(chosen);
    }
}

TEST_F(EntityLists, AnonymousBlockProtocolAnswersWithItsName) {
    const double base[3] = {10, 20, 0};
    resbuf* begin = acutBuildList(RTDXF0, L"BLOCK", 2, L"*U", 10, base, 70, 1, 0);
    ASSERT_EQ(acdbEntMake(begin), RTNORM);
    acutRelRb(begin);
    ASSERT_EQ(makeMarker(L"inside", 1), RTNORM);
    ads_name nothing;
    EXPECT_EQ(acdbEntLast(nothing), RTERROR);  // block entities are not in the drawing
    resbuf* end = acutBuildList(RTDXF0, L"ENDBLK", 0);
    ASSERT_EQ(acdbEntMake(end), RTKWORD);
    acutRelRb(end);
    ACHAR input[64] = {};
    // Reading the name with acedGetInput leaves the pending text in place, so acdbTakePendingInput
    // below still finds it. Only that second call clears it, as the check after it shows.
    ASSERT_EQ(acedGetInput(input, 64), RTNORM);
    EXPECT_STREQ(input, L"*U1");
    std::wstring name;
    ASSERT_TRUE(acdbTakePendingInput(name));
    EXPECT_EQ(name, L"*U1");
    EXPECT_FALSE(acdbHasPendingInput());

    resbuf* block = acdbTblSearch(L"BLOCK", name.c_str(), 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(group(block, 70)->resval.rint & 1, 1);
    EXPECT_EQ(group(block, 10)->resval.rpoint[1], 20.0);
    // Group -2 names the first entity of the block, and a walk begun there stays inside the block.
    // The name lies in the list, so block is freed only after its last use.
    const resbuf* first = group(block, -2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(labelOf(first->resval.rlname), L"inside");
    ads_name after;
    EXPECT_EQ(acdbEntNext(first->resval.rlname, after), RTERROR);  // the block's only entity
    acutRelRb(block);

    // The block was finished by the ENDBLK above, so this one has no BLOCK to end.
    resbuf* strayEnd = acutBuildList(RTDXF0, L"ENDBLK", 0);
    EXPECT_EQ(acdbEntMake(strayEnd), RTERROR);
    acutRelRb(strayEnd);
}

TEST_F(EntityLists, TableSearchAndNextWithRewind) {
    resbuf* layer = acdbTblSearch(L"LAYER", L"0", 0);
    ASSERT_NE(layer, nullptr);
    std::vector<int> codes;
    for (const resbuf* rb = layer; rb; rb = rb->rbnext) codes.push_back(rb->restype);
    // The list of a table search is shorter than that of acdbEntGet: it has no entity name,
    // handle, owner or subclass markers.
    EXPECT_EQ(codes, (std::vector<int>{0, 2, 70, 62, 6, 370}));
    EXPECT_STREQ(group(layer, 6)->resval.rstring, L"Continuous");
    EXPECT_EQ(group(layer, 62)->resval.rint, 7);
    acutRelRb(layer);

    std::vector<std::wstring> names;
    // The first call rewinds to the start of the table and the later ones go on from there until
    // null. The position is kept between calls, so without the 1 the walk would begin wherever an
    // earlier one stopped.
    for (resbuf* rec = acdbTblNext(L"ltype", 1); rec; rec = acdbTblNext(L"ltype", 0)) {
        names.push_back(group(rec, 2)->resval.rstring);
        acutRelRb(rec);
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"ByBlock", L"ByLayer", L"Continuous"}));
    resbuf* again = acdbTblNext(L"LTYPE", 1);
    EXPECT_STREQ(group(again, 2)->resval.rstring, L"ByBlock");
    acutRelRb(again);
    // With setNext given, the search also moves the position of acdbTblNext, so the next call
    // answers the record after ByLayer, which is Continuous.
    resbuf* found = acdbTblSearch(L"LTYPE", L"bylayer", 1);
    acutRelRb(found);
    resbuf* following = acdbTblNext(L"LTYPE", 0);
    EXPECT_STREQ(group(following, 2)->resval.rstring, L"Continuous");
    acutRelRb(following);

    ads_name layerName;
    ASSERT_EQ(acdbTblObjName(L"LAYER", L"0", layerName), RTNORM);
    AcDbObjectId id;
    acdbGetObjectId(id, layerName);
    EXPECT_EQ(id, db->layerZero());
    EXPECT_EQ(acdbTblSearch(L"NOSUCHTABLE", L"0", 0), nullptr);
    // Model and paper space are no symbols of the block table here.
    EXPECT_EQ(acdbTblSearch(L"BLOCK", L"*Model_Space", 0), nullptr);
    EXPECT_EQ(acdbTblNext(L"BLOCK", 1), nullptr);
}

TEST_F(EntityLists, UndoTakesBackWhatListsMadeAndChanged) {
    AcDbUndoController& undo = db->undoController();
    undo.beginStep(L"make");
    resbuf* onNewLayer = acutBuildList(8, L"NEW_LAYER", 0);
    ASSERT_EQ(makeMarker(L"made", 1, onNewLayer), RTNORM);
    undo.endStep();
    ads_name e;
    ASSERT_EQ(acdbEntLast(e), RTNORM);

    // The change and the erasure share one step, so a single undo must take back both: the entity
    // exists again and its label is "made", not "changed".
    undo.beginStep(L"change");
    resbuf* list = acdbEntGet(e);
    for (resbuf* rb = list; rb; rb = rb->rbnext) {
        if (rb->restype == 1) {
            free(rb->resval.rstring);
            rb->resval.rstring = acutNewString(L"changed");
        }
    }
    ASSERT_EQ(acdbEntMod(list), RTNORM);
    acutRelRb(list);
    ASSERT_EQ(acdbEntDel(e), RTNORM);
    undo.endStep();
    EXPECT_EQ(acdbEntGet(e), nullptr);

    ASSERT_EQ(undo.undo(1), 1);
    EXPECT_EQ(labelOf(e), L"made");

    // The second undo takes back the making itself, so the name no longer gives a list and the
    // drawing is empty.
    ASSERT_EQ(undo.undo(1), 1);
    EXPECT_EQ(acdbEntGet(e), nullptr);
    resbuf* layer = acdbTblSearch(L"LAYER", L"NEW_LAYER", 0);
    EXPECT_EQ(layer, nullptr);  // the layer made for the entity went with it
    acutRelRb(layer);
    ads_name none;
    EXPECT_EQ(acdbEntLast(none), RTERROR);
}

TEST_F(EntityLists, TableRecordsChangeThroughTheirLists) {
    ads_name layer;
    ASSERT_EQ(acdbTblObjName(L"LAYER", L"0", layer), RTNORM);
    // A layer record is no entity, but its name from acdbTblObjName works with acdbEntGet and
    // acdbEntMod all the same.
    resbuf* list = acdbEntGet(layer);
    ASSERT_NE(list, nullptr);
    for (resbuf* rb = list; rb; rb = rb->rbnext)
        if (rb->restype == 62) rb->resval.rint = -3;  // colour 3, layer off
    ASSERT_EQ(acdbEntMod(list), RTNORM);
    acutRelRb(list);
    AcDbLayerTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, db->layerZero(), AcDb::kForRead), Acad::eOk);
    // The one group -3 sets two things: its size is the colour and its sign switches the layer
    // off. On the way out they are joined again, so the table search below gives -3.
    EXPECT_EQ(rec->colorIndex(), 3);
    EXPECT_TRUE(rec->isOff());
    rec->close();
    resbuf* found = acdbTblSearch(L"LAYER", L"0", 0);
    EXPECT_EQ(group(found, 62)->resval.rint, -3);
    acutRelRb(found);
}

TEST_F(EntityLists, MakeAddsTableRecordsToTheirTablesWithTheirFlags) {
    resbuf* locked = acutBuildList(RTDXF0, L"LAYER", 2, L"Held", 70, 4, 62, 5, 0);
    ASSERT_EQ(acdbEntMake(locked), RTNORM);
    // The same list is sent twice, so it may be freed only after this second call.
    EXPECT_EQ(acdbEntMake(locked), RTERROR) << "the name is taken";
    acutRelRb(locked);
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db->getLayerTable(layers, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* rec = nullptr;
    // getAt opens the record itself, so rec stays usable after the table is closed and needs a
    // close of its own.
    ASSERT_EQ(layers->getAt(L"Held", rec, AcDb::kForRead), Acad::eOk);
    layers->close();
    EXPECT_TRUE(rec->isLocked());
    EXPECT_EQ(rec->colorIndex(), 5);
    rec->close();
    resbuf* found = acdbTblSearch(L"LAYER", L"Held", 0);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(group(found, 70)->resval.rint, 4);
    acutRelRb(found);

    // A table record is found by its name, so a list without group 2 is refused.
    resbuf* unnamed = acutBuildList(RTDXF0, L"LAYER", 70, 0, 0);
    EXPECT_EQ(acdbEntMake(unnamed), RTERROR);
    acutRelRb(unnamed);
    resbuf* style = acutBuildList(RTDXF0, L"STYLE", 2, L"Narrow", 40, 0.0, 41, 0.7, 0);
    EXPECT_EQ(acdbEntMake(style), RTNORM);
    acutRelRb(style);
    resbuf* styleFound = acdbTblSearch(L"STYLE", L"Narrow", 0);
    ASSERT_NE(styleFound, nullptr);
    EXPECT_DOUBLE_EQ(group(styleFound, 41)->resval.rreal, 0.7);
    acutRelRb(styleFound);
}

// One call of acdbInters and its answer. When testOn is not 0 the lines are bounded to the
// segments p1-p2 and p3-p4. x and y count only where RTNORM is expected; in the other rows they
// are fillers.
struct IntersCase {
    double p1[3], p2[3], p3[3], p4[3];
    int testOn;
    int expected;
    double x, y;
};

TEST(EntityListGeometry, IntersOfLinesAndSegments) {
    // In the first row y = x meets y = 2 - x at (1, 1), inside both segments. The second and third
    // rows use the same points: the lines meet at x = 3, but the first segment ends at x = 1, so
    // only testOn decides between RTNONE and RTNORM.
    const IntersCase cases[] = {
        {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, 1, RTNORM, 1, 1},
        {{0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {3, 1, 0}, 1, RTNONE, 0, 0},   // beyond the first segment
        {{0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {3, 1, 0}, 0, RTNORM, 3, 0},   // lines meet
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, 0, RTNONE, 0, 0},    // parallel
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, -1, 1}, 0, RTNONE, 0, 0},   // skew
    };
    for (const IntersCase& c : cases) {
        ads_point r = {0, 0, 0};
        ASSERT_EQ(acdbInters(c.p1, c.p2, c.p3, c.p4, c.testOn, r), c.expected);
        if (c.expected == RTNORM) {
            EXPECT_NEAR(r[0], c.x, 1e-12);
            EXPECT_NEAR(r[1], c.y, 1e-12);
        }
    }
}

TEST_F(EntityLists, TransBetweenWorldAndUser) {
    // The user system has its origin at (10, 0, 0), its X axis along world Y and its Y axis along
    // world -X, so a mix-up of axes, signs or origin changes the numbers below.
    ASSERT_EQ(db->setUcs(AcGePoint3d(10, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)), Acad::eOk);
    resbuf world, user;
    world.restype = RTSHORT;
    world.resval.rint = 0;
    user.restype = RTSHORT;
    user.resval.rint = 1;
    ads_point p = {10, 5, 0}, r;
    // As a point, (10, 5, 0) less the origin is (0, 5, 0). That is 5 along the user X axis and 0
    // along user Y.
    ASSERT_EQ(acedTrans(p, &world, &user, 0, r), RTNORM);
    EXPECT_NEAR(r[0], 5, 1e-12);
    EXPECT_NEAR(r[1], 0, 1e-12);
    ASSERT_EQ(acedTrans(p, &world, &user, 1, r), RTNORM);  // a displacement ignores the origin
    EXPECT_NEAR(r[0], 5, 1e-12);
    // Without the origin taken off, (10, 5, 0) measures 5 along the user X axis (0, 1, 0) and -10
    // along the user Y axis (-1, 0, 0).
    EXPECT_NEAR(r[1], -10, 1e-12);
    ads_point back;
    // The way back starts from the displacement (5, -10), so it must be a displacement too: 5
    // times (0, 1, 0) plus -10 times (-1, 0, 0) is (10, 5, 0) again, while a point would have the
    // origin added.
    ASSERT_EQ(acedTrans(r, &user, &world, 1, back), RTNORM);
    EXPECT_NEAR(back[0], 10, 1e-12);
    EXPECT_NEAR(back[1], 5, 1e-12);
}

}  // namespace
