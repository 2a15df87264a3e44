// A module's custom entity in files and pictures: DXF written and read back by the host
// with the module loaded (and read by ezdxf, a reader no one here wrote), the stand-in's
// own drawing file, the same file opened while the module is not loaded (the entity is
// kept and written back unchanged), and the rendered drawing.
#include "testmodule/tag_module_fixture.h"

#include <cairo.h>

#include <cstdlib>
#include <filesystem>

#include "db/entities/line.h"
#include "db/entities/proxy_entity.h"
#include "db/testing/python_check.h"
#include "gi/render_database.h"
#include "ed/transcript.h"
#include "win/test_folder.h"

using namespace tagtest;

namespace {

class TagFileTest : public TagModuleTest {
protected:
    // A line and a tag linked to it.
    void fillDrawing() {
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
        line->setDatabaseDefaults(db);
        ASSERT_EQ(space->appendAcDbEntity(lineId, line), Acad::eOk);
        line->close();
        space->close();
        tag = makeTag(50, 50, L"标签A", 20.0, L"note", {nameOf(lineId)});
    }

    // The tag of a database read back: its list, and whether its link names the line
    // of that database.
    void expectTagIn(AcDbDatabase* read) {
        std::vector<AcDbObjectId> tags = entitiesNamed(L"TESTTAG", read);
        ASSERT_EQ(tags.size(), 1u);
        std::vector<AcDbObjectId> lines = entitiesNamed(L"LINE", read);
        ASSERT_EQ(lines.size(), 1u);
        auto list = get(nameOf(tags[0]));
        ASSERT_TRUE(list->valid());
        EXPECT_EQ(list->text(1), L"标签A");
        EXPECT_EQ(list->text(1, 1), L"note");
        EXPECT_TRUE(list->point(10).isEqualTo(AcGePoint3d(50, 50, 0)));
        EXPECT_DOUBLE_EQ(list->real(40), 20.0);
        const resbuf* link = list->item(330, 1);
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(ads_name_equal(link->resval.rlname, nameOf(lines[0]).n)) << "the link follows the line";
    }


    // Closes the drawing, unloads the module and opens the file in a new document.
    void reopenWithoutModule(const std::wstring& path) {
        acDocManager->destroyAllDocuments();
        if (acrxDynamicLinker->isModuleLoaded(modulePath().c_str())) {
            ASSERT_TRUE(acrxDynamicLinker->unloadModule(modulePath().c_str(), false));
        }
        ASSERT_EQ(acrxFindClass(L"CTestTagEntity"), nullptr) << "the module removed its class";
        doc = acDocManager->createDocument(L"Without.dwg");
        db = doc->database();
        ASSERT_EQ(db->readDwgFile(path.c_str()), Acad::eOk);
    }
    void reopenWithModule(const std::wstring& path) {
        acDocManager->destroyAllDocuments();
        ASSERT_TRUE(acrxDynamicLinker->loadModule(modulePath().c_str(), false));
        doc = acDocManager->createDocument(L"Again.dwg");
        db = doc->database();
        ASSERT_EQ(db->readDwgFile(path.c_str()), Acad::eOk);
    }

    // The drawing's window 0..100 x 0..100 rendered at 2 pixels a unit.
    Acad::ErrorStatus renderPicture(const std::wstring& name) {
        gi::RenderOptions options;
        options.window = std::make_pair(AcGePoint2d(0, 0), AcGePoint2d(100, 100));
        options.width = 200;
        return gi::renderDatabase(db, winNativePath(folder.path(name)), gi::RenderFormat::Png, options);
    }
    // Whether a pixel of such a picture near a world point is not white.
    bool pictureHasInkNear(const std::wstring& name, double x, double y) {
        cairo_surface_t* image = cairo_image_surface_create_from_png(winNativePath(folder.path(name)).c_str());
        bool ink = false;
        if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
            const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
            const int stride = cairo_image_surface_get_stride(image);
            const unsigned char* data = cairo_image_surface_get_data(image);
            const int px = static_cast<int>(x * 2), py = static_cast<int>((100 - y) * 2);
            for (int j = py - 2; j <= py + 2; ++j)
                for (int i = px - 2; i <= px + 2; ++i) {
                    if (i < 0 || j < 0 || i >= width || j >= height) continue;
                    const uint32_t argb = *reinterpret_cast<const uint32_t*>(data + j * stride + i * 4);
                    if ((argb & 0xFFFFFF) != 0xFFFFFF) ink = true;
                }
        }
        cairo_surface_destroy(image);
        return ink;
    }

    // python3-ezdxf loads and audits the file without errors, finds the CLASS entry of
    // the tag and a TESTTAG entity with the label as its first group 1.
    static void expectEzdxfReads(const std::string& nativePath) {
        const std::string script = std::string(std::getenv("SUITE_SOURCE_DIR")) + "/host/testmodule/tag_dxf_check.py";
        const PythonCheckRun run = runPythonCheck(script, {nativePath, "TESTTAG", "标签A"});
        if (run.ezdxfMissing()) GTEST_SKIP() << run.output;
        EXPECT_EQ(run.code, 0) << run.output;
    }

    // An entity's list as text, with the entity names it holds as the handles they name
    // (so that lists of two databases compare).
    static std::wstring listText(const Name& name) {
        auto list = get(name);
        std::wstring text;
        for (const resbuf* rb = list->get(); rb; rb = rb->rbnext) {
            text += std::to_wstring(rb->restype) + L"=";
            switch (acutValueKind(rb->restype)) {
            case ResbufValueKind::Name: {
                AcDbObjectId id;
                acdbGetObjectId(id, rb->resval.rlname);
                text += id.handle().text();
                break;
            }
            case ResbufValueKind::String: text += rb->resval.rstring ? rb->resval.rstring : L""; break;
            case ResbufValueKind::Real: text += std::to_wstring(rb->resval.rreal); break;
            case ResbufValueKind::Point:
                for (double v : rb->resval.rpoint) text += std::to_wstring(v) + L",";
                break;
            default: text += std::to_wstring(rb->resval.rlong); break;
            }
            text += L"; ";
        }
        return text;
    }
    std::wstring onlyTagList(AcDbDatabase* read) {
        std::vector<AcDbObjectId> tags = entitiesNamed(L"TESTTAG", read);
        return tags.size() == 1 ? listText(nameOf(tags[0])) : L"tags: " + std::to_wstring(tags.size());
    }
    // The ezdxf decoding of the proxy graphics of the entities of a DXF name in a file.
    static PythonCheckRun decodedGraphics(const std::wstring& path, const std::string& dxfName) {
        const std::string script =
            std::string(std::getenv("SUITE_SOURCE_DIR")) + "/host/testmodule/proxy_graphics_check.py";
        return runPythonCheck(script, {winNativePath(path), dxfName});
    }

    TestFolder folder;
    AcDbObjectId lineId;
    Name tag;
};

TEST_F(TagFileTest, DxfRoundTripKeepsTheTag) {
    fillDrawing();
    const std::wstring path = folder.path(L"tags.dxf");
    ASSERT_EQ(db->dxfOut(path.c_str()), Acad::eOk);
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.dxfIn(path.c_str()), Acad::eOk);
    expectTagIn(&read);
}

TEST_F(TagFileTest, EzdxfLoadsAndAuditsTheDxfWithTheCustomEntity) {
    fillDrawing();
    ASSERT_EQ(db->dxfOut(folder.path(L"tags.dxf").c_str()), Acad::eOk);
    expectEzdxfReads(folder.native() + "/tags.dxf");
}

TEST_F(TagFileTest, DrawingFileRoundTripKeepsTheTag) {
    fillDrawing();
    const std::wstring path = folder.path(L"tags.dwg");
    filerLog();
    ASSERT_EQ(db->saveAs(path.c_str()), Acad::eOk);
    EXPECT_TRUE(logged(filerLog(), L"out:0")) << "saved through the file filer";
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(path.c_str()), Acad::eOk);
    EXPECT_TRUE(logged(filerLog(), L"in:0"));
    expectTagIn(&read);
}

TEST_F(TagFileTest, WithoutTheModuleTheTagIsKeptAsAProxyAndWrittenBackUnchanged) {
    fillDrawing();
    const std::wstring saved = folder.path(L"with-module.dwg");
    ASSERT_EQ(db->saveAs(saved.c_str()), Acad::eOk);
    reopenWithoutModule(saved);

    // The tag is a proxy that knows its class and shows the graphics saved for it.
    ASSERT_EQ(entitiesNamed(L"TESTTAG").size(), 0u);
    std::vector<AcDbObjectId> proxies = entitiesNamed(L"ACAD_PROXY_ENTITY");
    ASSERT_EQ(proxies.size(), 1u);
    EXPECT_EQ(entitiesNamed(L"LINE").size(), 1u);
    AcDbProxyEntity* proxy = nullptr;
    ASSERT_EQ(acdbOpenObject(proxy, proxies[0], AcDb::kForRead), Acad::eOk);
    for (auto [text, expected] : {std::pair{proxy->originalClassName(), L"CTestTagEntity"},
                                  std::pair{proxy->originalDxfName(), L"TESTTAG"},
                                  std::pair{proxy->applicationDescription(), L"TestTagApp"}}) {
        EXPECT_STREQ(text, expected);
        acutDelString(text);
    }
    EXPECT_EQ(proxy->proxyFlags(), 1 | 32 | 128);
    EXPECT_EQ(proxy->graphicsMetafileType(), AcDbProxyEntity::kFullGraphics);
    AcDbExtents box;
    EXPECT_EQ(proxy->getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.minPoint().x, 30.0, 1e-6) << "the circle of radius 20 around (50, 50)";
    EXPECT_NEAR(box.maxPoint().y, 70.0, 1e-6);
    proxy->close();
    resbuf* filter = acutBuildList(RTDXF0, L"ACAD_PROXY_ENTITY", 0);
    ads_name found;
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, filter, found), RTNORM);
    int32_t length = 0;
    acedSSLength(found, &length);
    EXPECT_EQ(length, 1);
    acedSSFree(found);
    acutRelRb(filter);
    ASSERT_EQ(renderPicture(L"proxy.png"), Acad::eOk);
    EXPECT_TRUE(pictureHasInkNear(L"proxy.png", 70, 50)) << "the proxy graphics are drawn";

    // Written back without the module, the file still holds the tag itself.
    const std::wstring resaved = folder.path(L"without-module.dwg");
    ASSERT_EQ(db->saveAs(resaved.c_str()), Acad::eOk);
    reopenWithModule(resaved);
    expectTagIn(db);
}

TEST_F(TagFileTest, DxfReadWithoutTheModuleKeepsTheTagAsAProxyAndWritesItBack) {
    fillDrawing();
    const std::wstring saved = folder.path(L"with-module.dxf");
    ASSERT_EQ(db->dxfOut(saved.c_str()), Acad::eOk);
    reopenWithoutModule(saved);

    std::vector<AcDbObjectId> proxies = entitiesNamed(L"ACAD_PROXY_ENTITY");
    ASSERT_EQ(proxies.size(), 1u) << "the tag is not dropped";
    AcDbProxyEntity* proxy = nullptr;
    ASSERT_EQ(acdbOpenObject(proxy, proxies[0], AcDb::kForRead), Acad::eOk);
    for (auto [text, expected] : {std::pair{proxy->originalClassName(), L"CTestTagEntity"},
                                  std::pair{proxy->originalDxfName(), L"TESTTAG"},
                                  std::pair{proxy->applicationDescription(), L"TestTagApp"}}) {
        EXPECT_STREQ(text, expected);
        acutDelString(text);
    }
    EXPECT_EQ(proxy->proxyFlags(), 1 | 32 | 128);
    proxy->close();

    // Saved again as DXF and as a drawing without the module, then read with it: the
    // tag itself comes back from both.
    const std::wstring resavedDxf = folder.path(L"without-module.dxf");
    ASSERT_EQ(db->dxfOut(resavedDxf.c_str()), Acad::eOk);
    expectEzdxfReads(folder.native() + "/without-module.dxf");
    const std::wstring resavedDwg = folder.path(L"without-module.dwg");
    ASSERT_EQ(db->saveAs(resavedDwg.c_str()), Acad::eOk);
    reopenWithoutModule(resavedDwg);
    const std::wstring twiceDxf = folder.path(L"twice.dxf");
    ASSERT_EQ(db->dxfOut(twiceDxf.c_str()), Acad::eOk) << "the proxy kept its groups in the drawing file";
    for (const std::wstring& path : {resavedDxf, twiceDxf}) {
        SCOPED_TRACE(std::string(path.begin(), path.end()));
        reopenWithModule(path);
        expectTagIn(db);
    }
}


TEST_F(TagFileTest, ProxyGraphicsOfTheTagDecodeInAnotherReader) {
    fillDrawing();
    // Saved with the module: the tag under its own DXF name with its graphics.
    const std::wstring live = folder.path(L"live.dxf");
    ASSERT_EQ(db->dxfOut(live.c_str()), Acad::eOk);
    PythonCheckRun run = decodedGraphics(live, "TESTTAG");
    if (run.ezdxfMissing()) GTEST_SKIP() << run.output;
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("CIRCLE 50 50 20"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("TEXT 38 45 10 标签A"), std::string::npos) << run.output;

    // A proxy of a drawing file written as ACAD_PROXY_ENTITY: the same graphics.
    const std::wstring drawing = folder.path(L"live.dwg");
    ASSERT_EQ(db->saveAs(drawing.c_str()), Acad::eOk);
    reopenWithoutModule(drawing);
    const std::wstring proxies = folder.path(L"proxies.dxf");
    ASSERT_EQ(db->dxfOut(proxies.c_str()), Acad::eOk);
    run = decodedGraphics(proxies, "ACAD_PROXY_ENTITY");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("class TESTTAG"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("CIRCLE 50 50 20"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("TEXT 38 45 10 标签A"), std::string::npos) << run.output;

    // Read without the module, the ACAD_PROXY_ENTITY knows its class, draws its graphics
    // and is written back with them and its class id.
    reopenWithoutModule(proxies);
    std::vector<AcDbObjectId> kept = entitiesNamed(L"ACAD_PROXY_ENTITY");
    ASSERT_EQ(kept.size(), 1u);
    AcDbProxyEntity* proxy = nullptr;
    ASSERT_EQ(acdbOpenObject(proxy, kept[0], AcDb::kForRead), Acad::eOk);
    ACHAR* className = proxy->originalClassName();
    EXPECT_STREQ(className, L"CTestTagEntity");
    acutDelString(className);
    EXPECT_EQ(proxy->graphicsMetafileType(), AcDbProxyEntity::kFullGraphics);
    proxy->close();
    const std::wstring again = folder.path(L"proxies-again.dxf");
    ASSERT_EQ(db->dxfOut(again.c_str()), Acad::eOk);
    run = decodedGraphics(again, "ACAD_PROXY_ENTITY");
    EXPECT_NE(run.output.find("class TESTTAG"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("CIRCLE 50 50 20"), std::string::npos) << run.output;
    const std::string audit = std::string(std::getenv("SUITE_SOURCE_DIR")) + "/host/db/entities/ezdxf_check.py";
    run = runPythonCheck(audit, {winNativePath(proxies), "ACAD_PROXY_ENTITY", "LINE"});
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.output.find("fixed:"), std::string::npos) << run.output;
}

// Saved as DXF or as a drawing file with the module, opened without it, saved again as
// either, then opened with the module: the tag itself with an equal entity list. Without
// the module the proxy draws the tag's graphics, from either kind of file.
TEST_F(TagFileTest, TagsComeBackAliveThroughEveryPairOfFilesWithoutTheModule) {
    fillDrawing();
    const std::wstring original = listText(tag);
    ASSERT_EQ(db->dxfOut(folder.path(L"first.dxf").c_str()), Acad::eOk);
    ASSERT_EQ(db->saveAs(folder.path(L"first.dwg").c_str()), Acad::eOk);
    for (const wchar_t* first : {L"dxf", L"dwg"}) {
        const std::wstring saved = folder.path(std::wstring(L"first.") + first);
        for (const wchar_t* second : {L"dxf", L"dwg"}) {
            SCOPED_TRACE(std::wstring(first) + L" then " + second);
            reopenWithoutModule(saved);
            std::vector<AcDbObjectId> proxies = entitiesNamed(L"ACAD_PROXY_ENTITY");
            ASSERT_EQ(proxies.size(), 1u);
            AcDbProxyEntity* proxy = nullptr;
            ASSERT_EQ(acdbOpenObject(proxy, proxies[0], AcDb::kForRead), Acad::eOk);
            EXPECT_EQ(proxy->graphicsMetafileType(), AcDbProxyEntity::kFullGraphics);
            AcDbExtents box;
            EXPECT_EQ(proxy->getGeomExtents(box), Acad::eOk);
            EXPECT_NEAR(box.minPoint().x, 30.0, 1e-6) << "the circle of radius 20 around (50, 50)";
            proxy->close();
            ASSERT_EQ(renderPicture(L"proxy.png"), Acad::eOk);
            EXPECT_TRUE(pictureHasInkNear(L"proxy.png", 70, 50)) << "the proxy graphics are drawn";

            const std::wstring again = folder.path(std::wstring(L"second.") + second);
            ASSERT_EQ(std::wstring(second) == L"dxf" ? db->dxfOut(again.c_str()) : db->saveAs(again.c_str()), Acad::eOk);
            reopenWithModule(again);
            EXPECT_EQ(onlyTagList(db), original);
            expectTagIn(db);
        }
    }
}

TEST_F(TagFileTest, AnErasedProxyIsLeftOutOfTheFile) {
    fillDrawing();
    const std::wstring saved = folder.path(L"with-module.dwg");
    ASSERT_EQ(db->saveAs(saved.c_str()), Acad::eOk);
    reopenWithoutModule(saved);
    std::vector<AcDbObjectId> proxies = entitiesNamed(L"ACAD_PROXY_ENTITY");
    ASSERT_EQ(proxies.size(), 1u);
    ASSERT_EQ(acedCommandS(RTSTR, L"_.ERASE", RTENAME, nameOf(proxies[0]).n, RTSTR, L"", RTNONE), RTNORM);
    const std::wstring resaved = folder.path(L"erased.dwg");
    ASSERT_EQ(db->saveAs(resaved.c_str()), Acad::eOk);
    reopenWithModule(resaved);
    EXPECT_TRUE(entitiesNamed(L"TESTTAG").empty());
    EXPECT_EQ(entitiesNamed(L"LINE").size(), 1u);
}

TEST_F(TagFileTest, UndoBringsBackAnErasedProxyWithItsGraphicsAndValues) {
    fillDrawing();
    const std::wstring saved = folder.path(L"with-module.dwg");
    ASSERT_EQ(db->saveAs(saved.c_str()), Acad::eOk);
    reopenWithoutModule(saved);
    std::vector<AcDbObjectId> proxies = entitiesNamed(L"ACAD_PROXY_ENTITY");
    ASSERT_EQ(proxies.size(), 1u);
    ASSERT_EQ(acedCommandS(RTSTR, L"_.ERASE", RTENAME, nameOf(proxies[0]).n, RTSTR, L"", RTNONE), RTNORM);
    ASSERT_EQ(acedCommandS(RTSTR, L"_.UNDO", RTSTR, L"1", RTNONE), RTNORM);
    ASSERT_EQ(entitiesNamed(L"ACAD_PROXY_ENTITY").size(), 1u);
    AcDbProxyEntity* proxy = nullptr;
    ASSERT_EQ(acdbOpenObject(proxy, proxies[0], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(proxy->graphicsMetafileType(), AcDbProxyEntity::kFullGraphics);
    EXPECT_TRUE(proxy->hostHasOriginalValues());
    proxy->close();
    const std::wstring resaved = folder.path(L"restored.dwg");
    ASSERT_EQ(db->saveAs(resaved.c_str()), Acad::eOk);
    reopenWithModule(resaved);
    expectTagIn(db);
}

TEST_F(TagFileTest, ModuleWithTagsInAnOpenDrawingIsNotUnloaded) {
    Name live = makeTag(1, 1, L"LIVE", 2.0);
    EXPECT_FALSE(acrxDynamicLinker->unloadModule(modulePath().c_str(), false))
        << "its objects would be left without their code";
    EXPECT_EQ(acedArxUnload(L"testtag.arx"), RTERROR);
    EXPECT_NE(currentTranscript().text().find(L"objects of its classes are in open drawings"), std::wstring::npos);
    EXPECT_TRUE(acrxDynamicLinker->isModuleLoaded(modulePath().c_str()));
    EXPECT_EQ(get(live)->text(1), L"LIVE") << "the tag still works";

    // Erased tags are still objects of the drawing (UNDO can bring them back).
    ASSERT_EQ(acdbEntDel(live.n), RTNORM);
    EXPECT_FALSE(acrxDynamicLinker->unloadModule(modulePath().c_str(), false));
    acDocManager->destroyAllDocuments();
    EXPECT_TRUE(acrxDynamicLinker->unloadModule(modulePath().c_str(), false)) << "with the drawing closed it goes";
}

TEST_F(TagFileTest, RenderedDrawingShowsTheTag) {
    makeTag(50, 50, L"R", 20.0);
    ASSERT_EQ(renderPicture(L"tags.png"), Acad::eOk);
    for (const AcGePoint2d& onCircle : {AcGePoint2d(70, 50), AcGePoint2d(30, 50), AcGePoint2d(50, 70), AcGePoint2d(50, 30)})
        EXPECT_TRUE(pictureHasInkNear(L"tags.png", onCircle.x, onCircle.y)) << onCircle.x << "," << onCircle.y;
    EXPECT_TRUE(pictureHasInkNear(L"tags.png", 40, 47)) << "the label";
    EXPECT_FALSE(pictureHasInkNear(L"tags.png", 10, 90)) << "away from the tag the picture is blank";
    EXPECT_FALSE(pictureHasInkNear(L"tags.png", 50, 62)) << "inside the circle, above the label";
}

}  // namespace
