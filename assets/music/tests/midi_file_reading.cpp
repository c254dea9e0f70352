// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/music/tests/midi_file_reading.h"

#include <glib.h>
#include <smf.h>

namespace mokaru::music {

// Loads a MIDI file with libsmf and flattens its tracks into one list of events; a file that
// cannot be loaded comes back with loaded still false.
ReadMidiFile readBackMidiFile(const std::string& path)
{
    ReadMidiFile file;
    smf_t* smf = smf_load(path.c_str());
    if (smf == nullptr)
        return file;
    file.loaded = true;
    file.lengthSeconds = smf_get_length_seconds(smf);
    // The bytes are copied because smf_delete frees the events.
    while (smf_event_t* event = smf_get_next_event(smf))
        file.events.push_back(
            {event->time_pulses, event->time_seconds,
             std::vector<unsigned char>(event->midi_buffer, event->midi_buffer + event->midi_buffer_length)});
    smf_delete(smf);
    return file;
}

}  // namespace mokaru::music
