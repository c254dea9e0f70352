#include "rtf_document_writer.h"

#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextTable>
#include <QTextTableFormat>

#include <algorithm>

namespace {

// Tables wider than this are junk; their further cells are joined into the last column.
constexpr int MaxColumns = 64;

// Twips to the document's pixel units at 96 dots per inch.
qreal pixels(int twips)
{
    return twips / 15.0;
}

Qt::Alignment alignmentOf(RtfParagraphState::Alignment alignment)
{
    switch (alignment) {
    case RtfParagraphState::Alignment::Center: return Qt::AlignHCenter;
    case RtfParagraphState::Alignment::Right: return Qt::AlignRight;
    case RtfParagraphState::Alignment::Justify: return Qt::AlignJustify;
    case RtfParagraphState::Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

// RTF measures tab stops from the left edge of the text column and has a hanging indent stop at
// the left indent; Qt measures them from where the first line starts.
QList<QTextOption::Tab> tabsOf(const RtfParagraphState& paragraph)
{
    std::vector<int> stops = paragraph.tabStops;
    if (paragraph.firstLineIndent < 0)
        stops.insert(std::upper_bound(stops.begin(), stops.end(), paragraph.leftIndent), paragraph.leftIndent);
    const int firstLineStart = paragraph.leftIndent + paragraph.firstLineIndent;
    QList<QTextOption::Tab> tabs;
    for (const int stop : stops) {
        if (stop > firstLineStart)
            tabs.append(QTextOption::Tab(pixels(stop - firstLineStart), QTextOption::LeftTab));
    }
    return tabs;
}

QTextBlockFormat paragraphFormatOf(const RtfParagraphState& paragraph)
{
    QTextBlockFormat format;
    format.setAlignment(alignmentOf(paragraph.alignment));
    format.setLeftMargin(pixels(paragraph.leftIndent));
    format.setRightMargin(pixels(paragraph.rightIndent));
    format.setTextIndent(pixels(paragraph.firstLineIndent));
    format.setTopMargin(pixels(paragraph.spaceBefore));
    format.setBottomMargin(pixels(paragraph.spaceAfter));
    format.setTabPositions(tabsOf(paragraph));
    // \sl counts in 240ths of a line when \slmult is set, else in twips (exact when negative).
    if (paragraph.lineSpacing != 0 && paragraph.lineSpacingMultiple) {
        const qreal percent = std::clamp(std::abs(paragraph.lineSpacing) * 100.0 / 240.0, 50.0, 500.0);
        format.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
    } else if (paragraph.lineSpacing > 0) {
        format.setLineHeight(pixels(paragraph.lineSpacing), QTextBlockFormat::MinimumHeight);
    } else if (paragraph.lineSpacing < 0) {
        format.setLineHeight(pixels(-paragraph.lineSpacing), QTextBlockFormat::FixedHeight);
    }
    return format;
}

} // namespace

RtfDocumentWriter::RtfDocumentWriter(QTextDocument& document, const std::vector<QColor>& colors)
    : document_(document)
    , colors_(colors)
    , cursor_(&document)
{
    // One edit for the whole document: Qt rescans every frame of the document at the end of each
    // edit once a table exists, which made reading tables quadratic.
    document_.setUndoRedoEnabled(false);
    cursor_.beginEditBlock();
}

QTextBlockFormat RtfDocumentWriter::blockFormatOf(const RtfParagraphState& paragraph) const
{
    QTextBlockFormat format = paragraphFormatOf(paragraph);
    if (paragraph.background > 0 && paragraph.background < static_cast<int>(colors_.size())
        && colors_[paragraph.background].isValid()) {
        format.setBackground(colors_[paragraph.background]);
    }
    return format;
}

// A shaded paragraph in a cell shades the whole cell, padding included.
void RtfDocumentWriter::shadeCell(const RtfParagraphState& paragraph)
{
    const QBrush background = blockFormatOf(paragraph).background();
    if (background.style() == Qt::NoBrush)
        return;
    QTextTableCell cell = table_->cellAt(row_, column_);
    QTextCharFormat format = cell.format();
    format.setBackground(background);
    cell.setFormat(format);
}

void RtfDocumentWriter::addText(const QString& text, const QTextCharFormat& format, const RtfParagraphState& paragraph)
{
    if (text.isEmpty())
        return;
    if (format != pendingFormat_)
        flushText();
    placeCursor(paragraph, definedCells_);
    pendingFormat_ = format;
    pendingText_ += text;
}

void RtfDocumentWriter::endParagraph(const QTextCharFormat& format, const RtfParagraphState& paragraph)
{
    flushText();
    placeCursor(paragraph, definedCells_);
    cursor_.setBlockFormat(blockFormatOf(paragraph));
    cursor_.insertBlock(blockFormatOf(paragraph), format);
    followsTable_ = false;
}

void RtfDocumentWriter::endCell(const RtfParagraphState& paragraph, int definedCells)
{
    flushText();
    RtfParagraphState cellParagraph = paragraph;
    cellParagraph.inTable = true;
    placeCursor(cellParagraph, definedCells);
    dropEmptyParagraphBeforeCellEnd();
    cursor_.setBlockFormat(blockFormatOf(cellParagraph));
    shadeCell(cellParagraph);
    cellEnded_ = true;
}

void RtfDocumentWriter::endRow()
{
    flushText();
    if (table_) {
        rowEnded_ = true;
        cellEnded_ = false;
    }
}

void RtfDocumentWriter::finish(const RtfParagraphState& paragraph)
{
    flushText();
    if (table_)
        leaveTable();
    cursor_.setBlockFormat(blockFormatOf(paragraph));
    const QTextBlock last = cursor_.block();
    if (last.length() == 1 && last.previous().isValid() && !followsTable_)
        cursor_.deletePreviousChar();
    cursor_.endEditBlock();
}

void RtfDocumentWriter::flushText()
{
    if (pendingText_.isEmpty())
        return;
    cursor_.insertText(pendingText_, pendingFormat_);
    pendingText_.clear();
}

// Text goes into a table while its paragraphs are marked \intbl: the first such paragraph opens a
// table, one after \row opens the next row, one after \cell the next cell, and a paragraph without
// the mark leaves the table.
void RtfDocumentWriter::placeCursor(const RtfParagraphState& paragraph, int definedCells)
{
    definedCells_ = definedCells;
    if (!paragraph.inTable) {
        if (table_)
            leaveTable();
        return;
    }
    if (!table_) {
        enterTable(definedCells);
    } else if (rowEnded_) {
        // Qt rebuilds a table's cell grid after every change of its rows, so rows are added in
        // doubling batches and the unused ones dropped when the table ends.
        if (row_ + 1 >= table_->rows())
            table_->appendRows(table_->rows());
        moveToCell(row_ + 1, 0);
    } else if (cellEnded_) {
        moveToCell(row_, column_ + 1);
    }
}

void RtfDocumentWriter::enterTable(int definedCells)
{
    // The \par before a table leaves an empty paragraph that the table would follow as a blank line.
    const QTextBlock block = cursor_.block();
    if (block.length() == 1 && block.previous().isValid() && !followsTable_)
        cursor_.deletePreviousChar();
    QTextTableFormat format;
    format.setCellPadding(4);
    format.setCellSpacing(0);
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    // Word processors leave the space around a table to its neighbours' paragraph spacing, which
    // Qt does not apply next to a frame.
    format.setTopMargin(4);
    format.setBottomMargin(8);
    table_ = cursor_.insertTable(1, std::clamp(definedCells, 1, MaxColumns), format);
    row_ = 0;
    column_ = 0;
    cellEnded_ = false;
    rowEnded_ = false;
}

void RtfDocumentWriter::leaveTable()
{
    if (table_->rows() > row_ + 1)
        table_->removeRows(row_ + 1, table_->rows() - row_ - 1);
    cursor_ = table_->lastCursorPosition();
    cursor_.movePosition(QTextCursor::NextBlock);
    followsTable_ = true;
    table_ = nullptr;
    cellEnded_ = false;
    rowEnded_ = false;
}

void RtfDocumentWriter::moveToCell(int row, int column)
{
    column = std::min(column, MaxColumns - 1);
    if (column >= table_->columns())
        table_->appendColumns(column + 1 - table_->columns());
    row_ = row;
    column_ = column;
    cellEnded_ = false;
    rowEnded_ = false;
    cursor_ = table_->cellAt(row, column).lastCursorPosition();
}

// Some writers end every cell's text with \par before \cell; that paragraph mark is not content.
void RtfDocumentWriter::dropEmptyParagraphBeforeCellEnd()
{
    const QTextTableCell cell = table_->cellAt(row_, column_);
    if (cursor_.block().length() == 1 && cursor_.position() > cell.firstPosition())
        cursor_.deletePreviousChar();
}
