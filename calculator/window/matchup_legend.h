// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace mokaru::calculator {

// The key to the matchup map's colours: a scale for each side from none to all of the
// winner's men standing, and the grey of a pair without a winner.
class MatchupLegend : public QWidget {
public:
    explicit MatchupLegend(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace mokaru::calculator
