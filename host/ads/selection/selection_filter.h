// Selection filters: a resbuf list of group tests that an entity's data list must pass to
// enter a selection set.
//
//   (0 . "TEXT,MTEXT") (8 . "QDN_*") (62 . 1)       every test must pass
//   (-4 . "<OR") ... (-4 . "OR>")                    also <AND AND>, <XOR XOR> (two
//                                                    operands), <NOT NOT> (one operand)
//   (-4 . ">=") (40 . 2.5)                           relational test of the next item:
//                                                    * = != /= <> < <= > >= & (bits
//                                                    shared) &= (all bits present)
//   (-4 . ">,>,*") (10 0.0 0.0 0.0)                  per coordinate of a point
//   (-3) (1001 . "APP*")  or  (1001 . "APP*")        carries extended data of an application
//
// Texts are wildcard patterns matched without regard to letter case. A test looks at the
// first group of its code in the entity's list; an entity without group 62 has colour
// 256 (BYLAYER), without 6 the linetype "BYLAYER", without 67 model space (0).
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ads/resbuf.h"

class SelectionFilter {
public:
    struct Node;

    // Nullopt for a list the platform refuses: unbalanced or unknown -4 operators, a NOT
    // without exactly one operand, an XOR without exactly two, an operator at the end.
    // A null list gives a filter that passes everything.
    static std::optional<SelectionFilter> compile(const resbuf* filter);

    // entityList: the entity's data list, with its extended data after a -3 item.
    bool matches(const resbuf* entityList) const;
    bool passesEverything() const { return m_root == nullptr; }
    // The group codes the filter's tests look at (0 for the type), and whether it tests
    // the applications of extended data.
    const std::vector<int>& testedCodes() const { return m_codes; }
    bool testsApplications() const { return m_testsApplications; }
    // Whether it names a code of extended data (1000-1071) outside an application test.
    bool testsExtendedDataCodes() const { return m_testsExtendedDataCodes; }
    // Whether it tests the type (group 0) outside any operator group, and whether an
    // entity whose list has this type could pass those tests (false: it passes no list of
    // that type, whatever else the list holds).
    bool testsTypeFirst() const { return m_testsTypeFirst; }
    bool typeMayPass(std::wstring_view dxfName) const;

private:
    std::shared_ptr<const Node> m_root;
    std::vector<int> m_codes;
    bool m_testsApplications = false;
    bool m_testsExtendedDataCodes = false;
    bool m_testsTypeFirst = false;
};
