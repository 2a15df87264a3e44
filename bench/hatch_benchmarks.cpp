// Benchmarks of a hatch's work (bin/hatch_benchmarks): its pattern lines worked out, drawn
// (recorded, as the display and the picks draw it) and read back from DXF text, over a
// large area at two sizes, and the lines over a boundary of many pieces.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "db/db.h"
#include "db/entities/entities.h"
#include "db/files/dxf_file.h"
#include "gi/recording_world_draw.h"
#include "gi/render_database.h"

namespace {

// An ANSI31 hatch (lines 3.175 apart at 45 degrees) over a square with a round hole in
// its middle, as large as `across` pattern lines across its diagonal; about a quarter of
// the lines meet the hole and make two segments.
AcDbHatch* largeAreaHatch(int64_t across) {
    auto* hatch = new AcDbHatch();
    hatch->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
    const double side = static_cast<double>(across) * 3.175 / std::sqrt(2.0);
    AcGePoint2dArray corners;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {side, 0.0}, {side, side}, {0.0, side}}) corners.append(AcGePoint2d(x, y));
    hatch->appendLoop(AcDbHatch::kExternal, corners, AcGeDoubleArray());
    AcGeCircArc2d hole(AcGePoint2d(side / 2.0, side / 2.0), side / 4.0);
    AcGeVoidPointerArray edges;
    edges.append(&hole);
    AcGeIntArray types;
    types.append(AcDbHatch::kCirArc);
    hatch->appendLoop(AcDbHatch::kDefault, edges, types);
    return hatch;
}

void countSegments(benchmark::State& state, int segments) {
    state.counters["segments"] = static_cast<double>(segments);
    state.SetComplexityN(state.range(0));
}

void BM_HatchLinesOfLargeArea(benchmark::State& state) {
    AcDbHatch* hatch = largeAreaHatch(state.range(0));
    for (auto _ : state) {
        hatch->evaluateHatch();
        benchmark::DoNotOptimize(hatch->numHatchLines());
    }
    countSegments(state, hatch->numHatchLines());
    delete hatch;
}
BENCHMARK(BM_HatchLinesOfLargeArea)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond)->Complexity();

// The record of the hatch's primitives, as the display and each pick make it.
void BM_HatchDrawOfLargeArea(benchmark::State& state) {
    AcDbHatch* hatch = largeAreaHatch(state.range(0));
    hatch->evaluateHatch();
    gi::RecordingWorldDraw draw;
    for (auto _ : state) {
        draw.clear();
        draw.drawDrawable(hatch);
        benchmark::DoNotOptimize(draw.primitives().size());
    }
    countSegments(state, hatch->numHatchLines());
    delete hatch;
}
BENCHMARK(BM_HatchDrawOfLargeArea)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond)->Complexity();

// A drawing holding the hatch as DXF text, read into a new database; and read and then
// drawn, as an opened drawing is shown.
std::string dxfOfLargeAreaHatch(int64_t across) {
    AcDbDatabase db(true);
    AcDbBlockTableRecord* modelSpace = nullptr;
    acdbOpenObject(modelSpace, db.modelSpaceId(), AcDb::kForWrite);
    AcDbHatch* hatch = largeAreaHatch(across);
    hatch->evaluateHatch();
    modelSpace->appendAcDbEntity(hatch);
    hatch->close();
    modelSpace->close();
    return hostDxfText(&db);
}

void BM_HatchDxfReadOfLargeArea(benchmark::State& state) {
    const std::string text = dxfOfLargeAreaHatch(state.range(0));
    for (auto _ : state) {
        AcDbDatabase db(false);
        benchmark::DoNotOptimize(hostReadDxfText(&db, text));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_HatchDxfReadOfLargeArea)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_HatchDxfReadAndDrawOfLargeArea(benchmark::State& state) {
    const std::string text = dxfOfLargeAreaHatch(state.range(0));
    for (auto _ : state) {
        AcDbDatabase db(false);
        hostReadDxfText(&db, text);
        benchmark::DoNotOptimize(gi::recordModelSpace(&db).size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_HatchDxfReadAndDrawOfLargeArea)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond)->Complexity();

// The lines of an ANSI31 hatch (3.175 apart) over a saw-toothed boundary of n pieces,
// 10 000 units wide, so that some 2 200 pattern lines cross it: each pattern line meets
// only the pieces across it.
void BM_HatchLinesOfManyPieces(benchmark::State& state) {
    AcDbHatch hatch;
    hatch.setPattern(AcDbHatch::kPreDefined, L"ANSI31");
    AcGePoint2dArray points;
    const int64_t teeth = state.range(0);
    for (int64_t i = 0; i <= teeth; ++i)
        points.append(AcGePoint2d(10000.0 * static_cast<double>(i) / static_cast<double>(teeth), i % 2 ? 60.0 : 40.0));
    points.append(AcGePoint2d(10000.0, 0.0));
    points.append(AcGePoint2d(0.0, 0.0));
    hatch.appendLoop(AcDbHatch::kExternal, points, AcGeDoubleArray());
    for (auto _ : state) {
        hatch.evaluateHatch();
        benchmark::DoNotOptimize(hatch.numHatchLines());
    }
    state.SetComplexityN(teeth);
}
BENCHMARK(BM_HatchLinesOfManyPieces)->RangeMultiplier(10)->Range(10, 1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
