// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/sentence.h"

#include <cstddef>
#include <utility>

namespace mokaru::tiles {

// Each place is filled once, from left to right, so that a part holding
// "%2" of its own is never filled again.
std::string Sentence::written() const
{
    // Plain words go out untouched: a "%1" inside a name is not a place, and `capital` has no
    // effect on them.
    if (plain)
        return text;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The '\0' lets a "%" at the very end match neither kind of place, so it is copied as it
        // stands.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next == 'n' && count) {
            out += std::to_string(*count);
            ++i;
        } else if (text[i] == '%' && next >= '1' && next <= '9'
                   && static_cast<std::size_t>(next - '1') < parts.size()) {
            // Only one digit is read: "%12" is part 1 followed by "2". With two parts, "%3" fails
            // the size check and stays in the text.
            out += parts[static_cast<std::size_t>(next - '1')].written();
            ++i;
        } else {
            out += text[i];
        }
    }
    // Done after filling, since the first letter may come from a part.
    if (capital && !out.empty() && out.front() >= 'a' && out.front() <= 'z')
        out.front() = static_cast<char>(out.front() - 'a' + 'A');
    return out;
}

Sentence said(const char* text, std::vector<Sentence> parts)
{
    return Sentence{text, std::move(parts), {}, false, false};
}

Sentence counted(const char* text, int count, std::vector<Sentence> parts)
{
    return Sentence{text, std::move(parts), count, false, false};
}

Sentence plainWords(std::string words) { return Sentence{std::move(words), {}, {}, true, false}; }

Sentence plainNumber(long long number) { return plainWords(std::to_string(number)); }

}  // namespace mokaru::tiles
