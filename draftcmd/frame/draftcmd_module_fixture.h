// The fixture of the module's tests through the real loader: a private install copy with
// the modules of its support folder loaded into the test process, a fresh drawing, and
// helpers to evaluate LISP and read the recorded command runs.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ads/commands/command_processor.h"
#include "app/install_copy_fixture.h"
#include "lisp/lisp_engine.h"

class DraftModuleTest : public InstallCopyModuleTest {
protected:
    // True when the LISP expression gives a value other than nil.
    static bool LispHolds(const std::wstring& expression) {
        resbuf* value = nullptr;
        const bool holds = lispEvaluate(expression, &value) == RTNORM && value && value->restype != RTNIL;
        acutRelRb(value);
        return holds;
    }
    // The text a LISP expression gives (empty for another value).
    static std::wstring LispText(const std::wstring& expression) {
        resbuf* value = nullptr;
        lispEvaluate(expression, &value);
        std::wstring text = value && value->restype == RTSTR ? value->resval.rstring : L"";
        acutRelRb(value);
        return text;
    }
};
