#pragma once

#include "rtf_state.h"

#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <vector>

class QTextDocument;
class QTextTable;

// Builds the text document from what the reader finds: runs of formatted text, paragraph ends
// and table cells. Text of one format is gathered and inserted as one run.
class RtfDocumentWriter {
public:
    // The colour table is the reader's; it may still grow while the document is written.
    RtfDocumentWriter(QTextDocument& document, const std::vector<QColor>& colors);

    void addText(const QString& text, const QTextCharFormat& format, const RtfParagraphState& paragraph);
    void endParagraph(const QTextCharFormat& format, const RtfParagraphState& paragraph);
    void endCell(const RtfParagraphState& paragraph, int definedCells);
    void endRow();
    // Completes the last paragraph and drops the empty one a final \par leaves.
    void finish(const RtfParagraphState& paragraph);

private:
    void flushText();
    QTextBlockFormat blockFormatOf(const RtfParagraphState& paragraph) const;
    void shadeCell(const RtfParagraphState& paragraph);
    void placeCursor(const RtfParagraphState& paragraph, int definedCells);
    void enterTable(int definedCells);
    void leaveTable();
    void moveToCell(int row, int column);
    void dropEmptyParagraphBeforeCellEnd();

    QTextDocument& document_;
    const std::vector<QColor>& colors_;
    QTextCursor cursor_;
    QString pendingText_;
    QTextCharFormat pendingFormat_;

    QTextTable* table_ = nullptr;
    int row_ = 0;
    int column_ = 0;
    bool cellEnded_ = false;
    bool rowEnded_ = false;
    int definedCells_ = 0;
    // The cursor's block is the one right after a table (whose end the previous block is).
    bool followsTable_ = false;
};
