// Reading the add-on's tolerance data, the row texts and the frames made from them.
#include "annocore/commands/th_tolerance_conversion.h"

#include <cmath>

#include "ads/selection/entity_picks.h"
#include "annocore/frame/space_append.h"
#include "db/db.h"
#include "db/dims/fcf.h"
#include "db/dims/leader.h"
#include "db/entlist/entity_lists.h"
#include "win/case_fold.h"

namespace {

// Reads a tolerance entity's group list and redraws it as a leader with one feature control frame
// per row. ReadTHTolerance checks the list and turns it into layer, vertices, direction and
// finished row texts, so a rejected list leaves the drawing untouched. ConvertTHTolerance then
// works in two rounds: it first adds the frames unturned to measure them, then reopens them to
// turn and place them around the leader's last vertex. The second round needs the sizes from the
// first.
constexpr int kMaximumRows = 4;
constexpr double kPi = 3.14159265358979323846;

// Counts from 0, unlike the tables below: 9 gives "{\Fgdt;j}". A number outside 0 to 13 gives an
// empty first compartment, not a rejected row.
const wchar_t* Characteristic(int value) {
    static const wchar_t* const kCodes[] = {
        L"{\\Fgdt;u}", L"{\\Fgdt;c}", L"{\\Fgdt;e}", L"{\\Fgdt;g}", L"{\\Fgdt;k}", L"{\\Fgdt;d}", L"{\\Fgdt;f}",
        L"{\\Fgdt;b}", L"{\\Fgdt;a}", L"{\\Fgdt;j}", L"{\\Fgdt;r}", L"{\\Fgdt;i}", L"{\\Fgdt;h}", L"{\\Fgdt;t}",
    };
    return value >= 0 && value < 14 ? kCodes[value] : L"";
}

// Counts from 1, as 0 is the starting value in Row and stands for no modifier.
const wchar_t* DatumModifier(int value) {
    static const wchar_t* const kCodes[] = {L"{\\Fgdt;e}", L"{\\Fgdt;l}", L"{\\Fgdt;m}", L"{\\Fgdt;p}"};
    return value >= 1 && value <= 4 ? kCodes[value - 1] : L"";
}

const wchar_t* ToleranceModifier(int value) {
    static const wchar_t* const kCodes[] = {L"(-)", L"(+)", L"(<)", L"(>)"};
    return value >= 1 && value <= 4 ? kCodes[value - 1] : L"";
}

const wchar_t* MaterialCondition(int value) {
    static const wchar_t* const kCodes[] = {L"{\\Fgdt;e}", L"{\\Fgdt;f}", L"{\\Fgdt;l}", L"{\\Fgdt;m}", L"{\\Fgdt;p}"};
    return value >= 1 && value <= 5 ? kCodes[value - 1] : L"";
}

// The parts of one row as its groups give them.
struct Row {
    int datumModifiers[3] = {0, 0, 0};
    int toleranceModifier = 0;
    int materialCondition = 0;
    bool diameter = false;
    bool radius = false;
    bool spherical = false;
    std::wstring datums[3];
    std::wstring value;

    // Each "%%v" starts a new compartment, and empty ones are kept so that datums stay in their
    // places. Characteristic 9 with diameter, value 0.02 and first datum A gives
    // "{\Fgdt;j}%%v%%c0.02%%v%%vA%%v%%v"; the doubled separator leaves the second tolerance empty.
    std::wstring Text(int characteristic) const {
        std::wstring text = Characteristic(characteristic);
        text += L"%%v";
        if (spherical) text += L"S";
        if (diameter) text += L"%%c";
        if (radius) text += L"R";
        text += value;
        text += ToleranceModifier(toleranceModifier);
        text += MaterialCondition(materialCondition);
        text += L"%%v%%v";
        for (int i = 0; i < 3; ++i) {
            if (i > 0) text += L"%%v";
            text += datums[i] + DatumModifier(datumModifiers[i]);
        }
        return text;
    }
};

// resval is a union, so the member must be chosen by the group's value kind; a group that holds no
// number counts as 0.
int IntegerOf(const resbuf* rb) {
    switch (acutValueKind(rb->restype)) {
    case ResbufValueKind::Short: return rb->resval.rint;
    case ResbufValueKind::Long: return rb->resval.rlong;
    case ResbufValueKind::Real: return static_cast<int>(rb->resval.rreal);
    default: return 0;
    }
}

std::wstring TextOf(const resbuf* rb) {
    const bool text = rb->restype == RTDXF0 || acutValueKind(rb->restype) == ResbufValueKind::String;
    return text && rb->resval.rstring ? rb->resval.rstring : L"";
}

bool IsPoint(const resbuf* rb) { return rb && acutValueKind(rb->restype) == ResbufValueKind::Point; }

// A null result makes ConvertTHTolerance skip setLayer on the new entities.
AcDbObjectId LayerIdOf(const std::wstring& name) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* layers = nullptr;
    AcDbObjectId id;
    if (db && db->getLayerTable(layers, AcDb::kForRead) == Acad::eOk) {
        layers->getAt(name.c_str(), id);
        layers->close();
    }
    return id;
}

}  // namespace

// Picks the axis with the larger part; a tie goes to the vertical one. (3, 1) is Right, (1, 1) is
// Up, (1, -1) is Down, and a zero vector is Up.
THFrameDirection THDirectionOf(double x, double y) {
    if (x > 0) {
        if (y >= 0) return x > y ? THFrameDirection::Right : THFrameDirection::Up;
        return x > std::fabs(y) ? THFrameDirection::Right : THFrameDirection::Down;
    }
    if (y >= 0) return std::fabs(x) > y ? THFrameDirection::Left : THFrameDirection::Up;
    return std::fabs(x) > std::fabs(y) ? THFrameDirection::Left : THFrameDirection::Down;
}

std::optional<THToleranceData> ReadTHTolerance(const resbuf* list) {
    THToleranceData data;
    const resbuf* rb = list;
    bool typed = false, counted = false;
    for (; rb; rb = rb->rbnext) {
        if (rb->restype == 0 || rb->restype == RTDXF0) {
            if (!winEqualNoCase(TextOf(rb), L"TH_TOLERANCEENT")) return std::nullopt;
            typed = true;
        } else if (rb->restype == 8) {
            data.layer = TextOf(rb);
        } else if (rb->restype == 76) {
            // The count must be followed directly by that many groups 10; a missing or different
            // group rejects the entity. IsPoint also catches the end of the list.
            const int count = IntegerOf(rb);
            for (int i = 0; i < count; ++i) {
                rb = rb->rbnext;
                if (!IsPoint(rb) || rb->restype != 10) return std::nullopt;
                data.vertices.emplace_back(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
            }
            counted = true;
            break;
        }
    }
    if (!typed || !counted) return std::nullopt;

    // The marker, found from the start of the list.
    const resbuf* marker = list;
    // Other groups 100, such as "AcDbEntity", are passed over because the name is compared too.
    while (marker && !(marker->restype == 100 && winEqualNoCase(TextOf(marker), L"TH_ToleranceEnt")))
        marker = marker->rbnext;
    if (!marker) return std::nullopt;

    int rowCount = kMaximumRows;
    rb = marker->rbnext;
    // The first 99 ends the header. The split matters because codes are reused: 94 is the number
    // of rows here but the material condition inside a row.
    for (; rb && rb->restype != 99; rb = rb->rbnext) {
        if (rb->restype == 12 && IsPoint(rb)) {
            data.directionX = rb->resval.rpoint[0];
            data.directionY = rb->resval.rpoint[1];
        } else if (rb->restype == 94) {
            // At most four rows are read, also when the header has no 94.
            rowCount = std::min(IntegerOf(rb), kMaximumRows);
        }
    }
    if (rb) rb = rb->rbnext;  // the header's 99

    Row row;
    for (; rb && static_cast<int>(data.rows.size()) < rowCount; rb = rb->rbnext) {
        switch (rb->restype) {
        case 90: case 91: case 92: row.datumModifiers[rb->restype - 90] = IntegerOf(rb); break;
        case 93: row.toleranceModifier = IntegerOf(rb); break;
        case 94: row.materialCondition = IntegerOf(rb); break;
        case 95: row.diameter = IntegerOf(rb) == 1; break;
        case 96: row.radius = IntegerOf(rb) == 1; break;
        case 97: row.spherical = IntegerOf(rb) == 1; break;
        // The code gives the index: 303 is the first datum, 305 the third.
        case 303: case 304: case 305: row.datums[rb->restype - 303] = TextOf(rb); break;
        case 306: row.value = TextOf(rb); break;
        // A 99 closes a row and carries its characteristic, so it comes after the row's other
        // groups. Resetting the row keeps its datums and flags out of the next one; groups not
        // followed by a 99 are dropped.
        case 99:
            data.rows.push_back(row.Text(IntegerOf(rb)));
            row = Row();
            break;
        default: break;
        }
    }
    if (data.rows.empty()) return std::nullopt;
    return data;
}

bool ConvertTHTolerance(const ads_name entity) {
    resbuf* list = acdbEntGet(entity);
    const std::optional<THToleranceData> data = ReadTHTolerance(list);
    // The list can be freed here because the data holds its own copies of texts and points.
    acutRelRb(list);
    if (!data) return false;
    const AcDbObjectId layer = LayerIdOf(data->layer);

    auto* leader = new AcDbLeader();
    if (!layer.isNull()) leader->setLayer(layer);
    for (const AcGePoint3d& vertex : data->vertices) leader->appendVertex(vertex);
    if (AppendToCurrentSpace(leader)) leader->close();
    const AcGePoint3d end = data->vertices.empty() ? AcGePoint3d::kOrigin : data->vertices.back();

    struct Frame {
        AcDbObjectId id;
        double width = 0, height = 0;
    };
    std::vector<Frame> frames;
    // This upward stacking is provisional. It only gives the frames a place while their extents
    // are read.
    AcGePoint3d at = end;
    double total = 0;
    for (const std::wstring& text : data->rows) {
        auto* fcf = new AcDbFcf();
        if (!layer.isNull()) fcf->setLayer(layer);
        fcf->setLocation(at);
        fcf->setText(text.c_str());
        const AcDbObjectId id = AddToCurrentSpace(fcf);
        // A frame that was not added still belongs to this code and is deleted; its row takes no
        // space in the stack.
        if (id.isNull()) {
            delete fcf;
            continue;
        }
        AcDbExtents extents;
        Frame frame{id};
        if (fcf->getGeomExtents(extents) == Acad::eOk) {
            frame.width = extents.maxPoint().x - extents.minPoint().x;
            frame.height = extents.maxPoint().y - extents.minPoint().y;
        }
        fcf->close();
        frames.push_back(frame);
        at.y += frame.height;
        total += frame.height;
    }
    if (frames.empty()) return true;

    const THFrameDirection direction = THDirectionOf(data->directionX, data->directionY);
    const size_t count = frames.size();
    // A single frame to the right already sits at the leader end.
    if (direction == THFrameDirection::Right && count == 1) return true;
    const bool sideways = direction == THFrameDirection::Right || direction == THFrameDirection::Left;
    std::vector<AcGePoint3d> places(count, end);
    if (count > 1) {
        const double first = frames[0].height;
        // Centres the stack on the leader end. Three frames of height 5 at y = 10 start at 10 +
        // 7.5 - 2.5 = 15 and go down to 10 and 5. Turned frames run along x instead, from left to
        // right, still spaced by the height measured before turning.
        places[0] = sideways ? end + AcGeVector3d(0, total / 2 - first / 2, 0) : end - AcGeVector3d(total / 2 - first / 2, 0, 0);
        for (size_t i = 1; i < count; ++i) {
            places[i] = sideways ? places[i - 1] - AcGeVector3d(0, frames[i - 1].height, 0)
                                 : places[i - 1] + AcGeVector3d(frames[i - 1].height, 0, 0);
        }
    }
    const size_t middle = count == 1 ? 0 : count / 2;
    // A frame extends from its location to the right, or upwards once turned. For Left and Down
    // the whole stack moves back by the middle frame's width, so that this frame ends at the
    // leader: width 20 at x = 210 starts at 190.
    const double offset =
        direction == THFrameDirection::Left || direction == THFrameDirection::Down ? frames[middle].width : 0;
    for (size_t i = 0; i < count; ++i) {
        AcDbFcf* fcf = nullptr;
        if (acdbOpenObject(fcf, frames[i].id, AcDb::kForWrite) != Acad::eOk) continue;
        // The turn is about the origin and moves the location as well, so setLocation has to come
        // after it.
        if (!sideways) fcf->transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin));
        AcGePoint3d place = places[i];
        if (direction == THFrameDirection::Left) place.x -= offset;
        if (direction == THFrameDirection::Down) place.y -= offset;
        fcf->setLocation(place);
        fcf->close();
    }
    return true;
}

// Converts one picked entity and leaves the original in the drawing; a cancelled or empty pick
// does nothing.
void SelectTHTolerance() {
    ads_name entity;
    ads_point pick;
    if (acedEntSel(L"select TH Entity:", entity, pick) != RTNORM) return;
    ConvertTHTolerance(entity);
}
