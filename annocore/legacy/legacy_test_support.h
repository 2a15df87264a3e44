// For tests of the older entity classes: the checked-in fixture texts, the built fixture
// drawings and the ink of a rendered picture, an entity read
// from a fixture entity's tape (as the host reads it from a drawing), the values an
// entity files after the common fields in the fixture's text form, and a fresh document
// whose working drawing the classes measure and look styles up in.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "db/db.h"
#include "db/files/drawing_file.h"
#include "ed/document.h"
#include "gi/testing/png_pixels.h"
#include "fixture_drawing.h"
#include "fixture_text.h"

namespace legacytest {

inline FixtureDrawing LoadFixture(const std::string& name) {
    const std::filesystem::path path =
        std::filesystem::path(std::getenv("SUITE_SOURCE_DIR")) / "annocore" / "legacy" / "testdata" / (name + ".fixture");
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    FixtureDrawing drawing;
    std::string problem;
    EXPECT_TRUE(parseFixtureText(text.str(), drawing, problem)) << path << ": " << problem;
    return drawing;
}

// The checked-in fixture NAME, read once for the whole test program.
inline const FixtureDrawing& SharedFixture(const std::string& name) {
    static std::map<std::string, FixtureDrawing> loaded;
    auto found = loaded.find(name);
    if (found == loaded.end()) found = loaded.emplace(name, LoadFixture(name)).first;
    return found->second;
}

// Entity INDEX of the checked-in fixture NAME.
inline const FixtureEntity& FixtureEntityAt(const std::string& name, int index) {
    return SharedFixture(name).entities.at(static_cast<size_t>(index));
}

// The path of a fixture drawing the build made (fixtures/legacy/NAME).
inline std::string FixtureDrawingPath(const char* name) {
    return (std::filesystem::path(std::getenv("SUITE_BINARY_DIR")) / "fixtures" / "legacy" / name).string();
}

// What a drawing file the host saved holds, in the fixture form.
inline FixtureDrawing ReadSavedDrawing(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    AcDbDatabase db(false, true);
    EXPECT_EQ(hostReadDrawing(&db, bytes.str()), Acad::eOk) << path;
    return dumpFixtureDatabase(&db);
}

// Pixels of a PNG picture that are not the white background.
inline long InkOf(const std::string& png) {
    return CountPngPixels(png, [](uint32_t rgb) { return rgb != 0xFFFFFF; });
}

// That the picture AFTER holds nearly the ink of BEFORE (within 5 %), and BEFORE shows a
// drawing at all: an explode that keeps what is seen. WHAT leads the failure messages.
inline void ExpectInkKept(const std::string& before, const std::string& after, const std::string& what = "") {
    const long inkBefore = InkOf(before), inkAfter = InkOf(after);
    ASSERT_GT(inkBefore, 1000) << what;
    EXPECT_LT(std::fabs(static_cast<double>(inkAfter - inkBefore)) / inkBefore, 0.05)
        << what << inkBefore << " before, " << inkAfter << " after";
}

// The fixture entity's tape read into the object: its dwgInFields status.
inline Acad::ErrorStatus ReadInto(AcDbObject& object, const FixtureEntity& entity) {
    DwgTapeFiler tape(AcDb::kFileFiler);
    writeFixtureTape(entity, tape);
    tape.rewind();
    return object.dwgInFields(&tape);
}

// The entity of class T read from the fixture entity's tape; its dwgInFields status in
// `status`.
template <class T>
std::unique_ptr<T> ReadFixtureEntity(const FixtureEntity& entity, Acad::ErrorStatus* status = nullptr) {
    auto object = std::make_unique<T>();
    const Acad::ErrorStatus read = ReadInto(*object, entity);
    if (status) *status = read;
    return object;
}

// The values the object files after the common entity fields, as a fixture entity of the
// same class.
inline FixtureEntity FiledValues(const AcDbObject& object, const std::wstring& className) {
    DwgTapeFiler common(AcDb::kFileFiler);
    hostWriteDefaultEntityFields(&common);
    DwgTapeFiler tape(AcDb::kFileFiler);
    EXPECT_EQ(object.dwgOutFields(&tape), Acad::eOk);
    FixtureEntity filed;
    filed.className = className;
    filed.values.assign(tape.values().begin() + static_cast<long>(common.values().size()), tape.values().end());
    return filed;
}

// The point a filed value holds.
inline AcGePoint3d PointOf(const TapeValue& value) { return {value.reals[0], value.reals[1], value.reals[2]}; }

// The fixture text of one entity's record, for comparisons: without its DXF name, layer,
// colour and what it draws (which a module's save keeps as proxy graphics).
inline std::string TextOf(const FixtureEntity& entity) {
    FixtureDrawing drawing;
    FixtureEntity plain = entity;
    plain.dxfName.clear();
    plain.graphics.clear();
    plain.layer = L"0";
    plain.colour = 256;
    drawing.entities.push_back(plain);
    return fixtureText(drawing);
}

// Each coordinate of ACTUAL within TOL of EXPECTED; WHAT names the point in a failure.
inline void ExpectNear(const AcGePoint3d& actual, const AcGePoint3d& expected, const char* what, double tol = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tol) << what;
    EXPECT_NEAR(actual.y, expected.y, tol) << what;
    EXPECT_NEAR(actual.z, expected.z, tol) << what;
}

// The entities an explode made, deleted with the holder.
struct ExplodedEntities {
    AcDbVoidPtrArray array;
    ExplodedEntities() = default;
    ExplodedEntities(const ExplodedEntities&) = delete;
    ExplodedEntities& operator=(const ExplodedEntities&) = delete;
    ~ExplodedEntities() {
        for (int i = 0; i < array.length(); ++i) delete static_cast<AcDbEntity*>(array[i]);
    }
    AcDbEntity* at(int i) const { return static_cast<AcDbEntity*>(array[i]); }
    // How many of them are of class T.
    template <class T>
    int count() const {
        int n = 0;
        for (int i = 0; i < array.length(); ++i) n += T::cast(at(i)) ? 1 : 0;
        return n;
    }
};

// A fresh document (its drawing the working one) for the test's life.
class LegacyDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { doc = acDocManager->createDocument(L"Legacy.dwg"); }
    void TearDown() override { acDocManager->destroyDocument(doc); }
    AcApDocument* doc = nullptr;
};

}  // namespace legacytest
