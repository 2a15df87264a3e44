// For tests of the older weld entities: explode into owned entities, and readers of the
// exploded lines, solids, circles, arcs and texts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "annocore/legacy/legacy_test_support.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entities/solid.h"
#include "db/entities/text.h"

namespace weldtest {

using Exploded = std::vector<std::unique_ptr<AcDbEntity>>;

inline Exploded Explode(const AcDbEntity& entity) {
    AcDbVoidPtrArray made;
    EXPECT_EQ(entity.explode(made), Acad::eOk);
    Exploded owned;
    for (int i = 0; i < made.length(); ++i) owned.emplace_back(static_cast<AcDbEntity*>(made[i]));
    return owned;
}

inline Exploded Own(AcDbVoidPtrArray& made) {
    Exploded owned;
    for (int i = 0; i < made.length(); ++i) owned.emplace_back(static_cast<AcDbEntity*>(made[i]));
    return owned;
}

// The entities' kinds in order, one letter each: L line, S solid, C circle, A arc, T text.
inline std::string Kinds(const Exploded& entities) {
    std::string kinds;
    for (const auto& e : entities) {
        if (AcDbLine::cast(e.get())) kinds += 'L';
        else if (AcDbSolid::cast(e.get())) kinds += 'S';
        else if (AcDbCircle::cast(e.get())) kinds += 'C';
        else if (AcDbArc::cast(e.get())) kinds += 'A';
        else if (AcDbText::cast(e.get())) kinds += 'T';
        else kinds += '?';
    }
    return kinds;
}

inline const AcDbLine& LineAt(const Exploded& entities, size_t i) {
    const AcDbLine* line = AcDbLine::cast(entities.at(i).get());
    EXPECT_NE(line, nullptr) << "entity " << i << " is no line";
    static const AcDbLine none;
    return line ? *line : none;
}

inline const AcDbText& TextAt(const Exploded& entities, size_t i) {
    const AcDbText* text = AcDbText::cast(entities.at(i).get());
    EXPECT_NE(text, nullptr) << "entity " << i << " is no text";
    static const AcDbText none;
    return text ? *text : none;
}

using legacytest::ExpectNear;

}  // namespace weldtest
