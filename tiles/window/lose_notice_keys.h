// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The keys that help from a lost board, in a strip right under the lose
// notice, shown and hidden with it: the notice's own picture and words stay
// whole, and a player who never presses them loses nothing by the strip.

#include <QLabel>

namespace mokaru::tiles {

class LoseNoticeKeys final : public QLabel {
public:
    // Placed under `notice` in the notice's parent, and following it.
    explicit LoseNoticeKeys(QWidget* notice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The largest of the strip's sizes at which each line fits the notice's
    // width. Measured when the strip is first shown, not at the window's
    // start: measuring text in a language whose letters the window's
    // typeface lacks loads the fallback typefaces, a sixth of the start.
    void fitFont(int width);

    bool fitted_ = false;
};

}  // namespace mokaru::tiles
