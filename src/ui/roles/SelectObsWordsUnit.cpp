// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/roles/SelectObsWordsUnit.h"

#include "core/app/ColumnWords.h"
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/app/Text.h"

#include "ui/app/ScreenFit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The size the dialog was laid out for; a smaller screen takes the loss
// from the explanation, which then scrolls.
constexpr int ClientWidth = 490;
constexpr int ClientHeight = 630;
constexpr int SideMargin = 25;
constexpr int RoleBoxWidth = 150;
constexpr int SecondBoxWidth = 135;

// Grid columns: role label, role box, a gap, second label, second box.
enum GridColumn { RoleLabelColumn, RoleBoxColumn, GapColumn, SecondLabelColumn, SecondBoxColumn };

// The width a title bar needs to show `title` whole: the text in the
// application's font, bold as many title bars have it, beside the frame's
// icon and three buttons, each a square about twice the font's height.
int TitleBarWidth(const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 4 * 2 * metrics.height();
}

} // namespace

TSelectObsWords::TSelectObsWords(ConversionState &state, Log &log, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                  Qt::MSWindowsFixedSizeDialogHint)
    , m_state(state)
    , m_log(log)
{
    setObjectName(QStringLiteral("TSelectObsWords"));
    setWindowTitle(tr("OBS data-file headings, and header-line and event-type text"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    makeExplanation();
    makeWordGrid();
    makeRefusalLine();
    buOK = new QPushButton(tr("&OK, proceed"), this);
    buOK->setObjectName(QStringLiteral("buOK"));
    // Enter in a word box must not close the dialog.
    buOK->setAutoDefault(false);
    buOK->setDefault(false);
    buOK->setMinimumSize(130, 30);
    connect(buOK, &QPushButton::clicked, this, &TSelectObsWords::OKButtonClick);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(SideMargin, 10, SideMargin, 20);
    layout->addWidget(Memo1, 1);
    layout->addSpacing(12);
    layout->addLayout(m_grid);
    layout->addSpacing(8);
    layout->addWidget(lbRefused);
    layout->addSpacing(8);
    layout->addWidget(buOK, 0, Qt::AlignHCenter);

    // A fixed size: what the layout was made for, widened for a long title
    // (in some languages), or what the screen has.
    const QSize wanted = QSize(ClientWidth, ClientHeight).expandedTo(layout->minimumSize());
    setFixedSize(SizeOnScreen(this, wanted.expandedTo(QSize(TitleBarWidth(windowTitle()), 0))));
    lbRefused->setText(refusalText());
    lbRefused->setFixedHeight(lbRefused->heightForWidth(width() - 2 * SideMargin));
    layout->activate();
    CentreOnScreen(this);
    m_wordBoxes.front()->setFocus();
    FormCreate();
}

// The explanation at the top, as the dialogue gives it.
void TSelectObsWords::makeExplanation()
{
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setMinimumHeight(3 * fontMetrics().lineSpacing());
    const QStringList explanation{
        tr("Tallowick needs to connect ERX roles with the appropriate columns in "),
        tr("The Observer text files you want to convert."),
        QString(),
        tr("For each ERX role you use--the ERX roles of Time, Behavior, and Event "),
        tr("Type are required; the other ERX roles are optional--Tallowick expects "),
        tr("to find a column heading in your OBS files that contains exactly the text "),
        tr("shown in the box next to each ERX role.  "),
        QString(),
        tr("For each file, Tallowick need to find a line containing column headers, if "),
        tr("not the first line in the file, one shortly thereafter.  Tallowick defines the "),
        tr("header as the first line that contains the words Time, Behavior, and Type.  "),
        QString(),
        tr("For each event, Tallowick needs to know whether the Event Type column "),
        tr("contains Start, Stop, or Point.  "),
        QString(),
        tr("In all cases, if you want other text used, you can edit the defaults shown. "),
        tr("Matches need only contain the text, thus \u2018Start\u2019 matches \u2018State Start\u2019."),
    };
    Memo1->setPlainText(explanation.join(QLatin1Char('\n')));
}

// The headings and the word boxes, in the grid of two columns of roles
// and words.
void TSelectObsWords::makeWordGrid()
{
    m_grid = new QGridLayout;
    m_grid->setColumnMinimumWidth(GapColumn, 12);
    m_grid->setColumnStretch(GapColumn, 1);
    m_grid->setVerticalSpacing(8);

    // Headings over the role labels, the role boxes and the header-word
    // boxes; the event-type heading sits level with the behavior row, over
    // the event-type boxes.
    LbErxRole = addHeading(QStringLiteral("LbErxRole"), tr("ERX role"), 0, RoleLabelColumn);
    LbObsHeading = addHeading(QStringLiteral("LbObsHeading"), tr(" text for OBS heading"), 0, RoleBoxColumn);
    lbTextHeaderLine = addHeading(QStringLiteral("lbTextHeaderLine"), tr(" text for header line"), 0, SecondBoxColumn);
    lbTextEventType = addHeading(QStringLiteral("lbTextEventType"), tr(" text for event type"), 4, SecondBoxColumn);

    // The seven roles top to bottom in the role column; the header words
    // level with the first three roles, the event-type words level with the
    // last three, in the second column.
    for (size_t i = 0; i < ColumnWords.size(); ++i) {
        const ColumnWord &word = ColumnWords[i];
        const int row = word.group == ColumnWord::EventType ? word.index + 4 : word.index;
        m_wordBoxes[i] = addWordBox(QLatin1String(word.boxName), tr(word.label), QLatin1String(word.defaultText), row,
                                    word.group == ColumnWord::Role ? RoleLabelColumn : SecondLabelColumn);
    }
}

void TSelectObsWords::makeRefusalLine()
{
    // Why "OK, proceed" was refused, shown until a word is changed. Its room
    // is kept while it is hidden, so that nothing moves when it comes or goes.
    lbRefused = new QLabel(this);
    lbRefused->setObjectName(QStringLiteral("lbRefused"));
    lbRefused->setWordWrap(true);
    QPalette errorColours = lbRefused->palette();
    errorColours.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x20));
    lbRefused->setPalette(errorColours);
    QSizePolicy keepsRoom = lbRefused->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    lbRefused->setSizePolicy(keepsRoom);
    lbRefused->hide();
}

QLabel *TSelectObsWords::addHeading(const QString &objectName, const QString &text, int row, int column)
{
    auto *heading = new QLabel(text, this);
    heading->setObjectName(objectName);
    QFont font = heading->font();
    font.setBold(true);
    font.setUnderline(true);
    heading->setFont(font);
    m_grid->addWidget(heading, row, column);
    return heading;
}

// A word box with its label to its left; `labelColumn` is the role column
// or the second column.
QLineEdit *TSelectObsWords::addWordBox(const QString &objectName, const QString &label, const QString &text, int row,
                                       int labelColumn)
{
    auto *box = new QLineEdit(text, this);
    box->setObjectName(objectName);
    box->setFixedWidth(labelColumn == RoleLabelColumn ? RoleBoxWidth : SecondBoxWidth);
    connect(box, &QLineEdit::textEdited, this, [this] { lbRefused->hide(); });
    auto *caption = new QLabel(label, this);
    caption->setObjectName(QStringLiteral("lb") + objectName.mid(2));
    caption->setBuddy(box);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_grid->addWidget(caption, row, labelColumn);
    m_grid->addWidget(box, row, labelColumn + 1);
    return box;
}

void TSelectObsWords::FormCreate()
{
    m_state.WordsAccepted = false;
}

// Stores every word first, then checks the three that no file can do without.
void TSelectObsWords::OKButtonClick()
{
    for (size_t i = 0; i < ColumnWords.size(); ++i)
        WordSlot(m_state, ColumnWords[i]) = LowerAscii(m_wordBoxes[i]->text());

    if (!m_state.RoleWords[RoleTime].isEmpty() && !m_state.RoleWords[RoleBehavior].isEmpty() &&
        !m_state.RoleWords[RoleEventType].isEmpty()) {
        m_state.WordsAccepted = true;
        accept();
        return;
    }
    m_state.WordsAccepted = false;
    m_log.problem(missingWordsText());
    m_log.problem(howToGoOnText());
    // The same words in the dialog itself, and the caret where a word is
    // wanted.
    lbRefused->setText(refusalText());
    lbRefused->show();
    for (const Role role : {RoleTime, RoleBehavior, RoleEventType}) {
        if (m_state.RoleWords[role].isEmpty()) {
            boxOf(ColumnWord::Role, role)->setFocus();
            break;
        }
    }
}

QString TSelectObsWords::missingWordsText()
{
    return tr("Words for Time, Behavior, and Type all need to be specified");
}

QString TSelectObsWords::howToGoOnText()
{
    return tr("Fix or select upper-right hand X to abort");
}

QString TSelectObsWords::refusalText()
{
    return missingWordsText() + u'\n' + howToGoOnText();
}

QLineEdit *TSelectObsWords::boxOf(int group, int index) const
{
    for (size_t i = 0; i < ColumnWords.size(); ++i) {
        if (ColumnWords[i].group == group && ColumnWords[i].index == index)
            return m_wordBoxes[i];
    }
    return nullptr;
}
