// For the tests of the number-entry dialog: a document to run it in, an empty input
// queue and transcript, and the dialog run modally on queued dialog actions.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "ads/input_queue.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "widgets/input_dialog.h"

inline InputEntry Action(const wchar_t* verb, const wchar_t* target, const wchar_t* value = L"") {
    return InputEntry::makeDialogAction(verb, target, value);
}

class InputDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"input.dwg");
        currentInputQueue().clear();
        currentTranscript().clear();
    }
    void TearDown() override {
        currentInputQueue().clear();
        acDocManager->destroyAllDocuments();
    }
    // Runs the dialog with the module's resources pushed on the document manager, as the
    // module's commands do.
    static INT_PTR Run(CDLGInput& dialog, const std::vector<InputEntry>& actions) {
        for (const InputEntry& a : actions) currentInputQueue().push(a);
        return dialog.DoModal();
    }
};
