// The class frame of the older entity classes: registration with the row's values, one
// registration however often rxInit runs, the descriptor shared by desc and isA, the
// factory, the stop on a name taken by another class; and the module's start-up and
// unload of its classes and their services.
#include "annocore/legacy/legacy_class_frame.h"

#include <gtest/gtest.h>

#include <memory>

#include "annocore/legacy/module_classes.h"
#include "rx/rx_abort_hook.h"
#include "rx/rx_dictionary.h"

namespace {

// The probe adds nothing to AcDbEntity but the declared class members, so what the tests observe
// comes from the frame macro.
class LegacyFrameProbe : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(LegacyFrameProbe);
};

constexpr LegacyClassRow kProbeRow{L"LegacyFrameProbe", L"zrvLegacyFrameProbe", L"_T(\"AutoCAD zrv Probe\")"};

}  // namespace

LEGACY_ENTITY_DEFINE_MEMBERS(LegacyFrameProbe, kProbeRow)

namespace {

// Thrown by the abort handler to leave rxInit in place of stopping the process, so that a test can
// catch it.
struct AbortCaught {};

class LegacyClassFrame : public ::testing::Test {
protected:
    void TearDown() override {
        // Each test must start with the name free and the cache null. Deleting the class alone
        // could leave gpDesc pointing at a freed descriptor, and the first test expects desc() to
        // be null.
        if (AcRxClass* cls = acrxFindClass(kProbeRow.className)) deleteAcRxClass(cls);
        LegacyFrameProbe::gpDesc = nullptr;
        acrxSetAbortHandler(previous);
    }
    // Installed as the fixture is built, before the test body runs. The handler captures this, so
    // TearDown has to put the previous one back before the fixture is destroyed.
    RxAbortHandler previous = acrxSetAbortHandler([this](const std::wstring& message) {
        abortMessage = message;
        throw AbortCaught();
    });
    std::wstring abortMessage;
};

TEST_F(LegacyClassFrame, RegistersOnceWithTheRowsValuesAndSharesTheDescriptor) {
    EXPECT_EQ(LegacyFrameProbe::desc(), nullptr);
    LegacyFrameProbe::rxInit();
    AcRxClass* cls = LegacyFrameProbe::desc();
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(acrxFindClass(L"LegacyFrameProbe"), cls);
    EXPECT_STREQ(cls->dxfName(), L"zrvLegacyFrameProbe") << "the DXF name is registered as written";
    EXPECT_STREQ(cls->appName(), L"_T(\"AutoCAD zrv Probe\")") << "the whole literal text";
    EXPECT_EQ(cls->proxyFlags(), 3071);
    int maintenance = 0;
    EXPECT_EQ(cls->dwgVersion(maintenance), 31);
    EXPECT_EQ(maintenance, 8);
    // Parents are registered by name and linked by this call, so it has to come before
    // isDerivedFrom.
    acrxBuildClassHierarchy();
    EXPECT_TRUE(cls->isDerivedFrom(AcDbEntity::desc()));

    // The count is taken after the first registration; neither form of rxInit may add a second
    // entry.
    const int entries = acrxClassDictionary->numEntries();
    LegacyFrameProbe::rxInit();
    EXPECT_EQ(LegacyFrameProbe::rxInit(nullptr), cls);
    EXPECT_EQ(acrxClassDictionary->numEntries(), entries);

    // create() hands over a new object that the caller owns.
    std::unique_ptr<AcRxObject> made(cls->create());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->isA(), cls);
    EXPECT_NE(LegacyFrameProbe::cast(made.get()), nullptr);
}

TEST_F(LegacyClassFrame, ANameTakenByAnotherClassStopsTheHost) {
    LegacyFrameProbe::rxInit();
    // Deleting the class frees its name, and the intruder then takes it with a different
    // descriptor, which rxInit must refuse.
    deleteAcRxClass(LegacyFrameProbe::desc());
    AcRxClass* intruder = newAcRxClass(L"LegacyFrameProbe", L"AcDbEntity", 0, 0);
    EXPECT_THROW(LegacyFrameProbe::rxInit(), AbortCaught);
    EXPECT_EQ(abortMessage, L"Class mismatch");
    // The intruder is removed here, so TearDown finds no class left under the name.
    deleteAcRxClass(intruder);
}

TEST(AnnotationModuleClasses, StartUpRegistersClassesAndServicesAndUnloadRemovesThem) {
    auto classes = AnnotationModuleClasses();
    ASSERT_FALSE(classes.empty());
    EXPECT_STREQ(classes.front().name, L"CZRVDimEntity") << "the current entity comes first";
    // The test relies on the module's classes not being registered earlier in the same process.
    for (const ModuleClass& c : classes) EXPECT_EQ(acrxFindClass(c.name), nullptr) << c.name;

    RegisterAnnotationModuleClasses();
    for (const ModuleClass& c : classes) {
        ASSERT_NE(*c.descriptorCache, nullptr) << c.name;
        EXPECT_EQ(acrxFindClass(c.name), *c.descriptorCache) << c.name;
        EXPECT_TRUE((*c.descriptorCache)->isDerivedFrom(AcDbEntity::desc())) << c.name;
        EXPECT_TRUE(acrxServiceIsRegistered(c.name)) << c.name;
    }
    // A second start finds everything in place.
    const int services = acrxServiceDictionary->numEntries();
    // Repeating the start must leave the number of services unchanged.
    RegisterAnnotationModuleClasses();
    EXPECT_EQ(acrxServiceDictionary->numEntries(), services);

    UnregisterAnnotationModuleClasses();
    for (const ModuleClass& c : classes) {
        // The cache has to be cleared along with the dictionary entry, or it would keep pointing
        // at a deleted descriptor.
        EXPECT_EQ(*c.descriptorCache, nullptr) << c.name;
        EXPECT_EQ(acrxFindClass(c.name), nullptr) << c.name;
        EXPECT_FALSE(acrxServiceIsRegistered(c.name)) << c.name;
    }
}

}  // namespace
