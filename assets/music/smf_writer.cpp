// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/music/smf_writer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

#include <glib.h>
#include <smf.h>

namespace mokaru::music {

namespace {

// Turns a score into timed MIDI messages and saves them through libsmf. The conductor data and
// each part become a list of messages, which addTrack copies into a track of one shared smf_t.
// Within a part, messages are sorted by tick and then by Order, after overlapping notes of one
// pitch have been shortened. The result is saved under a temporary name and then renamed to its
// target.
struct SmfDeleter {
    void operator()(smf_t* smf) const { smf_delete(smf); }
};

// At one tick a note ends before controllers move and before the next note
// begins, so a repeated pitch is struck again rather than cut off.
enum class Order { NoteOff, Control, NoteOn };

struct TimedMessage {
    int tick;
    Order order;
    std::vector<unsigned char> bytes;
};

std::vector<unsigned char> metaEvent(unsigned char type, const std::vector<unsigned char>& data)
{
    std::vector<unsigned char> bytes(3 + data.size());
    bytes[0] = 0xFF;
    bytes[1] = type;
    bytes[2] = static_cast<unsigned char>(data.size());
    std::ranges::copy(data, bytes.begin() + 3);
    return bytes;
}

std::vector<unsigned char> trackName(const std::string& name)
{
    return metaEvent(0x03, std::vector<unsigned char>(name.begin(), name.end()));
}

std::vector<unsigned char> tempoEvent(double beatsPerMinute)
{
    // MIDI stores tempo as microseconds per quarter note in three bytes, highest first: 120 beats
    // a minute gives 500000, written as 07 A1 20.
    const auto microseconds = static_cast<std::uint32_t>(std::lround(60'000'000.0 / beatsPerMinute));
    return metaEvent(0x51,
                     {static_cast<unsigned char>(microseconds >> 16), static_cast<unsigned char>(microseconds >> 8),
                      static_cast<unsigned char>(microseconds)});
}

// The low four bits of a status byte hold the channel, counted from 0: kind 0x90 on channel 2
// gives 0x92.
unsigned char status(unsigned char kind, const Part& part) { return static_cast<unsigned char>(kind | part.channel); }

unsigned char dataByte(int value) { return static_cast<unsigned char>(std::clamp(value, 0, 127)); }

// A note may not outlast the next strike of the same pitch: on one channel
// that later note-off would silence the new note.
std::vector<Note> notesEndingBeforeRestrike(std::vector<Note> notes)
{
    // The sort by start makes the map entry of a pitch its latest earlier strike, so comparing
    // with that one note is enough.
    std::ranges::sort(notes, {}, &Note::start);
    std::map<int, std::size_t> lastOfPitch;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (auto found = lastOfPitch.find(notes[i].pitch); found != lastOfPitch.end()) {
            Note& earlier = notes[found->second];
            // A note at 0 lasting 960 is cut to 480 if its pitch is struck again at 480. Its
            // note-off then shares the tick of the new strike, and Order puts it first.
            earlier.length = std::min(earlier.length, notes[i].start - earlier.start);
        }
        lastOfPitch[notes[i].pitch] = i;
    }
    // Two notes of the same pitch and start leave the first with length 0, so only one strike
    // remains. A note of no length must go anyway: its note-off would be sorted ahead of its own
    // note-on and leave it sounding.
    std::erase_if(notes, [](const Note& note) { return note.length <= 0; });
    return notes;
}

std::vector<TimedMessage> partMessages(const Part& part)
{
    std::vector<TimedMessage> messages;
    messages.push_back({0, Order::Control, trackName(part.name)});
    messages.push_back({0, Order::Control, {status(0xC0, part), dataByte(part.program)}});
    for (const auto& control : part.controls)
        messages.push_back({control.tick,
                            Order::Control,
                            {status(0xB0, part), dataByte(control.controller), dataByte(control.value)}});
    for (const auto& bend : part.bends) {
        const int value = std::clamp(bend.value, 0, 16383);
        // A bend is a 14-bit value sent as two 7-bit halves, the low one first: the unbent 8192
        // becomes 0 and 64.
        messages.push_back(
            {bend.tick,
             Order::Control,
             {status(0xE0, part), static_cast<unsigned char>(value & 0x7F), static_cast<unsigned char>(value >> 7)}});
    }
    for (const auto& note : notesEndingBeforeRestrike(part.notes)) {
        messages.push_back(
            {note.start, Order::NoteOn, {status(0x90, part), dataByte(note.pitch), dataByte(note.velocity)}});
        messages.push_back({note.start + note.length, Order::NoteOff, {status(0x80, part), dataByte(note.pitch), 0}});
    }
    // Messages equal in tick and order must keep the sequence they were pushed in, so the track
    // name and program stay ahead of the controllers at tick 0. An unstable sort could mix them.
    std::ranges::stable_sort(messages, [](const TimedMessage& a, const TimedMessage& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    return messages;
}

std::vector<TimedMessage> conductorMessages(const Score& score)
{
    std::vector<TimedMessage> messages;
    messages.push_back({0, Order::Control, trackName(score.title)});
    // Metre: beats per bar, a quarter note as the beat, 24 clocks a click, 8 thirty-seconds a quarter.
    messages.push_back({0, Order::Control, metaEvent(0x58, {static_cast<unsigned char>(score.beatsPerBar), 2, 24, 8})});
    for (const auto& tempo : score.tempi)
        messages.push_back({tempo.tick, Order::Control, tempoEvent(tempo.beatsPerMinute)});
    return messages;
}

bool addTrack(smf_t* smf, const std::vector<TimedMessage>& messages, int endTick)
{
    smf_track_t* track = smf_track_new();
    if (track == nullptr)
        return false;
    // From here the smf_t owns the track, so the early return below leaks nothing: smf_delete
    // frees the tracks too.
    smf_add_track(smf, track);
    for (const auto& message : messages) {
        // libsmf takes a non-const pointer, so it is given a copy; it keeps bytes of its own.
        auto bytes = message.bytes;
        smf_event_t* event = smf_event_new_from_pointer(bytes.data(), static_cast<int>(bytes.size()));
        if (event == nullptr)
            return false;
        smf_track_add_event_pulses(track, event, message.tick);
    }
    // Each track ends at the same given tick, even if its last note stops sooner, so the score's
    // endTick sets the length of the piece.
    return smf_track_add_eot_pulses(track, endTick) == 0;
}

}  // namespace

std::optional<std::string> writeStandardMidiFile(const Score& score, const std::string& path)
{
    const std::unique_ptr<smf_t, SmfDeleter> smf(smf_new());
    if (!smf || smf_set_ppqn(smf.get(), Score::TicksPerBeat) != 0)
        return "Cannot build the MIDI file";
    bool built = addTrack(smf.get(), conductorMessages(score), score.endTick);
    // Once one track has failed, the && keeps later ones from being built.
    for (const auto& part : score.parts)
        built = built && addTrack(smf.get(), partMessages(part), score.endTick);
    if (!built)
        return "Cannot build the MIDI file";

    // The temporary file lies in the same folder as the target, so the rename need not cross file
    // systems, and a failed save leaves an earlier file at the path as it was.
    const std::string temporary = path + ".tmp";
    if (smf_save(smf.get(), temporary.c_str()) != 0)
        return "Cannot write file " + temporary;
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error)
        return "Cannot write file " + path + ": " + error.message();
    return std::nullopt;
}

}  // namespace mokaru::music
