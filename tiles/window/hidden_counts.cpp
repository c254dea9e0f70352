// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/hidden_counts.h"

#include "tiles/rules/free_tiles.h"
#include "tiles/window/edit_box.h"
#include "tiles/window/tiles_text.h"
#include "tiles/window/window_controls.h"
#include "tiles/window/window_font.h"

#include <QLabel>
#include <QPushButton>

#include <utility>

namespace mokaru::tiles {

// The window is the context of the click connection, so recount is no longer called once the
// window is gone. The labels are its children and are deleted with it.
HiddenCounts::HiddenCounts(QWidget* window, const std::function<void()>& recount, std::function<void()> lost)
    : lost_(std::move(lost))
{
    edgesbutton = hiddenButton(window, "edgesbutton", TilesText::tr("edges"));
    QObject::connect(edgesbutton, &QPushButton::clicked, window, recount);

    layoutnumedit = editBox(window, "layoutnumedit", QRect(0, 0, 121, 26), SideFontPixels, true);
    layoutnumedit->hide();
    e_label = new QLabel(window);
    e_label->setObjectName(QStringLiteral("e_label"));
    e_label->hide();
    ve_label = new QLabel(window);
    ve_label->setObjectName(QStringLiteral("ve_label"));
    ve_label->hide();
}

// The prefix tiles:: is needed, as the plain name would find this method instead of the counting
// function.
void HiddenCounts::find_all_edges(GameState& game) { applyEdgeCount(tiles::find_all_edges(game)); }

// Also takes a count already made elsewhere, as after a click. The labels are filled before lost_
// runs, so it meets the new numbers.
void HiddenCounts::applyEdgeCount(const EdgeCount& count)
{
    e_label->setText(QString::number(count.FreeTileCount));
    ve_label->setText(QString::number(count.OpenKindCount));
    if (count.lost)
        lost_();
}

void HiddenCounts::edgesbuttonClick(GameState& game)
{
    find_all_edges(game);
    // Written again from the game itself, after the count has been applied and any loss told.
    e_label->setText(QString::number(game.FreeTileCount));
}

void HiddenCounts::showLayoutOfSixteen(const QString& layout) { layoutnumedit->setText(layout); }

}  // namespace mokaru::tiles
