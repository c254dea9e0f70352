#pragma once

// The window's edit boxes: silver, bold dark-purple text, readable also when
// disabled, and never selecting their text when they get the focus.

#include <QLineEdit>

class EditBox : public QLineEdit {
public:
    EditBox(int fontPixels, QWidget* parent);

    // The player may type at most `limit` characters; text set by the program
    // may be longer. A paste is cut to what still fits.
    void setTypedLimit(int limit);

    // The text before the edit in progress.
    const QString& committedText() const { return committed_; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QString committed_;
};

struct LimitedEdit {
    QString text;
    int cursor = 0; // in UTF-16 units, after the kept insertion
};

// The outcome of an edit that turned `before` into `edited` when at most
// `limit` characters may be typed: the inserted characters are cut so that
// the result holds no more than `limit`; deleting is always possible.
// Characters, not UTF-16 units, are counted.
LimitedEdit limitedEdit(const QString& before, const QString& edited, int limit);
