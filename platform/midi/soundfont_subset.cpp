// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/midi/soundfont_subset.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

namespace mokaru::platform {

namespace {

using Bytes = std::vector<unsigned char>;

// Record sizes of the preset data's tables (SoundFont 2.04, section 7).
constexpr std::size_t PresetHeaderSize = 38;
// Two words: the zone's first generator at 0 and its first modulator at 2.
constexpr std::size_t BagSize = 4;
constexpr std::size_t ModulatorSize = 10;
constexpr std::size_t GeneratorSize = 4;
constexpr std::size_t InstrumentHeaderSize = 22;
constexpr std::size_t SampleHeaderSize = 46;
// Offsets inside the records.
constexpr std::size_t PresetProgramAt = 20;
constexpr std::size_t PresetBankAt = 22;
constexpr std::size_t PresetBagAt = 24;
constexpr std::size_t InstrumentBagAt = 20;
// A generator record with this in its first word holds an instrument's number in its second, at
// byte 2.
constexpr unsigned InstrumentGenerator = 41;

// Low byte first, as RIFF stores numbers. There is no bounds check: at + 1 must lie inside bytes.
unsigned readWord(const Bytes& bytes, std::size_t at) { return bytes[at] | (unsigned{bytes[at + 1]} << 8); }

std::uint32_t readDoubleWord(const unsigned char* at)
{
    // Each byte is widened before its shift; a byte of 0x80 or more moved up by 24 would otherwise
    // overflow a signed int.
    return at[0] | (std::uint32_t{at[1]} << 8) | (std::uint32_t{at[2]} << 16) | (std::uint32_t{at[3]} << 24);
}

void writeWord(Bytes& bytes, std::size_t at, std::size_t value)
{
    // Only the low sixteen bits are stored. The indexes written here fit: the zones copied are
    // separate ranges of tables that were themselves indexed by words, so no new index exceeds the
    // old one.
    bytes[at] = static_cast<unsigned char>(value & 0xFFU);
    bytes[at + 1] = static_cast<unsigned char>((value >> 8) & 0xFFU);
}

void appendDoubleWord(Bytes& bytes, std::size_t value)
{
    // Low byte first: 300, which is 0x12C, becomes 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>((value >> shift) & 0xFFU));
}

// Copies exactly four characters and leaves out the terminating zero, so tag must have at least
// four.
void appendTag(Bytes& bytes, const char* tag) { bytes.insert(bytes.end(), tag, tag + 4); }

// One table of the preset data: its records, all of one size.
struct Table {
    // Borrowed, not owned: the bytes must outlive the table and must not be resized meanwhile.
    const Bytes* bytes = nullptr;
    std::size_t recordSize = 0;

    // The division is exact for tables from readPresetTables, which refuses a size that is not a
    // whole number of records.
    std::size_t count() const { return bytes->size() / recordSize; }
    const unsigned char* record(std::size_t index) const { return bytes->data() + index * recordSize; }
    // For record 3 of the preset headers and offset 24 this reads bytes 138 and 139 (3 * 38 + 24).
    unsigned word(std::size_t index, std::size_t at) const { return readWord(*bytes, index * recordSize + at); }
};

// The tables of one level, presets or instruments: headers, each with the
// first of its zones (bags), each bag with its first generator and modulator;
// the last record of every table only closes the one before.
struct Level {
    Table headers;
    // Where a header keeps its first zone, 24 for presets and 20 for instruments. With the record
    // size this is all that differs between the two levels, so the same code serves both.
    std::size_t headerBagAt = 0;
    Table bags;
    Table modulators;
    Table generators;

    // Makes the unchecked reads elsewhere possible: once zone starts never fall and the closing
    // ones lie inside their tables, the range from one record's start to the next one's can be
    // walked without further tests.
    bool isConsistent() const
    {
        // An empty table would make the count() - 1 below wrap around to a huge index.
        if (headers.count() < 1 || bags.count() < 1 || modulators.count() < 1 || generators.count() < 1)
            return false;
        // Equal neighbours are accepted: they describe a header without zones. A falling start
        // would give a range that ends before it begins.
        for (std::size_t i = 0; i + 1 < headers.count(); ++i)
            if (headers.word(i, headerBagAt) > headers.word(i + 1, headerBagAt))
                return false;
        // Both starts of a bag must hold to this, the generators' at 0 and the modulators' at 2,
        // since each is walked on its own.
        for (std::size_t i = 0; i + 1 < bags.count(); ++i)
            if (bags.word(i, 0) > bags.word(i + 1, 0) || bags.word(i, 2) > bags.word(i + 1, 2))
                return false;
        // The comparison is strict because the closing start must itself name a record: copy reads
        // bag + 1 up to that index. With five bags a closing header naming 4 passes and one naming
        // 5 fails.
        return headers.word(headers.count() - 1, headerBagAt) < bags.count()
            && bags.word(bags.count() - 1, 0) < generators.count()
            && bags.word(bags.count() - 1, 2) < modulators.count();
    }
};

// The same tables rebuilt for the headers kept, with their zones renumbered.
struct LevelCopy {
    // The four tables grow together, and their current lengths serve as the next free indexes.
    // Hence the order of appending matters: a record that names a start goes in before what it
    // starts.
    Bytes headers;
    Bytes bags;
    Bytes modulators;
    Bytes generators;

    // Copies header index with its zones; a generator naming an instrument
    // is given that instrument's new number.
    void copy(const Level& level, std::size_t index, const std::map<unsigned, std::size_t>* instruments)
    {
        // Must come before the bags: the header takes the number of bags copied so far as the
        // start of its own zones.
        appendHeader(level, index);
        // index + 1 is read as well, so index must name a real header and not the closing one. If
        // both starts are equal the header is copied without zones.
        const std::size_t firstBag = level.headers.word(index, level.headerBagAt);
        const std::size_t endBag = level.headers.word(index + 1, level.headerBagAt);
        for (std::size_t bag = firstBag; bag < endBag; ++bag) {
            // The bag records the generator and modulator counts as its starts, so it too goes in
            // before its contents.
            appendBag();
            for (std::size_t g = level.bags.word(bag, 0); g < level.bags.word(bag + 1, 0); ++g) {
                // Noted before the insertion, as the start of the record whose amount may have to
                // be rewritten.
                const std::size_t at = generators.size();
                generators.insert(generators.end(), level.generators.record(g),
                                  level.generators.record(g) + GeneratorSize);
                // At the instrument level the map is null and generators stay as they are, sample
                // numbers included, because the sample headers are kept whole. At the preset level
                // at() finds every number, since choosePresets collected them from these same
                // zones; a number missing from the map would throw.
                if (instruments != nullptr && level.generators.word(g, 0) == InstrumentGenerator)
                    writeWord(generators, at + 2, instruments->at(level.generators.word(g, 2)));
            }
            // Modulators are copied unchanged; only the bag's index to them is new.
            for (std::size_t m = level.bags.word(bag, 2); m < level.bags.word(bag + 1, 2); ++m)
                modulators.insert(modulators.end(), level.modulators.record(m),
                                  level.modulators.record(m) + ModulatorSize);
        }
    }

    // The closing records, copied from the file's own.
    void close(const Level& level)
    {
        // Called once, after the last copy. The closing header receives the total number of bags,
        // which ends the last header copied: after two headers with two and three zones its start
        // is 5.
        appendHeader(level, level.headers.count() - 1);
        appendBag();
        // Added after the closing bag, which therefore points at it: with ten generators copied,
        // the bag names 10 and this one becomes record 10. The modulators work the same way, so a
        // subset with none still has its closing record.
        const unsigned char* lastGenerator = level.generators.record(level.generators.count() - 1);
        generators.insert(generators.end(), lastGenerator, lastGenerator + GeneratorSize);
        const unsigned char* lastModulator = level.modulators.record(level.modulators.count() - 1);
        modulators.insert(modulators.end(), lastModulator, lastModulator + ModulatorSize);
    }

private:
    void appendHeader(const Level& level, std::size_t index)
    {
        // The start of the new record, needed once the insertion has moved the end.
        const std::size_t at = headers.size();
        headers.insert(headers.end(), level.headers.record(index),
                       level.headers.record(index) + level.headers.recordSize);
        // Replaces the start copied from the file, which counted bags that may not have been kept.
        writeWord(headers, at + level.headerBagAt, bags.size() / BagSize);
    }

    void appendBag()
    {
        // The new record is filled with zeros and both of its words are then set, so nothing of
        // the file's bag is copied.
        bags.resize(bags.size() + BagSize);
        writeWord(bags, bags.size() - BagSize, generators.size() / GeneratorSize);
        writeWord(bags, bags.size() - 2, modulators.size() / ModulatorSize);
    }
};

// The presets to keep: each one wanted that the file has, else the one
// FluidSynth plays in its place (the same program in bank 0, then the first
// program of the bank 0 or of the percussion bank).
std::set<PresetNumber> presetsToKeep(const std::set<PresetNumber>& wanted, const std::set<PresetNumber>& present)
{
    // A set, so that two wanted presets falling back on the same one keep it only once.
    std::set<PresetNumber> kept;
    for (const PresetNumber& preset : wanted) {
        // Bank 8 program 30 is looked for as 8:30, then 0:30, then 0:0. Percussion has only two
        // different choices; the second is repeated to fill the array.
        const std::array<PresetNumber, 3> choices = preset.bank == PercussionBank
            ? std::array<PresetNumber, 3>{preset, PresetNumber{PercussionBank, 0}, PresetNumber{PercussionBank, 0}}
            : std::array<PresetNumber, 3>{preset, PresetNumber{0, preset.program}, PresetNumber{0, 0}};
        for (const PresetNumber& choice : choices) {
            // The first choice present wins. When none is, the wanted preset adds nothing, and the
            // result may be empty.
            if (present.contains(choice)) {
                kept.insert(choice);
                break;
            }
        }
    }
    return kept;
}

struct Chunk {
    std::string tag;
    // Where the tag begins; the content starts eight bytes further on.
    std::uint64_t offset = 0;
    // As stored in the file: without the eight bytes of tag and size and without the pad byte.
    std::uint64_t size = 0;
};

// The chunks inside a RIFF or LIST body, each padded to an even size.
std::vector<Chunk> chunksOf(const Bytes& body, std::uint64_t bodyOffset)
{
    std::vector<Chunk> chunks;
    std::size_t at = 0;
    // A last chunk of odd size may lack its pad byte: at may then pass the end.
    while (at <= body.size() && body.size() - at >= 8) {
        // At least eight bytes are left here, so the tag and the size can both be read.
        const std::uint64_t size = readDoubleWord(body.data() + at + 4);
        chunks.push_back({std::string(body.begin() + static_cast<std::ptrdiff_t>(at),
                                      body.begin() + static_cast<std::ptrdiff_t>(at + 4)),
                          bodyOffset + at, size});
        // A chunk that runs past the end is still listed, so that the caller can see and refuse
        // it, but nothing after it can be located. The test also keeps the sum below inside the
        // body, apart from one pad byte.
        if (size > body.size() - at - 8)
            break;
        // An odd size takes one byte more: a chunk of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1U);
    }
    return chunks;
}

bool readAt(std::ifstream& stream, std::uint64_t offset, Bytes& bytes)
{
    // The caller sets the length to read by sizing bytes beforehand.
    stream.seekg(static_cast<std::streamoff>(offset));
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A short read counts as failure, even though some of the bytes were filled in.
    return stream.gcount() == static_cast<std::streamsize>(bytes.size());
}

// The top-level chunks of a soundfont are three lists; only their headers
// and the preset data are read, never the samples.
struct TopLevel {
    // Runs parallel to listTypes: the same index gives a list's place here and its type there.
    std::vector<Chunk> lists;
    std::vector<std::string> listTypes;
    // The content of the pdta list without its type, so that offsets in it start at the first
    // table.
    Bytes presetData;
    std::uint64_t presetDataOffset = 0;
};

std::optional<TopLevel> readTopLevel(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    Bytes header(12);
    // The tests run in order: the header is compared only after all twelve bytes were read.
    if (!stream || !readAt(stream, 0, header) || std::memcmp(header.data(), "RIFF", 4) != 0
        || std::memcmp(header.data() + 8, "sfbk", 4) != 0)
        return std::nullopt;
    std::error_code error;
    // The lists are measured against the real length of the file, not against the size its RIFF
    // header gives.
    const std::uint64_t fileSize = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    TopLevel top;
    std::uint64_t at = 12;
    while (fileSize - at >= 12) {
        Bytes listHeader(12);
        if (!readAt(stream, at, listHeader) || std::memcmp(listHeader.data(), "LIST", 4) != 0)
            return std::nullopt;
        const std::uint64_t size = readDoubleWord(listHeader.data() + 4);
        // The size includes the four bytes of the list's type, so less than 4 is impossible and
        // would wrap around in size - 4 below. The upper limit also keeps a false size from
        // causing a huge allocation.
        if (size < 4 || size > fileSize - at - 8)
            return std::nullopt;
        const std::string type(listHeader.begin() + 8, listHeader.end());
        if (type == "pdta") {
            // The tables begin twelve bytes into the list, after its tag, size and type, and are
            // four bytes shorter than the size says.
            top.presetData.resize(size - 4);
            top.presetDataOffset = at + 12;
            if (!readAt(stream, at + 12, top.presetData))
                return std::nullopt;
        }
        top.lists.push_back({"LIST", at, size});
        top.listTypes.push_back(type);
        // Steps over the content of the list, which for samples is the bulk of the file.
        at += 8 + size + (size & 1U);
    }
    // Covers a file without a pdta list as well as one whose list holds nothing but its type.
    if (top.presetData.empty())
        return std::nullopt;
    return top;
}

// The nine tables of the preset data by their tags, each a whole number of
// records; nothing when one is missing, cut or of another size.
using PresetTables = std::map<std::string, Bytes>;

std::optional<PresetTables> readPresetTables(const Bytes& presetData)
{
    PresetTables tables;
    // With a body offset of 0 the chunk offsets are indexes into presetData.
    for (const Chunk& chunk : chunksOf(presetData, 0)) {
        // The subtraction cannot wrap, since chunksOf lists a chunk only when its eight header
        // bytes are inside. This is where a chunk cut off by the end is refused.
        if (chunk.size > presetData.size() - chunk.offset - 8)
            return std::nullopt;
        const auto begin = presetData.begin() + static_cast<std::ptrdiff_t>(chunk.offset + 8);
        // Tables are found by tag, so their order does not matter here. Tags outside the layout
        // are stored and ignored; a repeated tag replaces the earlier table.
        tables[chunk.tag] = Bytes(begin, begin + static_cast<std::ptrdiff_t>(chunk.size));
    }
    const std::array<std::pair<const char*, std::size_t>, 9> layout{{{"phdr", PresetHeaderSize},
                                                                     {"pbag", BagSize},
                                                                     {"pmod", ModulatorSize},
                                                                     {"pgen", GeneratorSize},
                                                                     {"inst", InstrumentHeaderSize},
                                                                     {"ibag", BagSize},
                                                                     {"imod", ModulatorSize},
                                                                     {"igen", GeneratorSize},
                                                                     {"shdr", SampleHeaderSize}}};
    for (const auto& [tag, recordSize] : layout) {
        const auto found = tables.find(tag);
        // An empty table passes, as 0 is a multiple of any record size; isConsistent then refuses
        // it for the eight tables that belong to a level.
        if (found == tables.end() || found->second.size() % recordSize != 0)
            return std::nullopt;
    }
    return tables;
}

// Both levels point into the PresetTables they were made from, which must stay in place as long as
// they are used.
struct Levels {
    Level presets;
    Level instruments;
};

// The two levels over the tables, when every zone they name lies inside them.
std::optional<Levels> checkedLevels(const PresetTables& tables)
{
    // at() finds every tag, because readPresetTables returns nothing unless all nine are there.
    Levels levels{{{&tables.at("phdr"), PresetHeaderSize},
                   PresetBagAt,
                   {&tables.at("pbag"), BagSize},
                   {&tables.at("pmod"), ModulatorSize},
                   {&tables.at("pgen"), GeneratorSize}},
                  {{&tables.at("inst"), InstrumentHeaderSize},
                   InstrumentBagAt,
                   {&tables.at("ibag"), BagSize},
                   {&tables.at("imod"), ModulatorSize},
                   {&tables.at("igen"), GeneratorSize}}};
    // This covers zones, generators and modulators only. Whether an instrument number in a
    // preset's generator exists is checked in choosePresets.
    if (!levels.presets.isConsistent() || !levels.instruments.isConsistent())
        return std::nullopt;
    return levels;
}

PresetNumber presetNumberOf(const Level& presets, std::size_t index)
{
    // Bank first, then program, although the header stores them the other way round.
    return {static_cast<int>(presets.headers.word(index, PresetBankAt)),
            static_cast<int>(presets.headers.word(index, PresetProgramAt))};
}

// The presets kept, by their place in the file, and the instruments they
// play, each with its number in the subset.
struct PresetChoice {
    std::vector<std::size_t> presets;
    // Keyed by the number in the file; the value is the number in the subset.
    std::map<unsigned, std::size_t> instruments;
};

std::optional<PresetChoice> choosePresets(const Levels& levels, const std::set<PresetNumber>& wanted)
{
    const Level& presets = levels.presets;
    // The last header only closes the one before and is not a preset. There is at least one, as
    // isConsistent has checked.
    const std::size_t presetCount = presets.headers.count() - 1;
    std::set<PresetNumber> present;
    for (std::size_t i = 0; i < presetCount; ++i)
        present.insert(presetNumberOf(presets, i));
    const std::set<PresetNumber> kept = presetsToKeep(wanted, present);
    // Happens when nothing was wanted, or when neither a wanted preset nor any of its substitutes
    // is in the file.
    if (kept.empty())
        return std::nullopt;

    PresetChoice choice;
    for (std::size_t i = 0; i < presetCount; ++i) {
        // Compared by number, not by place: if the file has two presets with the same number, both
        // are kept.
        if (!kept.contains(presetNumberOf(presets, i)))
            continue;
        choice.presets.push_back(i);
        // Walks every zone of the preset for the instruments it names. The map holds each once,
        // however many zones or presets share it; the new numbers follow when all are known.
        for (std::size_t bag = presets.headers.word(i, PresetBagAt); bag < presets.headers.word(i + 1, PresetBagAt);
             ++bag)
            for (std::size_t g = presets.bags.word(bag, 0); g < presets.bags.word(bag + 1, 0); ++g)
                if (presets.generators.word(g, 0) == InstrumentGenerator)
                    choice.instruments[presets.generators.word(g, 2)] = 0;
    }
    // The map runs in rising order, so instruments 3, 7 and 12 become 0, 1 and 2.
    // rebuildPresetData copies them in the same order, which is what makes these numbers right.
    std::size_t newNumber = 0;
    for (auto& [instrument, number] : choice.instruments) {
        // The closing header is no instrument: with ten records the numbers 0 to 8 are valid and 9
        // is refused. Without this test copy would read a header past the end.
        if (instrument + 1 >= levels.instruments.headers.count())
            return std::nullopt;
        number = newNumber++;
    }
    return choice;
}

// The preset data's list rebuilt for the presets chosen; the samples'
// headers stay as they are, as the samples do.
Bytes rebuildPresetData(const Levels& levels, const PresetChoice& choice, const Bytes& sampleHeaders)
{
    // Each level gets its copies first and its closing records last.
    LevelCopy presetCopy;
    for (std::size_t i : choice.presets)
        presetCopy.copy(levels.presets, i, &choice.instruments);
    presetCopy.close(levels.presets);
    LevelCopy instrumentCopy;
    // Goes through the map in rising order, so each instrument lands at the number that the preset
    // generators were given. The null map leaves its generators untouched.
    for (const auto& entry : choice.instruments)
        instrumentCopy.copy(levels.instruments, entry.first, nullptr);
    instrumentCopy.close(levels.instruments);

    Bytes presetData;
    appendTag(presetData, "LIST");
    // Holds the place of the list's size, which is known only when all the tables are in.
    appendDoubleWord(presetData, 0);
    appendTag(presetData, "pdta");
    // The tables are written in the order the SoundFont format lays down.
    const std::array<std::pair<const char*, const Bytes*>, 9> rebuilt{{{"phdr", &presetCopy.headers},
                                                                       {"pbag", &presetCopy.bags},
                                                                       {"pmod", &presetCopy.modulators},
                                                                       {"pgen", &presetCopy.generators},
                                                                       {"inst", &instrumentCopy.headers},
                                                                       {"ibag", &instrumentCopy.bags},
                                                                       {"imod", &instrumentCopy.modulators},
                                                                       {"igen", &instrumentCopy.generators},
                                                                       {"shdr", &sampleHeaders}}};
    for (const auto& [tag, bytes] : rebuilt) {
        appendTag(presetData, tag);
        appendDoubleWord(presetData, bytes->size());
        // No pad byte is needed: all the record sizes are even, so every table is too.
        presetData.insert(presetData.end(), bytes->begin(), bytes->end());
    }
    Bytes listSize;
    // The size leaves out the tag and the size field itself, eight bytes, but counts the type. It
    // goes into bytes 4 to 7.
    appendDoubleWord(listSize, presetData.size() - 8);
    std::copy(listSize.begin(), listSize.end(), presetData.begin() + 4);
    return presetData;
}

}  // namespace

std::optional<SoundfontSubset> SoundfontSubset::make(const std::filesystem::path& file,
                                                     const std::set<PresetNumber>& wanted)
{
    // Each step relies on what the one before has checked and gives up with nothing. The tables
    // must live until the rebuilding is done, because the levels point into them.
    const std::optional<TopLevel> top = readTopLevel(file);
    if (!top)
        return std::nullopt;
    const std::optional<PresetTables> tables = readPresetTables(top->presetData);
    if (!tables)
        return std::nullopt;
    const std::optional<Levels> levels = checkedLevels(*tables);
    if (!levels)
        return std::nullopt;
    const std::optional<PresetChoice> choice = choosePresets(*levels, wanted);
    if (!choice)
        return std::nullopt;

    SoundfontSubset subset;
    subset.file_ = file;
    for (std::size_t i : choice->presets)
        subset.presets_.push_back(presetNumberOf(levels->presets, i));
    // The file's information and its samples stay where they are.
    std::vector<FileStretch> fileLists;
    // Header, content and pad byte are taken over together, so every stretch has an even length
    // and the next list starts at an even offset.
    for (std::size_t i = 0; i < top->lists.size(); ++i)
        if (top->listTypes[i] != "pdta")
            fileLists.push_back({top->lists[i].offset, 8 + top->lists[i].size + (top->lists[i].size & 1U)});
    // The rebuilt list goes to the end of the view wherever the file had its own.
    subset.layOut(fileLists, rebuildPresetData(*levels, *choice, tables->at("shdr")));
    return subset;
}

// The file's own lists come first, read where they are, then the rebuilt
// preset data, all under a RIFF header of the new size.
void SoundfontSubset::layOut(const std::vector<FileStretch>& fileLists, std::vector<unsigned char> presetData)
{
    // Reserves the first twelve bytes; their content needs the total size and is filled in last.
    pieces_.push_back({0, 12, 0, {}});
    std::uint64_t at = 12;
    // The pieces adjoin without gaps, as read requires. Lists of 200 and 1000 bytes start at 12
    // and 212, and the preset data at 1212.
    for (const FileStretch& list : fileLists) {
        pieces_.push_back({at, list.length, list.offset, {}});
        at += list.length;
    }
    // Taken before the vector is moved into its piece, after which its size can no longer be
    // relied on.
    const std::uint64_t presetDataLength = presetData.size();
    pieces_.push_back({at, presetDataLength, 0, std::move(presetData)});
    size_ = at + presetDataLength;

    Bytes riffHeader;
    appendTag(riffHeader, "RIFF");
    // A RIFF size does not count the first eight bytes.
    appendDoubleWord(riffHeader, size_ - 8);
    appendTag(riffHeader, "sfbk");
    // Without bytes of its own this piece would be read from the start of the file, with the old
    // size in it.
    pieces_.front().bytes = std::move(riffHeader);
}

bool SoundfontSubset::read(std::FILE* stream, std::uint64_t position, unsigned char* target, std::uint64_t count) const
{
    // Compared by subtraction, so that a huge count cannot overflow the sum and slip through.
    // Reading nothing at the very end is allowed.
    if (position > size_ || count > size_ - position)
        return false;
    for (const Piece& piece : pieces_) {
        if (count == 0)
            return true;
        // Skips the pieces before the position. From the first match on, the position is always at
        // the start of the next piece, so a request may span several.
        if (position >= piece.start + piece.length)
            continue;
        const std::uint64_t into = position - piece.start;
        // No more than the rest of this piece; what remains is left to the next.
        const std::uint64_t length = std::min(count, piece.length - into);
        // Empty bytes mark a stretch of the file. Such a stretch is sought anew each time, so the
        // stream's position on entry does not matter. On failure part of target may already be
        // written.
        if (!piece.bytes.empty()) {
            std::memcpy(target, piece.bytes.data() + into, length);
        } else if (::fseeko(stream, static_cast<off_t>(piece.fileOffset + into), SEEK_SET) != 0
                   || std::fread(target, 1, length, stream) != length) {
            return false;
        }
        target += length;
        position += length;
        count -= length;
    }
    return count == 0;
}

}  // namespace mokaru::platform
