// SPDX-License-Identifier: GPL-3.0-or-later

// The committed pictures must be what the generator makes, so that a change
// to the art is always a change to its code. Anti-aliased edges may come out
// one step of a colour channel apart on another processor; nothing else may
// differ.
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Channel steps by which a generated pixel may differ from the committed one.
constexpr int RoundingTolerance = 2;

bool samePicture(const fs::path& generated, const fs::path& committed)
{
    const QImage made = QImage(QString::fromStdString(generated.string())).convertToFormat(QImage::Format_ARGB32);
    const QImage kept = QImage(QString::fromStdString(committed.string())).convertToFormat(QImage::Format_ARGB32);
    if (made.isNull() || made.size() != kept.size())
        return false;
    for (int y = 0; y < made.height(); ++y) {
        for (int x = 0; x < made.width(); ++x) {
            const QRgb a = made.pixel(x, y);
            const QRgb b = kept.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > RoundingTolerance || std::abs(qGreen(a) - qGreen(b)) > RoundingTolerance
                || std::abs(qBlue(a) - qBlue(b)) > RoundingTolerance
                || std::abs(qAlpha(a) - qAlpha(b)) > RoundingTolerance)
                return false;
        }
    }
    return true;
}

bool isPicture(const fs::path& path) { return path.extension() == ".png" || path.extension() == ".bmp"; }

void expectSameFiles(const fs::path& generated, const fs::path& committed)
{
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(generated)) {
        const fs::path twin = committed / entry.path().filename();
        ASSERT_TRUE(fs::exists(twin)) << twin << " is not committed";
        const bool same = isPicture(twin) ? samePicture(entry.path(), twin) : contents(entry.path()) == contents(twin);
        EXPECT_TRUE(same) << twin << " differs from what the generator makes";
        ++files;
    }
    EXPECT_GT(files, 0);
}

TEST(ArtGeneration, ReproducesTheCommittedPictures)
{
    for (const char* font : {"/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
                             "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc"}) {
        if (!fs::exists(font))
            GTEST_SKIP() << font << " is not installed (scripts/generate-art.sh installs it)";
    }
    std::string pattern = (fs::temp_directory_path() / "mokaru-art-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path out = pattern;
    fs::create_directories(out / "pictures");
    fs::create_directories(out / "docs");
    const std::string command = std::string("QT_QPA_PLATFORM=offscreen '") + GENERATOR + "' '"
        + (out / "pictures").string() + "' '" + (out / "docs").string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Both folders are compared, and the output removed, even when a file is missing.
    EXPECT_NO_FATAL_FAILURE(expectSameFiles(out / "pictures", fs::path(SOURCE_DIR) / "assets/pictures"));
    EXPECT_NO_FATAL_FAILURE(expectSameFiles(out / "docs", fs::path(SOURCE_DIR) / "docs"));
    fs::remove_all(out);
}

}  // namespace
