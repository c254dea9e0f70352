// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tables of a document in a RichTextBox as a screen reader meets them:
// the box's viewport is the document, holding one table for each table of
// the text, whose cells are read with their column header (the cell of the
// first row) and their row header (the cell of the first column). The cell
// holding the caret is the focused one, so a screen reader reads a table
// cell by cell, with the headers, as the caret moves through it.

#include <QString>

class QTextTable;

namespace mokaru::platform {

class RichTextBox;

// Installs, once per program, the factory of the viewport of every RichTextBox.
void installDocumentTablesAccessibility();

// The text of a table's cell, on one line; empty outside the table.
QString tableCellText(QTextTable* table, int row, int column);

// The caret of `box` entered the cell of `table` at `row`, `column`: that cell has the focus now.
void tellCellFocused(RichTextBox* box, QTextTable* table, int row, int column);

}  // namespace mokaru::platform
