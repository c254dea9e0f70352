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
};

// Makes `panel` a table and its labels its cells for as long as the panel
// lives. Every row must have as many labels as there are headers.
void describeAsTable(QWidget* panel, LabelTable table);

}  // namespace mokaru::platform
