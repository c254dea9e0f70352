// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/tests/bmp_reader.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace mokaru::art {

namespace {

// Loads the whole bitmap into memory, picks header fields from fixed offsets through a
// bounds-checked little-endian read, then unpacks the rows into top-first 0xRRGGBB pixels. The
// read builds its value from the highest byte down, so 36 00 00 00 gives 0x36.
std::uint32_t le(const std::vector<unsigned char>& bytes, std::size_t offset, int size)
{
    if (offset + size > bytes.size())
        throw std::runtime_error("bitmap header cut short");
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[offset + i];
    return value;
}

}  // namespace

Bitmap readBitmap(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open " + path);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M')
        throw std::runtime_error("not a bitmap: " + path);
    Bitmap bmp;
    const std::uint32_t dataOffset = le(bytes, 10, 4);
    bmp.width = static_cast<int>(le(bytes, 18, 4));
    // Read as signed because the sign carries the row order; the size itself is the absolute
    // value.
    const auto rawHeight = static_cast<std::int32_t>(le(bytes, 22, 4));
    bmp.height = std::abs(rawHeight);
    bmp.bitsPerPixel = static_cast<int>(le(bytes, 28, 2));
    bmp.compression = le(bytes, 30, 4);
    // Other formats come back with their header fields but no pixels, so at() must not be called
    // on them.
    if (bmp.bitsPerPixel != 24 || bmp.compression != 0)
        return bmp;
    // Stored rows are padded to a multiple of four bytes: 670 pixels take 2010 bytes, rounded up
    // to 2012.
    const std::size_t rowBytes = (static_cast<std::size_t>(bmp.width) * 3 + 3) & ~std::size_t{3};
    if (dataOffset + rowBytes * bmp.height > bytes.size())
        throw std::runtime_error("bitmap pixels cut short");
    bmp.pixels.resize(static_cast<std::size_t>(bmp.width) * bmp.height);
    for (int y = 0; y < bmp.height; ++y) {
        // With 324 bottom-up rows, y = 0 reads stored row 323.
        const int stored = rawHeight > 0 ? bmp.height - 1 - y : y;  // positive height means bottom-up
        const std::size_t row = dataOffset + static_cast<std::size_t>(stored) * rowBytes;
        for (int x = 0; x < bmp.width; ++x) {
            const std::size_t p = row + std::size_t{3} * static_cast<std::size_t>(x);
            bmp.pixels[static_cast<std::size_t>(y) * bmp.width + x]
                = (bytes[p + 2] << 16) | (bytes[p + 1] << 8) | bytes[p];
        }
    }
    return bmp;
}

}  // namespace mokaru::art
