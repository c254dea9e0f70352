// SPDX-License-Identifier: GPL-3.0-or-later

// The tile set on any content: loading, cutting and stacking. Run with ASan filling new
// memory with one byte (scripts/fuzz.sh sets malloc_fill_byte), pixels that no byte of the
// file gave show as long runs of that byte, which the input itself does not hold.
#include "fuzz/offscreen_application.h"
#include "fuzz/scratch_file.h"
#include "tiles/window/picture_list.h"
#include "tiles/window/tile_set_picture.h"

#include <QImage>

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace mokaru::fuzz;
using namespace mokaru::tiles;

namespace {

constexpr unsigned char FillByte = 0xBE;
constexpr QRgb FilledPixel = 0xFFBEBEBE;

bool holdsFillRun(const std::uint8_t* data, std::size_t size)
{
    const std::uint8_t run[] = {FillByte, FillByte, FillByte};
    return std::search(data, data + size, run, run + sizeof run) != data + size;
}

bool showsUnwrittenPixels(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        int run = 0;
        for (int x = 0; x < picture.width(); ++x) {
            run = row[x] == FilledPixel ? run + 1 : 0;
            if (run == 4)
                return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startOffscreenApplication("fuzz_tile_set");
    const QString path = QString::fromStdString(writeScratchFile("tileset1_1024.bmp", data, size));
    const TileSetLoad load = loadTileSet(path, QStringLiteral("tileset1_1024.bmp"));
    if (load.picture.isNull())
        return 0;
    if (!holdsFillRun(data, size) && showsUnwrittenPixels(load.picture))
        __builtin_trap();
    QImage work(67, 81, QImage::Format_ARGB32_Premultiplied);
    PictureList cells;
    cutTileSet(load.picture, work, cells);
    PictureList tiles;
    stackTiles(cells, tiles);
    for (int index = 0; index < tiles.count(); index += 7)
        (void)tiles.at(index);
    return 0;
}
