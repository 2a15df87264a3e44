#include "draftcmd/parts/shaft/shaft_record.h"

#include <cmath>
#include <cwchar>
#include <initializer_list>

#include "ads/print.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/resbuf_chain_kit.h"

namespace {

using RealField = double ShaftSegment::*;

// Items 2-10, 13-15 and 17-19 of a group.
constexpr RealField kShapeReals[] = {
    &ShaftSegment::leftDiameter,      &ShaftSegment::rightDiameter,     &ShaftSegment::length,
    &ShaftSegment::leftChamferLength, &ShaftSegment::leftChamferAngle,  &ShaftSegment::rightChamferLength,
    &ShaftSegment::rightChamferAngle, &ShaftSegment::leftFilletRadius,  &ShaftSegment::rightFilletRadius};
constexpr RealField kFeatureReals[] = {&ShaftSegment::featureA, &ShaftSegment::featureB, &ShaftSegment::featureC};
constexpr RealField kEndReals[] = {&ShaftSegment::breakPosition, &ShaftSegment::leftThreadLength,
                                   &ShaftSegment::rightThreadLength};

bool IsBrace(const resbuf* item, const wchar_t* brace) {
    return item && item->restype == 1002 && item->resval.rstring && std::wcscmp(item->resval.rstring, brace) == 0;
}

template <size_t N>
bool ReadReals(const resbuf*& item, ShaftSegment& segment, const RealField (&fields)[N]) {
    for (RealField field : fields) {
        if (!item || item->restype != 1040) return false;
        segment.*field = item->resval.rreal;
        item = item->rbnext;
    }
    return true;
}

bool ReadText(const resbuf*& item, std::wstring& text) {
    if (!item || item->restype != 1000) return false;
    text = item->resval.rstring ? item->resval.rstring : L"";
    item = item->rbnext;
    return true;
}

// Builds a chain item by item.
class ChainBuilder {
public:
    resbuf* take() {
        resbuf* head = head_;
        head_ = tail_ = nullptr;
        return head;
    }
    ~ChainBuilder() { acutRelRb(head_); }
    void add(resbuf* item) {
        if (tail_) tail_->rbnext = item;
        else head_ = item;
        tail_ = item;
    }
    void real(double value) {
        resbuf* rb = acutNewRb(1040);
        rb->resval.rreal = value;
        add(rb);
    }
    void text(int code, const std::wstring& value) {
        resbuf* rb = acutNewRb(code);
        rb->resval.rstring = acutNewString(value.c_str());
        add(rb);
    }
    void shortWord(int value) {
        resbuf* rb = acutNewRb(1070);
        rb->resval.rint = static_cast<short>(value);
        add(rb);
    }
    void longWord(uint32_t value) {
        resbuf* rb = acutNewRb(1071);
        rb->resval.rlong = static_cast<int32_t>(value);
        add(rb);
    }
    void point(int code, const ads_point p) {
        resbuf* rb = acutNewRb(code);
        ads_point_set(p, rb->resval.rpoint);
        add(rb);
    }

private:
    resbuf* head_ = nullptr;
    resbuf* tail_ = nullptr;
};

template <size_t N>
void AddReals(ChainBuilder& chain, const ShaftSegment& segment, const RealField (&fields)[N]) {
    for (RealField field : fields) chain.real(segment.*field);
}

}  // namespace

bool ShaftSegment::tapered() const { return std::fabs(leftDiameter - rightDiameter) >= 1e-4; }

std::optional<ShaftSegment> ReadSegmentGroup(const resbuf* open, IdentifierItems identifiers, const resbuf** next) {
    if (!IsBrace(open, L"{")) return std::nullopt;
    const resbuf* item = open->rbnext;
    ShaftSegment segment;
    if (!item || (item->restype != 1070 && item->restype != 1071)) return std::nullopt;
    segment.mask = item->restype == 1070 ? static_cast<uint32_t>(item->resval.rint)
                                         : static_cast<uint32_t>(item->resval.rlong);
    item = item->rbnext;
    if (!ReadReals(item, segment, kShapeReals)) return std::nullopt;
    if (identifiers == IdentifierItems::Text) {
        if (!ReadText(item, segment.identifier)) return std::nullopt;
    } else {
        if (!item) return std::nullopt;
        item = item->rbnext;
    }
    if (!item) return std::nullopt;  // the reserved word, not looked at
    item = item->rbnext;
    if (!ReadReals(item, segment, kFeatureReals) || !ReadText(item, segment.keyType) ||
        !ReadReals(item, segment, kEndReals) || !ReadText(item, segment.endText))
        return std::nullopt;
    if (next) *next = item;
    return segment;
}

std::optional<ShaftRecord> ReadShaftRecordChain(const resbuf* chain, IdentifierItems identifiers) {
    if (!chain || chain->restype != 1011 || !chain->rbnext || chain->rbnext->restype != 1013) return std::nullopt;
    ShaftRecord record;
    ads_point_set(chain->resval.rpoint, record.position);
    ads_point_set(chain->rbnext->resval.rpoint, record.direction);
    for (const resbuf* item = chain->rbnext->rbnext; item;) {
        if (!IsBrace(item, L"{")) {
            item = item->rbnext;
            continue;
        }
        std::optional<ShaftSegment> segment = ReadSegmentGroup(item, identifiers, &item);
        if (!segment) return std::nullopt;
        record.segments.push_back(*segment);
    }
    return record;
}

resbuf* BuildSegmentGroup(const ShaftSegment& segment) {
    ChainBuilder chain;
    chain.text(1002, L"{");
    chain.longWord(segment.mask);
    AddReals(chain, segment, kShapeReals);
    chain.text(1000, segment.identifier);
    chain.shortWord(segment.reserved);
    AddReals(chain, segment, kFeatureReals);
    chain.text(1000, segment.keyType);
    AddReals(chain, segment, kEndReals);
    chain.text(1000, segment.endText);
    chain.text(1002, L"}");
    return chain.take();
}

resbuf* BuildShaftRecordChain(const ShaftRecord& record) {
    ChainBuilder chain;
    chain.point(1011, record.position);
    chain.point(1013, record.direction);
    resbuf* head = chain.take();
    for (const ShaftSegment& segment : record.segments) head = AppendResbufs(head, BuildSegmentGroup(segment));
    return head;
}

uint32_t MaskOfOlderKind(int kind, int flags) {
    struct KindMask {
        int kind;
        uint32_t mask;
    };
    static constexpr KindMask kKinds[] = {{2, 0x1},  {3, 0x40},  {4, 0x41},   {5, 0x2},   {6, 0x80}, {7, 0x82},
                                          {8, 0x4},  {9, 0x100}, {10, 0x104}, {11, 0x81}, {12, 0x44}};
    uint32_t mask = static_cast<uint32_t>(kind);
    for (const KindMask& k : kKinds)
        if (k.kind == kind) mask = k.mask;
    if (flags & 1) mask = (mask & ~0x37u) | 0x8;
    if (flags & 2) mask = (mask & ~0xDC0u) | 0x200;
    return mask;
}

resbuf* UpgradeOlderGroup(const resbuf* open, const resbuf** next) {
    if (!IsBrace(open, L"{")) return nullptr;
    const resbuf* item = open->rbnext;
    if (!item || (item->restype != 1070 && item->restype != 1071)) return nullptr;
    const int kind = item->restype == 1070 ? item->resval.rint : static_cast<int>(item->resval.rlong);
    item = item->rbnext;
    double reals[8];
    for (double& r : reals) {
        if (!item || item->restype != 1040) return nullptr;
        r = item->resval.rreal;
        item = item->rbnext;
    }
    std::wstring identifier;
    if (!ReadText(item, identifier)) return nullptr;
    int flags = 0;
    if (item && item->restype == 1070) {
        flags = item->resval.rint;
        item = item->rbnext;
    }
    if (!IsBrace(item, L"}")) return nullptr;
    if (next) *next = item->rbnext;
    ShaftSegment segment;
    segment.mask = MaskOfOlderKind(kind, flags);
    segment.leftDiameter = segment.rightDiameter = reals[0];
    segment.length = reals[1];
    segment.leftChamferLength = reals[2];
    segment.leftChamferAngle = reals[3];
    segment.rightChamferLength = reals[4];
    segment.rightChamferAngle = reals[5];
    segment.leftFilletRadius = reals[6];
    segment.rightFilletRadius = reals[7];
    segment.identifier = identifier;
    segment.reserved = flags;  // kept until the shaft is drawn again
    return BuildSegmentGroup(segment);
}

int UpgradeShaftRecord(const ads_name reference) {
    resbuf* apps = acutBuildList(RTSTR, kShaftDesignApp, 0);
    resbuf* list = acdbEntGetX(reference, apps);
    acutRelRb(apps);
    const resbuf* direction = nullptr;
    for (const resbuf* rb = list; rb; rb = rb->rbnext)
        if (rb->restype == 1013) {
            direction = rb;
            break;
        }
    resbuf* converted = nullptr;
    bool allOlder = direction != nullptr;
    for (const resbuf* item = direction ? direction->rbnext : nullptr; item && allOlder;) {
        if (!IsBrace(item, L"{")) {
            item = item->rbnext;
            continue;
        }
        resbuf* group = UpgradeOlderGroup(item, &item);
        if (!group) allOlder = false;
        else converted = AppendResbufs(converted, group);
    }
    if (allOlder && converted) {
        resbuf* plain = acdbEntGet(reference);
        resbuf* xdata = acutBuildList(-3, 1001, kShaftDesignApp, 0);
        resbuf* header = nullptr;
        for (const resbuf* rb = list; rb && rb != direction->rbnext; rb = rb->rbnext)
            if (rb->restype == 1011 || rb->restype == 1013) {
                resbuf* copy = acutNewRb(rb->restype);
                ads_point_set(rb->resval.rpoint, copy->resval.rpoint);
                header = AppendResbufs(header, copy);
            }
        AppendResbufs(xdata, AppendResbufs(header, converted));
        converted = nullptr;
        AppendResbufs(plain, xdata);
        acdbEntMod(plain);
        acutRelRb(plain);
        acutPrintf(L"\n轴的数据进行了更新.");
    }
    acutRelRb(converted);
    acutRelRb(list);
    return RTNORM;
}
