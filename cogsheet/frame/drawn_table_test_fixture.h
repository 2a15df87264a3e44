// The fixture of the tests of the module's drawn tables: a fresh drawing, a placement
// answered by cursor moves and a click, and the drawing's entities read back with the
// groups the tables' checks look at.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ads/input_queue.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "mfc/cstring.h"

// An entity as the checks see it: type, text (group 1), the points of groups 10 and 11,
// height (40) and width factor (41).
struct Found {
    CString type, text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, height = 0, widthFactor = 1;
};

class DrawnTableTest : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"Drawing1.dwg"); }
    void TearDown() override { acDocManager->destroyAllDocuments(); }
    // Moves the cursor near the point, onto it, and clicks there.
    static void placeAt(double x, double y) {
        currentInputQueue().push(InputEntry::makeCursorMove(x + 5, y + 5));
        currentInputQueue().push(InputEntry::makeCursorMove(x, y));
        currentInputQueue().push(InputEntry::makePickAt(x, y));
    }
    static std::vector<Found> entities() {
        std::vector<Found> all;
        ads_name e;
        for (int status = acdbEntNext(nullptr, e); status == RTNORM; status = acdbEntNext(e, e)) {
            resbuf* data = acdbEntGet(e);
            Found f;
            for (const resbuf* rb = data; rb; rb = rb->rbnext) {
                if (rb->restype == 0) f.type = rb->resval.rstring;
                if (rb->restype == 1) f.text = rb->resval.rstring;
                if (rb->restype == 10) f.x1 = rb->resval.rpoint[0], f.y1 = rb->resval.rpoint[1];
                if (rb->restype == 11) f.x2 = rb->resval.rpoint[0], f.y2 = rb->resval.rpoint[1];
                if (rb->restype == 40) f.height = rb->resval.rreal;
                if (rb->restype == 41) f.widthFactor = rb->resval.rreal;
            }
            acutRelRb(data);
            all.push_back(f);
        }
        return all;
    }
    static long count(const std::vector<Found>& all, const wchar_t* type) {
        return std::count_if(all.begin(), all.end(), [&](const Found& f) { return f.type == type; });
    }
    static const Found* text(const std::vector<Found>& all, const wchar_t* content) {
        for (const Found& f : all)
            if (f.text == content) return &f;
        return nullptr;
    }
    // A LINE between the two points, either way round.
    static bool line(const std::vector<Found>& all, double x1, double y1, double x2, double y2) {
        const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
        for (const Found& f : all)
            if (f.type == L"LINE" && ((near(f.x1, x1) && near(f.y1, y1) && near(f.x2, x2) && near(f.y2, y2)) ||
                                      (near(f.x1, x2) && near(f.y1, y2) && near(f.x2, x1) && near(f.y2, y1))))
                return true;
        return false;
    }
};
