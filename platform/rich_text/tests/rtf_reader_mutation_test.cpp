// SPDX-License-Identifier: GPL-3.0-or-later

// Broken input: word-processor RTF mutated at random (fixed seeds, so every run tries the same
// inputs) must always give a document, never a crash or a hang.
#include "platform/rich_text/tests/rtf_test_support.h"

#include <QFile>

#include <gtest/gtest.h>

#include <random>

using namespace mokaru::platform;

namespace {

// Feeds the reader damaged input in two ways and demands that readRtf still returns true. One test
// passes a copy of the fixture bytes through mutate() in each round; the other builds a body of
// random bytes and Pieces behind an intact header. Both draw from a seeded std::mt19937 that runs
// on from round to round, so repeating a failed round means running its loop from the start.
QByteArray fixture()
{
    QFile file(QStringLiteral(RTF_FIXTURE_DIR "/features.rtf"));
    // EXPECT and not ASSERT, because gtest's ASSERT returns without a value and this function has
    // to return one.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Pieces that matter to the reader's structure, so that mutations hit its rules rather than only
// the text.
const QByteArray Pieces[] = {"{",
                             "}",
                             "\\",
                             "\\'",
                             "\\'9",
                             "\\u",
                             "\\u-",
                             "\\uc5",
                             "\\bin",
                             "\\bin9999 ",
                             "\\*",
                             "\\par",
                             "\\cell",
                             "\\row",
                             "\\intbl",
                             "\\trowd",
                             "\\cellx",
                             "\\fonttbl",
                             "\\colortbl",
                             ";",
                             "\\f",
                             "\\fs",
                             "\\v",
                             "\\pard",
                             "\\plain",
                             "99999999999",
                             "-",
                             "\\fldrslt",
                             "\\pict",
                             "\\'ff",
                             "\\'82",
                             "\\u55357 ",
                             "\\fcharset128 ",
                             "\\tx",
                             "\\sl-",
                             "\\pngblip",
                             "\\wmetafile8",
                             "\\picwgoal99999 ",
                             "\\picscalex0",
                             "\\ls",
                             "\\ilvl",
                             "\\listtext",
                             "\\leveltext",
                             "\\'00",
                             "\\levelnfc",
                             "\\pn",
                             "\\pntxta",
                             "\\s",
                             "\\sbasedon",
                             "\\stylesheet",
                             "\\clbrdrb",
                             "\\brdrs",
                             "\\brdrw",
                             "\\trbrdrv",
                             "\\clcbpat",
                             "\\shppict"};

// Works on its own copy, taken by value. The generator comes by reference, so that successive
// calls go on in the same sequence and give different edits.
QByteArray mutate(QByteArray data, std::mt19937& random)
{
    const int edits = std::uniform_int_distribution<int>(1, 12)(random);
    // An edit may remove everything; the check for empty data then ends the loop before the range
    // 0 to size - 1 becomes invalid.
    for (int e = 0; e < edits && !data.isEmpty(); ++e) {
        const auto at = std::uniform_int_distribution<qsizetype>(0, data.size() - 1)(random);
        switch (std::uniform_int_distribution<int>(0, 4)(random)) {
        case 0: data[at] = static_cast<char>(random()); break;
        case 1: data.insert(at, Pieces[random() % std::size(Pieces)]); break;
        case 2: data.remove(at, std::uniform_int_distribution<qsizetype>(1, 64)(random)); break;
        // At least five bytes survive a cut: at = 2 keeps 5, at = 300 keeps 300.
        case 3: data.truncate(std::max<qsizetype>(at, 5)); break;
        // mid() makes its copy before the insertion and stops at the end of the data, so up to 200
        // bytes are doubled, with whatever open braces and half control words they hold.
        case 4: data.insert(at, data.mid(random() % data.size(), 200)); break;
        }
    }
    return data;
}

TEST(RtfMutations, MutatedWordProcessorOutputAlwaysReads)
{
    const QByteArray original = fixture();
    std::mt19937 random(20261215);
    for (int round = 0; round < 1500; ++round) {
        QByteArray mutated = mutate(original, random);
        // An edit can hit the first bytes, and readRtf refuses input without this header. Putting
        // it back makes the round test the body and not the early refusal.
        mutated.replace(0, 5, "{\\rtf");
        QTextDocument document;
        ASSERT_TRUE(readRtf(mutated, document)) << "round " << round;
    }
}

TEST(RtfMutations, RandomBytesAfterTheHeaderAlwaysRead)
{
    std::mt19937 random(1967);
    for (int round = 0; round < 500; ++round) {
        QByteArray junk("{\\rtf1 ");
        const int length = std::uniform_int_distribution<int>(0, 4000)(random);
        for (int i = 0; i < length; ++i) {
            // About one step in four adds a whole piece and the others a single byte, so that the
            // noise still forms groups and control words.
            const bool structural = random() % 4 == 0;
            junk += structural ? Pieces[random() % std::size(Pieces)] : QByteArray(1, static_cast<char>(random()));
        }
        QTextDocument document;
        ASSERT_TRUE(readRtf(junk, document)) << "round " << round;
    }
}

}  // namespace
