// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// The About box: program name, version, and where to send feedback.
class TAboutTallowick : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutTallowick(QWidget *parent = nullptr);

private slots:
    void AboutOKClick();
};
