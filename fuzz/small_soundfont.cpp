// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/small_soundfont.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace mokaru::fuzz {

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the lowest size bytes of value, least significant first, as RIFF stores numbers: 22050
// (0x5622) in 4 bytes becomes 22 56 00 00. Higher bytes are dropped.
void appendNumber(Bytes& bytes, std::size_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFFU));
}

// Grows bytes by exactly size: a shorter name is filled up with zeros, a longer one would be cut.
void appendName(Bytes& bytes, const std::string& name, std::size_t size)
{
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.resize(bytes.size() + size - name.size(), 0);
}

// The size field counts the body without its padding byte: a 3-byte body gives size 3 but takes 8
// + 3 + 1 = 12 bytes.
Bytes chunk(const char* tag, const Bytes& body)
{
    Bytes bytes(tag, tag + 4);
    appendNumber(bytes, body.size(), 4);
    bytes.insert(bytes.end(), body.begin(), body.end());
    if (body.size() % 2 != 0)
        bytes.push_back(0);
    return bytes;
}

// The type's four bytes count towards the list's size. Each part comes padded from chunk(), so the
// next one starts at an even offset.
Bytes list(const char* tag, const char* type, const std::vector<Bytes>& chunks)
{
    Bytes body(type, type + 4);
    for (const Bytes& part : chunks)
        body.insert(body.end(), part.begin(), part.end());
    return chunk(tag, body);
}

}  // namespace

std::vector<unsigned char> smallSoundfont(bool withOddChunk)
{
    // Bank first, then program; the preset header stores them the other way round.
    constexpr std::array<std::pair<int, int>, 4> presets{{{0, 0}, {0, 77}, {8, 4}, {128, 0}}};
    Bytes headers;
    // One turn more than there are presets writes the closing record. Its bag index, 4, ends the
    // range of the last preset, which owns bag 3 alone.
    for (std::size_t i = 0; i <= presets.size(); ++i) {
        const bool last = i == presets.size();
        appendName(headers, last ? "EOP" : "preset" + std::to_string(i), 20);
        appendNumber(headers, last ? 0 : static_cast<std::size_t>(presets[i].second), 2);
        appendNumber(headers, last ? 0 : static_cast<std::size_t>(presets[i].first), 2);
        appendNumber(headers, i, 2);
        headers.resize(headers.size() + 12, 0);  // library, genre and morphology
    }
    Bytes presetBags;
    Bytes presetGenerators;
    // Bag i starts at generator i, so each preset has one generator, whose amount 0 picks
    // instrument 0. The last turn writes the closing bag and an all-zero generator.
    for (std::size_t i = 0; i <= presets.size(); ++i) {
        appendNumber(presetBags, i, 2);
        appendNumber(presetBags, 0, 2);
        appendNumber(presetGenerators, i < presets.size() ? 41 : 0, 2);  // the instrument
        appendNumber(presetGenerators, 0, 2);
    }
    Bytes instruments;
    appendName(instruments, "instrument", 20);
    appendNumber(instruments, 0, 2);
    appendName(instruments, "EOI", 20);
    // The closing record's bag index 1 gives the instrument bag 0 only.
    appendNumber(instruments, 1, 2);
    Bytes instrumentGenerators;
    appendNumber(instrumentGenerators, 53, 2);  // the sample
    appendNumber(instrumentGenerators, 0, 2);
    // Four zero bytes are the closing generator.
    appendNumber(instrumentGenerators, 0, 4);
    Bytes instrumentBags;
    // Four zero bytes are two fields at once: generator 0 and modulator 0 of the first bag. The
    // closing bag then points at generator 1.
    appendNumber(instrumentBags, 0, 4);
    appendNumber(instrumentBags, 1, 2);
    appendNumber(instrumentBags, 0, 2);
    constexpr std::size_t sampleCount = 64;
    Bytes samples;
    // A sawtooth from 0 to 15000 with a period of 16 points, within signed 16 bits. The last 46
    // points lie past the end given in the sample header.
    for (std::size_t i = 0; i < sampleCount + 46; ++i)
        appendNumber(samples, (i % 16) * 1000, 2);
    Bytes sampleHeaders;
    appendName(sampleHeaders, "sample", 20);
    // Start, end, loop start, loop end and rate. The loop from 8 to 56 spans three whole periods,
    // so it joins without a jump: both points hold 8000.
    for (const std::size_t value : {std::size_t{0}, sampleCount, std::size_t{8}, sampleCount - 8, std::size_t{22050}})
        appendNumber(sampleHeaders, value, 4);
    appendNumber(sampleHeaders, 60, 1);
    appendNumber(sampleHeaders, 0, 1);
    appendNumber(sampleHeaders, 0, 2);
    appendNumber(sampleHeaders, 1, 2);
    // A sample header takes 46 bytes, so this fills the whole closing record, not just its name.
    appendName(sampleHeaders, "EOS", 46);
    // One all-zero closing record, shared by the preset and the instrument modulator chunks, as
    // neither has a modulator.
    const Bytes modulators(10, 0);

    Bytes version;
    appendNumber(version, 2, 2);
    appendNumber(version, 4, 2);
    const Bytes body = [&] {
        Bytes riff{'s', 'f', 'b', 'k'};
        // Without the odd chunk the last part is empty and adds no bytes, not even a chunk header.
        for (const Bytes& part :
             {list("LIST", "INFO", {chunk("ifil", version), chunk("INAM", {'s', 'm', 'a', 'l', 'l', 0})}),
              list("LIST", "sdta", {chunk("smpl", samples)}),
              list("LIST", "pdta",
                   {chunk("phdr", headers), chunk("pbag", presetBags), chunk("pmod", modulators),
                    chunk("pgen", presetGenerators), chunk("inst", instruments), chunk("ibag", instrumentBags),
                    chunk("imod", modulators), chunk("igen", instrumentGenerators), chunk("shdr", sampleHeaders),
                    withOddChunk ? chunk("xodd", {1, 2, 3}) : Bytes{}})})
            riff.insert(riff.end(), part.begin(), part.end());
        return riff;
    }();
    return chunk("RIFF", body);
}

}  // namespace mokaru::fuzz
