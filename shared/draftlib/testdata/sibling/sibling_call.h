// The record the test sibling module keeps of the last call to one of its exports,
// read and cleared by the tests through the module's "TestSiblingLastCall" export.
#pragma once

struct SiblingCall {
    const char* exportName;  // null before the first call
    int argumentCount;
    long long arguments[12];  // each argument widened to 64 bits, in order
};

using SiblingLastCallFunction = SiblingCall* (*)();
