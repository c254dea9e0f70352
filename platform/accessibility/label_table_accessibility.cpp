// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/label_table_accessibility.h"

#include "platform/accessibility/install_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace mokaru::platform {

namespace {

// Presents a panel of labels to screen readers as a table and, on request, lets the arrow keys
// move the focus from cell to cell. describeAsTable fills two maps keyed by address, panel to
// table and label to CellPlace, and labelTableInterface reads them when Qt asks for an interface.
// TableOfLabels and LabelCell hold no pointers to each other but meet through Qt's interface
// cache. The maps must be filled before older interfaces are replaced, because replacing one runs
// the factory at once.
struct CellPlace {
    QWidget* panel = nullptr;
    int row = 0;
    int column = 0;
};

// What describeAsTable was told, looked up by the factory when Qt asks for an
// interface of the panel or of one of its labels.
QHash<const QObject*, std::shared_ptr<LabelTable>>& tables()
{
    static QHash<const QObject*, std::shared_ptr<LabelTable>> registered;
    return registered;
}

// CellKeys reads this map too, to tell whether a widget is a cell, where it stands and to which
// panel it belongs.
QHash<const QObject*, CellPlace>& cells()
{
    static QHash<const QObject*, CellPlace> registered;
    return registered;
}

// A header has no widget behind it, so object() is null and Qt cannot find it through an object.
// TableOfLabels therefore creates it, registers it and later deletes it, while its validity
// follows the panel.
class ColumnHeader final : public QAccessibleInterface {
public:
    ColumnHeader(QWidget* panel, QString text, QLabel* firstCell)
        : panel_(panel), text_(std::move(text)), firstCell_(firstCell)
    {
    }

    bool isValid() const override { return !panel_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(panel_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    // The headers are not drawn; they stand where the column begins.
    QRect rect() const override
    {
        if (firstCell_.isNull())
            return {};
        // A label at global (100, 50) that is 80 wide gives the header a rectangle at the same
        // point, 80 wide and 1 high.
        return {firstCell_->mapToGlobal(QPoint(0, 0)), QSize(firstCell_->width(), 1)};
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    QPointer<QWidget> panel_;
    QString text_;
    QPointer<QLabel> firstCell_;
};

class TableOfLabels final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TableOfLabels(QWidget* panel, std::shared_ptr<LabelTable> table)
        : QAccessibleWidget(panel, QAccessible::Table), table_(std::move(table))
    {
        // columnCount() reads table_, which the initializer list has already set. value(column)
        // gives null when the first row is too short, and the header then has an empty rectangle.
        for (int column = 0; column < columnCount(); ++column) {
            QLabel* first = table_->rows.isEmpty() ? nullptr : table_->rows.first().value(column);
            auto* header = new ColumnHeader(panel, table_->columnHeaders.at(column), first);
            // Registering gives the header a unique id and puts it in Qt's cache, which a widget's
            // interface gets from the query itself.
            QAccessible::registerAccessibleInterface(header);
            headers_.push_back(header);
        }
    }

    ~TableOfLabels() override
    {
        // Removed through the cache by id: a plain delete would leave the cache holding a dangling
        // pointer.
        for (QAccessibleInterface* header : headers_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The table interface is a second base at another address within the object, so the cast
        // must come before the conversion to void*.
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !table_->name.isEmpty())
            return table_->name;
        return QAccessibleWidget::text(t);
    }

    // The header cells come first, then the cells row by row.
    int childCount() const override { return columnCount() * (rowCount() + 1); }
    // With 3 columns and 2 rows there are 9 children. Indexes 0 to 2 are headers, and index 7 is
    // cell 4, so row 1, column 1. With no columns childCount() is 0 and the range check returns
    // before the division.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index < columnCount())
            return headers_[static_cast<std::size_t>(index)];
        const int cell = index - columnCount();
        return cellAt(cell / columnCount(), cell % columnCount());
    }
    // Comparing pointers works because child() returns the cached interface, the same one at each
    // call. This must remain the inverse of child(), headers included.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int index = 0; index < childCount(); ++index)
            if (this->child(index) == child)
                return index;
        return -1;
    }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        // The column was checked against the number of headers, not the length of this row, so a
        // row shorter than the headers breaks at().
        return QAccessible::queryAccessibleInterface(table_->rows.at(row).at(column));
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override { return table_->columnHeaders.value(column); }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return static_cast<int>(table_->columnHeaders.size()); }
    int rowCount() const override { return static_cast<int>(table_->rows.size()); }
    // The cells cannot be selected, so these answers are empty and the requests below are refused.
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QAccessibleInterface* header(int column) const { return headers_.at(static_cast<std::size_t>(column)); }

private:
    std::shared_ptr<LabelTable> table_;
    std::vector<QAccessibleInterface*> headers_;
};

// The place is fixed when the label is described, but the text is read from the label at each
// call, so a changed figure needs no new description.
class LabelCell final : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    LabelCell(QLabel* label, CellPlace place) : QAccessibleWidget(label, QAccessible::Cell), place_(place) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.focusable = true;  // by the arrow keys, though not by Tab
        return state;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        // The cast yields null when the panel has no interface or one of another kind, and the
        // cell then reports no header.
        if (auto* owner = dynamic_cast<TableOfLabels*>(table()))
            return {owner->header(place_.column)};
        return {};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return place_.column; }
    int rowIndex() const override { return place_.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return QAccessible::queryAccessibleInterface(place_.panel); }

private:
    CellPlace place_;
};

QAccessibleInterface* labelTableInterface(const QString&, QObject* object)
{
    // The casts hold because describeAsTable, which alone fills the maps, puts widgets in the
    // first and labels in the second. Null for any other object lets Qt go on to its other
    // factories.
    if (const auto table = tables().constFind(object); table != tables().constEnd())
        return new TableOfLabels(static_cast<QWidget*>(object), *table);
    if (const auto cell = cells().constFind(object); cell != cells().constEnd())
        return new LabelCell(static_cast<QLabel*>(object), *cell);
    return nullptr;
}

// Tab gives the focus to the panel, which hands it on to the cell that last
// had it. While a cell has the focus the panel takes none, so that Tab and
// Shift+Tab leave the table instead of coming back into it. The arrow keys
// on a cell move the focus to the cell beside it; the table keeps them.
class CellKeys final : public QObject {
public:
    // Needs a first row with at least one label, which describeAsTable checks before it creates
    // this object.
    CellKeys(QWidget* panel, std::shared_ptr<LabelTable> table)
        : QObject(panel), panel_(panel), table_(std::move(table)), current_(table_->rows.first().first())
    {
        panel->setFocusPolicy(Qt::TabFocus);
        // Last in Tab order, so that a window opens with its focus where it did
        // before the table took any.
        QWidget* last = panel->window()->previousInFocusChain();
        // The focus chain is a ring, so the widget before the window is the last one in it. If
        // that is the panel or something inside it, the panel is left where it is.
        if (last != panel && !panel->isAncestorOf(last))
            QWidget::setTabOrder(last, panel);
        panel->installEventFilter(this);
        // The panel becomes a Tab stop again once the focus goes to anything but one of its own
        // cells, including nowhere at all, when `now` is null. Moving between its cells leaves it
        // out of the Tab order.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            const auto found = cells().constFind(now);
            if (found == cells().constEnd() || found->panel != panel_)
                panel_->setFocusPolicy(Qt::TabFocus);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // One filter serves the panel and its labels. The queued call reads current_ when it runs,
        // so a remembered label deleted by then is replaced by the top-left one.
        if (watched == panel_) {
            // Once the panel's own focus is told, so that the cell is heard after the table.
            if (event->type() == QEvent::FocusIn)
                QMetaObject::invokeMethod(
                    this, [this] { enter(current_ ? current_.data() : table_->rows.first().first()); },
                    Qt::QueuedConnection);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto found = cells().constFind(watched);
        if (found == cells().constEnd())
            return false;
        // In a table of 4 rows lastRow is 3, and Down on row 3 gives min(4, 3) = 3, so the focus
        // stays. The key still counts as handled at the edge and does not travel on to a parent
        // that might scroll.
        const int lastRow = static_cast<int>(table_->rows.size()) - 1;
        const int lastColumn = static_cast<int>(table_->columnHeaders.size()) - 1;
        int row = found->row;
        int column = found->column;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool control = key->modifiers().testFlag(Qt::ControlModifier);
        switch (key->key()) {
        case Qt::Key_Up: row = std::max(row - 1, 0); break;
        case Qt::Key_Down: row = std::min(row + 1, lastRow); break;
        case Qt::Key_Left: column = std::max(column - 1, 0); break;
        case Qt::Key_Right: column = std::min(column + 1, lastColumn); break;
        // From row 2, column 3, Home goes to row 2, column 0, and Ctrl+Home to row 0, column 0.
        case Qt::Key_Home:
            column = 0;
            row = control ? 0 : row;
            break;
        case Qt::Key_End:
            column = lastColumn;
            row = control ? lastRow : row;
            break;
        // Tab and the other keys go on to the label, so Tab still leaves the table in the usual
        // way.
        default: return false;
        }
        enter(table_->rows.at(row).at(column));
        return true;
    }

private:
    // Remembers the cell for the next visit by Tab. The setFocus call fires focusChanged, whose
    // handler finds a cell of this panel and so lets the NoFocus set here stand.
    void enter(QLabel* cell)
    {
        current_ = cell;
        panel_->setFocusPolicy(Qt::NoFocus);
        cell->setFocus(Qt::OtherFocusReason);
    }

    QWidget* panel_;
    std::shared_ptr<LabelTable> table_;
    QPointer<QLabel> current_;
};

// An interface Qt made before the object was described (a label announces
// each new text) would otherwise be kept for the object's whole life.
template <typename Wanted>
void replaceEarlierInterface(QObject* object)
{
    // The query builds an interface when there is none. As the maps already know the object, that
    // one is of the wanted kind and stays; another kind must be older and is deleted, and the
    // second query puts the right one in its place.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(object);
    if (existing && !dynamic_cast<Wanted*>(existing)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
        QAccessible::queryAccessibleInterface(object);
    }
}

}  // namespace

void describeAsTable(QWidget* panel, LabelTable table)
{
    installFactoryOnce<labelTableInterface>();

    // The map, the table interface and CellKeys share this one copy, so it lives as long as the
    // last of them.
    auto shared = std::make_shared<LabelTable>(std::move(table));
    tables().insert(panel, shared);
    // Both maps use bare addresses as keys, so an entry left behind could make a new object at the
    // same address pass for a table or a cell.
    QObject::connect(panel, &QObject::destroyed, [panel] { tables().remove(panel); });
    for (int row = 0; row < shared->rows.size(); ++row) {
        for (int column = 0; column < shared->rows.at(row).size(); ++column) {
            QLabel* label = shared->rows.at(row).at(column);
            cells().insert(label, CellPlace{panel, row, column});
            QObject::connect(label, &QObject::destroyed, [label] { cells().remove(label); });
        }
    }
    // Waits until both maps are complete: a label not yet in cells() would get Qt's ordinary
    // interface from this query and keep it.
    replaceEarlierInterface<TableOfLabels>(panel);
    for (const QList<QLabel*>& row : shared->rows)
        for (QLabel* label : row)
            replaceEarlierInterface<LabelCell>(label);
    // CellKeys starts from the first label of the first row, so an empty table must stop here.
    if (!shared->reachedByTab || shared->rows.isEmpty() || shared->rows.first().isEmpty())
        return;
    // A child of the panel, which deletes it.
    auto* keys = new CellKeys(panel, shared);
    for (const QList<QLabel*>& row : shared->rows)
        for (QLabel* label : row)
            label->installEventFilter(keys);
}

}  // namespace mokaru::platform
