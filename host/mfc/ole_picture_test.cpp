// OleLoadPicturePath over JPEG and BMP files: the size in HIMETRIC units, rendering
// upright and stretched into a device context, and files it refuses (missing, damaged,
// another format) without ending the program.
#include "mfc/ole_picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "mfc/archive_stream.h"
#include "mfc/cdc.h"
#include "mfc/gdi_objects.h"
#include "mfc/raw_resources.h"
#include "win/file_system.h"

namespace {

// A 40 x 20 JPEG: the top half red, the bottom half blue.
std::string TwoBandJpeg() {
    // The compressor writes into memory rather than to a file, and the result is copied into a
    // string, so the tests need no picture file of their own.
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer and size 0 makes libjpeg allocate the output itself, which
    // leaves this function to free it.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 40;
    info.image_height = 20;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(40 * 3);
    while (info.next_scanline < info.image_height) {
        // Rows 0 to 9 are red and rows 10 to 19 blue, so a picture drawn upside down shows the
        // wrong colour at once.
        const bool top = info.next_scanline < 10;
        for (int x = 0; x < 40; ++x) {
            row[3 * x] = top ? 255 : 0;
            row[3 * x + 1] = 0;
            row[3 * x + 2] = top ? 0 : 255;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // The copy has to follow jpeg_finish_compress, which flushes the last bytes and sets the final
    // buffer address and size.
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&info);
    // Destroying the compressor does not release the output buffer, which libjpeg took from
    // malloc.
    free(buffer);
    return bytes;
}

// The folder's name holds the process id, so test processes running at the same time do not
// overwrite or remove each other's files. TearDown deletes it with whatever a test wrote there.
class OlePictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("ole_picture_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::wstring Write(const char* name, const std::string& bytes) const {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // a caller can open the path.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return winPathFromNative((folder / name).string());
    }
    // Also checks for each file that S_OK and a non-null picture come together, so a refusal must
    // leave the pointer null. The caller owns the returned reference and must release it.
    static IPicture* Load(const std::wstring& path) {
        void* picture = nullptr;
        const HRESULT result = OleLoadPicturePath(path.c_str(), nullptr, 0, 0, IID_IPicture, &picture);
        EXPECT_EQ(result == S_OK, picture != nullptr);
        return static_cast<IPicture*>(picture);
    }
    std::filesystem::path folder;
};

// Compares red, green and blue separately and accepts a difference of up to 40 in each, because
// JPEG compression and stretching do not keep colours exact.
bool Near(COLORREF a, COLORREF b) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 40) return false;
    return true;
}

TEST_F(OlePictureTest, AJpegRendersUprightAndStretched) {
    IPicture* picture = Load(Write("bands.jpg", TwoBandJpeg()));
    ASSERT_NE(picture, nullptr);
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    picture->get_Width(&width);
    picture->get_Height(&height);
    // HIMETRIC counts 2540 units to the inch: 40 * 2540 / 96 = 1058.3 and 20 * 2540 / 96 = 529.2.
    EXPECT_EQ(width, 1058) << "40 pixels at 96 to the inch";
    EXPECT_EQ(height, 529);

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 100, 100);
    CBitmap* previous = dc.SelectObject(&bitmap);
    // Source heights run upwards from the picture's bottom, so an upright drawing starts at the
    // top edge (height) and covers -height. The 20 rows stretch to 80 pixels, 4 to a row: y = 10
    // falls in row 2 (red) and y = 70 in row 17 (blue).
    EXPECT_EQ(picture->Render(dc.GetSafeHdc(), 0, 0, 80, 80, 0, height, width, -height, nullptr), S_OK);
    EXPECT_TRUE(Near(dc.GetPixel(40, 10), RGB(255, 0, 0)));
    EXPECT_TRUE(Near(dc.GetPixel(40, 70), RGB(0, 0, 255)));
    // A positive source height draws it upside down.
    EXPECT_EQ(picture->Render(dc.GetSafeHdc(), 0, 0, 80, 80, 0, 0, width, height, nullptr), S_OK);
    EXPECT_TRUE(Near(dc.GetPixel(40, 10), RGB(0, 0, 255)));
    // The bitmap is declared after the device context and so destroyed before it; it must be
    // selected out first.
    dc.SelectObject(previous);
    // A count of 0 shows that loading gave a single reference and that rendering kept none.
    EXPECT_EQ(picture->Release(), 0u);
}

TEST_F(OlePictureTest, ABmpLoadsWhateverItsNameAndOtherFilesAreRefused) {
    // A 2 x 1 bitmap of 24 bits.
    std::string bmp = "BM";
    // Both helpers write the low byte first, as the BMP format wants, whatever the byte order of
    // the machine.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) bmp += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto put16 = [&](uint16_t v) { bmp += static_cast<char>(v & 0xFF); bmp += static_cast<char>(v >> 8); };
    // The file is 62 bytes: 14 of file header, 40 of info header and 8 of pixels, which therefore
    // begin at offset 54. Then come the width 2, the height 1, one plane and 24 bits a pixel.
    put32(62); put32(0); put32(54); put32(40); put32(2); put32(1); put16(1); put16(24);
    put32(0); put32(8); put32(0); put32(0); put32(0); put32(0);
    // Two pixels take 6 bytes and a row is padded to a multiple of 4, hence 8. The explicit length
    // is needed because the literal begins with a zero byte and would otherwise give an empty
    // string.
    bmp += std::string("\x00\x00\xff\x00\xff\x00\x00\x00", 8);
    // The name says JPEG while the bytes are a BMP, so this loads only if the format is told from
    // the content.
    IPicture* picture = Load(Write("bitmap.jpg", bmp));
    ASSERT_NE(picture, nullptr);
    OLE_XSIZE_HIMETRIC width = 0;
    picture->get_Width(&width);
    // 2 * 2540 / 96 = 52.9, so this also pins rounding to the nearest unit; cutting off the
    // fraction would give 52.
    EXPECT_EQ(width, 53);
    picture->Release();

    std::string damaged = TwoBandJpeg();
    // The JPEG still starts correctly but ends early, so the failure comes from the decoder's data
    // and not from an unknown format.
    damaged.resize(damaged.size() / 3);
    for (const auto& [name, bytes] : {std::pair<const char*, std::string>{"cut.jpg", damaged},
                                      {"text.jpg", "not a picture"}, {"empty.bmp", ""}}) {
        EXPECT_EQ(Load(Write(name, bytes)), nullptr) << name;
    }
    EXPECT_EQ(Load(winPathFromNative((folder / "missing.jpg").string())), nullptr);
}

TEST_F(OlePictureTest, APictureLoadsFromAStreamOfAFileOrOfMemoryOrOfAResource) {
    const std::string jpeg = TwoBandJpeg();
    // Gives the width, or -1 when the stream is refused, so one comparison covers both outcomes.
    // Both returns are of type long because the lambda's return type is deduced from them and must
    // agree.
    auto widthOf = [](IStream* stream, LONG size) {
        void* loaded = nullptr;
        if (OleLoadPicture(stream, size, FALSE, IID_IPicture, &loaded) != S_OK) return -1L;
        OLE_XSIZE_HIMETRIC width = 0;
        static_cast<IPicture*>(loaded)->get_Width(&width);
        static_cast<IPicture*>(loaded)->Release();
        return static_cast<long>(width);
    };

    CFile file;
    ASSERT_TRUE(file.Open(Write("bands.jpg", jpeg).c_str(), CFile::modeRead | CFile::shareDenyWrite));
    {
        CArchive archive(&file, CArchive::load, 100);  // a buffer much smaller than the picture
        CArchiveStream stream(&archive);
        // Size 0 tells the loader no length, and the whole picture must still be read through many
        // refills of the 100-byte buffer.
        EXPECT_EQ(widthOf(&stream, 0), 1058);
    }
    // The archive has gone out of scope by now; it must not outlive the open file it reads from.
    file.Close();

    std::vector<BYTE> bytes(jpeg.begin(), jpeg.end());
    CMemFile memory(bytes.data(), static_cast<UINT>(bytes.size()));
    {
        CArchive archive(&memory, CArchive::load);
        CArchiveStream stream(&archive);
        EXPECT_EQ(widthOf(&stream, static_cast<LONG>(bytes.size())), 1058);
    }
    // The first load moved the file's position, so without this the next one would not start at
    // the picture's first byte.
    memory.SeekToBegin();
    {
        CArchive archive(&memory, CArchive::load);
        CArchiveStream stream(&archive);
        // Here the size is a limit: the bytes after it are in the file, but the loader may not use
        // them to complete the picture.
        EXPECT_EQ(widthOf(&stream, static_cast<LONG>(bytes.size() / 2)), -1) << "half a picture";
    }

    // Typed resources are files of the module's resource folder.
    const HINSTANCE module = reinterpret_cast<HINSTANCE>(0x5eed);
    setBitmapResourceFolder(module, folder.wstring());
    std::filesystem::create_directories(folder / "image");
    std::ofstream(folder / "image" / "301.jpg", std::ios::binary) << jpeg;
    // The type is asked for in capitals and found in the folder "image"; the number matches the
    // file name without its extension.
    HRSRC found = FindResource(module, MAKEINTRESOURCE(301), L"IMAGE");
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(SizeofResource(module, found), jpeg.size());
    const BYTE* locked = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    // The length is passed because picture data holds zero bytes, at which a plain C string would
    // end.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(locked), jpeg.size()), jpeg);
    EXPECT_EQ(FindResource(module, MAKEINTRESOURCE(302), L"IMAGE"), nullptr);
    // No folder "bitmap" exists here, so this covers a missing type, where the line above covers a
    // missing number.
    EXPECT_EQ(FindResource(module, MAKEINTRESOURCE(301), L"BITMAP"), nullptr);
}

}  // namespace
