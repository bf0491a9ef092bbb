// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/AboutTallowickUnit.h"

#include "ui/app/ProgramIcon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

// Builds the About dialogue in its constructor: a sunken panel with icon, name and version, below
// it a read-only text, then the OK button. Each widget gets this dialogue or the panel as its
// parent, directly or through its layout, so Qt deletes them with it. A click on OK goes to
// AboutOKClick, which closes the dialogue.
TAboutTallowick::TAboutTallowick(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                  Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("TAboutTallowick"));
    setWindowTitle(tr("About Tallowick"));

    auto *panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);

    auto *icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setPixmap(TallowickIcon().pixmap(48, 48));

    auto *name = new QLabel(tr("Tallowick:  Convert The Observer\n"
                               " CSV (comma-separated values) files into Ervix-formatted ERX files."),
                            panel);
    name->setObjectName(QStringLiteral("ProgramName"));
    auto *version = new QLabel(tr("Version 4.1, February 20, 2019"), panel);
    version->setObjectName(QStringLiteral("Version"));

    auto *texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(version);
    auto *panelLayout = new QHBoxLayout(panel);
    // The icon keeps its own width at the top; the texts, with stretch 1, take the rest of the
    // row.
    panelLayout->addWidget(icon, 0, Qt::AlignTop);
    panelLayout->addLayout(texts, 1);

    auto *memo = new QTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    // The text takes no keyboard focus, so that Enter and Space stay with OK.
    memo->setFocusPolicy(Qt::NoFocus);
    // The licence under the dialogue's own lines.
    const QStringList lines{QString(),
                            tr("Your feedback, comments, and suggestions"),
                            tr("are hightly appreciated."),
                            QString(),
                            tr("Please report problems through the project's issue tracker."),
                            QString(),
                            tr("Copyright (C) 2027 the Tallowick developers."),
                            tr("Tallowick is free software: you may share and change it under the terms of the "
                               "GNU General Public License, version 3 or (at your choice) any later version. "
                               "It comes with no warranty, to the extent permitted by law."),
                            tr("See <https://www.gnu.org/licenses/gpl-3.0.html> for the licence's text.")};
    // Each line becomes a paragraph of its own, and an empty string a blank line. The text has to
    // be in place before the centring below, which formats only the paragraphs it finds.
    memo->setPlainText(lines.join(u'\n'));
    QTextCursor cursor(memo->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // Merging changes the alignment alone and leaves the paragraphs' other settings.
    cursor.mergeBlockFormat(centred);
    memo->setFixedHeight(190);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TAboutTallowick::AboutOKClick);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(memo);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // Holds the dialogue at its layout's size hint, so the user can't resize it; the text's fixed
    // height above counts towards that size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Closes the dialogue with the result Accepted.
void TAboutTallowick::AboutOKClick()
{
    accept();
}
