// Slide records made by the slide writer in both layouts and read back: colours, offset
// and common-endpoint vectors with negative offsets, fills of 199 and 200 vertices,
// library look-ups, and damaged data (wrong header, truncation at every length, an
// offset past the end, names too long), which ends decoding without reading past the data.
#include "cogsheet/controls/slide_records.h"

#include <gtest/gtest.h>

#include "slide_writer.h"

namespace {

std::vector<SlideXY> Square(int x, int y, int side) { return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}}; }

SlidePrimitives Decoded(const SlideBytes& bytes, std::size_t offset = 0) {
    SlidePrimitives primitives;
    DecodeSlideRecords(bytes, offset, primitives);
    return primitives;
}

TEST(SlideRecords, FirstLayoutColoursVectorsAndFills) {
    SlideWriter slide;
    slide.Colour(3);
    slide.Line(10, 20, 110, 20);
    slide.OffsetLine(-5, -6, 20, -128);  // from last + (-5, -6) to last + (20, -128)
    slide.CommonEndpoint(-1, 100);       // from there on
    slide.Colour(30);
    slide.Fill(Square(200, 200, 50));
    slide.Line(0, 0xFFFF, 5, 5);         // a word 0xFFFF counts as 0
    const SlidePrimitives read = Decoded(slide.Bytes());
    ASSERT_EQ(read.sizes, (std::vector<unsigned>{2, 2, 2, 4, 2}));
    EXPECT_EQ(read.points[0].colour, 3) << "the colour record comes before the first vector";
    EXPECT_EQ(read.points[2].x, 5);
    EXPECT_EQ(read.points[2].y, 14);
    EXPECT_EQ(read.points[3].x, 30);
    EXPECT_EQ(read.points[3].y, -108);
    EXPECT_EQ(read.points[4].x, 5) << "a common-endpoint vector starts at the last point";
    EXPECT_EQ(read.points[5].x, 4);
    EXPECT_EQ(read.points[5].y, 114);
    EXPECT_EQ(read.points[6].colour, 30);
    EXPECT_EQ(read.points[10].y, 0);
    EXPECT_EQ(read.minY, -108);
    EXPECT_EQ(read.maxX, 250);
}

TEST(SlideRecords, EqualFirstWordsAreReadAsPolylines) {
    SlideWriter slide(SlideWriter::Layout::Polylines, 2);
    slide.Polyline({{0, 0}, {100, 0}, {101, 1}, {100, 100}});  // (101, 1) is within one unit: dropped
    slide.Colour(5);
    slide.Polyline({{10, 10}, {20, 10}});
    slide.Fill(Square(40, 40, 10));
    const SlidePrimitives read = Decoded(slide.Bytes());
    ASSERT_EQ(read.sizes, (std::vector<unsigned>{2, 2, 2, 5}));
    EXPECT_EQ(read.points[0].colour, 2);
    EXPECT_EQ(read.points[3].x, 100);
    EXPECT_EQ(read.points[3].y, 100);
    EXPECT_EQ(read.points[4].colour, 5);
    EXPECT_EQ(read.points[9].x, 40);
    EXPECT_EQ(read.points[9].y, 50) << "the fill's last vertex repeats the one before it";
}

TEST(SlideRecords, AFillOf200VerticesEndsTheSlide) {
    for (int count : {199, 200}) {
        SlideWriter slide;
        slide.Line(0, 5, 10, 10);  // (equal first words would be the other layout)
        std::vector<SlideXY> many;
        for (int i = 0; i < count; ++i) many.push_back({i, i % 7});
        slide.Fill(many);
        slide.Line(20, 20, 30, 30);
        const SlidePrimitives read = Decoded(slide.Bytes());
        if (count == 199)
            EXPECT_EQ(read.sizes, (std::vector<unsigned>{2, 199, 2}));
        else
            EXPECT_EQ(read.sizes, (std::vector<unsigned>{2})) << "what was read before stays";
    }
}

TEST(SlideRecords, DamagedDataEndsDecodingWithinTheData) {
    SlideWriter slide;
    slide.Colour(1);
    for (int i = 0; i < 20; ++i) slide.Line(i, 0, i, 50);
    slide.OffsetLine(1, 2, 3, 4);
    slide.CommonEndpoint(5, 6);
    slide.Fill(Square(0, 0, 9));
    const SlideBytes whole = slide.Bytes();
    std::size_t lastCount = 0;
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        const SlideBytes cut(whole.begin(), whole.begin() + length);
        const SlidePrimitives read = Decoded(cut);
        EXPECT_GE(read.sizes.size(), lastCount) << "a longer prefix never reads less: " << length;
        lastCount = read.sizes.size();
        EXPECT_EQ(HasSlideHeader(cut, 0), length >= 31);
    }
    EXPECT_EQ(lastCount, 23u);

    SlideBytes wrong = whole;
    wrong[2] = 'x';
    EXPECT_FALSE(HasSlideHeader(wrong, 0));
    EXPECT_TRUE(Decoded(wrong).sizes.empty());
    EXPECT_TRUE(Decoded(whole, whole.size() + 100).sizes.empty()) << "an offset past the end reads nothing";

    // Every single byte of the records changed to each value: decoding still ends.
    for (std::size_t at = 31; at < 60; ++at)
        for (int value : {0x00, 0x7F, 0x80, 0xC7, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF}) {
            SlideBytes changed = whole;
            changed[at] = static_cast<std::uint8_t>(value);
            const SlidePrimitives read = Decoded(changed);
            std::size_t points = 0;
            for (unsigned size : read.sizes) points += size;
            EXPECT_EQ(points, read.points.size());
        }
}

TEST(SlideRecords, LibrariesFindTheirSlidesByName) {
    SlideWriter first, second(SlideWriter::Layout::Polylines);
    first.Line(5, 0, 1, 1);
    second.Polyline({{0, 0}, {10, 0}, {10, 10}});
    const SlideBytes library = SlideLibrary({{"GEAR", first.Bytes()}, {"spur", second.Bytes()}});
    const long long gear = FindLibrarySlide(library, L"gear");
    const long long spur = FindLibrarySlide(library, L"SPUR");
    ASSERT_GT(gear, 0);
    ASSERT_GT(spur, gear);
    EXPECT_EQ(Decoded(library, static_cast<std::size_t>(gear)).sizes.size(), 1u);
    EXPECT_EQ(Decoded(library, static_cast<std::size_t>(spur)).sizes.size(), 2u);
    EXPECT_EQ(FindLibrarySlide(library, L"worm"), -1);

    // A name of 31 characters is found; its 32nd character is not part of the name field.
    const std::string longName(31, 'N');
    const SlideBytes named = SlideLibrary({{longName, first.Bytes()}});
    EXPECT_GT(FindLibrarySlide(named, std::wstring(31, L'n')), 0);

    SlideBytes badHeader = library;
    badHeader[0] = 'B';
    EXPECT_EQ(FindLibrarySlide(badHeader, L"gear"), -1);
    // An entry whose offset lies past the end: found, but no slide header there.
    SlideBytes pastTheEnd = library;
    pastTheEnd[32 + 32 + 3] = 0x7F;
    const long long offset = FindLibrarySlide(pastTheEnd, L"gear");
    EXPECT_GT(offset, static_cast<long long>(pastTheEnd.size()));
    EXPECT_FALSE(HasSlideHeader(pastTheEnd, static_cast<std::size_t>(offset)));
    const SlideBytes shortDirectory(library.begin(), library.begin() + 50);
    EXPECT_EQ(FindLibrarySlide(shortDirectory, L"gear"), -1);
}

}  // namespace
