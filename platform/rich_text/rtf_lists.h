// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/rich_text/rtf_state.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

namespace mokaru::platform {

// One level of a list of the list table: how it numbers and the text around the numbers, where
// the characters 0 to 8 stand for the numbers of levels 1 to 9.
struct RtfListLevel {
    RtfNumberFormat format = RtfNumberFormat::Decimal;
    int startAt = 1;
    QString text;
    QString follow = QStringLiteral("\t");  // what separates the marker from the text
};

// The format that a list level's \levelnfc number gives.
RtfNumberFormat numberFormatOfLevel(int levelnfc);

// The number as the format writes it: 3 as "3", "III", "iii", "C" or "c".
QString formatNumber(int number, RtfNumberFormat format);

// Counts the numbered paragraphs of each list and level and writes the markers that writers
// leave to the reader.
class RtfListNumbering {
public:
    void addList(int id, std::vector<RtfListLevel> levels);
    void addOverride(int override, int listId);

    // The marker of the next paragraph of list override \lsN at the level; empty when the document
    // does not define that list.
    QString nextMarker(int override, int level);
    // The marker of the next paragraph numbered by a \pn group.
    QString nextMarker(const RtfOldNumbering& numbering);
    // A paragraph without numbering ends the run of \pn numbers.
    void paragraphWithoutNumbering();

private:
    struct Counted {
        std::vector<RtfListLevel> levels;
        std::array<int, 9> counters{};
    };

    std::map<int, Counted> lists_;
    std::map<int, int> overrides_;
    int oldCounter_ = 0;
};

}  // namespace mokaru::platform
