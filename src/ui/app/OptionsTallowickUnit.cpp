// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/OptionsTallowickUnit.h"

#include "core/app/Constants.h"
#include "core/app/ConversionState.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Lets the user edit the separator and replacement-character settings of a ConversionState held by
// reference, which must outlive the dialog. The constructor builds the widgets, then FormCreate
// copies the state into them; ButtonOKClick copies them back, so the state stays untouched until
// OK. In between, each two-way setting lives as a button id, 0 for the first choice and 1 for the
// second, in a group made by addChoiceGroup.
TOptionsTallowick::TOptionsTallowick(ConversionState &state, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                  Qt::MSWindowsFixedSizeDialogHint)
    , m_state(state)
{
    setObjectName(QStringLiteral("TOptionsTallowick"));
    setWindowTitle(tr("Tallowick Options"));

    auto *layout = new QVBoxLayout(this);

    auto *badCharRow = new QHBoxLayout;
    auto *badCharLabel = new QLabel(tr("Replace illegal characters with"), this);
    badCharLabel->setObjectName(QStringLiteral("BadCharBoxLabel"));
    m_badCharList = new QComboBox(this);
    m_badCharList->setObjectName(QStringLiteral("BadCharList"));
    m_badCharList->setEditable(false);
    for (const QString &c : Constants::ReplacementChars)
        m_badCharList->addItem(c);
    badCharRow->addWidget(badCharLabel);
    badCharRow->addWidget(m_badCharList);
    layout->addLayout(badCharRow);

    m_nameSep = addChoiceGroup(QStringLiteral("SpecifyNameSepChar"), tr("For names (Codes, etc.)"),
                               tr("delete blanks initially"), tr("replace_blanks_with _underscores"));
    m_sessionSep = addChoiceGroup(QStringLiteral("SpecifySesnSepChar"), tr("When adding to Session names"),
                                  tr("no separator"), tr("separate_with_underscores"));
    m_codeSep = addChoiceGroup(QStringLiteral("SpecifyCodeSepChar"), tr("When forming  ERX codes"), tr("no separator"),
                               tr("separate_with_underscores"));
    // After the dialog's first settings, which keep their places.
    m_csvSeparator = addChoiceGroup(QStringLiteral("CsvSeparatorGroup"),
                                    tr("Comma-separated exports are separated by:"), tr("comma"), tr("semicolon"));

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    connect(ok, &QPushButton::clicked, this, &TOptionsTallowick::ButtonOKClick);
    layout->addStretch();
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    // 250 x 310, or what the captions need in a larger font.
    setFixedSize(sizeHint().expandedTo(QSize(250, 310)));
    // Runs last because it dereferences the groups and the list created above.
    FormCreate();
}

// Gives the two choices the ids 0 and 1 and object names ending in the same digit, such as
// SpecifyNameSepChar0. The box goes to the end of the dialog's layout, so the order of calls is
// the order on screen.
QButtonGroup *TOptionsTallowick::addChoiceGroup(const QString &objectName, const QString &caption, const QString &first,
                                                const QString &second)
{
    auto *box = new QGroupBox(caption, this);
    box->setObjectName(objectName);
    auto *group = new QButtonGroup(box);
    auto *boxLayout = new QVBoxLayout(box);
    int index = 0;
    for (const QString &text : {first, second}) {
        auto *button = new QRadioButton(text, box);
        button->setObjectName(objectName + QString::number(index));
        group->addButton(button, index++);
        boxLayout->addWidget(button);
    }
    // Tab lands on the checked choice of a group; the arrow keys move
    // between its choices.
    connect(group, &QButtonGroup::buttonToggled, box, [group] {
        // Checking a button in FormCreate is what first sets these policies, so the connection has
        // to exist before then.
        for (QAbstractButton *button : group->buttons())
            button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    });
    // The cast holds only while the constructor installs a QVBoxLayout before its first call here.
    static_cast<QVBoxLayout *>(layout())->addWidget(box);
    return group;
}

// Shows the settings in memory: a separator of "_" is the second choice,
// anything else the first; so is the semicolon for comma-separated exports.
void TOptionsTallowick::FormCreate()
{
    m_csvSeparator->button(m_state.CsvSeparator == u';' ? 1 : 0)->setChecked(true);
    // The index counts entries of Constants::ReplacementChars, the order in which the list was
    // filled.
    m_badCharList->setCurrentIndex(m_state.BadCharIndex);
    auto choose = [](QButtonGroup *group, const QString &separator) {
        group->button(separator == QLatin1String("_") ? 1 : 0)->setChecked(true);
    };
    choose(m_nameSep, m_state.BlankSep);
    choose(m_sessionSep, m_state.SessionSep);
    choose(m_codeSep, m_state.CodeSep);
}

void TOptionsTallowick::ButtonOKClick()
{
    m_state.CsvSeparator = m_csvSeparator->checkedId() == 1 ? u';' : u',';
    m_state.BadCharIndex = m_badCharList->currentIndex();
    m_state.BadChar = m_badCharList->currentText();
    // FormCreate left one button checked in each exclusive group, so checkedId() is 0 or 1 here
    // and not -1. Entry 1 of SeparatorChoices has to be "_" for FormCreate to show the second
    // choice again.
    m_state.BlankSep = Constants::SeparatorChoices[size_t(m_nameSep->checkedId())];
    m_state.SessionSep = Constants::SeparatorChoices[size_t(m_sessionSep->checkedId())];
    m_state.CodeSep = Constants::SeparatorChoices[size_t(m_codeSep->checkedId())];
    // Closes with the accepted result only after the settings are stored.
    accept();
}
