// An icon added to an image list keeps its picture: opaque pixels drawn in their colour,
// transparent ones left alone, and a larger icon brought to the list's size.
#include "mfc/image_list.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>

#include "mfc/icons.h"
#include "win/file_system.h"

namespace {

// A PNG icon of the size: a blue square on a transparent ground, its middle half.
std::wstring WriteIcon(const std::filesystem::path& file, int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, size / 4.0, size / 4.0, size / 2.0, size / 2.0);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, file.string().c_str());
    cairo_surface_destroy(surface);
    return winPathFromNative(file.string());
}

TEST(ImageList, IconsKeepTheirPictureAtTheListsSize) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "image_list_icons";
    std::filesystem::create_directories(folder);
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 0));
    for (int size : {16, 32}) {
        HICON icon = loadIconPicture(nullptr, WriteIcon(folder / ("icon" + std::to_string(size) + ".png"), size).c_str(),
                                     0, 0, true);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(images.Add(icon), size == 16 ? 0 : 1);
        DestroyIcon(icon);
    }
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap picture;
    ASSERT_TRUE(picture.CreateBitmap(40, 20, 1, 32, nullptr));
    CBitmap* old = dc.SelectObject(&picture);
    dc.FillSolidRect(0, 0, 40, 20, RGB(255, 255, 255));
    ASSERT_TRUE(images.Draw(&dc, 0, CPoint(0, 0), ILD_TRANSPARENT));
    ASSERT_TRUE(images.Draw(&dc, 1, CPoint(20, 0), ILD_TRANSPARENT));
    for (int x : {0, 20}) {
        EXPECT_EQ(dc.GetPixel(x + 8, 8), RGB(0, 0, 255)) << x;
        EXPECT_EQ(dc.GetPixel(x + 1, 1), RGB(255, 255, 255)) << x;
    }
    dc.SelectObject(old);
}

}  // namespace
