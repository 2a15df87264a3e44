// DXF files written by the host: a drawing with the standard tables, a few entities, a
// custom entity with extended data, a block and objects must load in a DXF reader no
// one here wrote (python3-ezdxf), and the host must read its own file back.
#include <gtest/gtest.h>

#include "db/testing/python_check.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "db/db.h"
#include "db/entities/entities.h"
#include "db/entlist/entity_lists.h"
#include "db/files/dxf_file.h"
#include "db/filers/dxf_text_out.h"
#include "db/test_marker_entity.h"
#include "rx/rx_class.h"
#include "win/test_folder.h"

namespace {

// Each test gets a new database filled by SetUp. The tests look for these names and numbers word
// for word (QDN_BASE, colour 1, end point 100,50, xrecord value 7), so a value changed here has to
// be changed in the Python output checks and in the read-back test as well.
class DxfFiles : public ::testing::Test {
protected:
    // The order matters: the layer is there before the line that names it, and the application
    // name before the marker whose extended data uses it. Each object is closed after it is
    // filled, so that the tests can open it again. A failed ASSERT here makes gtest skip the
    // test's body, while TearDown still runs.
    void SetUp() override {
        registerTestMarker();
        db = new AcDbDatabase(true);
        AcDbLayerTable* lt = nullptr;
        ASSERT_EQ(db->getLayerTable(lt, AcDb::kForWrite), Acad::eOk);
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(L"QDN_BASE");
        layer->setColorIndex(1);
        layer->setLinetypeObjectId(db->continuousLinetype());
        layer->setIsFrozen(true);
        ASSERT_EQ(lt->add(layer), Acad::eOk);
        layer->close();
        lt->close();
        AcDbTextStyleTable* st = nullptr;
        ASSERT_EQ(db->getTextStyleTable(st, AcDb::kForWrite), Acad::eOk);
        auto* style = new AcDbTextStyleTableRecord();
        style->setName(L"hz");
        style->setFileName(L"txt");
        style->setBigFontFileName(L"hztxt");
        style->setXScale(0.8);
        ASSERT_EQ(st->add(style), Acad::eOk);
        // Extended data on a record of a table written before the APPID table.
        resbuf* styleData = acutBuildList(1001, L"ACAD", 1000, L"宋体", 1071, 134, 0);
        // The chain remains the caller's and is released after the call. In such a list the 1001
        // group with the application name comes first, and the final 0 ends the arguments of
        // acutBuildList.
        ASSERT_EQ(style->setXData(styleData), Acad::eOk);
        acutRelRb(styleData);
        style->close();
        st->close();
        AcDbRegAppTable* apps = nullptr;
        ASSERT_EQ(db->getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
        auto* app = new AcDbRegAppTableRecord();
        // Extended data can only be attached under a registered application name, so this record
        // has to precede the marker's setXData below.
        app->setName(L"_ZRV_REG");
        ASSERT_EQ(apps->add(app), Acad::eOk);
        app->close();
        apps->close();

        AcDbBlockTableRecord* ms = nullptr;
        ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 50, 0));
        ASSERT_EQ(ms->appendAcDbEntity(line), Acad::eOk);
        line->setLayer(L"QDN_BASE");
        line->close();
        auto* circle = new AcDbCircle(AcGePoint3d(10, 10, 0), AcGeVector3d::kZAxis, 5);
        ASSERT_EQ(ms->appendAcDbEntity(circle), Acad::eOk);
        circle->setColorIndex(3);
        circle->close();
        // Chinese and ASCII characters in one string, so that a wrong encoding in the file shows
        // up in either reader.
        auto* text = new AcDbText(AcGePoint3d(1, 2, 0), L"零件 Part", AcDbObjectId::kNull, 3.5, 0);
        ASSERT_EQ(ms->appendAcDbEntity(text), Acad::eOk);
        text->close();
        auto* marker = new TestMarker();
        marker->setLabel(L"_ZRV_REG_DOREV");
        marker->setNumber(3);
        marker->setPosition(AcGePoint3d(7, 8, 0));
        // The id is kept because its handle is how the marker is found again in another database.
        ASSERT_EQ(ms->appendAcDbEntity(markerId, marker), Acad::eOk);
        resbuf* xd = acutBuildList(1001, L"_ZRV_REG", 1000, L"_ZRV_REG_DOREV", 1070, 12, 0);
        ASSERT_EQ(marker->setXData(xd), Acad::eOk);
        acutRelRb(xd);
        marker->close();
        ms->close();

        AcDbBlockTable* bt = nullptr;
        ASSERT_EQ(db->getBlockTable(bt, AcDb::kForWrite), Acad::eOk);
        auto* block = new AcDbBlockTableRecord();
        block->setName(L"zrv_gridpoint");
        block->setOrigin(AcGePoint3d(1, 1, 0));
        ASSERT_EQ(bt->add(block), Acad::eOk);
        // This line belongs to the block alone. The tests expect one line in the block and one in
        // the model space, so an entity written to the wrong owner changes both counts.
        auto* inBlock = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        ASSERT_EQ(block->appendAcDbEntity(inBlock), Acad::eOk);
        inBlock->close();
        block->close();
        bt->close();

        AcDbDictionary* nod = nullptr;
        ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
        auto* xrec = new AcDbXrecord();
        // Three groups of different value kinds: a string, a real and a 16-bit integer. The
        // read-back test steps over the first two to reach the 7, so their order counts.
        resbuf* data = acutBuildList(1, L"ZRV_XUPARAM_STRUCT", 40, 2.5, 70, 7, 0);
        xrec->setFromRbChain(*data);
        acutRelRb(data);
        AcDbObjectId xrecId;
        ASSERT_EQ(nod->setAt(L"ZRV_XUHAOPARAM", xrec, xrecId), Acad::eOk);
        xrec->close();
        nod->close();
    }
    void TearDown() override { delete db; }

    // Runs the script with the DXF path as its one argument and returns what it printed; status
    // receives the exit code. The script's folder lives until the function returns, so Python has
    // ended before it goes.
    static std::string runPython(const std::string& script, const std::string& dxfPath, int& status) {
        TestFolder scratch;
        std::string scriptPath = scratch.native() + "/check.py";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Python opens it.
        std::ofstream(scriptPath) << script;
        const PythonCheckRun run = runPythonCheck(scriptPath, {dxfPath});
        status = run.code;
        return run.output;
    }

    AcDbDatabase* db = nullptr;
    AcDbObjectId markerId;
};

// The writer puts objects without graphics straight into the text: every object of the
// drawing must give the same bytes that way as through its kept groups.
TEST_F(DxfFiles, EveryObjectWritesTheSameTextStraightAsThroughItsGroups) {
    {
        // Adds kinds the fixture lacks, before the ids are collected below, so that they are
        // compared too.
        AcDbBlockTableRecord* ms = nullptr;
        ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* arc = new AcDbArc(AcGePoint3d(1, 2, 0), 3.25, 0.1, 4.0);
        auto* outline = new AcDbPolyline();
        outline->addVertexAt(0, AcGePoint2d(0, 0), 0.5);
        // One third has no exact decimal form, so the two ways of writing must also agree on how a
        // real is rounded and printed.
        outline->addVertexAt(1, AcGePoint2d(10, 1.0 / 3));
        outline->setClosed(true);
        auto* note = new AcDbMText();
        // Holds MText format codes and a real newline. A DXF value takes one line, so the newline
        // has to be written in another form, and the same one both ways.
        note->setContents(L"第一行\\P{\\H2;second}\nline");
        for (AcDbEntity* e : std::initializer_list<AcDbEntity*>{arc, outline, note}) {
            ASSERT_EQ(ms->appendAcDbEntity(e), Acad::eOk);
            e->close();
        }
        ms->close();
    }
    AcDbObjectIdArray ids;
    db->getAllObjectIds(ids);
    // Keeps the loop from passing because it had next to nothing to compare.
    ASSERT_GT(ids.length(), 20);
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObject* obj = nullptr;
        ASSERT_EQ(acdbOpenObject(obj, ids[i], AcDb::kForRead), Acad::eOk);
        // First way: the filer collects the groups, and appendText turns them into text
        // afterwards.
        DxfGroupFiler kept(db, false);
        obj->dxfOutFields(&kept);
        // The extended data is written here by hand after the object's own fields. Both ways must
        // do it in the same order, or the texts would differ for a reason that lies in the test.
        for (const resbuf* rb = obj->hostXDataChain(); rb; rb = rb->rbnext) kept.writeResBuf(*rb);
        std::string fromGroups;
        kept.appendText(fromGroups);
        std::string direct;
        DxfTextOut directText(direct);
        DxfGroupFiler textMode(db, false);
        // Second way: the target is set before dxfOutFields, so that the groups go to the text as
        // they are written.
        textMode.writeTextTo(&directText);
        obj->dxfOutFields(&textMode);
        for (const resbuf* rb = obj->hostXDataChain(); rb; rb = rb->rbnext) textMode.writeResBuf(*rb);
        // The text is compared only after finish, when the writer has nothing left to add.
        directText.finish();
        EXPECT_EQ(direct, fromGroups) << obj->isA()->name();
        // Two empty texts would be equal as well, so an object that writes nothing has to fail
        // here.
        EXPECT_FALSE(fromGroups.empty()) << obj->isA()->name();
        obj->close();
    }
}

// Python prints one labelled line for each fact, and the expectations search the output for those
// lines. The labels in the script and in the checks must therefore stay the same, as must Python's
// way of printing: 100 comes out as 100.0 and a frozen layer as True.
TEST_F(DxfFiles, WrittenDrawingLoadsInEzdxf) {
    TestFolder folder;
    std::wstring path = folder.path(L"drawing.dxf");
    ASSERT_EQ(db->dxfOut(path.c_str()), Acad::eOk);
    const std::string script = R"PY(
import sys
import ezdxf
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
print("version", doc.dxfversion)
print("lines", len(msp.query("LINE")))
print("circles", len(msp.query("CIRCLE")))
line = msp.query("LINE")[0]
print("line", line.dxf.layer, line.dxf.end.x, line.dxf.end.y)
print("circle colour", msp.query("CIRCLE")[0].dxf.color)
print("text", msp.query("TEXT")[0].dxf.text)
layer = doc.layers.get("QDN_BASE")
print("layer", layer.color, layer.is_frozen())
print("style", doc.styles.get("hz").dxf.bigfont, doc.styles.get("hz").dxf.width)
print("block", "zrv_gridpoint" in doc.blocks, len(doc.blocks.get("zrv_gridpoint").query("LINE")))
print("appid", "_ZRV_REG" in doc.appids)
marker = [e for e in msp if e.dxftype() == "TESTMARKER"]
print("marker", len(marker))
print("xrecord", doc.rootdict.get("ZRV_XUHAOPARAM").dxftype())
auditor = doc.audit()
print("audit errors", len(auditor.errors))
)PY";
    int status = 0;
    std::string out = runPython(script, winNativePath(path), status);
    // A Python exception ends the script with a nonzero code; the output is shown so that its
    // message can be read in the test's log.
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("version AC1027"), std::string::npos) << out;
    EXPECT_NE(out.find("lines 1"), std::string::npos) << out;
    EXPECT_NE(out.find("circles 1"), std::string::npos) << out;
    EXPECT_NE(out.find("line QDN_BASE 100.0 50.0"), std::string::npos) << out;
    EXPECT_NE(out.find("circle colour 3"), std::string::npos) << out;
    EXPECT_NE(out.find("text 零件 Part"), std::string::npos) << out;
    EXPECT_NE(out.find("layer 1 True"), std::string::npos) << out;
    EXPECT_NE(out.find("style hztxt 0.8"), std::string::npos) << out;
    EXPECT_NE(out.find("block True 1"), std::string::npos) << out;
    EXPECT_NE(out.find("appid True"), std::string::npos) << out;
    EXPECT_NE(out.find("marker 1"), std::string::npos) << out;
    EXPECT_NE(out.find("xrecord XRECORD"), std::string::npos) << out;
    // The values above can be right while the structure is not; the audit checks such things as
    // references between objects.
    EXPECT_NE(out.find("audit errors 0"), std::string::npos) << out;
}

TEST_F(DxfFiles, HostReadsItsOwnDxfBack) {
    TestFolder folder;
    std::wstring path = folder.path(L"roundtrip.dxf");
    ASSERT_EQ(db->dxfOut(path.c_str()), Acad::eOk);
    // Made without the default contents, since the tables and dictionaries are to come from the
    // file.
    AcDbDatabase back(false);
    ASSERT_EQ(back.dxfIn(path.c_str()), Acad::eOk);
    AcDbDatabase asDrawing(false);  // a DXF file given as a drawing reads as well
    ASSERT_EQ(asDrawing.readDwgFile(path.c_str()), Acad::eOk);
    EXPECT_FALSE(asDrawing.layerZero().isNull());

    AcDbLayerTable* lt = nullptr;
    ASSERT_EQ(back.getLayerTable(lt), Acad::eOk);
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(lt->getAt(L"QDN_BASE", layer, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(layer->colorIndex(), 1);
    EXPECT_TRUE(layer->isFrozen());
    // Object ids belong to one database, so the linetype is compared with that of the database
    // read, not with the fixture's.
    EXPECT_EQ(layer->linetypeObjectId(), back.continuousLinetype());
    layer->close();
    lt->close();

    AcDbTextStyleTable* st = nullptr;
    ASSERT_EQ(back.getTextStyleTable(st), Acad::eOk);
    AcDbTextStyleTableRecord* style = nullptr;
    ASSERT_EQ(st->getAt(L"hz", style, AcDb::kForRead), Acad::eOk);
    // The chain starts with the 1001 group of the application name, so the string is one node
    // further and the number two. The caller releases it.
    resbuf* font = style->xData(L"ACAD");
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(font->rbnext->resval.rstring, L"宋体");
    EXPECT_EQ(font->rbnext->rbnext->resval.rlong, 134);
    acutRelRb(font);
    style->close();
    st->close();

    AcDbObjectId marker;
    // Ids differ between databases but handles are kept in the file, so the marker's handle leads
    // to its copy. The false asks for an existing object only, not for a new id.
    ASSERT_EQ(back.getAcDbObjectId(marker, false, markerId.handle()), Acad::eOk);
    TestMarker* m = nullptr;
    ASSERT_EQ(acdbOpenObject(m, marker, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(m->label(), L"_ZRV_REG_DOREV");
    EXPECT_EQ(m->number(), 3);
    EXPECT_EQ(m->position().y, 8.0);
    EXPECT_EQ(m->ownerId(), back.modelSpaceId());
    resbuf* xd = m->xData(L"_ZRV_REG");
    ASSERT_NE(xd, nullptr);
    EXPECT_STREQ(xd->rbnext->resval.rstring, L"_ZRV_REG_DOREV");
    EXPECT_EQ(xd->rbnext->rbnext->resval.rint, 12);
    acutRelRb(xd);
    m->close();

    int lines = 0, texts = 0;
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, back.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    for (const AcDbObjectId& id : ms->hostEntityIds()) {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(e, id, AcDb::kForRead), Acad::eOk);
        if (auto* line = AcDbLine::cast(e)) {
            ++lines;
            EXPECT_EQ(line->endPoint().x, 100.0);
            // layer() returns a string the caller owns, hence acutDelString; textStringConst below
            // gives one that is not to be released.
            ACHAR* name = line->layer();
            EXPECT_STREQ(name, L"QDN_BASE");
            acutDelString(name);
        }
        if (auto* text = AcDbText::cast(e)) {
            ++texts;
            EXPECT_STREQ(text->textStringConst(), L"零件 Part");
        }
        e->close();
    }
    ms->close();
    // Exactly one: the line inside zrv_gridpoint must not turn up in the model space.
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(texts, 1);

    AcDbBlockTable* bt = nullptr;
    ASSERT_EQ(back.getBlockTable(bt), Acad::eOk);
    AcDbBlockTableRecord* block = nullptr;
    ASSERT_EQ(bt->getAt(L"zrv_gridpoint", block, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(block->hostEntityIds().size(), 1u);
    EXPECT_EQ(block->origin().x, 1.0);
    block->close();
    bt->close();

    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(back.getNamedObjectsDictionary(nod), Acad::eOk);
    AcDbXrecord* xrec = nullptr;
    ASSERT_EQ(nod->getAt(L"ZRV_XUHAOPARAM", xrec, AcDb::kForRead), Acad::eOk);
    // Unlike extended data, an xrecord's chain has no application name in front: the first node is
    // already the string, and the third is the 70 group with 7.
    resbuf* chain = xrec->rbChain();
    ASSERT_NE(chain, nullptr);
    EXPECT_STREQ(chain->resval.rstring, L"ZRV_XUPARAM_STRUCT");
    EXPECT_EQ(chain->rbnext->rbnext->resval.rint, 7);
    acutRelRb(chain);
    xrec->close();
    EXPECT_FALSE(back.groupDictionaryId().isNull());
    nod->close();
}

// The reverse direction: a file in another program's layout and of an earlier format, R2010, where
// the host itself writes AC1027. It shows that the reader does not depend on the habits of the
// host's own writer.
TEST_F(DxfFiles, HostReadsADrawingWrittenByEzdxf) {
    TestFolder folder;
    std::string native = folder.native() + "/other.dxf";
    const std::string script = R"PY(
import sys
import ezdxf
doc = ezdxf.new("R2010")
doc.layers.add("WELD", color=4)
msp = doc.modelspace()
msp.add_line((0, 0), (3, 4), dxfattribs={"layer": "WELD"})
msp.add_circle((1, 1), 2)
msp.add_text("GB/T 4458", dxfattribs={"height": 2.5})
doc.saveas(sys.argv[1])
)PY";
    int status = 0;
    std::string out = runPython(script, native, status);
    ASSERT_EQ(status, 0) << out;
    AcDbDatabase other(false);
    // Python was given the native path, while dxfIn takes the Windows form of the same file.
    ASSERT_EQ(other.dxfIn(winPathFromNative(native).c_str()), Acad::eOk);
    std::vector<std::wstring> kinds;
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, other.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    for (const AcDbObjectId& id : ms->hostEntityIds()) {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(e, id, AcDb::kForRead), Acad::eOk);
        kinds.push_back(e->isA()->dxfName());
        if (auto* line = AcDbLine::cast(e)) {
            EXPECT_EQ(line->endPoint().y, 4.0);
            ACHAR* name = line->layer();
            EXPECT_STREQ(name, L"WELD");
            acutDelString(name);
        }
        e->close();
    }
    ms->close();
    // Compares the whole list, so that a missing, additional or reordered entity fails, not just a
    // wrong kind.
    EXPECT_EQ(kinds, (std::vector<std::wstring>{L"LINE", L"CIRCLE", L"TEXT"}));
}

}  // namespace

// The 70 groups that follow each "2 name" group of a block: its BLOCK_RECORD's (always 0
// in a file) and its BLOCK entity's flags.
std::vector<std::string> blockFlagsOf(const std::string& text, const std::string& name) {
    std::vector<std::string> flags;
    // The newline after the name keeps a longer name with the same beginning from matching, and
    // the code with its padding keeps other groups holding the name out.
    const std::string nameGroup = "  2\n" + name + "\n";
    for (size_t at = text.find(nameGroup); at != std::string::npos; at = text.find(nameGroup, at + 1)) {
        // The leading space is part of the search: codes such as 170 or 1070 end in 70 too, but
        // have a digit before it.
        const size_t flag = text.find(" 70\n", at);
        if (flag == std::string::npos || text.compare(at + nameGroup.size(), 1, "0") == 0) continue;
        // The group code's line, a space, two digits and a newline, is four characters long; the
        // value starts after it and runs to the next newline.
        const size_t value = flag + 4;
        flags.push_back(text.substr(value, text.find('\n', value) - value));
    }
    return flags;
}

// A block's BLOCK entity says whether the block holds attribute definitions, as each save
// finds them.
TEST_F(DxfFiles, BlockFlagsFollowAttributeDefinitionsFromSaveToSave) {
    AcDbBlockTable* bt = nullptr;
    ASSERT_EQ(db->getBlockTable(bt, AcDb::kForRead), Acad::eOk);
    AcDbObjectId blockId;
    ASSERT_EQ(bt->getAt(L"zrv_gridpoint", blockId), Acad::eOk);
    bt->close();
    // The first flag is the BLOCK_RECORD's and the second the BLOCK entity's. Only the second is
    // expected to change below: 0, then 2 with an attribute definition, then 0 again.
    EXPECT_EQ(blockFlagsOf(hostDxfText(db), "zrv_gridpoint"), (std::vector<std::string>{"0", "0"}));

    AcDbBlockTableRecord* block = nullptr;
    ASSERT_EQ(acdbOpenObject(block, blockId, AcDb::kForWrite), Acad::eOk);
    auto* attdef = new AcDbAttributeDefinition(AcGePoint3d(0, 0, 0), L"1", L"NO", L"Number", AcDbObjectId::kNull);
    AcDbObjectId attdefId;
    ASSERT_EQ(block->appendAcDbEntity(attdefId, attdef), Acad::eOk);
    attdef->close();
    block->close();
    EXPECT_EQ(blockFlagsOf(hostDxfText(db), "zrv_gridpoint"), (std::vector<std::string>{"0", "2"}));

    AcDbEntity* erased = nullptr;
    ASSERT_EQ(acdbOpenObject(erased, attdefId, AcDb::kForWrite), Acad::eOk);
    // An erased object stays in the database, marked as erased, so the next save has to pass over
    // it when it looks for attribute definitions.
    ASSERT_EQ(erased->erase(), Acad::eOk);
    erased->close();
    // Back to 0, which fails if the flag of the save before is kept.
    EXPECT_EQ(blockFlagsOf(hostDxfText(db), "zrv_gridpoint"), (std::vector<std::string>{"0", "0"}));
}

namespace {

// n lines in the model space, their coordinates of many digits.
void appendLines(AcDbDatabase& db, int n) {
    // An ASSERT that fails here leaves only this helper; the calling test goes on with the lines
    // added so far.
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    for (int i = 0; i < n; ++i) {
        // For i = 2 the line runs from (2, 0.2) to (2.5, 0.333...). The + 1 avoids a division by
        // zero at i = 0, and the long fractions make the text large with few entities.
        auto* line = new AcDbLine(AcGePoint3d(i, 0.1 * i, 0), AcGePoint3d(i + 0.5, 1.0 / (i + 1), 0));
        ASSERT_EQ(ms->appendAcDbEntity(line), Acad::eOk);
        line->close();
    }
    ms->close();
}

}  // namespace

// A DXF file read from disk lets the text it has read go while it makes the drawing: the
// drawing is the one the same text gives when it is kept, also when another section lies
// between two parts of the entities.
TEST(DxfFileText, AFileReadsAsItsTextDoesWhileItsReadPartsAreLetGo) {
    AcDbDatabase source(true);
    // Well above the 4096 entities or records from which the default settings write and read on
    // several threads, so those paths are taken without changing the settings.
    appendLines(source, 30000);
    const std::string whole = hostDxfText(&source);
    // The OBJECTS section moved in between two ENTITIES sections.
    const size_t entities = whole.find("ENTITIES\n");
    // Starts a third of the way into the rest of the text and goes on to the next LINE record, so
    // that the cut falls between two records and never inside one.
    const size_t middle = whole.find("  0\nLINE\n", entities + (whole.size() - entities) / 3);
    // Searched from the end, because OBJECTS is the last section before EOF in the host's own
    // text.
    const size_t objects = whole.rfind("  0\nSECTION\n  2\nOBJECTS\n");
    const size_t eof = whole.rfind("  0\nEOF\n");
    ASSERT_TRUE(entities != std::string::npos && middle != std::string::npos && objects != std::string::npos &&
                eof != std::string::npos && middle < objects);
    // The pieces in order: everything up to the cut, an ENDSEC for the first part, OBJECTS with
    // its own ENDSEC, a new ENTITIES header, the remaining entities with the ENDSEC that closed
    // them before, and EOF.
    const std::string split = whole.substr(0, middle) + "  0\nENDSEC\n" + whole.substr(objects, eof - objects) +
                              "  0\nSECTION\n  2\nENTITIES\n" + whole.substr(middle, objects - middle) +
                              whole.substr(eof);
    TestFolder folder;
    for (const std::string& text : {whole, split}) {
        AcDbDatabase kept(false);
        ASSERT_EQ(hostReadDxfText(&kept, text), Acad::eOk);
        const std::string path = folder.native() + "/read.dxf";
        // Binary mode keeps the line ends as they are, so the file holds the same bytes as the
        // text read into kept. The second round overwrites the first one's file.
        std::ofstream(path, std::ios::binary) << text;
        AcDbDatabase fromFile(false);
        ASSERT_EQ(fromFile.readDwgFile(winPathFromNative(path).c_str()), Acad::eOk);
        // A plain truth check, as EXPECT_EQ would print megabytes of text on a failure.
        EXPECT_TRUE(hostDxfText(&fromFile) == hostDxfText(&kept));
        // Two drawings that both lost their OBJECTS section would still be equal, so one of its
        // names is looked for.
        EXPECT_NE(hostDxfText(&fromFile).find("ACAD_GROUP"), std::string::npos) << "the objects are read";
    }
}

// An entity of a class no module provides, read from DXF, answers acdbEntGet with the
// groups it was read with under its own DXF name; its handles to other objects are left
// out.
TEST(DxfFileText, AForeignEntityListsItsOriginalGroups) {
    AcDbDatabase source(true);
    std::string text = hostDxfText(&source);
    const std::string classEntry =
        "  0\nCLASS\n  1\nFOREIGN_NOTE\n  2\nForeignNote\n  3\nanother program\n 90\n0\n 91\n1\n280\n0\n281\n1\n";
    // The 8 is the length of CLASSES and its newline: the entry becomes the first of that section.
    text.insert(text.find("CLASSES\n") + 8, classEntry);
    const std::string entity =
        "  0\nFOREIGN_NOTE\n  5\nF00\n330\n1F\n100\nAcDbEntity\n  8\n0\n 76\n2\n 10\n1.0\n 20\n2.0\n 30\n0.0\n"
        " 10\n3.0\n 20\n4.0\n 30\n0.0\n100\nForeignNote\n303\nA\n 99\n9\n";
    // The first ENDSEC after the ENTITIES header closes that section, so the record becomes its
    // last entity.
    text.insert(text.find("  0\nENDSEC\n", text.find("ENTITIES\n")), entity);
    AcDbDatabase db(false);
    ASSERT_EQ(hostReadDxfText(&db, text), Acad::eOk);
    AcDbObjectId id;
    ASSERT_EQ(db.getAcDbObjectId(id, false, AcDbHandle(L"F00")), Acad::eOk);
    ads_name name;
    ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk);
    resbuf* list = acdbEntGet(name);
    std::wstring seen;
    for (const resbuf* rb = list; rb; rb = rb->rbnext) {
        // Group -1 holds the entity's name in this session, which has no fixed value to compare.
        if (rb->restype == -1) continue;
        // The code is added before its kind is looked at, so a group of a kind not handled below
        // still shows, with no value, and fails the comparison.
        seen += std::to_wstring(rb->restype) + L"=";
        if (acutValueKind(rb->restype) == ResbufValueKind::String) seen += rb->resval.rstring;
        else if (acutValueKind(rb->restype) == ResbufValueKind::Point) seen += std::to_wstring(int(rb->resval.rpoint[0]));
        else if (acutValueKind(rb->restype) == ResbufValueKind::Short) seen += std::to_wstring(rb->resval.rint);
        else if (acutValueKind(rb->restype) == ResbufValueKind::Long) seen += std::to_wstring(rb->resval.rlong);
        seen += L" ";
    }
    acutRelRb(list);
    // Groups 10, 20 and 30 come back as one point, of which only x is listed as a whole number:
    // 1.0 and 3.0 give 10=1 and 10=3. The record's 5 and 330 groups, both handles, are absent.
    EXPECT_EQ(seen, L"0=FOREIGN_NOTE 100=AcDbEntity 8=0 76=2 10=1 10=3 100=ForeignNote 303=A 99=9 ");
}

// A save of several parts, written on the file's own thread while the next is made, holds
// exactly the drawing's text.
TEST(DxfFileText, ASaveInManyPartsHoldsTheDrawingsText) {
    AcDbDatabase db(true);
    appendLines(db, 40000);
    const std::string text = hostDxfText(&db);
    // More than 5 MiB, so that the save really consists of several parts; a shorter text could
    // pass without testing that.
    ASSERT_GT(text.size(), size_t(5) << 20);
    TestFolder folder;
    const std::string path = folder.native() + "/saved.dxf";
    ASSERT_EQ(db.dxfOut(std::wstring(path.begin(), path.end()).c_str()), Acad::eOk);
    std::stringstream saved;
    saved << std::ifstream(path, std::ios::binary).rdbuf();
    // Compares every byte, so parts that are lost, doubled or written out of order all fail.
    EXPECT_TRUE(saved.str() == text);
}
