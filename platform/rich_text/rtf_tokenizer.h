// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace mokaru::platform {

// One lexical element of an RTF stream.
struct RtfToken {
    enum class Kind { GroupStart, GroupEnd, ControlWord, ControlSymbol, HexByte, Text, Binary, End };

    Kind kind = Kind::End;
    QByteArrayView bytes;  // the control word's letters, a run of plain text, or the raw bytes of \bin
    bool hasParameter = false;
    int parameter = 0;      // clamped to the int range
    char symbol = 0;        // the character of a control symbol
    std::uint8_t byte = 0;  // the value of \'hh
};

// Splits an RTF stream into tokens. Line breaks in the stream are dropped, a backslash before a
// line break is the control word "par", and \binN takes the next N raw bytes (as many as remain).
class RtfTokenizer {
public:
    explicit RtfTokenizer(QByteArrayView data);

    RtfToken next();

private:
    RtfToken readControl();
    RtfToken readControlWord();
    RtfToken readHexByte();
    RtfToken readText();
    static const char* readParameter(const char* p, const char* end, RtfToken& token);

    QByteArrayView data_;
    qsizetype position_ = 0;
};

// A table from control words to what they are, for the look-up of every word the reader meets:
// open addressing in a table at most a quarter full, so that a look-up is one short hash and
// mostly one comparison, and nothing is allocated.
template <typename Value>
class RtfWordTable {
public:
    RtfWordTable(std::initializer_list<std::pair<std::string_view, Value>> entries)
    {
        for (const auto& [word, value] : entries)
            add(word, value);
    }

    // Keeps the value a word already has; returns the word's value. The word's letters must
    // outlive the table.
    Value& add(std::string_view word, Value value)
    {
        if ((count_ + 1) * 4 > slots_.size())
            grow();
        Slot& slot = slots_[indexOf(word)];
        if (slot.word.empty()) {
            slot = Slot{word, value};
            ++count_;
        }
        return slot.value;
    }

    const Value* find(std::string_view word) const
    {
        if (word.empty())
            return nullptr;
        const Slot& slot = slots_[indexOf(word)];
        return slot.word.empty() ? nullptr : &slot.value;
    }

    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (const Slot& slot : slots_) {
            if (!slot.word.empty())
                visit(slot.word, slot.value);
        }
    }

private:
    struct Slot {
        std::string_view word;
        Value value{};
    };

    static std::size_t hashOf(std::string_view word)
    {
        std::size_t hash = 14695981039346656037ULL;
        for (const char c : word) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ULL;
        }
        return hash ^ (hash >> 32);
    }

    // The slot that holds the word, or the empty one where it would go.
    std::size_t indexOf(std::string_view word) const
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hashOf(word) & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.word.empty() || slot.word == word)
                return i;
        }
    }

    void grow()
    {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::max<std::size_t>(16, slots_.size() * 2)));
        for (const Slot& slot : old) {
            if (!slot.word.empty())
                slots_[indexOf(slot.word)] = slot;
        }
    }

    std::vector<Slot> slots_ = std::vector<Slot>(16);
    std::size_t count_ = 0;
};

inline std::string_view wordView(QByteArrayView word) { return {word.data(), static_cast<std::size_t>(word.size())}; }

}  // namespace mokaru::platform
