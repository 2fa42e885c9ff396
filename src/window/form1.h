// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace zelmora {

class ResultAnnouncer;

// The face the window's fonts ask for, by a name that is installed: the
// layout table's face where it is, else the first of its stand-ins that is
// (registered with Qt as the face's substitutes). Looked up once; needs the
// application object.
[[nodiscard]] QString form1FontFamily();

// The font of the window's plain text (the fields and Quit): that face at
// 12 pt, regular.
[[nodiscard]] QFont form1RegularFont();

// The converter window: a Celsius and a Fahrenheit field, > and < between
// them, and Quit. Built from the table in form1layout.h.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

signals:
    // A conversion failed. Emitted from inside the arrow's click handler,
    // before it returns to the event loop, so a connected report may be modal;
    // once the signal returns the focus goes back to the source field with its
    // text selected. The other field keeps its text. A conversion that succeeds
    // writes the other field as an edit that Ctrl+Z in that field takes back,
    // and tells a screen reader the new text.
    void conversionFailed(int number, const QString &description, const QString &explanation);

private:
    void cmdC2F_Click();
    void cmdF2C_Click();
    void Command3_Click();
    void convert(QLineEdit *source, QLineEdit *target, Scale from);

    QLineEdit *txtC = nullptr;
    QLineEdit *txtF = nullptr;
    QPushButton *cmdC2F = nullptr;
    QPushButton *cmdF2C = nullptr;
    QPushButton *Command3 = nullptr;
    ResultAnnouncer *announcer = nullptr;
};

} // namespace zelmora
