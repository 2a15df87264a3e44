// Tests of the callout kinds: an annotation drawn as plain entities (the form an explode
// makes), sorted into its lines, filled solids and texts, each in drawing order.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "annocore/entity/dim_entity.h"
#include "db/entities/line.h"
#include "db/entities/solid.h"
#include "db/entities/text.h"

namespace callouttest {

struct DrawnText {
    std::wstring text;
    AcGePoint3d position;  // the lower-left corner of the text's box
    double rotation = 0.0;
};

struct Drawn {
    std::vector<std::array<AcGePoint3d, 2>> lines;
    std::vector<std::array<AcGePoint3d, 4>> solids;
    std::vector<DrawnText> texts;
};

inline Drawn DrawCallout(const CZRVDimEntity& annotation) {
    AcDbVoidPtrArray entities;
    annotation.DrawAsEntities(entities);
    Drawn drawn;
    for (int i = 0; i < entities.length(); ++i) {
        auto* entity = static_cast<AcDbEntity*>(entities[i]);
        if (auto* line = AcDbLine::cast(entity)) {
            drawn.lines.push_back({line->startPoint(), line->endPoint()});
        } else if (auto* solid = AcDbSolid::cast(entity)) {
            std::array<AcGePoint3d, 4> corners;
            for (Adesk::UInt16 c = 0; c < 4; ++c) solid->getPointAt(c, corners[c]);
            drawn.solids.push_back(corners);
        } else if (auto* text = AcDbText::cast(entity)) {
            drawn.texts.push_back({text->textStringConst(), text->position(), text->rotation()});
        }
        delete entity;
    }
    return drawn;
}

inline bool Near(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-6) { return a.distanceTo(b) < tol; }

}  // namespace callouttest
