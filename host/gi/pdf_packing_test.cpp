// Packing PDF files into object streams: a packed file is read back through its
// cross-reference stream to every object (streams at their offsets with their data whole,
// the others in the object stream), strings that look like keywords survive, and files
// of another form come back unchanged.
#include "gi/pdf_packing.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include "ge/geometry.h"
#include "gi/recording_world_draw.h"
#include "gi/renderer.h"

namespace {

// Inflates in one call into a buffer sized by guess: 100 bytes of input get room for 3024. Data
// that shrank more than that does not fit, and the caller gets the failure text, which then shows
// up in its comparison.
std::string inflated(std::string_view data) {
    std::string out(data.size() * 20 + 1024, '\0');
    uLongf size = out.size();
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                   data.size()) != Z_OK)
        return "inflate failed";
    // uncompress has set size to the bytes really written; without the cut the zero padding would
    // stay in the result.
    out.resize(size);
    return out;
}

// Reads up to eight bytes, highest first: 01 2C gives 300. The cast keeps bytes from 0x80 up from
// being sign-extended where char is signed.
uint64_t bigEndian(std::string_view bytes) {
    uint64_t v = 0;
    for (char c : bytes) v = v << 8 | static_cast<uint8_t>(c);
    return v;
}

// The stream object at offset: its dictionary and data (the data as long as its
// /Length says, which must be direct, followed by "endstream").
std::pair<std::string, std::string> streamAt(const std::string& pdf, size_t offset) {
    const size_t start = pdf.find("stream\n", offset);
    // The text before the data, from the "4 0 obj" heading to the line break after the closing
    // ">>"; the callers rely on that shape to find where the data starts.
    const std::string dict = pdf.substr(offset, start - offset);
    const size_t lengthAt = dict.find("/Length ");
    // The helpers return values, so they can only use EXPECT, not ASSERT, and carry on after a
    // failure.
    EXPECT_NE(lengthAt, std::string::npos) << dict;
    // stoul stops at the first character that is no digit, so a length left as "5 0 R" would read
    // as 5 and the check for "endstream" below would fail.
    const size_t length = std::stoul(dict.substr(lengthAt + 8));
    EXPECT_EQ(pdf.compare(start + 7 + length, 11, "\nendstream\n"), 0) << dict;
    return {dict, pdf.substr(start + 7, length)};
}

// Every object of a packed file, read through its cross-reference stream: number to the
// object's text (a stream's dictionary and data).
std::map<uint64_t, std::string> readPacked(const std::string& pdf) {
    std::map<uint64_t, std::string> objects;
    const size_t startxref = pdf.rfind("startxref\n");
    if (startxref == std::string::npos) return objects;
    // The number after the last startxref is the byte offset of the cross-reference stream, itself
    // an object that streamAt can read.
    const auto [xrefDict, xrefData] = streamAt(pdf, std::stoul(pdf.substr(startxref + 10)));
    EXPECT_NE(xrefDict.find("/Type /XRef"), std::string::npos);
    // The three widths make rows of 1 + 4 + 2 = 7 bytes, the step the loop below takes.
    EXPECT_NE(xrefDict.find("/W [1 4 2]"), std::string::npos);
    const std::string table = inflated(xrefData);
    std::map<uint64_t, std::string> objectStreams;
    std::vector<std::tuple<uint64_t, uint64_t, uint64_t>> packed;  // number, stream, place
    for (size_t i = 0; i + 7 <= table.size(); i += 7) {
        // The row's position is the object's number, so the table must start at 0 without gaps.
        // For kind 1 the field is a byte offset in the file; for kind 2 it is the number of an
        // object stream and place is the index within it. Rows of another kind are skipped.
        const uint64_t number = i / 7, kind = bigEndian(table.substr(i, 1)), field = bigEndian(table.substr(i + 1, 4)),
                       place = bigEndian(table.substr(i + 5, 2));
        if (kind == 1) {
            // The 6 is the length of " 0 obj"; the offset must lead to the very start of the
            // object's heading.
            EXPECT_EQ(pdf.compare(field, std::to_string(number).size() + 6, std::to_string(number) + " 0 obj"), 0)
                << "object " << number << " at " << field;
            const auto [dict, data] = streamAt(pdf, field);
            objects[number] = dict + data;
            if (dict.find("/Type /ObjStm") != std::string::npos) objectStreams[number] = inflated(data);
        } else if (kind == 2) {
            // Set aside until the whole table is read, because the object stream may have a higher
            // number than the objects it holds.
            packed.emplace_back(number, field, place);
        }
    }
    for (const auto& [number, stream, place] : packed) {
        const std::string& content = objectStreams[stream];
        const size_t firstAt = objects[stream].find("/First ");
        // /First is the length of the index at the head of the object stream. Offsets in the index
        // count from there: with /First 20, the pair "3 45" puts object 3 at byte 65.
        const size_t first = std::stoul(objects[stream].substr(firstAt + 7));
        std::istringstream index(content.substr(0, first));
        std::vector<std::pair<uint64_t, size_t>> entries;
        uint64_t n = 0;
        size_t offset = 0;
        while (index >> n >> offset) entries.emplace_back(n, first + offset);
        EXPECT_LT(place, entries.size());
        if (place >= entries.size()) continue;
        EXPECT_EQ(entries[place].first, number);
        // An object runs to the start of the next one, or to the end of the content for the last,
        // so the separator after it stays in its text. This needs the index in order of rising
        // offsets.
        const size_t end = place + 1 < entries.size() ? entries[place + 1].second : content.size();
        objects[number] = content.substr(entries[place].second, end - entries[place].second);
    }
    return objects;
}

// Page content as a quick deflate leaves it.
std::string quicklyDeflated(const std::string& data) {
    // compressBound gives the worst case, so compress2 cannot run out of room; level 1 leaves
    // slack that a stronger setting can gain from.
    std::string out(compressBound(data.size()), '\0');
    uLongf size = out.size();
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()), data.size(), 1);
    out.resize(size);
    return out;
}

// A classic file: a catalog, a page tree, an info dictionary whose strings hold what
// looks like keywords, a stream whose length is an object of its own (its content and
// the entries after the length given), and as many font dictionaries as a page of several
// fonts holds (so that packing gains).
std::string classicFile(const std::string& version = "1.5",
                        const std::string& content = "BT /F1 12 Tf (endobj >> endstream) Tj ET",
                        const std::string& streamEntries = "") {
    // Entry i becomes object i + 1. The empty one holds the place of stream object 4, written out
    // in the loop below, and the next one is object 5, the stream's length.
    std::vector<std::string> bodies = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page % 1\n   /Parent 2 0 R\n   /MediaBox [ 0 0 100 100 ]\n   /Contents 4 0 R\n>>",
        "",
        std::to_string(content.size()),
        "<< /Title (a \\) (nested) string with endobj and >> in it) /Producer <FEFF0041> >>"};
    // These become objects 7 to 36, so Font29 is object 36.
    for (int i = 0; i < 30; ++i)
        bodies.push_back("<< /Type /Font\n   /Subtype /TrueType\n   /BaseFont /ABCDEF+Font" + std::to_string(i) +
                         "\n   /FirstChar 32\n   /LastChar 126\n   /Encoding /WinAnsiEncoding\n>>");
    std::string pdf = "%PDF-" + version + "\n%\xB5\xED\xAE\xFB\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < bodies.size(); ++i) {
        // Taken before the heading is written, since the table must point at the object's number.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n";
        pdf += i == 3 ? "<< /Length 5 0 R" + streamEntries + " >>\nstream\n" + content + "\nendstream\n"
                      : bodies[i] + "\n";
        pdf += "endobj\n";
    }
    const size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(bodies.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        char line[32];
        // Each entry must be exactly 20 bytes, the space before the line break included, because
        // readers find entries by multiplication.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(bodies.size() + 1) + "\n   /Root 1 0 R\n   /Info 6 0 R\n>>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

TEST(PdfPacking, EveryObjectIsFoundThroughTheCrossReferenceStream) {
    const std::string pdf = classicFile();
    const std::string packed = gi::packPdfObjects(pdf);
    // An unchanged file means that packing gave up; stopping here keeps readPacked from taking a
    // classic table for a stream.
    ASSERT_NE(packed, pdf);
    EXPECT_LT(packed.size(), pdf.size());
    // The line break in front keeps "startxref" from matching.
    EXPECT_EQ(packed.find("\nxref\n"), std::string::npos);
    const auto objects = readPacked(packed);
    EXPECT_NE(objects.at(1).find("/Type /Catalog"), std::string::npos);
    EXPECT_EQ(objects.at(3), "<< /Type /Page /Parent 2 0 R /MediaBox [ 0 0 100 100 ] /Contents 4 0 R >>\n")
        << "white space and comments of a packed object made single spaces";
    EXPECT_NE(objects.at(4).find("BT /F1 12 Tf (endobj >> endstream) Tj ET"), std::string::npos)
        << "the stream's data whole, its length given directly";
    EXPECT_NE(objects.at(6).find("(a \\) (nested) string with endobj and >> in it)"), std::string::npos);
    EXPECT_NE(objects.at(36).find("/BaseFont /ABCDEF+Font29"), std::string::npos);
    // The trailer's entries now stand in the cross-reference stream's dictionary, which is not
    // compressed and so can be searched in the file itself.
    const size_t trailerAt = packed.rfind("/Type /XRef");
    EXPECT_NE(packed.find("/Root 1 0 R", trailerAt), std::string::npos);
    EXPECT_NE(packed.find("/Info 6 0 R", trailerAt), std::string::npos);
}

TEST(PdfPacking, DeflatedStreamsAreDeflatedAgainOnlyWhenThatIsSmaller) {
    std::string page;
    for (int i = 0; i < 400; ++i)
        page += std::to_string(i * 7 % 500) + "." + std::to_string(i % 13) + " " + std::to_string(i * 3 % 400) + " m " +
                std::to_string(i * 11 % 600) + " " + std::to_string(i % 97) + ".5 l S\n";
    const std::string quick = quicklyDeflated(page);
    // The same deflated bytes go in under each set of entries, so only the dictionary decides what
    // may be done with them. With no filter named they count as plain data and must still come
    // back byte for byte.
    const struct {
        const char* entries;
        bool again;
    } cases[] = {
        {"\n   /Filter /FlateDecode\n", true},
        {" /Filter [ /FlateDecode /ASCIIHexDecode ]", false},  // another filter after it
        {" /Filter /FlateDecode /DecodeParms << /Predictor 12 >>", false},
        {"", false},  // not deflated at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        const auto objects = readPacked(gi::packPdfObjects(classicFile("1.5", quick, c.entries)));
        ASSERT_TRUE(objects.count(4));
        const std::string& stream = objects.at(4);
        // The first ">>" with a line break after it ends the dictionary, as an inner dictionary's
        // ">>" is followed by more on the same line.
        const size_t dictAt = stream.find("obj\n") + 4, dataAt = stream.find(">>\n") + 3;
        ASSERT_GT(dataAt, dictAt);
        EXPECT_EQ(stream.find('\n', dictAt), dataAt - 1) << "the dictionary on one line";
        if (c.again) {
            EXPECT_LT(stream.size() - dataAt, quick.size());
            EXPECT_EQ(inflated(stream.substr(dataAt)), page);
        } else {
            EXPECT_EQ(stream.substr(dataAt), quick);
        }
    }
}

// A page of several megabytes is deflated in parts side by side: the parts make one
// stream that inflates to the whole page, as small as a single pass makes it but for a
// few bytes.
TEST(PdfPacking, ALargePageDeflatedInPartsInflatesWhole) {
    std::string page;
    // The 64-bit counter is needed: i * 104729 passes the range of a 32-bit int from i = 20506 on,
    // and the page of 3.5 MiB takes more lines than that.
    for (int64_t i = 0; page.size() < (size_t(7) << 19); ++i)
        page += std::to_string(i * 7919 % 100000 / 100.0) + " " + std::to_string(i * 104729 % 120000 / 100.0) + " m " +
                std::to_string(i * 31 % 1000) + ".25 " + std::to_string(i % 977) + " l\n";
    const std::string quick = quicklyDeflated(page);
    const auto objects = readPacked(gi::packPdfObjects(classicFile("1.5", quick, " /Filter /FlateDecode")));
    ASSERT_TRUE(objects.count(4));
    const std::string& stream = objects.at(4);
    const std::string data = stream.substr(stream.find(">>\n") + 3);
    EXPECT_EQ(inflated(data), page);
    EXPECT_LT(data.size(), quick.size());

    std::string single(compressBound(page.size()), '\0');
    uLongf size = single.size();
    compress2(reinterpret_cast<Bytef*>(single.data()), &size, reinterpret_cast<const Bytef*>(page.data()), page.size(),
              Z_DEFAULT_COMPRESSION);
    // One percent of slack over the single pass: 1,000,000 bytes there allow up to 1,009,999 here.
    EXPECT_LT(data.size(), size * 101 / 100);
}

TEST(PdfPacking, ARenderedPageReadsBackWhole) {
    gi::RecordingWorldDraw draw;
    draw.geometry().text(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5.0, 1.0, 0.0,
                         L"GB 齿轮轴 M10");
    const AcGePoint3d line[2] = {{0, -5, 0}, {60, -5, 0}};
    draw.geometry().polyline(2, line);
    // The process number keeps test runs side by side from writing the same file.
    const auto path = std::filesystem::temp_directory_path() / ("packed-" + std::to_string(::getpid()) + ".pdf");
    ASSERT_TRUE(gi::renderPrimitives(draw.takePrimitives(), path.string(), gi::RenderFormat::Pdf));
    std::ifstream in(path, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Removed before the checks on its content, so that a failing one does not leave it behind.
    std::filesystem::remove(path);
    ASSERT_EQ(pdf.compare(0, 8, "%PDF-1.5"), 0);
    const auto objects = readPacked(pdf);
    ASSERT_FALSE(objects.empty());
    int catalogs = 0, pages = 0, fontFiles = 0;
    for (const auto& [number, text] : objects) {
        catalogs += text.find("/Type /Catalog") != std::string::npos;
        // The character after "/Page" is part of the search, or the page tree's "/Type /Pages"
        // would count as a page.
        pages += text.find("/Type /Page ") != std::string::npos || text.find("/Type /Page\n") != std::string::npos;
        // Also matches /FontFile2 and /FontFile3, so the kind of font embedded does not matter.
        fontFiles += text.find("/FontFile") != std::string::npos;
    }
    EXPECT_EQ(catalogs, 1);
    EXPECT_EQ(pages, 1);
    EXPECT_GE(fontFiles, 1) << "the page's font is embedded";
}

TEST(PdfPacking, FilesOfAnotherFormComeBackUnchanged) {
    const std::string classic = classicFile();
    std::string encrypted = classic;
    // The trailer comes after the table, so the longer text moves no offset and the encryption
    // entry is the only difference.
    encrypted.replace(encrypted.find("/Root 1 0 R"), 11, "/Root 1 0 R /Encrypt 6 0 R");
    std::string badOffset = classic;
    // Overwrites the first three digits of the table's offset and keeps the file's length, so
    // everything but that number is still in order.
    badOffset.replace(badOffset.rfind("startxref\n") + 10, 3, "999");
    const std::string cases[] = {
        "",
        "not a PDF file at all",
        classicFile("1.4"),  // object streams came with 1.5
        classic.substr(0, classic.size() / 2),
        classic.substr(0, classic.rfind("trailer")),
        encrypted,
        badOffset,
    };
    for (const std::string& pdf : cases) {
        SCOPED_TRACE(pdf.substr(0, 40));
        EXPECT_EQ(gi::packPdfObjects(pdf), pdf);
    }
}

}  // namespace
