// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt Widgets program of the tile game's window size costs: an
// application and one empty window of the same client size. Start-up times
// and memory of the programs are compared with this one's.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(990, 637);
    window.move(10, 70);
    window.show();
    return QApplication::exec();
}
