// Weld symbols through cadhost with an install copy: made by zrv_CreateHanJie from the
// settings, a junction grip drag taken back by U (the groups come back exactly) and done
// again, the direction grip snapped level, MOVE, ROTATE, SCALE and MIRROR; saved as DXF and
// PNG, read by python3-ezdxf (65 + n groups per symbol), ink found on each symbol in the
// picture; then opened and saved again, directly and through the stand-in's drawing file,
// with the same groups.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "annocore/frame/annocore_module_fixture.h"
#include "db/testing/python_check.h"
#include "ge/point3d.h"

namespace {

PythonCheckRun Check(const std::vector<std::string>& args) {
    return runPythonCheck(SourceFile("annocore/kinds/weld_dxf_check.py"), args);
}

// The picture of a drawing whose extents are known: ink pixels counted in a world box.
class Picture {
public:
    Picture(const std::string& path, AcGePoint3d extMin, AcGePoint3d extMax)
        : m_surface(cairo_image_surface_create_from_png(path.c_str())) {
        // The extents with a margin of 5 % of each side, centred at one scale.
        const double w = extMax.x - extMin.x, h = extMax.y - extMin.y;
        m_min = AcGePoint3d(extMin.x - 0.05 * w, extMin.y - 0.05 * h, 0);
        const double ww = 1.1 * w, wh = 1.1 * h;
        m_scale = std::min(Width() / ww, Height() / wh);
        m_offsetX = (Width() - ww * m_scale) / 2;
        m_offsetY = (Height() - wh * m_scale) / 2;
    }
    ~Picture() { cairo_surface_destroy(m_surface); }
    bool Ok() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(m_surface); }
    int Height() const { return cairo_image_surface_get_height(m_surface); }
    int InkIn(AcGePoint3d a, AcGePoint3d b) const {
        const int x0 = PixelX(std::min(a.x, b.x)), x1 = PixelX(std::max(a.x, b.x));
        const int y0 = PixelY(std::max(a.y, b.y)), y1 = PixelY(std::min(a.y, b.y));
        const unsigned char* data = cairo_image_surface_get_data(m_surface);
        const int stride = cairo_image_surface_get_stride(m_surface);
        int ink = 0;
        for (int y = std::max(y0, 0); y <= std::min(y1, Height() - 1); ++y)
            for (int x = std::max(x0, 0); x <= std::min(x1, Width() - 1); ++x)
                if ((*reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF) != 0xFFFFFF) ++ink;
        return ink;
    }

private:
    int PixelX(double x) const { return static_cast<int>(m_offsetX + (x - m_min.x) * m_scale); }
    int PixelY(double y) const { return static_cast<int>(Height() - m_offsetY - (y - m_min.y) * m_scale); }
    cairo_surface_t* m_surface;
    AcGePoint3d m_min;
    double m_scale = 1, m_offsetX = 0, m_offsetY = 0;
};

class WeldCadhost : public InstallCopyTest {};

TEST_F(WeldCadhost, SymbolsMadeEditedSavedAndReadBack) {
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << "[HanJie]\r\nShape0=3\r\nShape1=10\r\nMiddle=0\r\nMarkG0=5\r\nMarkD1=6\r\nMarkI=A\r\nMarkIM=#1#\r\n"
           "MarkB=1\r\n";
    const std::string script = SourceText("annocore/kinds/testdata/weld.scr");
    const std::string dxf = File("weld.dxf"), png = File("weld.png");
    const CadhostOutcome made = runCadhostWith(install, script, {"--save", dxf, "--png", png});
    ASSERT_EQ(made.status, 0) << made.output;
    for (const char* said : {"undo restores the groups", "grip changed the groups"})
        EXPECT_NE(made.output.find(said), std::string::npos) << made.output;
    EXPECT_NE(made.output.find("(entget w))))_ZRV_REG_HANJIE"), std::string::npos) << made.output;

    const PythonCheckRun read = Check({"check", dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    // The first: its junction up by 10, the bend halfway again; the second: its direction
    // grip snapped level 2 h from the junction, moved down by 100 and scaled by 2 about its
    // tip; the third turned by 90 degrees about its tip; the mirrored copy of the first.
    const std::string expected =
        "shapes=3,10 points=(0,-60);(20,-30);(60,-30) bends=(10,-45)\n"
        "shapes=3,10 points=(100,-160);(140,-120);(160,-120) bends=(120,-140)\n"
        "shapes=3,10 points=(200,0);(180,-20);(180,-50) bends=(190,-10)\n"
        "shapes=3,10 points=(-100,-60);(-120,-30);(-160,-30) bends=(-110,-45)\n";
    EXPECT_EQ(read.output, expected);

    const Picture picture(png, {-300, -300, 0}, {401, 200, 0});
    ASSERT_TRUE(picture.Ok());
    const struct {
        const char* what;
        AcGePoint3d a, b;
    } symbols[] = {
        {"first", {0, -60, 0}, {60, -30, 0}},
        {"second", {100, -160, 0}, {160, -115, 0}},
        {"turned", {170, -60, 0}, {200, 0, 0}},
        {"mirrored", {-170, -60, 0}, {-100, -25, 0}},
    };
    for (const auto& s : symbols) EXPECT_GT(picture.InkIn(s.a, s.b), 50) << s.what;
    EXPECT_EQ(picture.InkIn({-250, 50, 0}, {-150, 150, 0}), 0) << "and none where nothing is drawn";

    const std::string again = File("again.dxf"), drawing = File("weld.dwg"), fromDrawing = File("back.dxf");
    ASSERT_EQ(runCadhostWith(install, "", {"--open", dxf, "--save", again}).status, 0);
    ASSERT_EQ(runCadhostWith(install, "", {"--open", dxf, "--save", drawing}).status, 0);
    ASSERT_EQ(runCadhostWith(install, "", {"--open", drawing, "--save", fromDrawing}).status, 0);
    for (const std::string& other : {again, fromDrawing}) {
        const PythonCheckRun alike = Check({"same", dxf, other});
        EXPECT_EQ(alike.code, 0) << other << "\n" << alike.output;
    }
}

}  // namespace
