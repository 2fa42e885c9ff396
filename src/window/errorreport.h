// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;
class QMessageBox;
class QWidget;

namespace zelmora {

class Form1;

// The report of a conversion that failed: a modal message box over `window`,
// titled as the window, with the error's number and description and a plain
// sentence about what went wrong. The box is a child of `window`, which owns
// it.
[[nodiscard]] QMessageBox *createErrorReport(
    QWidget &window, int number, const QString &description, const QString &explanation);

// The box's label that shows `text`, found by what it shows (the box names
// its labels only privately); null if none does.
[[nodiscard]] QLabel *labelShowing(const QMessageBox &box, const QString &text);

// Shows the report and returns once the user has dismissed it; the box is
// gone by then.
void showErrorReport(
    QWidget &window, int number, const QString &description, const QString &explanation);

// Reports every failed conversion of `form` with showErrorReport, over it.
void reportFailuresOf(Form1 &form);

} // namespace zelmora
