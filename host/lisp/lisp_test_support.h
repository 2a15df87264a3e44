// Helpers of the evaluator's tests: a fresh document for each test and evaluation of
// source text to the printed form of its last value (or the error it raised).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ed/document.h"
#include "lisp/lisp_error.h"
#include "lisp/lisp_machine.h"
#include "lisp/lisp_printer.h"
#include "lisp/lisp_reader.h"

class LispDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->destroyAllDocuments();
        acDocManager->createDocument(L"Lisp.dwg");
    }
    void TearDown() override { acDocManager->destroyAllDocuments(); }

    // Evaluates every form; gives prin1 of the last value, or "error: <message>".
    static std::wstring run(const std::wstring& source) {
        LispMachine machine(curDoc());
        LispReader reader(source);
        LispRef form;
        LispRef last;
        try {
            while (reader.next(&form)) last = machine.eval(form);
        } catch (const LispError& e) {
            return L"error: " + e.message();
        }
        return lispToText(last);
    }
};
