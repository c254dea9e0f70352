// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/rich_text/document_tables_accessibility.h"

#include "platform/accessibility/install_factory.h"
#include "platform/rich_text/rich_text_box.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QWidget>
#include <QWindow>

namespace mokaru::platform {

namespace {

// The tables of the document, in the order of the text (a table inside a table is read as its cell's text).
QList<QTextTable*> tablesOf(const QTextDocument* document)
{
    QList<QTextTable*> tables;
    // Only direct children of the root frame are looked at, and frames that are not tables are
    // dropped, so an index into the result counts tables alone. The list is built afresh on each
    // call; DocumentViewport uses it for its count, its children and their indexes, which
    // therefore agree.
    for (QTextFrame* frame : document->rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables.append(table);
    return tables;
}

// Where a part of the document lies on the screen, `area` in the document's coordinates.
QRect onScreen(const RichTextBox* box, const QRectF& area)
{
    // The scroll bars' values are the document point shown at the viewport's top left corner. With
    // the vertical bar at 420, an area starting at y = 500 lies at y = 80 in the viewport, and
    // mapToGlobal then adds the viewport's own place on the screen.
    const QPoint scrolled(box->horizontalScrollBar()->value(), box->verticalScrollBar()->value());
    const QRect shown = area.toAlignedRect().translated(-scrolled);
    return {box->viewport()->mapToGlobal(shown.topLeft()), shown.size()};
}

// Cells and table refer to each other, so the TableCell members that need the table's definition
// are defined after DocumentTable.
class DocumentTable;

// A cell of the text's table at `row`, `column`; the cells of its first row head the columns.
class TableCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TableCell(DocumentTable* table, int row, int column) : table_(table), row_(row), column_(column) {}

    bool isValid() const override;
    // A cell of the text is no QObject, so it is found by the id it was registered under, not
    // through an object.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return isHeader() ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QAccessible::State state() const override;
    // The class has two bases, so the cast must yield the address of the table cell base; a plain
    // `this` turned into void* would point at the wrong one.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    // Among the rows of cells under the header: -1 for a header.
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface* table() const override;

private:
    QTextTableCell cell() const;
    bool isHeader() const;

    // Not owned: the table makes its cells and deletes them in its destructor, so it outlives
    // them.
    DocumentTable* table_;
    // Counted in the text's table, header included, unlike rowIndex(). For a merged cell, row and
    // column are those of its top left place.
    int row_;
    int column_;
};

// Two ways of counting rows meet here. child(), indexOfChild() and textCell() count the header
// row; cellAt(), rowCount() and rowDescription() leave it out. In a table of 4 rows and 3 columns
// childCount() is 12 and rowCount() is 3, and cellAt(0, 1) is the cell at row 1 of the text, which
// is child 4.
class DocumentTable final : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    DocumentTable(RichTextBox* box, QTextTable* table) : box_(box), table_(table) {}
    ~DocumentTable() override
    {
        // The cells are registered with Qt, so they are removed by id, which deletes the interface
        // and clears its entry in Qt's cache together.
        for (const QAccessible::Id cell : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(cell);
    }
    // A copy would hold the same ids and delete the same cells a second time.
    DocumentTable(const DocumentTable&) = delete;
    DocumentTable& operator=(const DocumentTable&) = delete;

    RichTextBox* box() const { return box_; }
    QTextTable* textTable() const { return table_; }

    // Both pointers turn null when their object is destroyed, so an interface that a screen reader
    // still holds reports itself invalid.
    bool isValid() const override { return box_ != nullptr && table_ != nullptr; }
    QObject* object() const override { return table_; }
    QWindow* window() const override { return box_ != nullptr ? box_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return box_ != nullptr ? QAccessible::queryAccessibleInterface(box_->viewport()) : nullptr;
    }
    // The headers first, then the cells row by row.
    QAccessibleInterface* child(int index) const override
    {
        const int columns = columnCount();
        // Without a table childCount() is 0, so each index is turned away here, before the
        // division by a column count of 0.
        if (index < 0 || index >= childCount())
            return nullptr;
        // With 3 columns, index 7 is row 2, column 1.
        return textCell(index / columns, index % columns);
    }
    int childCount() const override { return table_ != nullptr ? table_->rows() * table_->columns() : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        QAccessibleTableCellInterface* cell
            = child != nullptr ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        // The cell's table is compared too, since a cell of another table has indexes that would
        // look valid here.
        if (cell == nullptr || cell->table() != this)
            return -1;
        // The inverse of child(). A header's rowIndex() is -1, so adding the header row brings it
        // back to 0: the header of column 2 has index 2. A merged cell gets the index of its top
        // left place.
        return (cell->rowIndex() + headerRows()) * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index)
            if (QAccessibleInterface* cell = child(index); cell != nullptr && cell->rect().contains(x, y))
                return cell;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // currentTable() gives the innermost table around the caret, so a caret in a table nested
        // in this one does not count as being here.
        if (box_ == nullptr || !box_->hasFocus() || box_->textCursor().currentTable() != table_)
            return nullptr;
        const QTextTableCell cell = table_->cellAt(box_->textCursor());
        return textCell(cell.row(), cell.column());
    }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        return onScreen(box_, box_->document()->documentLayout()->frameBoundingRect(table_));
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // The row is checked before the shift: -1 would otherwise become 0 and return a header.
        // The column is left to textCell() to check.
        return row >= 0 && row < rowCount() ? textCell(row + headerRows(), column) : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return headerRows() > 0 ? tableCellText(table_, 0, column) : QString();
    }
    int columnCount() const override { return table_ != nullptr ? table_->columns() : 0; }
    int rowCount() const override { return table_ != nullptr ? table_->rows() - headerRows() : 0; }
    // A missing table or a row past the end needs no check here, as tableCellText() gives empty
    // text for both.
    QString rowDescription(int row) const override { return tableCellText(table_, row + headerRows(), 0); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // The first row of a table of more than one heads the columns.
    int headerRows() const { return table_ != nullptr && table_->rows() > 1 ? 1 : 0; }
    // The cell at `row`, `column` of the text's table, headers included. A
    // cell spanning several places is one cell, met at each of them.
    QAccessibleInterface* textCell(int row, int column) const
    {
        if (!isValid() || row < 0 || row >= table_->rows() || column < 0 || column >= table_->columns())
            return nullptr;
        // For a merged cell, cellAt() gives the same cell at each place it covers, and row() and
        // column() give its top left one. In a table of 4 columns, a cell over columns 1 and 2 of
        // row 1 has the key 1 × 4 + 1 = 5 from either place, so one interface serves both.
        const QTextTableCell cell = table_->cellAt(row, column);
        const int key = cell.row() * columnCount() + cell.column();
        if (const auto known = cells_.constFind(key); known != cells_.cend())
            return QAccessible::accessibleInterface(*known);
        // The accessibility methods are const, while the cell keeps a pointer it can hand out as a
        // non-const parent.
        auto* made = new TableCell(const_cast<DocumentTable*>(this), cell.row(), cell.column());
        cells_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

private:
    // Guarded pointers, because neither the box nor the text's table belongs to this interface and
    // either may go first.
    QPointer<RichTextBox> box_;
    QPointer<QTextTable> table_;
    // The cells met so far, by place (row × columns + column); the table's to delete.
    mutable QHash<int, QAccessible::Id> cells_;
};

// Callers check isValid() first, since textTable() may be null.
QTextTableCell TableCell::cell() const { return table_->textTable()->cellAt(row_, column_); }

bool TableCell::isValid() const
{
    // The table's validity comes first because textTable() is used right after it. Row and column
    // are fixed when the cell is made, so they are compared with the table's present size.
    return table_->isValid() && row_ < table_->textTable()->rows() && column_ < table_->columnCount();
}

bool TableCell::isHeader() const { return row_ < table_->headerRows(); }

// Under a header, row 3 of the text gives 2. In a table of a single row there is no header, and
// row 0 stays 0.
int TableCell::rowIndex() const { return row_ - table_->headerRows(); }

QWindow* TableCell::window() const { return table_->window(); }

QAccessibleInterface* TableCell::parent() const { return table_; }

QString TableCell::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && isValid() ? tableCellText(table_->textTable(), row_, column_) : QString();
}

QRect TableCell::rect() const
{
    if (!isValid())
        return {};
    const QAbstractTextDocumentLayout* layout = table_->box()->document()->documentLayout();
    QRectF area;
    const QTextTableCell shown = cell();
    // The cell's area is the union of its paragraphs' rectangles. The iterator also stops at
    // frames inside the cell, where currentBlock() is invalid; those add nothing.
    for (QTextFrame::iterator part = shown.begin(); !part.atEnd(); ++part)
        if (part.currentBlock().isValid())
            area |= layout->blockBoundingRect(part.currentBlock());
    return onScreen(table_->box(), area);
}

QAccessible::State TableCell::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.focusable = true;
    const RichTextBox* box = table_->box();
    // isValid() must stay first: it guards against a box that is gone, which the next condition
    // would dereference.
    if (isValid() && box->hasFocus() && box->textCursor().currentTable() == table_->textTable()) {
        const QTextTableCell caret = table_->textTable()->cellAt(box->textCursor());
        state.focused = caret.row() == row_ && caret.column() == column_;
    }
    return state;
}

QList<QAccessibleInterface*> TableCell::columnHeaderCells() const
{
    // A header has no header of its own, and a table of one row has none to give. Where the first
    // row is merged over this column, the merged cell is returned.
    QAccessibleInterface* header = isHeader() || table_->headerRows() == 0 ? nullptr : table_->textCell(0, column_);
    return header != nullptr ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> TableCell::rowHeaderCells() const
{
    // Cells of the first column are the row headers themselves, so they name none, and neither do
    // the column headers.
    QAccessibleInterface* header = isHeader() || column_ == 0 ? nullptr : table_->textCell(row_, 0);
    return header != nullptr ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

int TableCell::columnExtent() const { return isValid() ? cell().columnSpan() : 1; }

int TableCell::rowExtent() const { return isValid() ? cell().rowSpan() : 1; }

QAccessibleInterface* TableCell::table() const { return table_; }

// The viewport, where the text is drawn, is the document that holds the tables.
class DocumentViewport final : public QAccessibleWidget {
public:
    DocumentViewport(QWidget* viewport, RichTextBox* box)
        : QAccessibleWidget(viewport, QAccessible::Document), box_(box)
    {
    }

    int childCount() const override { return static_cast<int>(tablesOf(box_->document()).size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QTextTable*> tables = tablesOf(box_->document());
        // For a QTextTable, Qt asks the installed factories by class name, which leads to
        // documentTablesInterface() and a DocumentTable; later queries get the same interface from
        // Qt's cache.
        return index >= 0 && index < tables.size() ? QAccessible::queryAccessibleInterface(tables.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        auto* table = child != nullptr ? qobject_cast<QTextTable*>(child->object()) : nullptr;
        return static_cast<int>(tablesOf(box_->document()).indexOf(table));
    }
    QAccessibleInterface* focusChild() const override
    {
        // Goes through the caret's table to the cell itself, so the focus reported is the cell and
        // not the table around it.
        QTextTable* table = box_->textCursor().currentTable();
        QAccessibleInterface* shown
            = box_->hasFocus() && table != nullptr ? QAccessible::queryAccessibleInterface(table) : nullptr;
        return shown != nullptr ? shown->focusChild() : nullptr;
    }

private:
    RichTextBox* box_;
};

QAccessibleInterface* documentTablesInterface(const QString& key, QObject* object)
{
    if (key == QLatin1String("QTextTable")) {
        auto* table = qobject_cast<QTextTable*>(object);
        // The box is found as the document's direct parent, which RichTextBox::showContent() sets
        // before showing a loaded document. Tables of a document with another parent get no
        // interface here.
        auto* box = table != nullptr ? qobject_cast<RichTextBox*>(table->document()->parent()) : nullptr;
        return box != nullptr ? new DocumentTable(box, table) : nullptr;
    }
    if (key == QLatin1String("QWidget") && object->isWidgetType()) {
        auto* box = qobject_cast<RichTextBox*>(object->parent());
        // Many plain widgets arrive under the key "QWidget"; only the one a RichTextBox draws its
        // text in is taken. For the others the null result leaves the choice to Qt's other
        // factories.
        if (box != nullptr && box->viewport() == object)
            return new DocumentViewport(static_cast<QWidget*>(object), box);
    }
    return nullptr;
}

}  // namespace

QString tableCellText(QTextTable* table, int row, int column)
{
    if (table == nullptr || row < 0 || row >= table->rows() || column < 0 || column >= table->columns())
        return {};
    const QTextTableCell cell = table->cellAt(row, column);
    // Selects from the cell's first to its last position. selectedText() separates paragraphs with
    // a Unicode separator, which simplified() turns into a space, so the paragraphs "Net" and
    // "price" read "Net price".
    QTextCursor text = cell.firstCursorPosition();
    text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return text.selectedText().simplified();
}

void installDocumentTablesAccessibility() { installFactoryOnce<documentTablesInterface>(); }

void tellCellFocused(RichTextBox* box, QTextTable* table, int row, int column)
{
    // With no assistive technology listening, no interfaces are built as the caret moves.
    if (!QAccessible::isActive())
        return;
    // The cast reaches textCell(), which counts the header row, so `row` is a row of the text's
    // table. It also covers a null or different interface coming back.
    auto* shown = dynamic_cast<DocumentTable*>(QAccessible::queryAccessibleInterface(table));
    QAccessibleInterface* cell = shown != nullptr ? shown->textCell(row, column) : nullptr;
    if (cell == nullptr || !box->hasFocus())
        return;
    // The event is built from the interface, since the cell has no object to name.
    QAccessibleEvent focused(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

}  // namespace mokaru::platform
