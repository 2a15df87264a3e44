// The host program with the test module: cadhost loads testtag.arx from an install
// folder's support folder, a script makes a tag through the module's LISP function and
// copies it with a command, and the DXF and picture it saves hold both tags. Opened by
// cadhost again without the module, the tags are kept and written back.
#include "testmodule/tag_module_fixture.h"

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "win/test_folder.h"

using namespace tagtest;

namespace {

namespace fs = std::filesystem;

class TagCadhostTest : public TagModuleTest {
protected:
    struct Run {
        int status = -1;
        std::string output;
    };

    // Runs the cadhost program with the arguments (native paths), in the test folder.
    Run cadhost(const std::string& args) {
        const std::string program = std::string(std::getenv("SUITE_BINARY_DIR")) + "/bin/cadhost";
        const std::string command = "cd " + folder.native() + " && " + program + " " + args + " 2>&1";
        Run run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    // An install folder whose support folder holds the test module, or without it the
    // suite's LISP-tool module alone, which defines nothing (an install folder holds a
    // module).
    std::string installFolder(const std::string& name, bool withModule) {
        const fs::path support = fs::path(folder.native()) / name / "support";
        fs::create_directories(support);
        if (withModule)
            fs::copy_file(TESTTAG_MODULE_PATH, support / "testtag.arx");
        else
            fs::copy_file(fs::path(std::getenv("SUITE_INSTALL_DIR")) / "support" / "ZRV_Corelink27.arx",
                          support / "ZRV_Corelink27.arx");
        return (fs::path(folder.native()) / name).string();
    }

    // The labels and x positions of the tags of a DXF file read here, with the module.
    std::vector<std::pair<std::wstring, double>> tagsOfDxf(const std::string& file) {
        AcDbDatabase read(false, true);
        const std::string path = folder.native() + "/" + file;
        EXPECT_EQ(read.dxfIn(std::wstring(path.begin(), path.end()).c_str()), Acad::eOk);
        std::vector<std::pair<std::wstring, double>> tags;
        for (const AcDbObjectId& id : entitiesNamed(L"TESTTAG", &read)) {
            auto list = get(nameOf(id));
            tags.emplace_back(list->text(1), list->point(10).x);
        }
        return tags;
    }

    TestFolder folder;
};

TEST_F(TagCadhostTest, ScriptMakesAndCopiesATagThatTheSavedFilesKeep) {
    const std::string withModule = installFolder("with", true);
    const std::string withoutModule = installFolder("without", false);
    std::ofstream(folder.native() + "/tags.scr")
        << "(setq tag (testtag_make '(50 50 0) \"端到端\" 20))\n"
           "(command \"_.COPY\" tag \"\" '(0 0 0) '(30 0 0))\n";

    Run made = cadhost("--install " + withModule + " --script tags.scr --save tags.dxf --png tags.png");
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(made.output.find("bad arguments"), std::string::npos) << made.output;
    const std::vector<std::pair<std::wstring, double>> expected = {{L"端到端", 50.0}, {L"端到端", 80.0}};
    EXPECT_EQ(tagsOfDxf("tags.dxf"), expected);

    cairo_surface_t* image = cairo_image_surface_create_from_png((folder.native() + "/tags.png").c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    int ink = 0;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            if ((*reinterpret_cast<const uint32_t*>(data + j * stride + i * 4) & 0xFFFFFF) != 0xFFFFFF) ++ink;
    cairo_surface_destroy(image);
    EXPECT_GT(ink, 100) << "the two tags are drawn";

    Run kept = cadhost("--install " + withoutModule + " --open tags.dxf --save again.dxf");
    ASSERT_EQ(kept.status, 0) << kept.output;
    EXPECT_EQ(tagsOfDxf("again.dxf"), expected) << "opened and saved without the module";
}

// The modules load before --open's drawing is read, so its tags are read as tags.
TEST_F(TagCadhostTest, TagsOfAnOpenedDrawingFileAreLiveEntities) {
    const std::string withModule = installFolder("with", true);
    std::ofstream(folder.native() + "/tag.scr") << "(testtag_make '(50 50 0) \"标签\" 20)\n";
    Run made = cadhost("--install " + withModule + " --script tag.scr --save tag.dwg");
    ASSERT_EQ(made.status, 0) << made.output;
    Run opened = cadhost("--install " + withModule + " --open tag.dwg --save again.dxf");
    ASSERT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(tagsOfDxf("again.dxf"), (std::vector<std::pair<std::wstring, double>>{{L"标签", 50.0}}));
}

}  // namespace
