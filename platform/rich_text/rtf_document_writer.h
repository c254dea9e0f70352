// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/rich_text/rtf_state.h"

#include <QColor>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextTableCellFormat>

#include <cstddef>
#include <utility>
#include <vector>

class QTextDocument;

namespace mokaru::platform {

// Builds the text document from what the reader finds: runs of formatted text, paragraph ends
// and table cells. Text of one format is gathered and inserted as one run.
//
// A table is gathered whole and inserted when it ends: Qt rebuilds a table's cell grid after every
// change of its shape, so growing a table row by row or cell by cell costs time in proportion to
// its size at every step.
class RtfDocumentWriter {
public:
    // The colour table is the reader's; it may still grow while the document is written.
    RtfDocumentWriter(QTextDocument& document, const std::vector<QColor>& colors);

    // Text, or an object such as a picture when the format is an image format.
    void addText(const QString& text, const QTextCharFormat& format, const RtfParagraphState& paragraph);
    void endParagraph(const QTextCharFormat& format, const RtfParagraphState& paragraph);
    void endCell(const RtfParagraphState& paragraph, const RtfRowDefinition& row);
    void endRow(const RtfRowDefinition& row);
    // Completes the last paragraph and drops the empty one a final \par leaves.
    void finish(const RtfParagraphState& paragraph);

private:
    struct Run {
        QString text;
        QTextCharFormat format;
    };
    struct Paragraph {
        QTextBlockFormat format;
        std::vector<Run> runs;
        QTextCharFormat markFormat;  // of the paragraph mark, which sets an empty line's height
        bool ended = false;          // by a paragraph mark of its own, before its cell ended
    };
    struct Cell {
        std::vector<Paragraph> paragraphs{1};
        QTextTableCellFormat format;
    };
    struct Row {
        std::vector<Cell> cells{1};
        RtfRowDefinition definition;
    };

    // What a cell's format is made of: the borders it has from its own definition or its row's.
    struct CellLook {
        RtfBorder top;
        RtfBorder bottom;
        RtfBorder left;
        RtfBorder right;
        int background = 0;
        RtfCellDefinition::VerticalAlignment verticalAlignment = RtfCellDefinition::VerticalAlignment::Top;

        bool operator==(const CellLook&) const = default;
    };

    void flushText();
    void openBlock(const RtfParagraphState& paragraph);
    void continueInNewParagraph();
    const QTextBlockFormat& blockFormatOf(const RtfParagraphState& paragraph);
    QColor colorAt(int index) const;
    void placeText(const RtfParagraphState& paragraph);
    Cell& currentCell();
    void startRow();
    enum class TableEdge { End, Continued };
    void insertTable(TableEdge edge = TableEdge::End);
    const QTextTableCellFormat& cellFormatOf(const RtfRowDefinition& row, int column, int columns);
    QTextTableCellFormat cellFormatOf(const CellLook& look) const;
    void applyColumnWidths(QTextTableFormat& format, int columns) const;
    void dropEmptyParagraphBefore();

    QTextDocument& document_;
    const std::vector<QColor>& colors_;
    QTextCursor cursor_;
    QString pendingText_;
    QTextCharFormat pendingFormat_;
    int unbroken_ = 0;  // characters since the last place a line may break
    int wordLength_ = 0;

    std::vector<std::pair<RtfParagraphState, QTextBlockFormat>> blockFormats_;
    std::size_t blockFormatColors_ = 0;  // the colour table's size when they were made
    std::vector<std::pair<CellLook, QTextTableCellFormat>> cellFormats_;
    std::size_t cellFormatColors_ = 0;
    // The format of the cursor's block, when the writer made the block with it.
    QTextBlockFormat cursorBlockFormat_;
    bool blockFormatSet_ = false;
    // A paragraph mark ended the cursor's block; the next block is still to be made.
    bool blockPending_ = false;
    QTextCharFormat markFormat_;  // of that paragraph mark, which the next block takes

    std::vector<Row> rows_;      // the table being gathered; empty outside tables
    std::size_t cells_ = 1;      // in rows_
    bool continuation_ = false;  // rows_ go on from the table just inserted
    bool cellEnded_ = false;
    bool rowEnded_ = false;
    // The cursor's block is the one right after a table.
    bool followsTable_ = false;
};

}  // namespace mokaru::platform
