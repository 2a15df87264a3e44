// The LISP functions that make one annotation from their arguments, called without
// arguments ("\n无参数" and nil) or with a first argument that is not a point (nil, and
// no such message); neither call makes anything.
#include "annocore/commands/created_annotation.h"

#include <gtest/gtest.h>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "ed/transcript.h"
#include "lisp/lisp_engine.h"

namespace {

class CreatedAnnotationTest : public dimtest::DimEntityTest {
protected:
    // Whether LISP got nil from the call.
    static bool GivesNil(const std::wstring& call) {
        resbuf* value = nullptr;
        EXPECT_EQ(lispEvaluate(call, &value), RTNORM) << call;
        const bool nil = value == nullptr || value->restype == RTNIL;
        acutRelRb(value);
        return nil;
    }
};

TEST_F(CreatedAnnotationTest, CallsWithoutArgumentsOrWithoutAPointMakeNothing) {
    Eval(L"(setq zidur_scale 1.0)");
    const struct {
        const wchar_t* name;
        bool silentWithoutPoint;  // prints nothing at all when the first argument is no point
    } functions[] = {
        {L"zrv_CreateXingWeiGongCha", true}, {L"zrv_CreateJiZhun", true},   {L"zrv_CreateHanJie", true},
        {L"zrv_CreateCuCaoDu", true},        {L"zrv_CreateCuCaoDuV2", true}, {L"zrv_CreateDaoJiao", true},
        {L"zrv_CreateZhuiDu", true},         {L"zrv_CreateFangDa", true},    {L"zrv_CreateXiangShiTu", true},
        {L"zrv_CreateYinXian", true},        {L"zrv_CreateDoRev", false},
    };
    const int before = EntityCount();
    for (const auto& f : functions) {
        const std::wstring name(f.name);
        currentTranscript().takeNew();
        EXPECT_TRUE(GivesNil(L"(" + name + L")")) << name;
        EXPECT_EQ(currentTranscript().takeNew(), L"\n无参数") << name;
        EXPECT_TRUE(GivesNil(L"(" + name + L" \"A\" '(10 10) '(20 10))")) << name;
        const std::wstring said = currentTranscript().takeNew();
        EXPECT_EQ(said.find(L"无参数"), std::wstring::npos) << name;
        if (f.silentWithoutPoint) {
            EXPECT_EQ(said, L"") << name;
        }
    }
    EXPECT_EQ(EntityCount(), before);
}

}  // namespace
