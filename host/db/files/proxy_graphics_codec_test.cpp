// Proxy graphics in the platform's binary layout: what the encoder writes the decoder
// reads back (kinds, geometry, traits), chunks only other programs write (a circle
// through three points, a pushed transform) are understood, and damaged data stops the
// decoding without losing what came before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "db/db_enums.h"
#include "db/files/proxy_graphics_codec.h"
#include "gi/primitive_queries.h"

namespace {

gi::RecordedPrimitive polyline(gi::PrimitiveKind kind, std::vector<AcGePoint3d> points) {
    gi::RecordedPrimitive p;
    p.kind = kind;
    p.points = std::move(points);
    return p;
}

gi::RecordedPrimitive arc(const AcGePoint3d& centre, double radius, double start, double sweep) {
    gi::RecordedPrimitive p;
    p.kind = gi::PrimitiveKind::Arc;
    p.origin = centre;
    p.xAxis = AcGeVector3d(std::cos(start), std::sin(start), 0) * radius;
    p.yAxis = AcGeVector3d(-std::sin(start), std::cos(start), 0) * radius;
    p.sweep = sweep;
    return p;
}

TEST(ProxyGraphicsCodec, WhatIsEncodedDecodesTheSame) {
    std::vector<gi::RecordedPrimitive> record;
    record.push_back(polyline(gi::PrimitiveKind::Polyline, {{0, 0, 0}, {10, 0, 0}, {10, 5, 1}}));
    record.back().traits.color = 1;
    record.push_back(polyline(gi::PrimitiveKind::Polygon, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}));
    record.back().traits.fillType = kAcGiFillAlways;
    record.back().traits.trueColor = 0xFF8000;
    record.push_back(arc({5, 5, 0}, 3, 0, 2 * std::numbers::pi));
    record.back().traits.lineWeight = 50;
    record.push_back(arc({20, 5, 0}, 2, 0.5, 1.0));
    gi::RecordedPrimitive text;
    text.kind = gi::PrimitiveKind::Text;
    text.origin = AcGePoint3d(1, 2, 0);
    text.xAxis = AcGeVector3d(0, 1, 0);
    text.yAxis = AcGeVector3d(-1, 0, 0);
    text.text = L"序号 12";
    text.height = 3.5;
    text.widthFactor = 0.7;
    record.push_back(text);
    gi::RecordedPrimitive shell = polyline(gi::PrimitiveKind::Shell, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    shell.faceList = {4, 0, 1, 2, 3};
    record.push_back(shell);
    record.push_back(polyline(gi::PrimitiveKind::Xline, {{0, 0, 0}, {1, 1, 0}}));

    const std::string bytes = hostEncodeProxyGraphics(record, {});
    uint32_t total = 0;
    std::memcpy(&total, bytes.data(), 4);
    EXPECT_EQ(total, bytes.size());
    const std::vector<gi::RecordedPrimitive> back = hostDecodeProxyGraphics(bytes, {});
    ASSERT_EQ(back.size(), record.size());
    for (size_t i = 0; i < record.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back[i].kind, record[i].kind);
        EXPECT_EQ(back[i].points.size(), record[i].points.size());
        for (size_t k = 0; k < record[i].points.size(); ++k) EXPECT_TRUE(back[i].points[k].isEqualTo(record[i].points[k]));
        EXPECT_EQ(back[i].traits.color, record[i].traits.color);
        EXPECT_EQ(back[i].traits.trueColor, record[i].traits.trueColor);
        EXPECT_EQ(back[i].traits.fillType, record[i].traits.fillType);
        EXPECT_EQ(back[i].traits.lineWeight, record[i].traits.lineWeight);
    }
    EXPECT_TRUE(back[2].isCircle());
    EXPECT_NEAR(back[2].xAxis.length(), 3.0, 1e-12);
    EXPECT_TRUE(back[3].origin.isEqualTo(AcGePoint3d(20, 5, 0)));
    EXPECT_NEAR(back[3].sweep, 1.0, 1e-12);
    EXPECT_TRUE(back[3].xAxis.isEqualTo(record[3].xAxis));
    EXPECT_EQ(back[4].text, L"序号 12");
    EXPECT_NEAR(back[4].height, 3.5, 1e-12);
    EXPECT_NEAR(back[4].widthFactor, 0.7, 1e-12);
    EXPECT_TRUE(back[4].xAxis.normal().isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_EQ(back[5].faceList, shell.faceList);
}

// A shell's face list comes from the file: one whose faces all lie inside it and name its
// vertices is kept; any other leaves the shell without faces.
TEST(ProxyGraphicsCodec, AShellKeepsOnlyAFaceListThatFits) {
    const struct {
        std::vector<Adesk::Int32> faces;
        bool kept;
    } cases[] = {
        {{4, 0, 1, 2, 3}, true},
        {{-3, 0, 1, 2, 3, 0, 2, 3}, true},
        {{5, 0, 1, 2, 3}, false},           // runs past the list
        {{3, 0, 1, 2, 4, 0, 1}, false},     // the second face does
        {{3, 0, 1, 9}, false},              // a vertex there is not
        {{3, 0, -1, 2}, false},
        {{0, 3, 0, 1, 2}, false},           // a face of no vertices
        {{INT32_MIN, 0, 1, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.faces));
        gi::RecordedPrimitive shell = polyline(gi::PrimitiveKind::Shell, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        shell.faceList = c.faces;
        const std::vector<gi::RecordedPrimitive> back = hostDecodeProxyGraphics(hostEncodeProxyGraphics({shell}, {}), {});
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].faceList, c.kept ? c.faces : std::vector<Adesk::Int32>{});
    }
}

// A line-weight chunk of damaged graphics holding a number that is no line weight draws
// ByLayer: the entities kept as the graphics then hold only weights the files keep.
TEST(ProxyGraphicsCodec, ANumberThatIsNoLineWeightDrawsByLayer) {
    const struct {
        int written;
        int read;
    } cases[] = {{50, 50}, {AcDb::kLnWtByBlock, AcDb::kLnWtByBlock}, {-256, AcDb::kLnWtByLayer},
                 {-27892, AcDb::kLnWtByLayer}, {7, AcDb::kLnWtByLayer}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        gi::RecordedPrimitive line = polyline(gi::PrimitiveKind::Polyline, {{0, 0, 0}, {10, 0, 0}});
        line.traits.lineWeight = c.written;
        const std::vector<gi::RecordedPrimitive> back = hostDecodeProxyGraphics(hostEncodeProxyGraphics({line}, {}), {});
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].traits.lineWeight, c.read);
    }
}

// Chunks as other programs write them: a transform pushed before a circle through three
// points, popped before a polyline; then a chunk that claims more bytes than there are.
TEST(ProxyGraphicsCodec, OtherProgramsChunksAndDamagedData) {
    std::string body;
    auto u32 = [&](uint32_t v) { body.append(reinterpret_cast<const char*>(&v), 4); };
    auto real = [&](double v) { body.append(reinterpret_cast<const char*>(&v), 8); };
    u32(8 + 16 * 8);
    u32(29);  // push a transform: a move by (100, 0, 0)
    for (double v : {1.0, 0.0, 0.0, 100.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0}) real(v);
    u32(8 + 9 * 8);
    u32(3);  // circle through (1, 0), (0, 1), (-1, 0)
    for (double v : {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, -1.0, 0.0, 0.0}) real(v);
    u32(8);
    u32(31);  // pop
    u32(8 + 4 + 2 * 24);
    u32(6);
    u32(2);
    for (double v : {0.0, 0.0, 0.0, 5.0, 0.0, 0.0}) real(v);
    u32(1000);  // longer than what is left
    u32(6);
    std::string bytes(8, '\0');
    bytes += body;

    const std::vector<gi::RecordedPrimitive> back = hostDecodeProxyGraphics(bytes, {});
    ASSERT_EQ(back.size(), 2u);
    EXPECT_TRUE(back[0].isCircle());
    EXPECT_TRUE(back[0].origin.isEqualTo(AcGePoint3d(100, 0, 0)));
    EXPECT_NEAR(back[0].xAxis.length(), 1.0, 1e-12);
    EXPECT_TRUE(back[1].points[1].isEqualTo(AcGePoint3d(5, 0, 0))) << "after the pop nothing moves";

    // Cut inside the polyline's chunk: the circle before it stays.
    const size_t polylineAt = 8 + (8 + 16 * 8) + (8 + 9 * 8) + 8;
    const std::vector<gi::RecordedPrimitive> cut = hostDecodeProxyGraphics(bytes.substr(0, polylineAt + 20), {});
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_TRUE(cut[0].isCircle());
    EXPECT_TRUE(hostDecodeProxyGraphics("", {}).empty());
}

// An arc's sweep comes from the file: one beyond a full turn (huge, or too large for any
// count of steps) reads as the circle, one that is not a number as nothing, and the arc's
// outline stays a few thousand points at most.
TEST(ProxyGraphicsCodec, ArcSweepsFromTheFileAreBounded) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double sweep : {7e276, 1e9, -1e9, 7.0, inf, nan}) {
        SCOPED_TRACE(sweep);
        const std::string bytes = hostEncodeProxyGraphics({arc({1, 2, 0}, 4, 0.25, sweep)}, {});
        const std::vector<gi::RecordedPrimitive> back = hostDecodeProxyGraphics(bytes, {});
        for (const gi::RecordedPrimitive& p : back) {
            EXPECT_TRUE(p.sweep >= 0 && p.sweep <= 2 * std::numbers::pi);
            for (const gi::OutlineChain& chain : gi::primitiveOutlines(p)) EXPECT_LE(chain.points.size(), 4098u);
        }
        if (!std::isnan(sweep)) {
            ASSERT_EQ(back.size(), 1u);
            EXPECT_TRUE(back[0].isCircle());
        }
    }
    // Outlines of recorded arcs are bounded too, at the finest step asked for.
    for (double sweep : {7e276, 1e9, inf, nan, -1.0}) {
        SCOPED_TRACE(sweep);
        for (const gi::OutlineChain& chain : gi::primitiveOutlines(arc({0, 0, 0}, 1, 0, sweep), 1e-12))
            EXPECT_LE(chain.points.size(), 4098u);
    }
}

}  // namespace
