// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QInputDialog>

namespace mokaru::platform {
class SpokenNews;
}

namespace mokaru::tiles {

// The box that asks for a deal number. A number outside the deals' range is
// not taken without a word: the box stays open and says which numbers deal.
class DealNumberDialog : public QInputDialog {
    Q_OBJECT
public:
    explicit DealNumberDialog(QWidget* parent);

    void done(int result) override;

private:
    // A screen reader hears what the label shows only when the box opens.
    platform::SpokenNews* news_ = nullptr;
};

}  // namespace mokaru::tiles
