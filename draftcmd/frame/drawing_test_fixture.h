// A fixture for the module's library tests that need a drawing but no loaded module: a
// fresh document for each test, LISP evaluation and the transcript.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ads/input_queue.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "lisp/lisp_engine.h"

class DraftDrawingTest : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"Drawing1.dwg"); }
    void TearDown() override { acDocManager->destroyAllDocuments(); }

    static void answer(std::initializer_list<InputEntry> entries) {
        for (const auto& e : entries) currentInputQueue().push(e);
    }
    static std::wstring transcript() { return currentTranscript().text(); }
    // True when the LISP expression gives a value other than nil.
    static bool LispHolds(const std::wstring& expression) {
        resbuf* value = nullptr;
        const bool holds = lispEvaluate(expression, &value) == RTNORM && value && value->restype != RTNIL;
        acutRelRb(value);
        return holds;
    }
};
