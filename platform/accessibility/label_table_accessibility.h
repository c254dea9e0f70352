#pragma once

// A panel of labels set out in rows and columns, read by a screen reader as
// the table it looks like: a table with column headers whose cells are the
// labels, so each figure is heard with its row and its column.

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace mokaru::platform {

struct LabelTable {
    QString name;
    QStringList columnHeaders;
    QList<QList<QLabel*>> rows;  // each row holds one label per column
    bool reachedByTab = false;   // see describeAsTable
};

// Makes `panel` a table and its labels its cells for as long as the panel
// lives. Every row must have as many labels as there are headers.
//
// When `reachedByTab`, the table is also one stop of Tab, after the
// controls that exist when it is described, so that the window still opens
// with its focus where it did before. There the keyboard focus rests on a
// cell, first the top-left one, and the arrow keys, Home and End (of the
// row), Ctrl+Home and Ctrl+End (of the table) move it, so a screen reader
// reads each cell with its row and column as a table is read. The labels
// draw no focus and take none from a click, so nothing changes for the eye
// or the pointer.
void describeAsTable(QWidget* panel, LabelTable table);

}  // namespace mokaru::platform
