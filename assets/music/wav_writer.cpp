// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/music/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace mokaru::music {

namespace {

// Streams a RIFF header and then the samples into a temporary file byte by byte, and renames it to
// the wanted path once everything is flushed. An empty result means success; otherwise it holds
// the message.
constexpr int Channels = 2;
constexpr int BytesPerSample = 2;

// Low byte first, as RIFF demands on every processor: 0x1234 in two bytes goes out as 34 12.
void put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::optional<std::string> writeWav(const std::string& path, const std::vector<float>& interleaved, int sampleRate)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * BytesPerSample);
        out.write("RIFF", 4);
        // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
        // chunk's head, then the samples.
        put(out, 36 + dataBytes, 4);
        out.write("WAVEfmt ", 8);
        put(out, 16, 4);
        put(out, 1, 2);  // PCM
        put(out, Channels, 2);
        put(out, static_cast<std::uint32_t>(sampleRate), 4);
        put(out, static_cast<std::uint32_t>(sampleRate * Channels * BytesPerSample), 4);
        put(out, Channels * BytesPerSample, 2);
        put(out, 8 * BytesPerSample, 2);
        out.write("data", 4);
        put(out, dataBytes, 4);
        for (float sample : interleaved) {
            // Clamping first keeps loud samples from wrapping around: 1.5 becomes 32767.
            const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767.0F));
            put(out, static_cast<std::uint16_t>(value), 2);
        }
        // Stream errors stick, so this one check also catches a failed open.
        if (!out.flush())
            return "Cannot write file " + temporary;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error)
        return "Cannot write file " + path + ": " + error.message();
    return std::nullopt;
}

}  // namespace mokaru::music
