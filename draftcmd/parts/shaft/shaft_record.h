// The shaft design record: the whole design of a drawn shaft, kept as extended data
// "qdn_axis_design" on the shaft's block reference (position, axis direction and one
// group of 22 items per segment), read into plain values and written back. The outline
// lines inside the block carry "qdn_axis_design1" with their segment's identifier.
// Also the upgrade of records written in the older segment form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ads/resbuf.h"

constexpr const wchar_t* kShaftDesignApp = L"qdn_axis_design";
constexpr const wchar_t* kShaftSegmentApp = L"qdn_axis_design1";

// SegmentFeatureMask bits.
namespace ShaftMask {
constexpr uint32_t LeftOuterChamfer = 0x1;
constexpr uint32_t LeftInnerChamfer = 0x2;
constexpr uint32_t LeftInnerFillet = 0x4;
constexpr uint32_t LeftOuterRounding = 0x8;
constexpr uint32_t RightOuterChamfer = 0x40;
constexpr uint32_t RightInnerChamfer = 0x80;
constexpr uint32_t RightInnerFillet = 0x100;
constexpr uint32_t RightOuterRounding = 0x200;
constexpr uint32_t KeywayLeft = 0x1000;
constexpr uint32_t KeywayRight = 0x2000;
constexpr uint32_t BreakMark = 0x4000;
constexpr uint32_t GearTeeth = 0x8000;
constexpr uint32_t WormTeeth = 0x10000;
constexpr uint32_t SplineLeft = 0x20000;
constexpr uint32_t SplineRight = 0x40000;
// The four corner bits of an end with the two unused bits beside them.
constexpr uint32_t LeftCorners = 0x3F;
constexpr uint32_t RightCorners = 0xFC0;
}  // namespace ShaftMask

// One segment group, items 1-20 in their order.
struct ShaftSegment {
    uint32_t mask = 0;
    double leftDiameter = 0, rightDiameter = 0, length = 0;
    double leftChamferLength = 0, leftChamferAngle = 0, rightChamferLength = 0, rightChamferAngle = 0;
    double leftFilletRadius = 0, rightFilletRadius = 0;
    std::wstring identifier;  // the handle of the top outline line at the last drawing
    int reserved = 0;
    double featureA = 0, featureB = 0, featureC = 0;  // keyway offset/length/width; teeth diameters/depth
    std::wstring keyType;
    double breakPosition = 0, leftThreadLength = 0, rightThreadLength = 0;
    std::wstring endText;  // EndFeatureText

    bool tapered() const;
};

struct ShaftRecord {
    ads_point position = {0, 0, 0};   // the left end on the axis
    ads_point direction = {1, 0, 0};  // the axis
    std::vector<ShaftSegment> segments;
};

// How items 11 and 12 of a group are read: the stored record holds a 1000 identifier
// there; a record handed to the drawing may hold anything (it is replaced).
enum class IdentifierItems { Text, Any };

// Reads the group whose "{" item is `open`; the result is empty when an item breaks the
// layout. `next` (when given) receives the item after the last one read.
std::optional<ShaftSegment> ReadSegmentGroup(const resbuf* open, IdentifierItems identifiers,
                                             const resbuf** next = nullptr);
// The record from a chain that starts at its 1011 item (items between groups skipped);
// empty when the position or direction is missing or a group is broken.
std::optional<ShaftRecord> ReadShaftRecordChain(const resbuf* chain, IdentifierItems identifiers);
// The 22 items of a group ("{" ... "}"), identifier and reserved word as they stand.
resbuf* BuildSegmentGroup(const ShaftSegment& segment);
// 1011 position, 1013 direction and the groups.
resbuf* BuildShaftRecordChain(const ShaftRecord& record);

// The current group for an older group (kind code, eight reals, identifier, optional
// flags word); null when the group at `open` is not of the older form.
resbuf* UpgradeOlderGroup(const resbuf* open, const resbuf** next);
// Older kind code (and flags word) to the feature mask.
uint32_t MaskOfOlderKind(int kind, int flags);

// Converts a record whose groups are all of the older form, writes it back and prints
// "\n轴的数据进行了更新."; any other record is left as it is. RTNORM.
int UpgradeShaftRecord(const ads_name reference);

// The EndFeatureText a depth word is written into when the text is empty.
constexpr const wchar_t* kEmptyEndFeatureText = L"L R - - - - - - - - - - - - - - - - - - - -";
