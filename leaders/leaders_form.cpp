// SPDX-License-Identifier: GPL-3.0-or-later

#include "leaders/leaders_form.h"

#include "leaders/leaders_text.h"

#include "tiles/files/best_times_file.h"
#include "tiles/files/config_file.h"
#include "platform/error_box/error_box.h"
#include "platform/text_file/file_text_qt.h"
#include "platform/accessibility/key_help.h"
#include "platform/accessibility/label_table_accessibility.h"
#include "platform/accessibility/spoken_news.h"
#include "platform/accessibility/window_accessibility.h"
#include "platform/fitted_text/fitted_text.h"
#include "platform/translation/translation.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

namespace mokaru::leaders {

namespace {

constexpr int ClientWidth = 234;
constexpr int ClientHeight = 450;
constexpr int RowHeight = 20;
// Wide enough for "120" and "00:00" in the window font, whose figures are
// wider than those of the font the table was first drawn for.
constexpr int TilesWidth = 32;
constexpr int TimeWidth = 46;

int rowTop(int row, int extraHeight = 0)
{
    return 8 + 24 * (row - 1) + extraHeight * (row - 1) / (TForm1::LayoutRows - 1);
}

// Condensed, so that names fit their narrow column, and with lining figures,
// which read at a glance in a table of numbers.
QFont windowFont()
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

}  // namespace

TForm1::TForm1(platform::ErrorBox& errorBox, std::string workingFolder, QWidget* parent)
    : QWidget(parent), errorBox_(errorBox), workingFolder_(std::move(workingFolder))
{
    // Before any control exists: Qt keeps the first interface it makes for an object.
    platform::installWindowAccessibility();
    setWindowTitle(LeadersText::tr("Top of the tables"));
    setFont(windowFont());
    setMinimumSize(ClientWidth, ClientHeight);
    resize(ClientWidth, ClientHeight);
    move(414, 268);
    createControls();
    FormCreate();
}

void TForm1::createControls()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 233, 409);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // A field of the window: white with black text on a light desktop, and
    // the desktop's own field colours on a dark one.
    Panel1->setAutoFillBackground(true);
    Panel1->setBackgroundRole(QPalette::Base);
    Panel1->setForegroundRole(QPalette::Text);

    for (int i = 1; i <= LayoutRows; ++i) {
        const QString number = QString::number(i);
        Label[i] = createLabel(QStringLiteral("Label") + number, number, 8, rowTop(i), 0);
        name[i] = createLabel(QStringLiteral("name") + number, LeadersText::tr("no name"), 40, rowTop(i), 73);
        platform::useNarrowText(*name[i], platform::NameStretch);
        tiles[i] = createLabel(QStringLiteral("tiles") + number, QStringLiteral("120"), 128, rowTop(i), TilesWidth);
        time[i] = createLabel(QStringLiteral("time") + number, QStringLiteral("60:00"), 184, rowTop(i), TimeWidth);
    }

    updatebutton = new QPushButton(LeadersText::tr("Update"), this);
    updatebutton->setObjectName(QStringLiteral("updatebutton"));
    updatebutton->setGeometry(0, 416, 233, 33);
    connect(updatebutton, &QPushButton::clicked, this, &TForm1::updatebuttonClick);
    describeControls();
}

// Each row is heard with its layout, and each figure with its column.
void TForm1::describeControls()
{
    platform::LabelTable table{
        LeadersText::tr("Leaders of the layouts"),
        {LeadersText::tr("Layout"), LeadersText::tr("Name"), LeadersText::tr("Tiles left"), LeadersText::tr("Time")},
        {},
        true};
    for (int i = 1; i <= LayoutRows; ++i)
        table.rows.append({Label[i], name[i], tiles[i], time[i]});
    platform::describeAsTable(Panel1, table);
    // The window opens with the focus on the button, as it did before the
    // table took the focus; Tab then reaches the table.
    QWidget::setTabOrder(updatebutton, Panel1);
    news_ = new platform::SpokenNews(this);
    updatebutton->setFocus();
    platform::installKeyHelp(
        this, LeadersText::tr("LayoutLeaders keys"),
        {{LeadersText::tr("Space, Return"), LeadersText::tr("Update: read the best-times files again")},
         {LeadersText::tr("F1"), LeadersText::tr("Show or hide this list")}});
}

// A width of 0 makes the label as wide as its caption.
QLabel* TForm1::createLabel(const QString& objectName, const QString& caption, int x, int y, int width)
{
    auto* label = new QLabel(caption, Panel1);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::Text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (width == 0) {
        label->move(x, y);
        label->adjustSize();
        label->resize(label->width(), RowHeight);
    } else {
        label->setGeometry(x, y, width, RowHeight);
    }
    return label;
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (updatebutton == nullptr)
        return;
    const int extraWidth = std::max(0, width() - ClientWidth);
    const int extraHeight = std::max(0, height() - ClientHeight);
    Panel1->setGeometry(0, 0, 233 + extraWidth, 409 + extraHeight);
    updatebutton->setGeometry(0, 416 + extraHeight, 233 + extraWidth, 33);
    for (int i = 1; i <= LayoutRows; ++i) {
        const int top = rowTop(i, extraHeight);
        Label[i]->move(8, top);
        name[i]->setGeometry(40, top, 73 + extraWidth, RowHeight);
        tiles[i]->setGeometry(128 + extraWidth, top, TilesWidth, RowHeight);
        time[i]->setGeometry(184 + extraWidth, top, TimeWidth, RowHeight);
    }
}

void TForm1::FormCreate()
{
    const tiles::ConfigurationRead configuration = tiles::readconfiguration(inWorkingFolder(tiles::ConfigFileName));
    if (configuration.error) {
        errorBox_.showError(platform::shownFileError(*configuration.error));
        return;
    }
    DataPath = configuration.values.dataPath;
    calculatebest();
}

void TForm1::calculatebest()
{
    const std::string folder = inWorkingFolder(DataPath);
    readWhole_ = false;
    for (int n = 1; n <= LayoutRows; ++n) {
        const tiles::LeadingEntry leading = tiles::readleadingentry(folder, n);
        if (leading.error) {
            errorBox_.showError(platform::shownFileError(*leading.error));
            return;
        }
        name[n]->setText(platform::fileTextToQString(leading.entry.name));
        tiles[n]->setText(platform::fileTextToQString(leading.entry.tiles));
        time[n]->setText(platform::fileTextToQString(leading.entry.time));
    }
    readWhole_ = true;
}

// A screen reader hears that the files were read, and what that changed; a
// file that failed is told by its error box.
void TForm1::updatebuttonClick()
{
    const auto rowTexts = [this](int n) { return QStringList{name[n]->text(), tiles[n]->text(), time[n]->text()}; };
    std::array<QStringList, LayoutRows + 1> before;
    for (int n = 1; n <= LayoutRows; ++n)
        before[std::size_t(n)] = rowTexts(n);
    calculatebest();
    if (!readWhole_)
        return;
    const QLocale locale(platform::shownLanguage());
    QStringList changed;
    for (int n = 1; n <= LayoutRows; ++n)
        if (rowTexts(n) != before[std::size_t(n)])
            changed.append(locale.toString(n));
    if (changed.isEmpty()) {
        news_->tell(LeadersText::tr("Best times read again: nothing changed."));
        return;
    }
    //: %1 is the list of the layouts' numbers
    news_->tell(LeadersText::tr("Best times read again: layouts %1 changed.", nullptr, int(changed.size()))
                    .arg(changed.join(LeadersText::tr(", ", "between the numbers of the layouts"))));
}

std::string TForm1::inWorkingFolder(const std::string& path) const
{
    if (workingFolder_.empty() || path.starts_with('/'))
        return path;
    return workingFolder_ + "/" + path;
}

}  // namespace mokaru::leaders
