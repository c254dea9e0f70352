#pragma once

#include <QWidget>

class RichTextBox;

// The reference viewer: one read-only rich-text box filling a plain resizable window.
class TUnitsForm : public QWidget {
public:
    explicit TUnitsForm(QWidget* parent = nullptr);

    RichTextBox* RichEdit;
};
