// One drawing of every kind the host draws and the modules make (testdata/every_kind.scr
// with the kinds of testdata/kinds.scr: each kind once with its own lineweight and once
// by layer on a layer of another width,
// dimensions, leaders, stacked and fractional texts, hatches, blocks with parts by block
// and by layer on layer 0, an attribute, the annotation kinds and a generator's part),
// printed by cadhost to PDF, SVG and PNG: every stroke is as wide as the lineweight its
// entity draws with and every text prints in the box the host computes for it: the host's
// own texts, and the annotation kinds' texts as their block form (the drawing exploded by
// a second run) holds them (printed_widths_check.py reads the pictures).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/install_copy_fixture.h"
#include "db/db.h"
#include "db/db_stub.h"
#include "db/dims/dimension.h"
#include "db/entities/entities.h"
#include "db/files/dxf_file.h"
#include "db/tables/layer_table_record.h"
#include "db/testing/python_check.h"

namespace {

class PrintedWidthsCadhost : public InstallCopyTest {};

AcDbObject* resident(const AcDbObjectId& id) {
    return id.isNull() || !id.isValid() || id.isErased() ? nullptr : id.stub()->object();
}

// The colour a text prints in: its own, its layer's when by layer, the one drawing it
// when by block.
int printedColour(const AcDbEntity* text, int drawnBy) {
    const int own = text->colorIndex();
    if (own == 0) return drawnBy;
    if (own != 256) return own;
    const auto* layer = AcDbLayerTableRecord::cast(resident(text->layerId()));
    return layer ? std::abs(layer->colorIndex()) : 7;
}

void addBox(std::ostringstream& out, const AcDbEntity* text, int drawnBy, const AcGeMatrix3d& toWorld) {
    AcDbExtents box;
    if (text->getGeomExtents(box) != Acad::eOk) return;
    box.transformBy(toWorld);
    out << box.minPoint().x << ' ' << box.minPoint().y << ' ' << box.maxPoint().x << ' ' << box.maxPoint().y << ' '
        << printedColour(text, drawnBy) << '\n';
}

// Every text of the host in the drawing as "x0 y0 x1 y1 colour": texts, multiline texts
// and attributes of model space, and the figures in the dimensions' blocks.
std::string hostTextBoxes(AcDbDatabase* db) {
    std::ostringstream out;
    const auto* ms = AcDbBlockTableRecord::cast(resident(db->modelSpaceId()));
    for (const AcDbObjectId& id : ms->hostEntityIds()) {
        const auto* entity = AcDbEntity::cast(resident(id));
        if (!entity) continue;
        if (AcDbText::cast(entity) || AcDbMText::cast(entity)) addBox(out, entity, 7, AcGeMatrix3d::kIdentity);
        if (const auto* insert = AcDbBlockReference::cast(entity)) {
            AcDbObjectIterator* attributes = insert->attributeIterator();
            for (; attributes && !attributes->done(); attributes->step())
                if (const auto* attribute = AcDbEntity::cast(resident(attributes->objectId())))
                    addBox(out, attribute, 7, AcGeMatrix3d::kIdentity);
            delete attributes;
        }
        if (const auto* dimension = AcDbDimension::cast(entity)) {
            const auto* block = AcDbBlockTableRecord::cast(resident(dimension->dimBlockId()));
            for (const AcDbObjectId& piece : block ? block->hostEntityIds() : std::vector<AcDbObjectId>{})
                if (const auto* text = AcDbMText::cast(resident(piece)))
                    addBox(out, text, printedColour(dimension, 7), AcGeMatrix3d::kIdentity);
        }
    }
    return out.str();
}

// The texts of the annotation kinds in a drawing whose annotations were exploded: each
// text of the blocks the explode placed (references carrying an annotation kind's record).
std::string annotationTextBoxes(AcDbDatabase* db) {
    std::ostringstream out;
    const auto* ms = AcDbBlockTableRecord::cast(resident(db->modelSpaceId()));
    for (const AcDbObjectId& id : ms->hostEntityIds()) {
        const auto* insert = AcDbBlockReference::cast(resident(id));
        resbuf* xdata = insert ? insert->xData() : nullptr;
        const bool annotation = xdata && xdata->restype == 1001 && std::wstring(xdata->resval.rstring).rfind(L"_ZRV_REG", 0) == 0;
        acutRelRb(xdata);
        if (!annotation) continue;
        const auto* block = AcDbBlockTableRecord::cast(resident(insert->blockTableRecord()));
        for (const AcDbObjectId& piece : block ? block->hostEntityIds() : std::vector<AcDbObjectId>{}) {
            const auto* text = AcDbEntity::cast(resident(piece));
            if (text && (AcDbText::cast(text) || AcDbMText::cast(text)))
                addBox(out, text, printedColour(insert, 7), insert->blockTransform());
        }
    }
    return out.str();
}

TEST_F(PrintedWidthsCadhost, EveryKindPrintsAtItsLineweightAndItsTextsInTheirBoxes) {
    // The centre-hole symbol asks for its place only with texts to write.
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary | std::ios::app)
        << "\r\n[ZhongXinKong]\r\nType=2\r\nDim1=A2\r\nDim2=GB/T\r\nShowDim2=1\r\n";
    const std::string dxf = File("every.dxf"), png = File("every.png"), svg = File("every.svg"), pdf = File("every.pdf");
    const CadhostOutcome made = runCadhostWith(
        install, SourceText("draftcmd/frame/testdata/kinds.scr") + SourceText("draftcmd/frame/testdata/every_kind.scr"),
        {"--save", dxf, "--png", png, "--svg", svg, "--pdf", pdf});
    ASSERT_EQ(made.status, 0) << made.output;
    const std::string exploded = File("exploded.dxf");
    const CadhostOutcome explode = runCadhostWith(
        install,
        "(setq all (ssget \"X\" '((0 . \"CZRVDimEntity\"))) k 0)\n"
        "(repeat (sslength all) (command \"_.EXPLODE\" (ssname all k)) (setq k (1+ k)))\n",
        {"--open", dxf, "--save", exploded});
    ASSERT_EQ(explode.status, 0) << explode.output;
    const std::string transcript = File("transcript.txt"), texts = File("texts.txt");
    std::ofstream(transcript, std::ios::binary) << made.output;

    AcDbDatabase db(false);
    ASSERT_EQ(hostReadDxfText(&db, FileBytes(dxf)), Acad::eOk);
    const std::string boxes = hostTextBoxes(&db);
    EXPECT_GE(std::count(boxes.begin(), boxes.end(), '\n'), 24) << boxes;
    AcDbDatabase explodedDb(false);
    ASSERT_EQ(hostReadDxfText(&explodedDb, FileBytes(exploded)), Acad::eOk);
    const std::string annotationBoxes = annotationTextBoxes(&explodedDb);
    EXPECT_GE(std::count(annotationBoxes.begin(), annotationBoxes.end(), '\n'), 40) << annotationBoxes;
    std::ofstream(texts, std::ios::binary) << boxes << annotationBoxes;

    const PythonCheckRun check = runPythonCheck(SourceFile("draftcmd/frame/printed_widths_check.py"),
                                                {transcript, dxf, png, svg, pdf, texts});
    if (check.ezdxfMissing()) GTEST_SKIP() << check.output;
    EXPECT_EQ(check.code, 0) << check.output;
}

}  // namespace
