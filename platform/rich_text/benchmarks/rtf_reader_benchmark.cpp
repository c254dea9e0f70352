// SPDX-License-Identifier: GPL-3.0-or-later

// Reading RTF of several shapes at growing sizes. Each benchmark reports its complexity, so a
// reader that stops being linear in the document's size shows as a worse fit than O(N).
#include "platform/rich_text/rich_text_box.h"
#include "platform/rich_text/rtf_reader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace mokaru::platform {

namespace {

// The body of a LibreOffice document (headings, formats, lists, a table, a link), repeated.
QByteArray wordProcessorDocument(qsizetype size)
{
    // The folder is a string literal defined by the build, joined with the file name at compile
    // time.
    QFile file(QStringLiteral(RTF_FIXTURE_DIR "/features.rtf"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray whole = file.readAll();
    // What comes before the first \pard is kept once as the header, and the last brace closes the
    // whole document. Only the part between is repeated, so the copies stay inside one RTF group.
    // The fixture must contain both marks, as first() and sliced() take no negative position.
    const qsizetype bodyStart = whole.indexOf("\\pard");
    const qsizetype bodyEnd = whole.lastIndexOf('}');
    const QByteArray header = whole.first(bodyStart);
    const QByteArray body = whole.sliced(bodyStart, bodyEnd - bodyStart);
    QByteArray document = header;
    while (document.size() < size)
        document += body;
    return document + "}";
}

// One table row with as many cells as fit in the size. RTF wants all the cell boundaries before
// the contents, so the loop fills two strings side by side and joins them at the end. The
// boundaries must rise: 100, 200, 300 and so on. A reader that went through all definitions again
// for each cell would take quadratic time here.
QByteArray wideRow(qsizetype size)
{
    QByteArray definitions = R"({\rtf1\ansi\trowd)";
    QByteArray cells;
    for (int cell = 1; definitions.size() + cells.size() < size; ++cell) {
        definitions += "\\cellx" + QByteArray::number(cell * 100);
        cells += "\\pard\\intbl c" + QByteArray::number(cell) + "\\cell";
    }
    return definitions + cells + R"(\row\pard after\par})";
}

// The counterpart of wideRow: the number of rows grows while each keeps five cells, so the cost of
// starting and ending a row shows.
QByteArray longRows(qsizetype size)
{
    QByteArray document = "{\\rtf1\\ansi";
    for (int row = 0; document.size() < size; ++row) {
        document += R"(\trowd\cellx2000\cellx4000\cellx6000\cellx8000\cellx10000)";
        for (int cell = 0; cell < 5; ++cell)
            document += "\\pard\\intbl cell " + QByteArray::number(row) + "\\cell";
        document += "\\row";
    }
    return document + "\\pard after\\par}";
}

// A font table of many entries, each naming a face nothing has, and a line in each of them; the
// baseline is a document of the same size that is all text in one font.
QByteArray largeFontTable(qsizetype size)
{
    QByteArray table = R"({\rtf1\ansi\deff0{\fonttbl)";
    QByteArray body;
    for (int font = 0; table.size() + body.size() < size; ++font) {
        const QByteArray number = QByteArray::number(font);
        table += "{\\f" + number + "\\fswiss\\fcharset0 Face " + number + ";}";
        body += "\\f" + number + " a line\\par ";
    }
    return table + "}" + body + "}";
}

QByteArray plainText(qsizetype size)
{
    QByteArray document = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Face;}})";
    while (document.size() < size)
        document += "Some words of a plain line of text.\\par ";
    return document + "}";
}

// Without a space there is no ordinary place to break the line, which makes this a test of the
// layout more than of the reader.
QByteArray longWord(qsizetype size) { return "{\\rtf1\\ansi " + QByteArray(size, 'w') + "}"; }

QByteArray nestedGroups(qsizetype size)
{
    // Each level takes two braces, so the document is about half the size asked for: 102400 gives
    // 25600 levels and 51212 bytes. A reader that called itself for each group would need stack in
    // proportion to the depth.
    const qsizetype depth = size / 4;
    return "{\\rtf1 " + QByteArray(depth, '{') + "x\\b " + QByteArray(depth, '}') + "}";
}

// After \bin come a count, one space and that many raw bytes. The bytes are all opening braces
// (0x7b), so a reader that parsed them instead of skipping by count would open a group for each
// and miss the end of the picture.
QByteArray binaryData(qsizetype size)
{
    return R"({\rtf1 a{\pict\wmetafile8\bin)" + QByteArray::number(size) + " " + QByteArray(size, '\x7b') + "}b}";
}

void readDocument(benchmark::State& state, QByteArray (*make)(qsizetype))
{
    // The document is made once, outside the timed loop. Each pass then reads into a new
    // QTextDocument, so nothing left from the pass before affects it.
    const QByteArray rtf = make(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        QTextDocument document;
        readRtf(rtf, document);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
    // N is the real length and not the size asked for, as the makers may overshoot it or, like
    // nestedGroups, stay well below.
    state.SetComplexityN(rtf.size());
}

// Loading into the viewer's shown box until the window answers again: Qt lays out what it shows
// at once and the rest of a long document in later passes of the event loop.
void showDocument(benchmark::State& state, QByteArray (*make)(qsizetype))
{
    const QByteArray rtf = make(state.range(0));
    const QString path = QStringLiteral("rich_text_benchmark.rtf");
    QFile file(path);
    // After SkipWithError the loop below makes no pass, so the function can run on to its end and
    // still remove the file.
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
        state.SkipWithError("cannot write the document");
    // Closing writes out what QFile still buffers, before the box opens the same path.
    file.close();
    RichTextBox box;
    // The width decides where lines wrap, so a fixed size keeps the layout work comparable between
    // runs.
    box.resize(584, 411);
    box.show();
    for ([[maybe_unused]] auto _ : state) {
        box.loadFromFile(path);
        QCoreApplication::processEvents();
    }
    QFile::remove(path);
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.SetComplexityN(rtf.size());
}

constexpr qsizetype KiB = 1024;
constexpr qsizetype MiB = 1024 * KiB;

}  // namespace

BENCHMARK_CAPTURE(readDocument, WordProcessorText, wordProcessorDocument)
    ->RangeMultiplier(4)
    ->Range(64 * KiB, 4 * MiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(readDocument, LargeFontTable, largeFontTable)
    ->RangeMultiplier(4)
    ->Range(64 * KiB, 4 * MiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(readDocument, PlainTextBaseline, plainText)
    ->RangeMultiplier(4)
    ->Range(64 * KiB, 4 * MiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(readDocument, OneRowOfManyCells, wideRow)
    ->RangeMultiplier(4)
    ->Range(64 * KiB, 1 * MiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(readDocument, ManyRowsOfFiveCells, longRows)
    ->RangeMultiplier(4)
    ->Range(64 * KiB, 1 * MiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(readDocument, NestedGroups, nestedGroups)
    ->RangeMultiplier(4)
    ->Range(100 * KiB, 1600 * KiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(readDocument, BinaryPicture, binaryData)
    ->RangeMultiplier(4)
    ->Range(2 * MiB, 32 * MiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(showDocument, WordProcessorText, wordProcessorDocument)
    ->RangeMultiplier(4)
    ->Range(64 * KiB, 1 * MiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(showDocument, OneLongWord, longWord)
    ->RangeMultiplier(4)
    ->Range(64 * KiB, 1 * MiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(showDocument, OneRowOfManyCells, wideRow)
    ->RangeMultiplier(4)
    ->Range(64 * KiB, 1 * MiB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace mokaru::platform
