// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/rich_text/rtf_document_writer.h"

#include <QTextDocument>
#include <QTextTable>
#include <QTextTableFormat>

#include <algorithm>

namespace mokaru::platform {

namespace {

// Qt's line breaking looks for the end of the current word on every line it lays out, so a word
// of a megabyte takes minutes to lay out. Words longer than this get an invisible break
// opportunity (a zero-width space) every so many characters; no real word is this long.
constexpr int MaxUnbrokenCharacters = 100;
// Qt lays a paragraph out whole, shaping included, while it lays out a long document of many
// paragraphs a part at a time. A junk word longer than this goes on in a new paragraph, so that
// the window answers at once whatever the document.
constexpr int MaxWordCharacters = 8000;

bool isBreakOpportunity(QChar c)
{
    if (c.unicode() < 0x80)
        return c == u' ' || c == u'\t' || c == u'-';
    return c.isSpace() || c == u'\u200B' || c == u'\u00AD';
}

// Formats kept for the paragraph and cell properties met; a document with more is junk and
// builds the rest again as they come.
constexpr std::size_t MaxCachedFormats = 32;

// Tables wider than this are junk; their further cells go on in a new row.
constexpr int MaxColumns = 64;
// Qt lays a table out whole, while it lays out a long document of many paragraphs and tables a
// part at a time; a long table goes on in a new table after this many cells, so that the window
// answers at once whatever the document.
constexpr std::size_t MaxCellsPerTable = 500;
// Widths beyond a wide page are junk too.
constexpr int MaxColumnTwips = 31680;
// Word processors make a table as wide as the text of the page (six inches and more) unless told
// otherwise.
constexpr int FullWidthTwips = 8000;

// Twips to the document's pixel units at 96 dots per inch.
qreal pixels(int twips) { return twips / 15.0; }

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
    format.setHeadingLevel(paragraph.headingLevel);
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

QTextFrameFormat::BorderStyle borderStyleOf(RtfBorder::Style style)
{
    switch (style) {
    case RtfBorder::Style::Double: return QTextFrameFormat::BorderStyle_Double;
    case RtfBorder::Style::Dotted: return QTextFrameFormat::BorderStyle_Dotted;
    case RtfBorder::Style::Dashed: return QTextFrameFormat::BorderStyle_Dashed;
    case RtfBorder::Style::Solid: break;
    }
    return QTextFrameFormat::BorderStyle_Solid;
}

// A cell's own border wins over the one its row gives.
const RtfBorder& either(const RtfBorder& own, const RtfBorder& fromRow) { return own.present ? own : fromRow; }

}  // namespace

RtfDocumentWriter::RtfDocumentWriter(QTextDocument& document, const std::vector<QColor>& colors)
    : document_(document), colors_(colors), cursor_(&document)
{
    // One edit for the whole document: Qt rescans every frame of the document at the end of each
    // edit once a table exists.
    document_.setUndoRedoEnabled(false);
    cursor_.beginEditBlock();
}

QColor RtfDocumentWriter::colorAt(int index) const
{
    return index > 0 && index < static_cast<int>(colors_.size()) ? colors_[index] : QColor();
}

// Paragraphs mostly take one of a few sets of properties (body text, list items, headings), so
// each set's format is built once.
const QTextBlockFormat& RtfDocumentWriter::blockFormatOf(const RtfParagraphState& paragraph)
{
    if (blockFormatColors_ != colors_.size()) {
        blockFormats_.clear();
        blockFormatColors_ = colors_.size();
    }
    for (const auto& [state, format] : blockFormats_) {
        if (state == paragraph)
            return format;
    }
    if (blockFormats_.size() >= MaxCachedFormats)
        blockFormats_.clear();
    QTextBlockFormat format = paragraphFormatOf(paragraph);
    if (const QColor background = colorAt(paragraph.background); background.isValid())
        format.setBackground(background);
    return blockFormats_.emplace_back(paragraph, std::move(format)).second;
}

void RtfDocumentWriter::addText(const QString& text, const QTextCharFormat& format, const RtfParagraphState& paragraph)
{
    if (text.isEmpty())
        return;
    placeText(paragraph);
    if (rows_.empty())
        openBlock(paragraph);
    if (format != pendingFormat_)
        flushText();
    pendingFormat_ = format;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isBreakOpportunity(text[i])) {
            unbroken_ = 0;
            wordLength_ = 0;
        } else if (++wordLength_ > MaxWordCharacters) {
            pendingText_.append(text.constData() + from, i - from);
            from = i;
            continueInNewParagraph();
            unbroken_ = 1;
            wordLength_ = 1;
        } else if (++unbroken_ > MaxUnbrokenCharacters) {
            pendingText_.append(text.constData() + from, i - from);
            pendingText_ += u'\u200B';
            from = i;
            unbroken_ = 1;
        }
    }
    pendingText_.append(text.constData() + from, text.size() - from);
}

void RtfDocumentWriter::continueInNewParagraph()
{
    flushText();
    if (!rows_.empty()) {
        std::vector<Paragraph>& paragraphs = currentCell().paragraphs;
        paragraphs.back().ended = true;
        paragraphs.push_back(Paragraph{paragraphs.back().format, {}, paragraphs.back().markFormat, false});
        return;
    }
    cursor_.insertBlock(cursor_.blockFormat(), pendingFormat_);
    blockFormatSet_ = false;
}

void RtfDocumentWriter::endParagraph(const QTextCharFormat& format, const RtfParagraphState& paragraph)
{
    placeText(paragraph);
    flushText();
    unbroken_ = 0;
    wordLength_ = 0;
    if (!rows_.empty()) {
        Cell& cell = currentCell();
        Paragraph& ended = cell.paragraphs.back();
        ended.format = blockFormatOf(paragraph);
        ended.markFormat = format;
        ended.ended = true;
        cell.paragraphs.emplace_back();
        return;
    }
    openBlock(paragraph);
    const QTextBlockFormat& blockFormat = blockFormatOf(paragraph);
    if (!blockFormatSet_ || !(blockFormat == cursorBlockFormat_))
        cursor_.setBlockFormat(blockFormat);
    markFormat_ = format;
    blockPending_ = true;
    followsTable_ = false;
}

// The block after a paragraph mark is made when the next paragraph gets content, with that
// paragraph's properties as they are then: mostly they stay, and the block needs no second format.
// A block that never gets content is never made, which is what a final \par and the \par before a
// table want.
void RtfDocumentWriter::openBlock(const RtfParagraphState& paragraph)
{
    if (!blockPending_)
        return;
    blockPending_ = false;
    const QTextBlockFormat& blockFormat = blockFormatOf(paragraph);
    cursor_.insertBlock(blockFormat, markFormat_);
    cursorBlockFormat_ = blockFormat;
    blockFormatSet_ = true;
}

// Some writers end a cell's text with \par, often inside a group of the paragraph's own; the
// paragraph that mark ended keeps its properties, and the empty one after it is not content.
void RtfDocumentWriter::endCell(const RtfParagraphState& paragraph, const RtfRowDefinition& row)
{
    RtfParagraphState cellParagraph = paragraph;
    cellParagraph.inTable = true;
    placeText(cellParagraph);
    flushText();
    Cell& cell = currentCell();
    Paragraph& last = cell.paragraphs.back();
    if (last.runs.empty() && cell.paragraphs.size() > 1 && cell.paragraphs[cell.paragraphs.size() - 2].ended)
        cell.paragraphs.pop_back();
    else
        last.format = blockFormatOf(cellParagraph);
    // A shaded paragraph in a cell shades the whole cell, padding included.
    if (const QColor background = colorAt(cellParagraph.background); background.isValid())
        cell.format.setBackground(background);
    rows_.back().definition = row;
    cellEnded_ = true;
    unbroken_ = 0;
    wordLength_ = 0;
}

void RtfDocumentWriter::endRow(const RtfRowDefinition& row)
{
    flushText();
    if (rows_.empty())
        return;
    rows_.back().definition = row;
    rowEnded_ = true;
    cellEnded_ = false;
    unbroken_ = 0;
    wordLength_ = 0;
}

void RtfDocumentWriter::finish(const RtfParagraphState& paragraph)
{
    flushText();
    if (!rows_.empty())
        insertTable();
    if (blockPending_) {
        cursor_.endEditBlock();
        return;
    }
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
    if (!rows_.empty()) {
        currentCell().paragraphs.back().runs.push_back({pendingText_, pendingFormat_});
        pendingText_.clear();
        return;
    }
    cursor_.insertText(pendingText_, pendingFormat_);
    // The document copies the text: the buffer stays for the next run.
    pendingText_.truncate(0);
}

// Text goes into a table while its paragraphs are marked \intbl: the first such paragraph opens a
// table, one after \row opens the next row, one after \cell the next cell, and a paragraph without
// the mark ends the table.
void RtfDocumentWriter::placeText(const RtfParagraphState& paragraph)
{
    if (!paragraph.inTable) {
        if (!rows_.empty()) {
            flushText();
            insertTable();
        }
        return;
    }
    if (rows_.empty()) {
        flushText();
        rows_.emplace_back();
    } else if (rowEnded_) {
        flushText();
        startRow();
    } else if (cellEnded_) {
        flushText();
        if (static_cast<int>(rows_.back().cells.size()) < MaxColumns) {
            rows_.back().cells.emplace_back();
            ++cells_;
        } else {
            startRow();
        }
    }
    rowEnded_ = false;
    cellEnded_ = false;
}

// A new row takes the definition of the one before until its own \cell or \row gives one.
void RtfDocumentWriter::startRow()
{
    RtfRowDefinition definition = rows_.back().definition;
    if (cells_ >= MaxCellsPerTable) {
        insertTable(TableEdge::Continued);
        continuation_ = true;
    } else {
        ++cells_;
    }
    rows_.emplace_back();
    rows_.back().definition = std::move(definition);
}

RtfDocumentWriter::Cell& RtfDocumentWriter::currentCell() { return rows_.back().cells.back(); }

// Cells of a table mostly look alike, so each look's format is built once.
const QTextTableCellFormat& RtfDocumentWriter::cellFormatOf(const RtfRowDefinition& row, int column, int columns)
{
    if (cellFormatColors_ != colors_.size()) {
        cellFormats_.clear();
        cellFormatColors_ = colors_.size();
    }
    CellLook look;
    if (column < static_cast<int>(row.cells.size())) {
        const RtfCellDefinition& cell = row.cells[column];
        const bool first = column == 0;
        const bool last = column == columns - 1 || column == static_cast<int>(row.cells.size()) - 1;
        look = CellLook{either(cell.top, row.top),
                        either(cell.bottom, row.bottom),
                        either(cell.left, first ? row.left : row.vertical),
                        either(cell.right, last ? row.right : row.vertical),
                        cell.background,
                        cell.verticalAlignment};
    }
    for (const auto& [known, format] : cellFormats_) {
        if (known == look)
            return format;
    }
    if (cellFormats_.size() >= MaxCachedFormats)
        cellFormats_.clear();
    return cellFormats_.emplace_back(look, cellFormatOf(look)).second;
}

QTextTableCellFormat RtfDocumentWriter::cellFormatOf(const CellLook& look) const
{
    QTextTableCellFormat format;
    const auto apply = [this](const RtfBorder& border, auto setWidth, auto setStyle, auto setBrush) {
        if (!border.present)
            return;
        setWidth(std::max(1.0, pixels(border.width)));
        setStyle(borderStyleOf(border.style));
        const QColor color = colorAt(border.color);
        setBrush(color.isValid() ? color : QColor(Qt::black));
    };
    apply(
        look.top, [&](qreal w) { format.setTopBorder(w); }, [&](auto s) { format.setTopBorderStyle(s); },
        [&](const QColor& c) { format.setTopBorderBrush(c); });
    apply(
        look.bottom, [&](qreal w) { format.setBottomBorder(w); }, [&](auto s) { format.setBottomBorderStyle(s); },
        [&](const QColor& c) { format.setBottomBorderBrush(c); });
    apply(
        look.left, [&](qreal w) { format.setLeftBorder(w); }, [&](auto s) { format.setLeftBorderStyle(s); },
        [&](const QColor& c) { format.setLeftBorderBrush(c); });
    apply(
        look.right, [&](qreal w) { format.setRightBorder(w); }, [&](auto s) { format.setRightBorderStyle(s); },
        [&](const QColor& c) { format.setRightBorderBrush(c); });
    if (const QColor background = colorAt(look.background); background.isValid())
        format.setBackground(background);
    if (look.verticalAlignment == RtfCellDefinition::VerticalAlignment::Center)
        format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    else if (look.verticalAlignment == RtfCellDefinition::VerticalAlignment::Bottom)
        format.setVerticalAlignment(QTextCharFormat::AlignBottom);
    return format;
}

// Each column takes the width that the first row defining it gives (\cellx is a right edge). A
// table as wide as a page's text is the writer's full-width table: it keeps the proportions of
// its columns and fills the window, which is narrower than a page, instead of running past it.
void RtfDocumentWriter::applyColumnWidths(QTextTableFormat& format, int columns) const
{
    std::vector<int> twips(columns, 0);
    int given = 0;
    for (const Row& row : rows_) {
        const std::vector<RtfCellDefinition>& cells = row.definition.cells;
        for (int column = 0; column < columns && column < static_cast<int>(cells.size()); ++column) {
            if (twips[column] > 0)
                continue;
            const int left = column == 0 ? row.definition.leftEdge : cells[column - 1].rightEdge;
            const int width = cells[column].rightEdge - left;
            if (width > 0) {
                twips[column] = std::min(width, MaxColumnTwips);
                ++given;
            }
        }
        if (given == columns)
            break;
    }
    if (given == 0)
        return;
    long long total = 0;
    for (const int width : twips)
        total += width;
    const bool fullWidth = given == columns && total >= FullWidthTwips;
    QList<QTextLength> widths;
    for (const int width : twips) {
        if (width == 0)
            widths.append(QTextLength());
        else if (fullWidth)
            widths.append(QTextLength(QTextLength::PercentageLength, width * 100.0 / static_cast<double>(total)));
        else
            widths.append(QTextLength(QTextLength::FixedLength, pixels(width)));
    }
    format.setColumnWidthConstraints(widths);
    if (fullWidth)
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
}

void RtfDocumentWriter::insertTable(TableEdge edge)
{
    if (!continuation_)
        dropEmptyParagraphBefore();
    int columns = 1;
    for (const Row& row : rows_)
        columns = std::max(columns, static_cast<int>(row.cells.size()));

    QTextTableFormat format;
    // Borders come from the cells alone, as the document gives them.
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(4);
    // Word processors leave the space around a table to its neighbours' paragraph spacing, which
    // Qt does not apply next to a frame.
    format.setTopMargin(continuation_ ? 0 : 4);
    format.setBottomMargin(edge == TableEdge::Continued ? 0 : 8);
    applyColumnWidths(format, columns);

    QTextTable* table = cursor_.insertTable(static_cast<int>(rows_.size()), columns, format);
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        Row& row = rows_[r];
        for (int c = 0; c < static_cast<int>(row.cells.size()); ++c) {
            Cell& cell = row.cells[c];
            QTextTableCell tableCell = table->cellAt(r, c);
            if (cell.format.propertyCount() == 0) {
                tableCell.setFormat(cellFormatOf(row.definition, c, columns));
            } else {
                QTextTableCellFormat cellFormat = cellFormatOf(row.definition, c, columns);
                cellFormat.merge(cell.format);
                tableCell.setFormat(cellFormat);
            }
            QTextCursor at = tableCell.firstCursorPosition();
            bool first = true;
            for (const Paragraph& paragraph : cell.paragraphs) {
                if (first)
                    at.setBlockFormat(paragraph.format);
                else
                    at.insertBlock(paragraph.format, paragraph.markFormat);
                first = false;
                for (const Run& run : paragraph.runs)
                    at.insertText(run.text, run.format);
            }
        }
    }
    rows_.clear();
    unbroken_ = 0;
    wordLength_ = 0;
    cells_ = 1;
    continuation_ = false;
    cellEnded_ = false;
    rowEnded_ = false;
    cursor_ = table->lastCursorPosition();
    cursor_.movePosition(QTextCursor::NextBlock);
    followsTable_ = true;
    blockFormatSet_ = false;
}

// The \par before a table leaves an empty paragraph that the table would follow as a blank line.
void RtfDocumentWriter::dropEmptyParagraphBefore()
{
    if (blockPending_) {
        blockPending_ = false;
        return;
    }
    const QTextBlock block = cursor_.block();
    if (block.length() == 1 && block.previous().isValid() && !followsTable_) {
        cursor_.deletePreviousChar();
        blockFormatSet_ = false;
    }
}

}  // namespace mokaru::platform
