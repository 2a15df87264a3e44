// An anonymous block goes with its last reference: erased or exploded references leave
// no block behind, while a reference left in a layout or inside another block keeps it,
// and a named block always stays.
#include "lispkit/anonymous_block_kit.h"

#include <gtest/gtest.h>

#include <string>

#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "lisp/lisp_engine.h"

namespace {

class AnonymousBlockKitTest : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"Blocks.dwg"); }
    void TearDown() override { acDocManager->destroyAllDocuments(); }
    static void Lisp(const std::wstring& expression) { ASSERT_EQ(lispEvaluate(expression, nullptr), RTNORM) << expression; }
    // An anonymous block of one line, referenced at the origin; the name and its reference.
    static std::wstring MakeOneLineBlock(ads_name reference) {
        Lisp(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 0.0 0.0)))");
        ads_name line, set;
        acdbEntLast(line);
        acedSSAdd(line, nullptr, set);
        EXPECT_EQ(MakeAnonymousBlock(set), 1);
        acdbEntDel(line);  // the selected line stays beside its copy in the block
        acedSSFree(set);
        acdbEntLast(reference);
        resbuf* list = acdbEntGet(reference);
        std::wstring name;
        for (const resbuf* rb = list; rb; rb = rb->rbnext)
            if (rb->restype == 2) name = rb->resval.rstring;
        acutRelRb(list);
        return name;
    }
    static bool Defined(const std::wstring& block) {
        resbuf* record = acdbTblSearch(L"BLOCK", block.c_str(), 0);
        acutRelRb(record);
        return record != nullptr;
    }
    static void Erase(const ads_name entity) { ASSERT_EQ(acdbEntDel(entity), RTNORM); }
    static bool Holds(const std::wstring& expression) {
        resbuf* value = nullptr;
        const bool holds = lispEvaluate(expression, &value) == RTNORM && value && value->restype != RTNIL;
        acutRelRb(value);
        return holds;
    }
};

TEST_F(AnonymousBlockKitTest, TheBlockGoesWithItsLastReference) {
    ads_name first, second;
    const std::wstring block = MakeOneLineBlock(first);
    ASSERT_EQ(block.substr(0, 2), L"*U");
    const AcDbObjectId id = BlockOfReference(first);
    Lisp(L"(entmake (list '(0 . \"INSERT\") (cons 2 \"" + block + L"\") '(10 50.0 0.0 0.0)))");
    acdbEntLast(second);
    Erase(first);
    EraseAnonymousBlockNothingRefersTo(id);
    EXPECT_TRUE(Defined(block)) << "the second reference names it";
    Erase(second);
    EraseAnonymousBlockNothingRefersTo(id);
    EXPECT_FALSE(Defined(block));
}

TEST_F(AnonymousBlockKitTest, AReferenceInsideAnotherBlockKeepsIt) {
    ads_name reference;
    const std::wstring block = MakeOneLineBlock(reference);
    const AcDbObjectId id = BlockOfReference(reference);
    Lisp(L"(entmake '((0 . \"BLOCK\") (2 . \"HOLDER\") (70 . 0) (10 0.0 0.0 0.0)))");
    Lisp(L"(entmake (list '(0 . \"INSERT\") (cons 2 \"" + block + L"\") '(10 0.0 0.0 0.0)))");
    Lisp(L"(entmake '((0 . \"ENDBLK\")))");
    Erase(reference);
    EraseAnonymousBlockNothingRefersTo(id);
    EXPECT_TRUE(Defined(block));
}

TEST_F(AnonymousBlockKitTest, AnExplodedReferenceLeavesItsEntitiesAndNoBlock) {
    ads_name reference;
    const std::wstring block = MakeOneLineBlock(reference);
    ExplodeAnonymousReference(reference);
    EXPECT_FALSE(Defined(block));
    EXPECT_TRUE(Holds(L"(= (sslength (ssget \"X\" '((0 . \"LINE\")))) 1)"));
    EXPECT_FALSE(Holds(L"(ssget \"X\" '((0 . \"INSERT\")))"));
}

TEST_F(AnonymousBlockKitTest, ANamedBlockStays) {
    Lisp(L"(entmake '((0 . \"BLOCK\") (2 . \"NAMED\") (70 . 0) (10 0.0 0.0 0.0)))");
    Lisp(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0)))");
    Lisp(L"(entmake '((0 . \"ENDBLK\")))");
    Lisp(L"(entmake '((0 . \"INSERT\") (2 . \"NAMED\") (10 0.0 0.0 0.0)))");
    ads_name reference;
    acdbEntLast(reference);
    const AcDbObjectId id = BlockOfReference(reference);
    ASSERT_FALSE(id.isNull());
    Erase(reference);
    EraseAnonymousBlockNothingRefersTo(id);
    EXPECT_TRUE(Defined(L"NAMED"));
    EXPECT_TRUE(BlockOfReference(reference).isNull()) << "an erased reference names no block";
}

}  // namespace
