// Entity data lists as the drive commands read and write them: items found by group
// code, points read and stored in place, types compared without regard to case, and the
// frame of a block reference whose contents are driven in world coordinates.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "ads/resbuf.h"
#include "db/entlist/entity_lists.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"

AcGePoint3d ItemPoint(const resbuf* item);
void StoreItemPoint(resbuf* item, const AcGePoint3d& point);
AcGePoint3d PolarPoint(const AcGePoint3d& from, double angle, double distance);
// In [0, 2pi).
double AngleFromTo(const AcGePoint3d& from, const AcGePoint3d& to);
double Distance2d(const AcGePoint3d& a, const AcGePoint3d& b);
// The angle halfway along a counter-clockwise arc.
double MiddleAngle(double start, double end);

// An entity's data list, released with the holder.
class EntityData {
public:
    explicit EntityData(const ads_name entity) : list_(acdbEntGet(entity)) {}
    ~EntityData() { acutRelRb(list_); }
    EntityData(const EntityData&) = delete;
    EntityData& operator=(const EntityData&) = delete;

    explicit operator bool() const { return list_ != nullptr; }
    resbuf* item(int code) const;
    bool isType(const wchar_t* type) const;
    bool has(std::initializer_list<int> codes) const;
    AcGePoint3d point(int code) const { return ItemPoint(item(code)); }
    double real(int code) const;
    int integer(int code) const;
    resbuf* list() const { return list_; }
    void write() const { acdbEntMod(list_); }

private:
    resbuf* list_;
};

// Member i of a selection set, held by value so it can be passed around.
struct SelectedEntity {
    ads_name value = {0, 0};
};
SelectedEntity SelectionMember(const ads_name selection, int32_t i);

// A block reference's block-to-world map, its inverse and the scale of lengths.
struct BlockFrame {
    AcGeMatrix3d toWorld;
    AcGeMatrix3d toBlock;
    double scale = 1.0;
    // A rotation or mirror with one scale: the only frames whose contents can be driven.
    bool uniform() const { return toWorld.isUniScaledOrtho(); }
};

// False for anything but a block reference.
bool BlockFrameOf(const ads_name reference, BlockFrame& frame);
