#pragma once

#include <QDialog>

// frmHelp: a fixed page of short texts, closed by its OK button. Created afresh for every
// showing.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);
};
