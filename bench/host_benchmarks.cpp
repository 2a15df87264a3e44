// Benchmarks of the paths that grow with the drawing: appending entities with undo
// recording, dimensions with their blocks, a deep clone of many entities, selection sets
// and filtered selection over the whole drawing, and DXF writing and reading, and a DXF save to a file beside a plain write of the same bytes
// and a save in the stand-in's own format.
// Each runs at several sizes and reports its growth (BigO). Also settings (profile)
// files written and read key by key, as the modules' dialogs do, and the PNG and PDF
// pictures of an opened drawing (a hatch's work is hatch_benchmarks.cpp's).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ads/resbuf.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/dims/dimension_kinds.h"
#include "db/entities/entities.h"
#include "db/entlist/entity_lists.h"
#include "db/files/dxf_file.h"
#include "ed/document.h"
#include "gi/render_database.h"
#include "win/profile.h"

namespace {

// Appends n lines and circles to model space, each append its own undo step as a
// command's would be. Coordinates are whole and half units, or with fullPrecision of 16-17
// significant digits, as computed geometry has them.
void appendEntities(AcDbDatabase* db, int64_t n, bool fullPrecision = false) {
    AcDbUndoController& undo = db->undoController();
    for (int64_t i = 0; i < n; ++i) {
        undo.beginStep(L"BENCH");
        AcDbBlockTableRecord* ms = nullptr;
        acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite);
        const double scale = fullPrecision ? 1.0 / 3 : 1.0;
        const double x = static_cast<double>(i % 1000) * scale, y = static_cast<double>(i / 1000) * scale;
        AcDbEntity* entity = i % 2 ? static_cast<AcDbEntity*>(new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, 0.4))
                                   : new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 0.5, y + 0.5, 0));
        ms->appendAcDbEntity(entity);
        entity->close();
        ms->close();
        undo.endStep();
    }
}

std::vector<AcDbObjectId> modelSpaceIds(AcDbDatabase* db) {
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead);
    std::vector<AcDbObjectId> ids = ms->hostEntityIds();
    ms->close();
    return ids;
}

void BM_AppendWithUndo(benchmark::State& state) {
    for (auto _ : state) {
        AcDbDatabase db(true);
        appendEntities(&db, state.range(0));
        benchmark::DoNotOptimize(db.undoController().stepCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AppendWithUndo)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// n dimensions appended to model space, each making its block "*D<n>" when it is closed:
// the next number comes from the block table's kept numbers, not a walk of its records.
void BM_DimensionsWithTheirBlocks(benchmark::State& state) {
    for (auto _ : state) {
        AcDbDatabase db(true);
        AcDbBlockTableRecord* ms = nullptr;
        acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite);
        for (int64_t i = 0; i < state.range(0); ++i) {
            const double y = static_cast<double>(i) * 20.0;
            auto* dimension = new AcDbRotatedDimension(0.0, AcGePoint3d(0, y, 0), AcGePoint3d(10, y, 0),
                                                       AcGePoint3d(5, y + 5, 0));
            ms->appendAcDbEntity(dimension);
            dimension->close();
        }
        ms->close();
        benchmark::DoNotOptimize(db.modelSpaceId());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DimensionsWithTheirBlocks)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

// One deep clone of n model-space entities, as COPY and ARRAY clone a selection: every
// id the copies name is looked up in the clone's id map.
void BM_DeepCloneOfManyEntities(benchmark::State& state) {
    AcDbDatabase db(true);
    appendEntities(&db, state.range(0));
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id : modelSpaceIds(&db)) ids.append(id);
    for (auto _ : state) {
        AcDbIdMapping map;
        db.deepCloneObjects(ids, db.modelSpaceId(), map);
        state.PauseTiming();  // the copies are erased, so that each clone meets the same drawing
        for (const AcDbIdPair& pair : map.hostPairs()) {
            AcDbObject* copy = nullptr;
            if (pair.isCloned() && acdbOpenObject(copy, pair.value(), AcDb::kForWrite) == Acad::eOk) {
                copy->erase();
                copy->close();
            }
        }
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DeepCloneOfManyEntities)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SelectionSetOfAll(benchmark::State& state) {
    AcDbDatabase db(true);
    appendEntities(&db, state.range(0));
    std::vector<AcDbObjectId> ids = modelSpaceIds(&db);
    ids.insert(ids.end(), ids.begin(), ids.begin() + static_cast<long>(ids.size() / 2));  // duplicates go
    for (auto _ : state) {
        ads_name ss;
        hostMakeSelectionSet(ids, ss);
        ads_name member;
        acdbGetAdsName(member, ids.back());
        benchmark::DoNotOptimize(acedSSMemb(member, ss));
        acedSSFree(ss);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SelectionSetOfAll)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SsGetFilteredByType(benchmark::State& state) {
    AcApDocument* doc = acDocManager->createDocument(L"Bench.dwg");
    appendEntities(doc->database(), state.range(0));
    resbuf* filter = acutBuildList(RTDXF0, L"CIRCLE", 8, L"0", 0);
    for (auto _ : state) {
        ads_name ss;
        acedSSGet(L"X", nullptr, nullptr, filter, ss);
        acedSSFree(ss);
    }
    acutRelRb(filter);
    acDocManager->destroyDocument(doc);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SsGetFilteredByType)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// The DXF text of n appended entities, made again and again.
void writeDxfTextCase(benchmark::State& state, bool fullPrecision) {
    AcDbDatabase db(true);
    appendEntities(&db, state.range(0), fullPrecision);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = hostDxfText(&db);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
    state.SetComplexityN(state.range(0));
}

void BM_DxfWrite(benchmark::State& state) { writeDxfTextCase(state, false); }
BENCHMARK(BM_DxfWrite)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// The same with coordinates of full precision: numbers that need 16 or 17 digits.
void BM_DxfWriteFullPrecision(benchmark::State& state) { writeDxfTextCase(state, true); }
BENCHMARK(BM_DxfWriteFullPrecision)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// The DXF text of a drawing of n appended entities.
std::string dxfTextOfDrawing(int64_t n) {
    AcDbDatabase db(true);
    appendEntities(&db, n);
    return hostDxfText(&db);
}

// The drawing's folder for the file cases: the system's temporary folder.
std::string benchFile(const char* name) {
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder && *folder ? folder : "/tmp") + "/" + name + "-" + std::to_string(::getpid());
}

// dxfOut of the whole drawing: text, safe write and flush to the disk.
void BM_DxfSaveToFile(benchmark::State& state) {
    AcDbDatabase db(true);
    appendEntities(&db, state.range(0));
    const std::string path = benchFile("bench-save.dxf");
    const std::wstring wide(path.begin(), path.end());
    for (auto _ : state) benchmark::DoNotOptimize(db.dxfOut(wide.c_str()));
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<int64_t>(hostDxfText(&db).size()) * state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DxfSaveToFile)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// saveAs of the whole drawing in the stand-in's own format: bytes, safe write and flush
// to the disk, as BM_DxfSaveToFile does for DXF.
void BM_DrawingSaveToFile(benchmark::State& state) {
    AcDbDatabase db(true);
    appendEntities(&db, state.range(0));
    const std::string path = benchFile("bench-save.dwg");
    const std::wstring wide(path.begin(), path.end());
    for (auto _ : state) benchmark::DoNotOptimize(db.saveAs(wide.c_str(), false));
    const auto bytes = static_cast<int64_t>(std::filesystem::file_size(path));
    std::remove(path.c_str());
    state.SetBytesProcessed(bytes * state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DrawingSaveToFile)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// The drawing that CADHOST_BENCH_DXF names, opened into db; false (and the case skipped)
// when there is none.
bool openBenchDrawing(benchmark::State& state, AcDbDatabase& db) {
    const char* source = std::getenv("CADHOST_BENCH_DXF");
    if (!source || !*source) {
        state.SkipWithError("CADHOST_BENCH_DXF names no DXF file");
        return false;
    }
    const std::string sourcePath(source);
    if (db.dxfIn(std::wstring(sourcePath.begin(), sourcePath.end()).c_str()) != Acad::eOk) {
        state.SkipWithError("the DXF file cannot be opened");
        return false;
    }
    return true;
}

// The bytes of the file CADHOST_BENCH_DXF names; false (and the case skipped) when there
// is none.
bool benchDrawingBytes(benchmark::State& state, std::string& bytes) {
    const char* source = std::getenv("CADHOST_BENCH_DXF");
    const std::string path = source ? source : "";
    std::FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!f) {
        state.SkipWithError("CADHOST_BENCH_DXF names no readable file");
        return false;
    }
    char part[1 << 16];
    size_t got = 0;
    while ((got = std::fread(part, 1, sizeof part, f)) > 0) bytes.append(part, got);
    std::fclose(f);
    return true;
}

// What a DXF open is measured against: the least any reader does with the file's text,
// from the bytes in memory. The text split into lines, each code line read as a number
// and each value line of a real's or a point's code read as a real.
void BM_DxfParseFloor(benchmark::State& state) {
    std::string text;
    if (!benchDrawingBytes(state, text))
        return;
    for (auto _ : state) {
        double sum = 0;
        size_t groups = 0;
        const char* p = text.data();
        const char* end = p + text.size();
        auto nextLine = [&](const char*& from, const char*& to) {
            if (p >= end) return false;
            from = p;
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            to = nl ? nl : end;
            p = nl ? nl + 1 : end;
            while (from < to && (*from == ' ' || *from == '\t')) ++from;
            while (to > from && (to[-1] == '\r' || to[-1] == ' ')) --to;
            return true;
        };
        const char *codeFrom, *codeTo, *valueFrom, *valueTo;
        while (nextLine(codeFrom, codeTo) && nextLine(valueFrom, valueTo)) {
            int code = 0;
            std::from_chars(codeFrom, codeTo, code);
            const ResbufValueKind kind = acutValueKind(code);
            if (kind == ResbufValueKind::Real || kind == ResbufValueKind::Point) {
                double value = 0;
                std::from_chars(valueFrom, valueTo, value);
                sum += value;
            }
            ++groups;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(groups);
    }
    state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
}
BENCHMARK(BM_DxfParseFloor)->Unit(benchmark::kMillisecond);

// The DXF open of the same bytes in memory, into a new database each time, beside the floor.
void BM_DxfOpenOfBytes(benchmark::State& state) {
    std::string text;
    if (!benchDrawingBytes(state, text))
        return;
    for (auto _ : state) {
        AcDbDatabase db(false);
        benchmark::DoNotOptimize(hostReadDxfText(&db, text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
}
BENCHMARK(BM_DxfOpenOfBytes)->Unit(benchmark::kMillisecond);

// dxfOut of a drawing opened from the DXF file that CADHOST_BENCH_DXF names (bench/run_bench.py
// sets it to its drawings): the save alone, without the open that a run of the program
// spends most of its time on. Skipped when the variable is not set.
void BM_DxfSaveOfOpenedFile(benchmark::State& state) {
    AcDbDatabase db(false);
    if (!openBenchDrawing(state, db))
        return;
    const std::string path = benchFile("bench-save-opened.dxf");
    const std::wstring wide(path.begin(), path.end());
    for (auto _ : state) benchmark::DoNotOptimize(db.dxfOut(wide.c_str()));
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<int64_t>(hostDxfText(&db).size()) * state.iterations());
}
BENCHMARK(BM_DxfSaveOfOpenedFile)->Unit(benchmark::kMillisecond);

// saveAs in the own format of the drawing opened from CADHOST_BENCH_DXF, beside
// BM_DxfSaveOfOpenedFile. Skipped when the variable is not set.
void BM_DrawingSaveOfOpenedFile(benchmark::State& state) {
    AcDbDatabase db(false);
    if (!openBenchDrawing(state, db))
        return;
    const std::string path = benchFile("bench-save-opened.dwg");
    const std::wstring wide(path.begin(), path.end());
    for (auto _ : state) benchmark::DoNotOptimize(db.saveAs(wide.c_str(), false));
    const auto bytes = static_cast<int64_t>(std::filesystem::file_size(path));
    std::remove(path.c_str());
    state.SetBytesProcessed(bytes * state.iterations());
}
BENCHMARK(BM_DrawingSaveOfOpenedFile)->Unit(benchmark::kMillisecond);

// What the save is measured against: the same bytes written to a new file as a copy
// program writes them (no flush to the disk).
void BM_WriteTheSameBytes(benchmark::State& state) {
    const std::string text = dxfTextOfDrawing(state.range(0));
    const std::string path = benchFile("bench-copy.dxf");
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        benchmark::DoNotOptimize(std::fwrite(text.data(), 1, text.size(), f));
        std::fclose(f);
    }
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteTheSameBytes)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// The same bytes written as a save writes them: to a new file, flushed to the disk.
void BM_WriteTheSameBytesFlushed(benchmark::State& state) {
    const std::string text = dxfTextOfDrawing(state.range(0));
    const std::string path = benchFile("bench-copy-flushed.dxf");
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        benchmark::DoNotOptimize(std::fwrite(text.data(), 1, text.size(), f));
        std::fflush(f);
        ::fsync(::fileno(f));
        std::fclose(f);
    }
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteTheSameBytesFlushed)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();



void BM_DxfRead(benchmark::State& state) {
    const std::string text = dxfTextOfDrawing(state.range(0));
    for (auto _ : state) {
        AcDbDatabase db(false);
        benchmark::DoNotOptimize(hostReadDxfText(&db, text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DxfRead)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// A settings file of 200 keys in four sections, values partly Chinese (written in GBK).
std::wstring settingsFileOf200Keys() {
    const std::string path = benchFile("bench-settings.ini");
    const std::wstring file(path.begin(), path.end());
    std::remove(path.c_str());
    for (int section = 0; section < 4; ++section) {
        const std::wstring name = L"Section" + std::to_wstring(section);
        for (int key = 0; key < 50; ++key) {
            const std::wstring value = key % 3 ? std::to_wstring(key * 7) : L"图样代号|图号" + std::to_wstring(key);
            WritePrivateProfileStringW(name.c_str(), (L"Key" + std::to_wstring(key)).c_str(), value.c_str(), file.c_str());
        }
    }
    return file;
}

// A dialog's OK: 50 keys of the 200 written one call each, spread over the sections.
void BM_ProfileWrite50Keys(benchmark::State& state) {
    const std::wstring file = settingsFileOf200Keys();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 50; ++i) {
            const std::wstring section = L"Section" + std::to_wstring(i % 4);
            const std::wstring key = L"Key" + std::to_wstring(i);
            const std::wstring value = std::to_wstring(round * 100 + i);
            benchmark::DoNotOptimize(WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), file.c_str()));
        }
    }
    std::remove(std::string(file.begin(), file.end()).c_str());
}
BENCHMARK(BM_ProfileWrite50Keys)->Unit(benchmark::kMicrosecond);

// The same OK again: the 50 keys written with the values they already have.
void BM_ProfileWrite50KeysUnchanged(benchmark::State& state) {
    const std::wstring file = settingsFileOf200Keys();
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            const std::wstring section = L"Section" + std::to_wstring(i % 4);
            const std::wstring key = L"Key" + std::to_wstring(i);
            const std::wstring value = std::to_wstring(100 + i);
            benchmark::DoNotOptimize(WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), file.c_str()));
        }
    }
    std::remove(std::string(file.begin(), file.end()).c_str());
}
BENCHMARK(BM_ProfileWrite50KeysUnchanged)->Unit(benchmark::kMicrosecond);

// A dialog's opening: 50 keys of the 200 read one call each.
void BM_ProfileRead50Keys(benchmark::State& state) {
    const std::wstring file = settingsFileOf200Keys();
    wchar_t buffer[256];
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            const std::wstring section = L"Section" + std::to_wstring(i % 4);
            const std::wstring key = L"Key" + std::to_wstring(i);
            benchmark::DoNotOptimize(GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", buffer, 256, file.c_str()));
        }
    }
    std::remove(std::string(file.begin(), file.end()).c_str());
}
BENCHMARK(BM_ProfileRead50Keys)->Unit(benchmark::kMicrosecond);

// Pictures of the opened drawing as cadhost writes them: the record of model space alone,
// then the PNG (1200 pixels wide) and the PDF (the drawing's paper), each with its record.
void BM_RecordOfOpenedFile(benchmark::State& state) {
    AcDbDatabase db(false);
    if (!openBenchDrawing(state, db))
        return;
    for (auto _ : state) benchmark::DoNotOptimize(gi::recordModelSpace(&db));
}
BENCHMARK(BM_RecordOfOpenedFile)->Unit(benchmark::kMillisecond);

void pictureOfOpenedFile(benchmark::State& state, gi::RenderFormat format, const char* name) {
    AcDbDatabase db(false);
    if (!openBenchDrawing(state, db))
        return;
    const gi::RenderOptions options = format == gi::RenderFormat::Png ? gi::RenderOptions() : gi::paperRenderOptions(&db);
    const std::string path = benchFile(name);
    for (auto _ : state) benchmark::DoNotOptimize(gi::renderDatabase(&db, path, format, options));
    std::remove(path.c_str());
}

void BM_PngOfOpenedFile(benchmark::State& state) { pictureOfOpenedFile(state, gi::RenderFormat::Png, "bench.png"); }
BENCHMARK(BM_PngOfOpenedFile)->Unit(benchmark::kMillisecond);

void BM_PdfOfOpenedFile(benchmark::State& state) { pictureOfOpenedFile(state, gi::RenderFormat::Pdf, "bench.pdf"); }
BENCHMARK(BM_PdfOfOpenedFile)->Unit(benchmark::kMillisecond);

}  // namespace
