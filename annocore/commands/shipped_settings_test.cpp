// The annotation module's creation functions on the install folder as shipped: each draws
// a whole symbol (its texts, and the rows and frame of a tolerance frame, not a bare
// leader) from the shipped ZRVKavel.ini. And a settings file that is empty or damaged
// draws what a missing file draws: the start values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "gi/entity_picking.h"

namespace {

using dimtest::DimEntityTest;

struct Creation {
    const char* kind;
    const wchar_t* call;
    std::vector<std::wstring> texts;  // every one of them drawn
    int segments;                     // at least this many straight pieces
};

// Straight pieces beyond a bare leader with its arrow (five pieces) make the frame.
const Creation kCreations[] = {
    {"roughness", L"(zrv_CreateCuCaoDu '(40 60) '(45 65) '(50 60))", {L"Ra 3.2"}, 3},
    {"roughness, second layout", L"(zrv_CreateCuCaoDuV2 '(40 60) '(45 65) '(50 60))", {L"Ra 3.2"}, 3},
    {"tolerance frame", L"(zrv_CreateXingWeiGongCha '(0 0) '(0 10) '(40 30))", {L"0.02", L"A"}, 12},
    {"datum", L"(zrv_CreateJiZhun '(70 20) '(70 5) \"B\" \"\" 1)", {L"B"}, 4},
    {"taper", L"(zrv_CreateZhuiDu '(60 -70) '(80 -50))", {L"1:5"}, 4},
    {"leader", L"(zrv_CreateYinXian '(200.0 0.0) '(190.0 10.0))", {L"4×%%C9"}, 2},
    {"balloon", L"(zrv_CreateDoRev '(50 0) '(20 10) \"序号=4|名称=轴\")", {L"4"}, 2},
    {"detail label", L"(zrv_CreateFangDa '(140 -50) '(150 -50) \"I\" \"2:1\")", {L"I", L"2:1"}, 2},
    {"view arrow", L"(zrv_CreateXiangShiTu '(200 -70) '(200 -50) \"A\")", {L"A"}, 2},
    {"weld", L"(zrv_CreateHanJie '(0 -60) '(20 -40) '(60 -40))", {L"5"}, 6},
    {"chamfer", L"(zrv_CreateDaoJiao '(0 -60) '(10 -50) '(30 -40))", {L"C2"}, 2},
};

// What one creation drew: its texts and how many straight pieces and other primitives.
struct Drawn {
    bool made = false;
    std::vector<std::wstring> texts;
    int segments = 0;
    int others = 0;
    bool operator==(const Drawn&) const = default;
};

class ShippedSettingsTest : public DimEntityTest {
protected:
    std::filesystem::path settingsFile() const { return userData() / "ZRVKavel.ini"; }

    static Drawn Create(const wchar_t* call) {
        Eval(L"(setq zidur_scale 1.0)");
        const int before = EntityCount();
        Eval(call);
        Drawn drawn;
        if (EntityCount() == before) return drawn;
        CZRVDimEntity* entity = nullptr;
        if (acdbOpenObject(entity, LastEntityId(), AcDb::kForRead) != Acad::eOk) return drawn;
        drawn.made = true;
        for (const gi::RecordedPrimitive& p : gi::recordEntity(entity)) {
            if (p.kind == gi::PrimitiveKind::Text) drawn.texts.push_back(p.text);
            else if (p.kind == gi::PrimitiveKind::Polyline) drawn.segments += static_cast<int>(p.points.size()) - 1;
            else ++drawn.others;
        }
        entity->close();
        return drawn;
    }
    static std::map<std::string, Drawn> CreateAll() {
        std::map<std::string, Drawn> all;
        for (const Creation& c : kCreations) all[c.kind] = Create(c.call);
        return all;
    }
};

TEST_F(ShippedSettingsTest, EveryCreationFunctionDrawsAWholeSymbol) {
    for (const Creation& c : kCreations) {
        SCOPED_TRACE(c.kind);
        const Drawn drawn = Create(c.call);
        EXPECT_TRUE(drawn.made);
        for (const std::wstring& text : c.texts)
            EXPECT_NE(std::find(drawn.texts.begin(), drawn.texts.end(), text), drawn.texts.end())
                << std::filesystem::path(text).string();
        EXPECT_GE(drawn.segments, c.segments);
    }
}

// Each kind's built-in start values stand where the file cannot be read or holds nothing
// readable: an empty file and damaged ones draw exactly what a missing file draws.
TEST_F(ShippedSettingsTest, AnEmptyOrDamagedFileDrawsWhatAMissingFileDraws) {
    std::filesystem::remove(settingsFile());
    const std::map<std::string, Drawn> missing = CreateAll();
    // Without the file the leader has no text and is not made; the frame has no rows.
    EXPECT_FALSE(missing.at("leader").made);
    ASSERT_TRUE(missing.at("tolerance frame").made);
    EXPECT_TRUE(missing.at("tolerance frame").texts.empty());
    const struct {
        const char* what;
        std::string bytes;
    } files[] = {
        {"empty", ""},
        {"binary", std::string("\xff\xfe\x00[\x00X\x00\x01\x02\x00\xfe\xff\x80", 13)},
        {"cut off in its first section's name", "[XingWeiGo"},
        {"bytes that are no text", "\x81\x20\xfe\xff=\x80\r\n\xa1\r\n"},
        {"no sections", "ROW=2\r\nValue1=0.5\r\nDim1=x\r\nMarkD0=7\r\n"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        std::ofstream(settingsFile(), std::ios::binary) << f.bytes;
        EXPECT_TRUE(CreateAll() == missing);
    }
}

}  // namespace
