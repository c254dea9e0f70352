// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A text the game shows or speaks to the player, kept as the English text
// marked for the catalogue (MOKARU_TEXT) and what fills its places, so that
// the window can put it in the player's language: %1, %2, ... take the parts
// in order, each a sentence of its own or plain words (a number), and %n
// takes the count, which also chooses the plural form. Whole sentences with
// places rather than joined pieces, since the order of words differs from
// one language to another.

#include "platform/translation/marked_text.h"

// Marks a text with plural forms, as MOKARU_TEXT marks one without: the
// catalogue gives it a form for each count, English included ("1 pair ago",
// "2 pairs ago"). Written in its plural form, with %n for the count.
#define MOKARU_PLURAL_TEXT(context, text) text

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace mokaru::tiles {

struct Sentence {
    std::string text;
    std::vector<Sentence> parts;
    std::optional<int> count;
    bool plain = false;    // not translated: a number or a name
    bool capital = false;  // begins a sentence: its first letter in capitals

    bool empty() const { return text.empty(); }
    // The text as written, with its places filled: English, but for the
    // singular of a counted text (`written` gives the form it was written
    // in; the catalogue holds the singular).
    std::string written() const;

    friend bool operator==(const Sentence&, const Sentence&) = default;
    friend bool operator==(const Sentence& sentence, std::string_view words) { return sentence.written() == words; }
    friend std::ostream& operator<<(std::ostream& out, const Sentence& sentence) { return out << sentence.written(); }
};

// A marked text with its parts: said(MOKARU_TEXT("MokaruTiles", "Deal %1 can be won."), {plainNumber(7)}).
Sentence said(const char* text, std::vector<Sentence> parts = {});
// A marked text with a count: counted(MOKARU_PLURAL_TEXT("MokaruTiles", "%n tiles left"), 4).
Sentence counted(const char* text, int count, std::vector<Sentence> parts = {});
Sentence plainWords(std::string words);
Sentence plainNumber(long long number);

}  // namespace mokaru::tiles
