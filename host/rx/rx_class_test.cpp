// The run-time class system: registration, type queries across module copies of a
// class, the class-mismatch stop, protocol extensions, services and dictionaries.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "rx/rx_abort_hook.h"
#include "rx/rx_test_classes.h"

// The "other module's" copy of the shape class (defined in rx_class_copy_test.cpp):
// its own C++ class and descriptor cache, registered name "RxTestShape".
AcRxClass* otherModuleShapeDesc();
AcRxObject* otherModuleCastToShape(AcRxObject* obj);
void otherModuleRxInitShape();
void otherModuleResetClasses();

namespace {

struct AbortCaught : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class RxClassTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = acrxSetAbortHandler([this](const std::wstring& message) {
            abortMessage = message;
            throw AbortCaught("acrx_abort");
        });
        resetTestClasses();
        otherModuleResetClasses();
    }
    void TearDown() override { acrxSetAbortHandler(previous); }
    RxAbortHandler previous;
    std::wstring abortMessage;
};

TEST_F(RxClassTest, HostRootClassesAreRegisteredWithTheirParents) {
    AcRxClass* root = AcRxObject::desc();
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->name(), L"AcRxObject");
    EXPECT_EQ(root->myParent(), nullptr);
    ASSERT_NE(AcRxClass::desc(), nullptr);
    EXPECT_EQ(AcRxClass::desc()->myParent(), root);
    EXPECT_TRUE(AcRxClass::desc()->isKindOf(AcRxClass::desc()));
    EXPECT_EQ(acrxSysRegistry()->at(ACRX_CLASS_DICTIONARY), acrxClassDictionary);
    EXPECT_EQ(acrxSysRegistry()->at(L"ServiceDictionary"), acrxServiceDictionary);
    EXPECT_NE(acrxSysRegistry()->at(L"DynamicLinker"), nullptr) << "the linker is there from the start";
    EXPECT_NE(acrxFindClass(L"AcRxDynamicLinker"), nullptr);
}

TEST_F(RxClassTest, ClassesOfOtherHostAreasAreRegisteredAtStart) {
    // Found by name as a module finds them, linked to their parents whatever the order in
    // which the host's source files registered them.
    AcRxClass* line = acrxFindClass(L"AcDbLine");
    AcRxClass* entity = acrxFindClass(L"AcDbEntity");
    ASSERT_NE(line, nullptr);
    ASSERT_NE(entity, nullptr);
    EXPECT_TRUE(line->isDerivedFrom(entity));
    EXPECT_TRUE(line->isDerivedFrom(AcRxObject::desc()));
    EXPECT_FALSE(entity->isDerivedFrom(line));
}

TEST_F(RxClassTest, RegistrationKeepsTheValuesAndTheTextsAsWritten) {
    EXPECT_EQ(RxTestShape::desc(), nullptr) << "a class is unregistered until rxInit";
    RxTestShape::rxInit();
    RxTestBalloon::rxInit();
    AcRxClass* shape = RxTestShape::desc();
    ASSERT_NE(shape, nullptr);
    EXPECT_STREQ(shape->name(), L"RxTestShape");
    EXPECT_STREQ(shape->dxfName(), L"ZrvTestShape");
    EXPECT_STREQ(shape->appName(), L"_T(\"Drafting zrv TestShape\")");
    EXPECT_EQ(shape->proxyFlags(), 129);
    int maint = 0;
    EXPECT_EQ(shape->dwgVersion(maint), 31);
    EXPECT_EQ(maint, 8);
    EXPECT_EQ(shape->myParent(), AcRxObject::desc());

    AcRxClass* balloon = RxTestBalloon::desc();
    ASSERT_NE(balloon, nullptr);
    EXPECT_STREQ(balloon->dxfName(), L"zrvTestBalloon");
    EXPECT_STREQ(balloon->appName(), L"RxTestBalloon");
    EXPECT_EQ(balloon->proxyFlags(), 3071);
    EXPECT_EQ(balloon->myParent(), shape);
    EXPECT_EQ(acrxClassDictionary->at(L"RxTestBalloon"), balloon);
}

TEST_F(RxClassTest, SecondRxInitRegistersOnce) {
    RxTestShape::rxInit();
    AcRxClass* first = RxTestShape::desc();
    int entries = acrxClassDictionary->numEntries();
    RxTestShape::rxInit();
    EXPECT_EQ(RxTestShape::desc(), first);
    EXPECT_EQ(acrxClassDictionary->numEntries(), entries);
    EXPECT_EQ(RxTestShape::rxInit(nullptr), first);
}

TEST_F(RxClassTest, TypeQueriesFollowTheParentChain) {
    RxTestShape::rxInit();
    RxTestBalloon::rxInit();
    RxTestProtocol::rxInit();
    std::unique_ptr<AcRxObject> balloon(RxTestBalloon::desc()->create());
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->isA(), RxTestBalloon::desc());
    struct Case {
        AcRxClass* cls;
        bool kindOf;
    } cases[] = {
        {RxTestBalloon::desc(), true},
        {RxTestShape::desc(), true},
        {AcRxObject::desc(), true},
        {RxTestProtocol::desc(), false},
        {AcRxClass::desc(), false},
        {nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(balloon->isKindOf(c.cls), c.kindOf) << (c.cls ? c.cls->name() : L"null");
    }
    EXPECT_NE(RxTestShape::cast(balloon.get()), nullptr);
    EXPECT_EQ(RxTestProtocol::cast(balloon.get()), nullptr);
    EXPECT_EQ(RxTestShape::cast(nullptr), nullptr);
    std::unique_ptr<AcRxObject> shape(RxTestShape::desc()->create());
    EXPECT_EQ(RxTestBalloon::cast(shape.get()), nullptr);
    EXPECT_FALSE(RxTestShape::desc()->isDerivedFrom(RxTestBalloon::desc()));
    EXPECT_EQ(RxTestProtocol::desc()->create(), nullptr) << "a class without constructor creates nothing";
}

TEST_F(RxClassTest, AnotherModulesCopyOfTheClassFindsTheSameDescriptorByName) {
    EXPECT_EQ(otherModuleShapeDesc(), nullptr);
    RxTestShape::rxInit();  // this "module" registers; the other never does
    ASSERT_NE(otherModuleShapeDesc(), nullptr);
    EXPECT_EQ(otherModuleShapeDesc(), RxTestShape::desc());
    RxTestBalloon::rxInit();
    std::unique_ptr<AcRxObject> balloon(RxTestBalloon::desc()->create());
    EXPECT_EQ(otherModuleCastToShape(balloon.get()), balloon.get());
    std::unique_ptr<AcRxObject> unrelated(new RxTestProtocol());
    RxTestProtocol::rxInit();
    EXPECT_EQ(otherModuleCastToShape(unrelated.get()), nullptr);
    // The other copy's rxInit finds the class registered and adds nothing.
    int entries = acrxClassDictionary->numEntries();
    otherModuleRxInitShape();
    EXPECT_EQ(acrxClassDictionary->numEntries(), entries);
    EXPECT_EQ(otherModuleShapeDesc(), RxTestShape::desc());
}

TEST_F(RxClassTest, NameRegisteredToAnotherClassStopsTheHost) {
    RxTestShape::rxInit();
    AcRxClass* mine = RxTestShape::desc();
    deleteAcRxClass(mine);
    EXPECT_EQ(acrxClassDictionary->at(L"RxTestShape"), nullptr);
    AcRxClass* intruder = newAcRxClass(L"RxTestShape", L"AcRxObject", 0, 0);
    ASSERT_NE(intruder, mine);
    EXPECT_THROW(RxTestShape::rxInit(), AbortCaught);
    EXPECT_EQ(abortMessage, L"Class mismatch");
    deleteAcRxClass(intruder);
    // With the name free again, the cached class registers anew.
    RxTestShape::rxInit();
    EXPECT_NE(RxTestShape::desc(), nullptr);
    EXPECT_EQ(acrxClassDictionary->at(L"RxTestShape"), RxTestShape::desc());
}

TEST_F(RxClassTest, DeletedClassLeavesNoEntryAndChildrenLoseTheParent) {
    RxTestShape::rxInit();
    RxTestBalloon::rxInit();
    AcRxClass* balloon = RxTestBalloon::desc();
    AcRxClass* shape = RxTestShape::desc();
    ASSERT_TRUE(balloon->isDerivedFrom(shape));
    deleteAcRxClass(shape);
    EXPECT_EQ(acrxFindClass(L"RxTestShape"), nullptr);
    EXPECT_FALSE(balloon->isDerivedFrom(shape));
    EXPECT_EQ(balloon->myParent(), nullptr);
    AcRxClass* again = newAcRxClass(L"RxTestShape", L"AcRxObject", 31, 8);
    EXPECT_EQ(balloon->myParent(), again) << "the parent is found again by name";
}

TEST_F(RxClassTest, ClassRegisteredBeforeItsParentLinksWhenTheHierarchyIsBuilt) {
    AcRxClass* child = newAcRxClass(L"RxLateChild", L"RxLateParent", 0, 0);
    EXPECT_EQ(child->myParent(), nullptr);
    AcRxClass* parent = newAcRxClass(L"RxLateParent", L"AcRxObject", 0, 0);
    acrxBuildClassHierarchy();
    EXPECT_EQ(child->myParent(), parent);
    EXPECT_TRUE(child->isDerivedFrom(AcRxObject::desc()));
    deleteAcRxClass(child);
    deleteAcRxClass(parent);
}

TEST_F(RxClassTest, ProtocolExtensionsAreFoundThroughTheParentClass) {
    RxTestShape::rxInit();
    RxTestBalloon::rxInit();
    RxTestProtocol::rxInit();
    AcRxClass* protocol = RxTestProtocol::desc();
    RxTestProtocol onShape(1), onBalloon(2);
    std::unique_ptr<AcRxObject> balloon(RxTestBalloon::desc()->create());
    std::unique_ptr<AcRxObject> shape(RxTestShape::desc()->create());

    EXPECT_EQ(balloon->queryX(protocol), nullptr);
    EXPECT_EQ(RxTestShape::desc()->addX(protocol, &onShape), nullptr);
    EXPECT_EQ(balloon->queryX(protocol), &onShape) << "found through the parent";
    EXPECT_EQ(RxTestBalloon::desc()->getX(protocol), nullptr) << "getX looks at the class only";

    EXPECT_EQ(RxTestBalloon::desc()->addX(protocol, &onBalloon), nullptr);
    EXPECT_EQ(balloon->x(protocol), &onBalloon) << "the class's own extension comes first";
    EXPECT_EQ(shape->queryX(protocol), &onShape);

    EXPECT_EQ(RxTestBalloon::desc()->delX(protocol), &onBalloon);
    EXPECT_EQ(RxTestBalloon::desc()->delX(protocol), nullptr);
    EXPECT_EQ(balloon->queryX(protocol), &onShape);
    RxTestProtocol replacement(3);
    EXPECT_EQ(RxTestShape::desc()->addX(protocol, &replacement), &onShape) << "addX returns what it replaces";
    EXPECT_EQ(RxTestShape::desc()->delX(protocol), &replacement);
    EXPECT_EQ(balloon->queryX(protocol), nullptr);
    // An object of the protocol class answers for itself.
    EXPECT_EQ(onShape.queryX(protocol), &onShape);
}

TEST_F(RxClassTest, CloneCreatesThroughTheClassAndCopies) {
    RxTestShape::rxInit();
    RxTestBalloon::rxInit();
    std::unique_ptr<AcRxObject> made(RxTestBalloon::desc()->create());
    auto* balloon = RxTestBalloon::cast(made.get());
    ASSERT_NE(balloon, nullptr);
    balloon->size = 7;
    balloon->number = 12;
    std::unique_ptr<AcRxObject> copy(balloon->clone());
    auto* copied = RxTestBalloon::cast(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, balloon);
    EXPECT_EQ(copied->size, 7);
    EXPECT_EQ(copied->number, 12);
    std::unique_ptr<AcRxObject> shape(RxTestShape::desc()->create());
    EXPECT_EQ(copied->copyFrom(shape.get()), Acad::eNotThatKindOfClass);
    RxTestProtocol::rxInit();
    RxTestProtocol noCons;
    EXPECT_EQ(noCons.clone(), nullptr);
    EXPECT_EQ(RxTestProtocol::pseudoConstructor(), nullptr);
}

TEST_F(RxClassTest, ServicesRegisterOncePerName) {
    EXPECT_FALSE(acrxServiceIsRegistered(L"RxTestService"));
    AcRxObject* service = acrxRegisterService(L"RxTestService");
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(acrxServiceIsRegistered(L"RxTestService"));
    EXPECT_EQ(acrxRegisterService(L"RxTestService"), service);
    EXPECT_FALSE(acrxServiceIsRegistered(L"rxtestservice")) << "service names keep their case";
    AcRxObject* removed = acrxServiceDictionary->remove(L"RxTestService");
    EXPECT_EQ(removed, service);
    delete removed;
    EXPECT_FALSE(acrxServiceIsRegistered(L"RxTestService"));
    EXPECT_EQ(acrxServiceDictionary->remove(L"RxTestService"), nullptr);
    EXPECT_EQ(acrxRegisterService(nullptr), nullptr);
    EXPECT_FALSE(acrxServiceIsRegistered(nullptr));
}

TEST_F(RxClassTest, DictionaryPutsReplacesRemovesAndIterates) {
    AcRxDictionary dict;
    RxTestProtocol a(1), b(2), c(3);
    EXPECT_EQ(dict.atPut(L"b", &b), nullptr);
    EXPECT_EQ(dict.atPut(L"a", &a), nullptr);
    EXPECT_EQ(dict.atPut(L"a", &c), &a);
    EXPECT_EQ(dict.at(L"a"), &c);
    EXPECT_EQ(dict.at(L"A"), nullptr);
    EXPECT_EQ(dict.numEntries(), 2);
    std::unique_ptr<AcRxDictionaryIterator> it(dict.newIterator());
    std::wstring keys;
    for (; !it->done(); it->next()) keys += it->key();
    EXPECT_EQ(keys, L"ab");
    EXPECT_EQ(dict.remove(L"a"), &c);
    EXPECT_FALSE(dict.has(L"a"));

    AcRxDictionary caseless(true);
    caseless.atPut(L"Name", &a);
    EXPECT_EQ(caseless.at(L"NAME"), &a);
    std::unique_ptr<AcRxDictionaryIterator> it2(caseless.newIterator());
    EXPECT_STREQ(it2->key(), L"Name");
}

// Removing the entry the iterator stands on, or entries ahead of it, leaves the walk
// going over the entries that remain, each once, in key order.
TEST_F(RxClassTest, DictionaryIteratorSurvivesRemovals) {
    AcRxDictionary dict;
    RxTestProtocol objects[5] = {RxTestProtocol(0), RxTestProtocol(1), RxTestProtocol(2), RxTestProtocol(3),
                                 RxTestProtocol(4)};
    const wchar_t* keys[] = {L"a", L"b", L"c", L"d", L"e"};
    for (int i = 0; i < 5; ++i) dict.atPut(keys[i], &objects[i]);
    std::unique_ptr<AcRxDictionaryIterator> it(dict.newIterator());
    std::wstring seen;
    for (; !it->done(); it->next()) {
        seen += it->key();
        EXPECT_NE(it->object(), nullptr);
        if (seen == L"ab") {
            dict.remove(L"b");  // the current entry
            dict.remove(L"d");  // one ahead
            EXPECT_EQ(it->object(), nullptr);
        }
    }
    EXPECT_EQ(seen, L"abce");
}

TEST_F(RxClassTest, AbortFormatsWideTexts) {
    EXPECT_THROW(acrx_abort(L"%s: %d", L"bad class", 7), AbortCaught);
    EXPECT_EQ(abortMessage, L"bad class: 7");
}

}  // namespace
