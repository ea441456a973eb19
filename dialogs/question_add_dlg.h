// The question editor: lists the pairs of the question file, appends new pairs to it and sets
// the number of questions per game.
#pragma once

#include <QDialog>

#include "engine/typing_game.h"

class CQuestionAddDlg : public QDialog {
    Q_OBJECT

public:
    explicit CQuestionAddDlg(QWidget* parent = nullptr, GamePaths paths = {});

    // Runs the dialog modally until it ends; returns IDOK or IDCANCEL.
    int DoModal();
};
