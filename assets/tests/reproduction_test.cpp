// The committed pictures must be exactly what the generator makes, so that a
// change to the art is always a change to its code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void expectSameFiles(const fs::path& generated, const fs::path& committed)
{
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(generated)) {
        const fs::path twin = committed / entry.path().filename();
        ASSERT_TRUE(fs::exists(twin)) << twin << " is not committed";
        EXPECT_TRUE(contents(entry.path()) == contents(twin)) << twin << " differs from what the generator makes";
        ++files;
    }
    EXPECT_GT(files, 0);
}

TEST(ArtGeneration, ReproducesTheCommittedPicturesByteForByte)
{
    if (!fs::exists("/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"))
        GTEST_SKIP() << "fonts-ipafont-mincho is not installed (scripts/generate-art.sh installs it)";
    std::string pattern = (fs::temp_directory_path() / "mokaru-art-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path out = pattern;
    fs::create_directories(out / "pictures");
    fs::create_directories(out / "docs");
    const std::string command = std::string("QT_QPA_PLATFORM=offscreen '") + GENERATOR + "' '" + (out / "pictures").string() + "' '" + (out / "docs").string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    expectSameFiles(out / "pictures", fs::path(SOURCE_DIR) / "assets/pictures");
    expectSameFiles(out / "docs", fs::path(SOURCE_DIR) / "docs");
    fs::remove_all(out);
}

}  // namespace
