#include "ui/roles/SelectObsWordsUnit.h"

#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/app/Text.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// Geometry of the fixed layout: two columns of labelled word boxes under
// the explanation, one row per role.
constexpr int ClientWidth = 490;
constexpr int ClientHeight = 630;
constexpr int RowTop = 348;
constexpr int RowStep = 30;
constexpr int HeadingTop = 322;
constexpr int RoleLabelX = 25;
constexpr int RoleBoxX = 95;
constexpr int RoleBoxWidth = 150;
constexpr int SecondLabelX = 262;
constexpr int SecondBoxX = 330;
constexpr int SecondBoxWidth = 135;
constexpr int BoxHeight = 22;

int rowY(int row)
{
    return RowTop + row * RowStep;
}

} // namespace

TSelectObsWords::TSelectObsWords(ConversionState &state, Log &log, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , m_state(state)
    , m_log(log)
{
    setObjectName(QStringLiteral("SelectObsWords"));
    setWindowTitle(tr("OBS data-file headings, and header-line and event-type text"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(ClientWidth, ClientHeight);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(25, 10, 440, 300);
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

    LbErxRole = addHeading(QStringLiteral("LbErxRole"), tr("ERX role"), RoleLabelX, HeadingTop);
    LbObsHeading = addHeading(QStringLiteral("LbObsHeading"), tr(" text for OBS heading"), RoleBoxX, HeadingTop);
    lbTextHeaderLine =
        addHeading(QStringLiteral("lbTextHeaderLine"), tr(" text for header line"), SecondBoxX, HeadingTop);
    lbTextEventType =
        addHeading(QStringLiteral("lbTextEventType"), tr(" text for event type"), SecondBoxX, rowY(3) + 4);

    // The seven roles, top to bottom in role order.
    leTime = addWordBox(QStringLiteral("leTime"), tr("Time"), QStringLiteral("Time_Relative"), RoleLabelX, rowY(0));
    leSession =
        addWordBox(QStringLiteral("leSession"), tr("Session"), QStringLiteral("Observation"), RoleLabelX, rowY(1));
    leActor = addWordBox(QStringLiteral("leActor"), tr("Actor"), QStringLiteral("Subject"), RoleLabelX, rowY(2));
    leBehavior =
        addWordBox(QStringLiteral("leBehavior"), tr("Behavior"), QStringLiteral("Behavior"), RoleLabelX, rowY(3));
    leModifier =
        addWordBox(QStringLiteral("leModifier"), tr("Modifier"), QStringLiteral("Modifier"), RoleLabelX, rowY(4));
    leType = addWordBox(QStringLiteral("leType"), tr("Event type"), QStringLiteral("Type"), RoleLabelX, rowY(5));
    leComment =
        addWordBox(QStringLiteral("leComment"), tr("Comment"), QStringLiteral("Comment"), RoleLabelX, rowY(6));

    // Header words level with the first three roles, event-type words level
    // with the last three.
    leHeaderTime =
        addWordBox(QStringLiteral("leHeaderTime"), tr("Time"), QStringLiteral("Time"), SecondLabelX, rowY(0));
    leHeaderBehavior = addWordBox(QStringLiteral("leHeaderBehavior"), tr("Behavior"), QStringLiteral("Behavior"),
                                  SecondLabelX, rowY(1));
    leHeaderType =
        addWordBox(QStringLiteral("leHeaderType"), tr("Event type"), QStringLiteral("Type"), SecondLabelX, rowY(2));
    leTypeStart =
        addWordBox(QStringLiteral("leTypeStart"), tr("Start"), QStringLiteral("Start"), SecondLabelX, rowY(4));
    leTypeStop = addWordBox(QStringLiteral("leTypeStop"), tr("Stop"), QStringLiteral("Stop"), SecondLabelX, rowY(5));
    leTypePoint =
        addWordBox(QStringLiteral("leTypePoint"), tr("Point"), QStringLiteral("Point"), SecondLabelX, rowY(6));

    buOK = new QPushButton(tr("OK, proceed"), this);
    buOK->setObjectName(QStringLiteral("buOK"));
    // Enter in a word box must not close the dialog.
    buOK->setAutoDefault(false);
    buOK->setDefault(false);
    buOK->setGeometry((ClientWidth - 130) / 2, 580, 130, 30);
    connect(buOK, &QPushButton::clicked, this, &TSelectObsWords::OKButtonClick);

    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    leTime->setFocus();
    FormCreate();
}

QLabel *TSelectObsWords::addHeading(const QString &objectName, const QString &text, int x, int y)
{
    auto *heading = new QLabel(text, this);
    heading->setObjectName(objectName);
    QFont font = heading->font();
    font.setBold(true);
    font.setUnderline(true);
    heading->setFont(font);
    heading->setGeometry(x, y, 150, 20);
    return heading;
}

QLineEdit *TSelectObsWords::addWordBox(const QString &objectName, const QString &label, const QString &text, int x,
                                       int y)
{
    auto *box = new QLineEdit(text, this);
    box->setObjectName(objectName);
    const bool roleColumn = x == RoleLabelX;
    box->setGeometry(roleColumn ? RoleBoxX : SecondBoxX, y, roleColumn ? RoleBoxWidth : SecondBoxWidth, BoxHeight);
    auto *caption = new QLabel(label, this);
    caption->setObjectName(QStringLiteral("lb") + objectName.mid(2));
    caption->setBuddy(box);
    caption->setGeometry(x, y, (roleColumn ? RoleBoxX : SecondBoxX) - x - 5, BoxHeight);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

void TSelectObsWords::FormCreate()
{
    m_state.WordsAccepted = false;
}

// Stores every word first, then checks the three that no file can do without.
void TSelectObsWords::OKButtonClick()
{
    m_state.RoleWords[RoleTime] = LowerAscii(leTime->text());
    m_state.RoleWords[RoleSession] = LowerAscii(leSession->text());
    m_state.RoleWords[RoleActor] = LowerAscii(leActor->text());
    m_state.RoleWords[RoleBehavior] = LowerAscii(leBehavior->text());
    m_state.RoleWords[RoleModifier] = LowerAscii(leModifier->text());
    m_state.RoleWords[RoleEventType] = LowerAscii(leType->text());
    m_state.RoleWords[RoleComment] = LowerAscii(leComment->text());
    m_state.HeaderWords[HeaderTime] = LowerAscii(leHeaderTime->text());
    m_state.HeaderWords[HeaderBehavior] = LowerAscii(leHeaderBehavior->text());
    m_state.HeaderWords[HeaderType] = LowerAscii(leHeaderType->text());
    m_state.EventTypeWords[EventStart] = LowerAscii(leTypeStart->text());
    m_state.EventTypeWords[EventStop] = LowerAscii(leTypeStop->text());
    m_state.EventTypeWords[EventPoint] = LowerAscii(leTypePoint->text());

    if (!m_state.RoleWords[RoleTime].isEmpty() && !m_state.RoleWords[RoleBehavior].isEmpty() &&
        !m_state.RoleWords[RoleEventType].isEmpty()) {
        m_state.WordsAccepted = true;
        accept();
        return;
    }
    m_state.WordsAccepted = false;
    m_log.append(tr("*** Words for Time, Behavior, and Type all need to be specified"));
    m_log.append(tr("*** Fix or select upper-right hand X to abort"));
}
