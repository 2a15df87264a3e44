// For tests that run a parts-list command with its dialog in a drawing of balloons and
// rows: the data-model fixture with the input queue and transcript emptied, queued dialog
// actions, picks of entities by handle and a look into the transcript.
#pragma once

#include <string>

#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "mfc/gdi_objects.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/model/model_test_fixture.h"
#include "widgets/test_resources.h"

inline InputEntry Action(const wchar_t* verb, const wchar_t* target, const wchar_t* value = L"") {
    return InputEntry::makeDialogAction(verb, target, value);
}

class DialogCommandTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        currentInputQueue().clear();
        currentTranscript().clear();
    }
    void TearDown() override {
        currentInputQueue().clear();
        ModelTest::TearDown();
    }
    // A user's pick of the entity, named by its handle.
    static InputEntry PickOf(AcDbObjectId id) {
        wchar_t handle[32];
        id.handle().getIntoAsciiBuffer(handle);
        return InputEntry::makePickHandle(handle);
    }
    static bool Printed(const wchar_t* text) { return currentTranscript().text().find(text) != std::wstring::npos; }
    // The module's icons and bitmaps from the install folder, for dialogs that show them.
    static void UseModuleImages() { setBitmapResourceFolder(PartlistInstance(), PartlistTestResources::Folder()); }
};
