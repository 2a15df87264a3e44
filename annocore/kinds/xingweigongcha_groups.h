// The geometric tolerance frame's sequence of 39 groups: its DXF groups after the kind
// name and its old record alike. The per-row and per-cell arrays travel as texts joined
// with "|" (four cells for the row arrays, three for a row of datum cells).
#pragma once

#include <span>

#include "annocore/entity/kind_list_fields.h"
#include "annocore/kinds/xingweigongcha_param.h"

// One group of the sequence: a single field, or an array of int or text cells joined.
struct ToleranceGroup {
    ListField<XingWeiGongChaParam> field{};
    const XingWeiGongChaParam::IntCell* ints = nullptr;
    const XingWeiGongChaParam::TextCell* texts = nullptr;
    int cells = 0;

    // The group code as a DXF group and as extended data.
    int Code() const;
    int XDataCode() const;
};

std::span<const ToleranceGroup> ToleranceGroups();
// The cells of a joined group, "|" between them, integers in decimal.
CString JoinToleranceCells(const XingWeiGongChaParam& p, const ToleranceGroup& g);
// Fills the group's cells from a joined text, from the first piece on (empty pieces kept;
// a text without "|" is one piece); cells without a piece keep their values. An integer
// cell takes the leading decimal integer of its piece, 0 without digits.
void SplitToleranceCells(const CString& joined, XingWeiGongChaParam& p, const ToleranceGroup& g);
