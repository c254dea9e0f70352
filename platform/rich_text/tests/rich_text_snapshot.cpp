// SPDX-License-Identifier: GPL-3.0-or-later

// rich_text_snapshot <file> <picture.png> [width height]: loads the file into a RichTextBox of the
// reference viewer's size and saves what it shows.
#include "platform/rich_text/rich_text_box.h"

#include <QApplication>
#include <QTextStream>

using namespace mokaru::platform;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "usage: rich_text_snapshot <file> <picture.png> [width height]\n";
        return 2;
    }
    RichTextBox box;
    box.resize(argc >= 5 ? QString(argv[3]).toInt() : 584, argc >= 5 ? QString(argv[4]).toInt() : 411);
    if (const auto error = box.loadFromFile(QString::fromLocal8Bit(argv[1]))) {
        QTextStream(stderr) << *error << ".\n";
        return 1;
    }
    box.show();
    QApplication::processEvents();
    return box.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
