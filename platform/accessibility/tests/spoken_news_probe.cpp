// A small window for trying, with a real screen reader, what the suite's
// ways of telling news make it say (scripts/screen-reader-check.sh probe).
// Each key tells news while the focus stays on the button:
//   D  "Pair removed, 104 tiles left." as news
//   R  the same news again
//   N  a notice appears ("You win", with its line of text)
//   H  the notice goes away
//   E  the focused button's description changes (Orca 43 fails on it)

#include "platform/accessibility/spoken_news.h"
#include "platform/accessibility/window_accessibility.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    mokaru::platform::installWindowAccessibility();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Spoken news probe"));
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("Probe"), &window);
    layout->addWidget(button);
    auto* notice = new QWidget(&window);
    notice->setAccessibleName(QStringLiteral("You win"));
    auto* noticeLine = new QLabel(QStringLiteral("Now clear the board in a faster time."), notice);
    noticeLine->setTextFormat(Qt::PlainText);
    (new QVBoxLayout(notice))->addWidget(noticeLine);
    layout->addWidget(notice);
    mokaru::platform::describeAsNotice(notice);
    notice->hide();

    auto* spoken = new mokaru::platform::SpokenNews(&window);
    const QString news = QStringLiteral("Pair removed, 104 tiles left.");
    for (const Qt::Key key : {Qt::Key_D, Qt::Key_R})
        QObject::connect(new QShortcut(key, &window), &QShortcut::activated, spoken,
                         [spoken, news] { spoken->tell(news); });
    QObject::connect(new QShortcut(Qt::Key_E, &window), &QShortcut::activated, button,
                     [button] { button->setAccessibleDescription(QStringLiteral("A new description")); });
    QObject::connect(new QShortcut(Qt::Key_N, &window), &QShortcut::activated, notice, &QWidget::show);
    QObject::connect(new QShortcut(Qt::Key_H, &window), &QShortcut::activated, notice, &QWidget::hide);

    window.resize(320, 160);
    window.show();
    button->setFocus();
    return QApplication::exec();
}
