// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "picture/TimelinePicture.h"
#include "ui/app/Dialogs.h"
#include "ui/app/TallowickUnit.h"
#include "ui/app/WindowSettings.h"
#include "ui/wizard/StepByStepUnit.h"
#include "ui/writer/PreviewWindow.h"
#include "ui/writer/TimelineView.h"

#include "support/ModalHelper.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QTreeView>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

// The wizard's preview: the conversion's result shown before it is saved,
// as a timeline of each session and as the .erx's text.
class TestPreview : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots as tests, except that it calls init before and cleanup after
    // each test function or data row, and takes a slot ending in _data as the source of rows for
    // the test of the same name.
    void init();
    void cleanup();
    void previewKeepsTheWizardAndShowsWhatConvertSaves();
    void barsWhereTheMarksAre();
    void visiblePartDrawnAsInTheWhole();
    void zoomAndFit();
    void toolTips();
    void timesWithTwoDigitSeconds_data();
    void timesWithTwoDigitSeconds();
    void savePicture_data();
    void savePicture();
    void savePictureFollowsTheChosenType();
    void previewLeavesTheLogToConvert();
    void choosingAProblemShowsItsMark();
    void namesGetTheRoomTheyNeed_data();
    void namesGetTheRoomTheyNeed();
    void opensOnMostOfTheScreenAndKeepsItsPlace();
    void textCursorPosition();
    void tooLargeForPng();
    void longTextShowsItsBeginning();

private:
    std::unique_ptr<TemporarySettingsStore> store;
    // QTemporaryDir deletes its folder when destroyed, so a file saved for one data row cannot
    // satisfy the check of the next, for example that no picture exists after a refused save.
    std::unique_ptr<QTemporaryDir> dir;
};

namespace {

// A time as the output writes it, in tenths: "0:6.0".
QString outputTime(double seconds)
{
    // Rounding to whole tenths comes before the split into minutes and seconds, so that a carry
    // reaches both: 59.96 gives 600 tenths and "1:0.0", not "0:60.0". The seconds are not padded:
    // 6 gives 60 tenths and "0:6.0".
    const int tenths = qRound(seconds * 10);
    return QStringLiteral("%1:%2.%3").arg(tenths / 600).arg(tenths % 600 / 10).arg(tenths % 10);
}

// Two lanes, and one session of 10 s: a state of lane 0 from 1 to 5 s, a
// point of lane 1 at 3 s and a state of lane 1 from 6 to 8 s that was never
// stopped. A second session of 20 s has one point.
Timeline smallTimeline()
{
    Timeline timeline;
    // Marks name their lane by its index in this list: lane 0 is Mother_Play and lane 1 is
    // Child_Cry. Tests that rename a lane change the entry and leave the marks alone.
    timeline.lanes = {"Mother_Play", "Child_Cry"};
    TimelineSession first;
    first.label = QStringLiteral("Visit");
    first.levels = QStringLiteral("home");
    first.file = QStringLiteral("day1.txt");
    first.start = 0;
    first.end = 10;
    // Adds one mark to a session. The times are stored twice: as numbers for the place in the
    // drawing, and as texts in the output's form through addTime, whose results the mark keeps. A
    // point is given the same onset and end.
    const auto mark = [](TimelineSession &session, int lane, bool state, double onset, double end,
                         PairingProblem problem = PairingProblem::None) {
        TimelineMark m;
        m.lane = lane;
        m.isState = state;
        m.onset = onset;
        m.end = end;
        m.onsetAt = session.addTime(outputTime(onset));
        m.endAt = session.addTime(outputTime(end));
        m.problem = problem;
        if (problem != PairingProblem::None) {
            // The index is taken before the message is appended, so it is the place the message is
            // about to get: 0 for the first one. Swapping the two lines would make it point one
            // past the message.
            m.messageAt = qint32(session.messages.size());
            session.messages.append(QStringLiteral("day1.txt line 9: Child_Cry starts at 0:6.0 but never stops."));
        }
        session.marks.append(m);
    };
    // The order of these calls gives the marks their indexes, 0 to 2. choosingAProblemShowsItsMark
    // relies on it when it expects the mark that was never stopped to be number 2.
    mark(first, 0, true, 1, 5);
    mark(first, 1, false, 3, 3);
    mark(first, 1, true, 6, 8, PairingProblem::NeverStopped);
    TimelineSession second;
    second.label = QStringLiteral("Lab");
    second.start = 0;
    second.end = 20;
    // The point lies at the very end of its session, so it also tests a mark at the right edge. It
    // uses lane 0 alone, which makes this session's panel lower than the first one's.
    mark(second, 0, false, 20, 20);
    timeline.sessions = {first, second};
    return timeline;
}

// Paints a session's panel into an image of exactly the panel's size. The last argument of
// paintPanel is the part to draw, here the whole image; visiblePartDrawnAsInTheWhole passes a
// smaller one and compares.
QImage render(const TimelinePicture &picture, int session, double scale)
{
    QImage image(picture.panelSize(session, scale), QImage::Format_ARGB32);
    QPainter painter(&image);
    picture.paintPanel(painter, session, scale, QRectF(image.rect()));
    return image;
}

// The colour at the middle of a lane, at a time.
QRgb colorAt(const QImage &image, const TimelinePicture &picture, int lane, double seconds, double scale)
{
    // Lanes are stacked downwards from lanesTop, so lane 1 has its middle 1.5 lane heights below
    // it. This takes the lane's index as its row in the panel, which holds for the first session
    // because it uses lanes 0 and 1.
    const double y = picture.lanesTop() + (lane + 0.5) * picture.laneHeight();
    return image.pixel(int(picture.xOf(0, seconds, scale)), int(y));
}

// A view of 700 x 300 on the picture's first session, shown.
bool showFirstSession(TimelineView &view, TimelinePicture &picture)
{
    view.resize(700, 300);
    // The view is handed a pointer. The callers declare the picture before the view, so that the
    // view is destroyed first and never outlives what it points to.
    view.setPicture(&picture);
    view.show();
    // The fitted scale depends on the viewport's width, so the session is set once the window is
    // on the screen. A failure is returned for the caller's QVERIFY to report, as that macro can
    // only leave the function it stands in.
    if (!QTest::qWaitForWindowExposed(&view))
        return false;
    view.setSession(0);
    return true;
}

// Builds a finished conversion without running one. The text has five lines, three of declaration
// and two of data, and is made up apart from the timeline; textCursorPosition and
// longTextShowsItsBeginning count on those five.
ConversionResult resultOf(const Timeline &timeline)
{
    ConversionResult result;
    result.ok = true;
    result.output.setDeclaration({"% File converted by Tallowick 12/05/2010 14:03:07", "Timed <tenths>", " ;"});
    result.output.appendLine("<Visit> (home )");
    result.output.appendLine("Mother_Play,0:1.0-0:5.0)  /");
    result.output.finish();
    result.timeline = timeline;
    return result;
}

} // namespace

void TestPreview::init()
{
    store = std::make_unique<TemporarySettingsStore>();
    dir = std::make_unique<QTemporaryDir>();
}

void TestPreview::cleanup()
{
    // The folder goes before the settings store, the reverse of the order in init.
    dir.reset();
    store.reset();
}

// Preview runs the conversion and shows it; closing it leaves the wizard on
// its page with its edits, having saved nothing, and Convert then saves the
// very text the preview showed.
void TestPreview::previewKeepsTheWizardAndShowsWhatConvertSaves()
{
    const QString exportPath = dir->filePath(QStringLiteral("day1.txt"));
    QVERIFY(QFile::copy(QStringLiteral(TALLOWICK_EXAMPLE_EXPORT), exportPath));
    const QString erx = dir->filePath(QStringLiteral("out.erx"));
    ScriptedDialogs dialogs;
    // The answers are given in the order the file dialogs come: first the export to open, then the
    // .erx to save. Preview needs none of its own.
    dialogs.fileAnswers = {{exportPath}, {erx}};
    TObsToErx window(dialogs);
    window.show();
    window.state().RoundIndex = 1;

    QString previewText;
    QStringList tabs;
    QStringList sessions;
    QString labelAfterPreview;
    // This and the next start value are the opposite of what the checks expect, 1 and false. If a
    // handler below never ran, the test would fail instead of passing on untouched variables.
    int pageAfterPreview = 0;
    bool erxAfterPreview = true;
    // The dialogs are modal, so the code that works them has to be in place before ActOpenExecute
    // is called, which returns when the last of them is closed. The handlers store what they see
    // in the variables above, and the checks follow afterwards, since a failing QCOMPARE inside a
    // lambda would leave just the lambda.
    whenDialogShown(&window, QStringLiteral("TSelectObsWords"), [&](QWidget *words) {
        QTest::mouseClick(words->findChild<QPushButton *>("buOK"), Qt::LeftButton);
        // This handler can be set after the click on buOK, because the wizard opens once the
        // present handler has returned. The preview's handler below must come before its click, as
        // that click does not return until the preview is closed.
        whenDialogShown(&window, QStringLiteral("TStepByStep"), [&](QWidget *widget) {
            auto *wizard = qobject_cast<TStepByStep *>(widget);
            auto *grid = wizard->findChild<QTableView *>("GridUnit");
            grid->setCurrentIndex(grid->model()->index(0, 1));
            QTest::keyClick(grid, 'V'); // opens the cell, replacing its text
            // The first key went to the table and opened an editor in the cell; the remaining
            // letters must go to that editor. Together they make "Visit", and Return commits it
            // before Preview is clicked.
            QWidget *editor = grid->indexWidget(grid->currentIndex());
            QTest::keyClicks(editor, "isit");
            QTest::keyClick(editor, Qt::Key_Return);
            whenDialogShown(wizard, QStringLiteral("Preview"), [&](QWidget *preview) {
                auto *tabWidget = preview->findChild<QTabWidget *>("PreviewTabs");
                for (int i = 0; i < tabWidget->count(); ++i)
                    tabs << tabWidget->tabText(i);
                auto *list = preview->findChild<QListWidget *>("SessionList");
                for (int i = 0; i < list->count(); ++i)
                    sessions << list->item(i)->text();
                // The Text tab is chosen before its text is read, as a user would do it.
                // longTextShowsItsBeginning shows that part of this tab is brought up to date only
                // when it is chosen.
                tabWidget->setCurrentIndex(1);
                previewText = preview->findChild<QPlainTextEdit *>("ErxText")->toPlainText();
                auto *buttons = preview->findChild<QWidget *>("PreviewButtons");
                QTest::keyClick(buttons, Qt::Key_Escape);
            });
            QTest::mouseClick(wizard->findChild<QPushButton *>("Preview1"), Qt::LeftButton);
            // These values are read between the preview's closing and the clicks that lead to
            // Convert. Later the wizard would have left its page, and the .erx would exist by
            // right.
            pageAfterPreview = wizard->currentPage();
            labelAfterPreview = wizard->tables().sessionLabel(1);
            erxAfterPreview = QFile::exists(erx);
            // The buttons take the wizard through its remaining pages; Finish4 on the last one
            // starts the conversion that writes the file.
            for (const char *button : {"Next1", "Next2", "Next3", "Finish4"})
                QTest::mouseClick(wizard->findChild<QPushButton *>(button), Qt::LeftButton);
        });
    });
    window.ActOpenExecute();

    QCOMPARE(tabs, (QStringList{"Timeline", "Text"}));
    QCOMPARE(sessions, QStringList{"Visit"});
    QCOMPARE(pageAfterPreview, 1);
    QCOMPARE(labelAfterPreview, QStringLiteral("Visit"));
    QVERIFY(!erxAfterPreview);
    QCOMPARE(dialogs.shown, QStringList());

    QFile file(erx);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The saved file is Latin-1 with CR LF line ends, while the text widget gives plain line
    // feeds. Splitting each by its own line end makes the two lists comparable line by line,
    // including the empty entry after a final break.
    QStringList saved = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    QStringList previewed = previewText.split(u'\n');
    // The two conversions ran at different moments: their date lines may differ.
    const QString dateLine = QStringLiteral("% File converted by Tallowick ");
    QVERIFY(saved.first().startsWith(dateLine));
    QVERIFY(previewed.first().startsWith(dateLine));
    // The first line holds the time of the conversion and is left out here; its fixed beginning
    // was checked above.
    QCOMPARE(previewed.mid(1), saved.mid(1));
    // On a string list, contains looks for an entire line equal to the text, so this proves that
    // the label typed into the grid reached the file as a line of its own.
    QVERIFY(saved.contains(QStringLiteral("<Visit>")));
}

// A bar fills its lane from onset to end in the lane's colour, a point is a
// tick, a problem is hatched in its own colour; elsewhere the lane is empty.
void TestPreview::barsWhereTheMarksAre()
{
    const Timeline timeline = smallTimeline();
    const TimelinePicture picture(timeline);
    // The scale is in pixels per second: at 30 the state from 1 to 5 s is a bar 120 pixels wide,
    // which leaves the sampled times well clear of its edges.
    const double scale = 30;
    const QImage image = render(picture, 0, scale);

    // Each session shows the lanes it uses.
    QCOMPARE(picture.lanesOf(0), (QList<int>{0, 1}));
    QCOMPARE(picture.lanesOf(1), QList<int>{0});
    QVERIFY(picture.panelSize(1, scale).height() < picture.panelSize(0, scale).height());

    const QRgb lane0 = TimelinePicture::laneColor(0).rgb();
    const QRgb tick1 = TimelinePicture::laneColor(1).darker(130).rgb();
    QCOMPARE(colorAt(image, picture, 0, 1.5, scale), lane0);
    QCOMPARE(colorAt(image, picture, 0, 4.5, scale), lane0);
    // The colour half a second after the bar's end serves as the sample of an empty lane. The same
    // colour is then expected half a second before its onset, so the bar may reach too far on
    // neither side.
    const QRgb emptyLane0 = colorAt(image, picture, 0, 5.5, scale);
    QVERIFY(emptyLane0 != lane0);
    QCOMPARE(colorAt(image, picture, 0, 0.5, scale), emptyLane0);
    QCOMPARE(colorAt(image, picture, 1, 3, scale), tick1);
    // Half a second is 15 pixels at this scale, so a tick that had been drawn as a wide bar would
    // be noticed here.
    QVERIFY(colorAt(image, picture, 1, 3.5, scale) != tick1);

    // The problem: its colour on most pixels of its box, the hatching on some.
    int problem = 0;
    int pixels = 0;
    const int y = int(picture.lanesTop() + 1.5 * picture.laneHeight());
    // The sampling stays 0.2 s, or 6 pixels, inside both ends of the mark from 6 to 8 s, to keep
    // its edges out of the count. That leaves about 48 pixels along the middle of lane 1.
    for (int x = int(picture.xOf(0, 6.2, scale)); x < int(picture.xOf(0, 7.8, scale)); ++x, ++pixels)
        problem += image.pixel(x, y) == TimelinePicture::problemColor().rgb() ? 1 : 0;
    // More than half the pixels must have the plain colour, and at least one must not, or there
    // would be no hatching. The message gives both counts when the check fails.
    QVERIFY2(problem > pixels / 2 && problem < pixels, qPrintable(QStringLiteral("%1 of %2").arg(problem).arg(pixels)));
    QVERIFY(colorAt(image, picture, 1, 8.5, scale) != TimelinePicture::problemColor().rgb());
    QVERIFY(colorAt(image, picture, 0, 7, scale) != TimelinePicture::problemColor().rgb());
}

// A view draws only what it shows; that part looks as it does in the whole.
void TestPreview::visiblePartDrawnAsInTheWhole()
{
    const Timeline timeline = smallTimeline();
    const TimelinePicture picture(timeline);
    const double scale = 40;
    const QImage whole = render(picture, 0, scale);
    // The part starts at 4 s and is 150 pixels wide, which at 40 pixels per second reaches to 7.75
    // s. It therefore cuts through the bar that began at 1 s and through the hatched one that
    // lasts until 8 s, so both must look right without their whole length being drawn.
    const QRect part(int(picture.xOf(0, 4, scale)), 0, 150, whole.height());
    QImage image(whole.size(), QImage::Format_ARGB32);
    // Black marks the pixels that painting has not touched, which the last check needs to find the
    // column left of the part unchanged.
    image.fill(Qt::black);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the image is read.
        QPainter painter(&image);
        picture.paintPanel(painter, 0, scale, QRectF(part));
    }
    QCOMPARE(image.copy(part), whole.copy(part));
    QCOMPARE(image.pixelColor(part.left() - 1, part.center().y()), QColor(Qt::black));
}

// Follows one view through fitting, zooming by keys, zooming by wheel and fitting again. The steps
// build on one another: each expected scale is the fitted one times 1.25 for every step of zoom
// still in force.
void TestPreview::zoomAndFit()
{
    const Timeline timeline = smallTimeline();
    TimelinePicture picture(timeline);
    TimelineView view;
    QVERIFY(showFirstSession(view, picture));
    QVERIFY(view.isFitted());
    const double fitted = view.scale();
    const int plotWidth = view.viewport()->width() - picture.plotLeft() - TimelinePicture::RightMargin;
    QCOMPARE(picture.panelSize(0, fitted).width(), view.viewport()->width());
    // The session lasts 10 s, so the scale times 10 is the width of the plot: what the viewport
    // has left after the lanes' names and the right margin.
    QCOMPARE(qRound(fitted * 10), plotWidth);
    QCOMPARE(view.horizontalScrollBar()->maximum(), 0);

    QTest::keyClick(&view, Qt::Key_Plus);
    QVERIFY(!view.isFitted());
    QCOMPARE(view.scale(), fitted * 1.25);
    // The second press takes the scale to 1.5625 times the fitted one, where the panel is wider
    // than the viewport and needs scrolling. The minus key then undoes exactly one step.
    QTest::keyClick(&view, Qt::Key_Plus);
    QVERIFY(view.horizontalScrollBar()->maximum() > 0);
    QTest::keyClick(&view, Qt::Key_Minus);
    QCOMPARE(view.scale(), fitted * 1.25);

    // Ctrl+wheel zooms about the time under the mouse.
    const QPointF at(picture.plotLeft() + 200, picture.lanesTop() + 5);
    // The mouse position is relative to the viewport, while secondsAt counts from the panel's left
    // edge, so the scrolled distance is added. The same sum after the wheel uses the new scroll
    // value and the new scale.
    const double timeUnder = picture.secondsAt(0, at.x() + view.horizontalScrollBar()->value(), view.scale());
    QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    // A wheel notch is 120 units, so 240 are two notches and two more factors of 1.25 on top of
    // the one left by the keys.
    QCOMPARE(view.scale(), fitted * 1.25 * 1.25 * 1.25);
    const double timeAfter = picture.secondsAt(0, at.x() + view.horizontalScrollBar()->value(), view.scale());
    // The difference in seconds times the scale is a distance in pixels. One pixel is allowed,
    // because a scroll bar holds whole pixels and cannot always place the time exactly.
    QVERIFY(qAbs(timeAfter - timeUnder) * view.scale() <= 1);

    view.fit();
    QCOMPARE(view.scale(), fitted);
    QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
    // A fitted view keeps fitting as it is resized.
    view.resize(900, 300);
    // The wider viewport may get its new scale only after further events, so the check is repeated
    // until it holds. The width is compared afterwards, with the scale that the view settled on.
    QTRY_VERIFY(view.scale() > fitted);
    QCOMPARE(picture.panelSize(0, view.scale()).width(), view.viewport()->width());
}

// Asks for the tooltip of a state with a problem, an ordinary state and a point. The first shows
// the mark's message, the second its lane and both times, the third its lane and one time.
void TestPreview::toolTips()
{
    const Timeline timeline = smallTimeline();
    TimelinePicture picture(timeline);
    TimelineView view;
    QVERIFY(showFirstSession(view, picture));
    const auto tipAt = [&](int lane, double seconds) {
        const QPoint at(int(picture.xOf(0, seconds, view.scale())),
                        int(picture.lanesTop() + (lane + 0.5) * picture.laneHeight()));
        // The help event is sent straight to the viewport, which spares the test the wait for a
        // resting mouse. The view is fitted and not scrolled, so the panel's horizontal positions
        // are also those of the viewport.
        QHelpEvent event(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &event);
        // With no tooltip on the screen the result is empty, so that a missing one fails the
        // comparison and the text of an earlier one is not taken for it.
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // The output's times with their seconds in two digits.
    QCOMPARE(tipAt(1, 7), QStringLiteral("day1.txt line 9: Child_Cry starts at 0:06.0 but never stops."));
    QCOMPARE(tipAt(0, 2), QStringLiteral("Mother_Play from 0:01.0 to 0:05.0"));
    QCOMPARE(tipAt(1, 3), QStringLiteral("Child_Cry at 0:03.0"));
}

void TestPreview::timesWithTwoDigitSeconds_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("shown");
    QTest::newRow("minutes") << "5:0"
                             << "5:00";
    QTest::newRow("seconds") << "0:5"
                             << "0:05";
    QTest::newRow("tenths") << "21:7.9"
                            << "21:07.9";
    QTest::newRow("two digits already") << "21:17.9"
                                        << "21:17.9";
    // Three decimals must survive the way through a number and back: 1:5.025 is read as 65.025 s
    // and written as 1:05.025.
    QTest::newRow("milliseconds") << "1:5.025"
                                  << "1:05.025";
}

// The axis and the tooltips write seconds in two digits; the output's texts
// are read as they are, whatever their digits.
void TestPreview::timesWithTwoDigitSeconds()
{
    QFETCH(QString, output);
    QFETCH(QString, shown);
    const double seconds = TimelineSeconds(output);
    // Counts the digits after the point, since a number no longer tells how many the text had:
    // "21:7.9" has 6 characters with the point at index 4, which gives 1. Without a point the
    // count is 0, and timeText writes whole seconds.
    const int decimals = output.contains(u'.') ? int(output.size() - output.indexOf(u'.') - 1) : 0;
    QCOMPARE(TimelinePicture::timeText(seconds, decimals), shown);
    QCOMPARE(TimelinePicture::readableTime(output), shown);
    // Within a sentence, times are padded wherever they stand: 3:4 becomes 3:04 and 9:59 stays.
    // The A1:2 must stay too, because its digits follow a letter and so belong to a name.
    QCOMPARE(TimelinePicture::withReadableTimes(QStringLiteral("A1:2 at %1, until 9:59 (line 3:4)").arg(output)),
             QStringLiteral("A1:2 at %1, until 9:59 (line 3:04)").arg(shown));
}

void TestPreview::savePicture_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("allSessions");
    QTest::newRow("PNG, the shown session") << "visit.png" << false;
    // The extension in capitals must be recognised as PNG as well, and the name must reach the log
    // as it was typed.
    QTest::newRow("PNG, all sessions") << "all.PNG" << true;
    QTest::newRow("SVG, the shown session") << "visit.svg" << false;
    QTest::newRow("SVG, all sessions") << "all.svg" << true;
    QTest::newRow("another extension") << "visit.jpg" << false;
}

// Saves through the window's button with a scripted file name, then reads the file back. The
// expected height comes from a second picture made here, and the contents are checked by parsing
// the SVG or by looking at the PNG's pixels.
void TestPreview::savePicture()
{
    QFETCH(QString, fileName);
    QFETCH(bool, allSessions);
    const QString path = dir->filePath(fileName);
    ScriptedDialogs dialogs;
    dialogs.fileAnswers = {{path}};
    RecordingLog log;
    PreviewWindow preview(resultOf(smallTimeline()), {}, dialogs, log);
    preview.show();
    preview.findChild<QCheckBox *>("AllSessions")->setChecked(allSessions);
    QTest::mouseClick(preview.findChild<QPushButton *>("SavePicture"), Qt::LeftButton);

    QCOMPARE(dialogs.fileDialogs.size(), 1);
    QCOMPARE(dialogs.fileDialogs.first().objectName, QStringLiteral("SaveDialogPicture"));
    QCOMPARE(dialogs.fileDialogs.first().filters,
             (QList<FileFilter>{{"PNG image (*.png)", {"*.png"}}, {"SVG drawing (*.svg)", {"*.svg"}}}));
    // An extension that is neither of the two is refused with an error dialog and leaves no file,
    // so for this row the test ends here.
    if (fileName.endsWith(QLatin1String(".jpg"))) {
        QCOMPARE(dialogs.shown, QStringList{"error: Pictures are saved as .png or .svg; the file is visit.jpg"});
        QVERIFY(!QFile::exists(path));
        return;
    }
    QCOMPARE(log.lines, QStringList{"* " + fileName + " saved"});

    // One panel, or both one under the other.
    const TimelinePicture picture(preview.result().timeline, preview.font());
    // The heights are taken at scale 1, as the scale stretches the time axis and the comparison
    // needs heights alone.
    const int firstHeight = picture.panelSize(0, 1).height();
    const int expectedHeight =
        allSessions ? firstHeight + TimelineSheet::Gap + picture.panelSize(1, 1).height() : firstHeight;
    if (fileName.endsWith(QLatin1String(".svg"))) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QStringLiteral("svg"));
        // An SVG viewBox holds left, top, width and height, so its last number is the height.
        QCOMPARE(xml.attributes().value(QStringLiteral("viewBox")).split(u' ').last().toInt(), expectedHeight);
        QStringList texts;
        int drawings = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("text"))
                texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            else if (xml.name() == QLatin1String("path") || xml.name() == QLatin1String("rect"))
                ++drawings;
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(texts.contains(QStringLiteral("Visit  (home)")));
        // The axis: 10 s at one tick a half second, or 20 s at one a second.
        QVERIFY2(texts.contains(allSessions ? QStringLiteral("0:05") : QStringLiteral("0:05.0")),
                 qPrintable(texts.join(u' ')));
        // The second session's label must be there when both sessions are saved, and must be
        // missing when only the shown one is.
        QCOMPARE(texts.contains(QStringLiteral("Lab")), allSessions);
        QVERIFY(drawings > 5);
    } else {
        const QImage image(path);
        QVERIFY(!image.isNull());
        QCOMPARE(image.height(), expectedHeight);
        QVERIFY(image.width() > 1000);
        // The problem's colour is in it.
        bool problem = false;
        for (int y = 0; y < image.height() && !problem; ++y)
            for (int x = 0; x < image.width() && !problem; ++x)
                problem = image.pixel(x, y) == TimelinePicture::problemColor().rgb();
        // The mark with the problem belongs to the first session, which is in the picture whether
        // or not the box for all sessions is ticked, so its colour is expected in both PNG rows.
        QVERIFY(problem);
    }
}

// In the real file dialog: the type chosen decides the extension of a name
// typed without one, the next dialog opens on that type, and it suggests
// the session's label, or the export's name for all sessions.
void TestPreview::savePictureFollowsTheChosenType()
{
    WidgetDialogs dialogs;
    // The dialog opens in this folder, so a bare name typed into it lands in the test's own
    // directory.
    WindowSettings::setFolder(WindowSettings::FolderKind::Pictures, dir->path());
    RecordingLog log;
    PreviewWindow preview(resultOf(smallTimeline()), {}, dialogs, log);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    auto *save = preview.findChild<QPushButton *>("SavePicture");

    struct Seen
    {
        QString type;
        QString name;
    };
    QList<Seen> seen;
    // Notes the type and the suggested name a dialog opens with. It has to run before the handler
    // changes either of them.
    const auto look = [&seen](QWidget *dialog) {
        seen.append({dialog->findChild<QComboBox *>("fileTypeCombo")->currentText(),
                     dialog->findChild<QLineEdit *>("fileNameEdit")->text()});
    };
    whenDialogShown(&preview, QStringLiteral("SaveDialogPicture"), [&](QWidget *dialog) {
        look(dialog);
        auto *types = dialog->findChild<QComboBox *>("fileTypeCombo");
        types->setFocus();
        // The types are listed with PNG first and SVG second, so one press of the down key chooses
        // SVG.
        QTest::keyClick(types, Qt::Key_Down);
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        name->setFocus();
        // The suggested name is selected so that typing replaces it. The new name has no point and
        // thus no extension, which leaves ".svg" to come from the chosen type.
        name->selectAll();
        QTest::keyClicks(name, "all-svg");
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(log.lines, QStringList{"* all-svg.svg saved"});
    QVERIFY(!QFile::exists(dir->filePath("all-svg.png")));
    QFile svg(dir->filePath("all-svg.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    // The name alone would not show which format was written, so the contents are checked for the
    // SVG element.
    QVERIFY(svg.readAll().contains("<svg"));

    for (const bool all : {false, true}) {
        preview.findChild<QCheckBox *>("AllSessions")->setChecked(all);
        whenDialogShown(&preview, QStringLiteral("SaveDialogPicture"), [&](QWidget *dialog) {
            look(dialog);
            // Escape cancels, so these two dialogs are opened just to be looked at. The count of
            // log lines at the end confirms it: it is still the one from the first save.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::mouseClick(save, Qt::LeftButton);
    }
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen.at(0).type, QStringLiteral("PNG image (*.png)"));
    QCOMPARE(seen.at(0).name, QStringLiteral("Visit.png"));
    QCOMPARE(seen.at(1).type, QStringLiteral("SVG drawing (*.svg)"));
    QCOMPARE(seen.at(1).name, QStringLiteral("Visit.svg"));
    // With all sessions ticked, the name comes from the export file day1.txt that the first
    // session names, and no longer from the label Visit.
    QCOMPARE(seen.at(2).name, QStringLiteral("day1.svg"));
    QCOMPARE(log.lines.size(), 1);
}

// Preview logs nothing: it lists the conversion's problems itself, each in
// its parts; Convert logs them, once, however often the user previewed.
void TestPreview::previewLeavesTheLogToConvert()
{
    const QString exportPath = dir->filePath(QStringLiteral("pairs.txt"));
    {
        // The block closes the file, and so writes out its contents, before the window opens it.
        QFile file(exportPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Observation export\nDate: 2010-05-12\n\n"
                   "Time_Relative,Observation,Subject,Behavior,Modifier,Type,Comment\n"
                   "1.0,Obs1,Mother,Play,,State start,\n"
                   "2.5,Obs1,Mother,Talk,,State stop,\n"
                   "4.0,Obs1,Mother,Play,,State stop,\n"
                   "6.0,Obs1,Child,Look,,State start,\n"
                   "10.0,Obs1,Child,Cry,loud,Point,\n");
    }
    const QString erx = dir->filePath(QStringLiteral("out.erx"));
    ScriptedDialogs dialogs;
    dialogs.fileAnswers = {{exportPath}, {erx}};
    TObsToErx window(dialogs);
    window.show();
    auto *memo = window.findChild<QPlainTextEdit *>("Memo1");

    QList<QStringList> listed; // each preview's rows: file | line | message
    QString logAfterPreviews;
    whenDialogShown(&window, QStringLiteral("TSelectObsWords"), [&](QWidget *words) {
        QTest::mouseClick(words->findChild<QPushButton *>("buOK"), Qt::LeftButton);
        whenDialogShown(&window, QStringLiteral("TStepByStep"), [&](QWidget *wizard) {
            for (int i = 0; i < 2; ++i) {
                // The handler is set anew in each round, since each click on Preview1 opens a new
                // dialog.
                whenDialogShown(wizard, QStringLiteral("Preview"), [&](QWidget *preview) {
                    auto *list = preview->findChild<QTreeView *>("ProblemList");
                    QStringList rows;
                    // If the preview had no list the loop would be skipped, and the empty rows
                    // would fail the comparison at the end instead of crashing the test here.
                    for (int row = 0; list && row < list->model()->rowCount(); ++row) {
                        QStringList parts;
                        for (int column = 0; column < 3; ++column)
                            parts << list->model()->index(row, column).data().toString();
                        rows << parts.join(QStringLiteral(" | "));
                    }
                    listed << rows;
                    QTest::keyClick(preview->findChild<QWidget *>("PreviewButtons"), Qt::Key_Escape);
                });
                QTest::mouseClick(wizard->findChild<QPushButton *>("Preview1"), Qt::LeftButton);
            }
            // Read after both previews but before Convert, whose messages would otherwise hide any
            // that a preview had logged.
            logAfterPreviews = memo->toPlainText();
            for (const char *button : {"Next1", "Next2", "Next3", "Finish4"})
                QTest::mouseClick(wizard->findChild<QPushButton *>(button), Qt::LeftButton);
        });
    });
    window.ActOpenExecute();

    // The times have no decimals here, so the stop at 2.5 s is reported as 0:2. The session ends
    // at 0:10 with its last event, and that is where the state that was never stopped ends too.
    const QStringList expected{
        "pairs.txt | 6 | Mother_Talk stops at 0:2 but had not started.",
        "pairs.txt | 8 | Child_Look starts at 0:6 and is never stopped; it ends with the session at 0:10."};
    QCOMPARE(listed, (QList<QStringList>{expected, expected}));
    QVERIFY2(!logAfterPreviews.contains(QLatin1String("had not started")), qPrintable(logAfterPreviews));
    QVERIFY(QFile::exists(erx));
    const QString log = memo->toPlainText();
    // After two previews and one conversion the message must be there exactly once, which rules
    // out both a lost message and one repeated by a preview.
    QCOMPARE(log.count(QLatin1String("*** pairs.txt line 6: Mother_Talk stops at 0:2 but had not started.")), 1);
    QCOMPARE(log.count(QLatin1String("is never stopped")), 1);
}

// Choosing a problem shows its session with its mark outlined in sight;
// problems that only the log tells of are listed after the timeline's, the
// log's count of further pairing problems is not.
void TestPreview::choosingAProblemShowsItsMark()
{
    Timeline timeline = smallTimeline();
    TimelineSession &lab = timeline.sessions[1];
    lab.file = QStringLiteral("day2.txt");
    // Turns the second session's only point into a problem. The 0 is the index of its text in this
    // session's own messages, not in those of the timeline as a whole.
    lab.marks[0].problem = PairingProblem::NotStarted;
    lab.marks[0].messageAt = 0;
    lab.messages = {QStringLiteral("day2.txt line 12: Mother_Play stops at 0:20.0 but had not started.")};
    // Of these log lines just one adds a row to the list. The second repeats a problem the
    // timeline already has, the third is the count, and the last one has no stars and belongs to
    // the message before it.
    const QStringList conversionLog{
        "* Ervix-formatted data:", "*** day2.txt line 12: Mother_Play stops at 0:20.0 but had not started.",
        "*** day2.txt: 4 more pairing problems.", "*** More than 50items; excess ignored.", "a,b,c"};
    ScriptedDialogs dialogs;
    RecordingLog log;
    PreviewWindow preview(resultOf(timeline), conversionLog, dialogs, log);
    preview.resize(900, 600);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    auto *list = preview.findChild<QTreeView *>("ProblemList");
    auto *sessions = preview.findChild<QListWidget *>("SessionList");
    auto *view = preview.findChild<TimelineView *>("TimelineView");
    QVERIFY(list->isVisible());
    // The rows are the first session's problem, the second session's and the one from the log, in
    // that order. The ampersand marks the letter that serves as the label's shortcut key.
    QCOMPARE(preview.findChild<QLabel *>("ProblemCount")->text(), QStringLiteral("Pro&blems (3)"));
    QCOMPARE(list->model()->rowCount(), 3);
    QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("day2.txt"));
    QCOMPARE(list->model()->index(1, 1).data().toString(), QStringLiteral("12"));
    QCOMPARE(list->model()->index(2, 0).data().toString(), QString());
    QCOMPARE(list->model()->index(2, 2).data().toString(), QStringLiteral("More than 50items; excess ignored."));
    // The tooltip joins the message with the log line that followed it, which the row itself
    // leaves out.
    QCOMPARE(list->model()->index(2, 2).data(Qt::ToolTipRole).toString(),
             QStringLiteral("More than 50items; excess ignored.\na,b,c"));
    QCOMPARE(sessions->currentRow(), 0);

    const auto choose = [list](int row) {
        const QRect at = list->visualRect(list->model()->index(row, 2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
    };
    const auto markInSight = [&](int mark) {
        // markBox gives the place within the whole panel; taking off the scrolled distance turns
        // it into a place in the viewport. The centre decides, so a mark that is cut at an edge
        // can still count as in sight.
        const QRectF box =
            view->picture()->markBox(view->session(), mark, view->scale()).translated(-QPointF(view->scrollOffset()));
        return QRectF(view->viewport()->rect()).contains(box.center());
    };
    choose(1);
    QCOMPARE(sessions->currentRow(), 1);
    QCOMPARE(view->session(), 1);
    QCOMPARE(view->shownMark(), 0);
    QVERIFY(markInSight(0));
    // A point is shown with no more than some twenty seconds around it.
    QVERIFY(view->scale() * 20 >=
            view->viewport()->width() - view->picture()->plotLeft() - TimelinePicture::RightMargin - 1);
    choose(0);
    QCOMPARE(sessions->currentRow(), 0);
    // Marks are counted within their session: 2 is the third one smallTimeline adds to the first
    // session, the state from 6 to 8 s.
    QCOMPARE(view->shownMark(), 2);
    QVERIFY(markInSight(2));
    // Zoomed in closer than the mark is long, the view zooms out to it.
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(view, Qt::Key_Plus);
    QVERIFY(!markInSight(2));
    view->showMark(2);
    const QRectF whole = view->picture()->markBox(0, 2, view->scale()).translated(-QPointF(view->scrollOffset()));
    // The lanes' names take up the left of the viewport, so the mark must begin to the right of
    // them, not merely right of the viewport's edge.
    QVERIFY(whole.left() >= view->picture()->labelWidth() && whole.right() <= view->viewport()->width());
    // The log's own problem has no mark: the view stays as it is.
    choose(2);
    QCOMPARE(sessions->currentRow(), 0);
    QCOMPARE(view->shownMark(), 2);

    // Without problems there is no list.
    PreviewWindow clean(resultOf(Timeline{smallTimeline().lanes, {smallTimeline().sessions.at(1)}}), {}, dialogs, log);
    clean.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clean));
    // The list exists in this window too but stays hidden. The one session given has a point
    // without a problem, and the log is empty.
    QVERIFY(!clean.findChild<QTreeView *>("ProblemList")->isVisible());
    // Both windows were given the same log, so this covers them together: showing and choosing
    // problems has written nothing to it.
    QCOMPARE(log.lines, QStringList());
}

void TestPreview::namesGetTheRoomTheyNeed_data()
{
    QTest::addColumn<int>("repeat"); // of the words of the label and the lane's name
    QTest::newRow("wider than they were") << 1;
    // Six repetitions make both texts longer than the third of the window allows, so the limit
    // decides their width; with one, the list's text still fits.
    QTest::newRow("more than a third") << 6;
}

// The session list and the lanes' names are as wide as their longest text
// needs, up to a third of the window; a drag makes either wider or narrower.
void TestPreview::namesGetTheRoomTheyNeed()
{
    QFETCH(int, repeat);
    Timeline timeline = smallTimeline();
    timeline.sessions[0].label = QStringLiteral("A1G4 (Hybrid G4 and its own label)").repeated(repeat);
    timeline.lanes[0] = QStringLiteral("Mother_Plays_With_The_Child_On_The_Floor_").repeated(repeat);
    ScriptedDialogs dialogs;
    RecordingLog log;
    PreviewWindow preview(resultOf(timeline), {}, dialogs, log);
    preview.resize(1200, 700);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    auto *list = preview.findChild<QListWidget *>("SessionList");
    auto *view = preview.findChild<TimelineView *>("TimelineView");
    const int third = preview.width() / 3;

    const int listNeeds = list->sizeHintForColumn(0);
    QVERIFY(listNeeds > 180);
    QCOMPARE(list->width() >= third, repeat > 1);
    if (repeat == 1)
        QVERIFY(list->viewport()->width() >= listNeeds);
    else
        QVERIFY(list->width() <= third);
    // A reference, not a copy: the view's own picture changes its label width during the drag
    // below, and the checks after it must see the new value.
    const TimelinePicture &picture = *view->picture();
    QVERIFY(picture.neededLabelWidth() > TimelinePicture::MaxLabelWidth);
    QCOMPARE(picture.labelWidth(), qMin(picture.neededLabelWidth(), third));

    // The splitter's handle, and the edge right of the lanes' names.
    QSplitterHandle *handle = preview.findChild<QSplitter *>("SessionSplitter")->handle(1);
    const int listWidth = list->width();
    const QPoint middle = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, middle);
    QTest::mouseMove(handle, middle - QPoint(50, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, middle - QPoint(50, 0));
    // The new width may arrive only after further events, so the comparison is repeated until it
    // holds.
    QTRY_COMPARE(list->width(), listWidth - 50);
    const int labelWidth = picture.labelWidth();
    // The edge to be dragged is at x = labelWidth; five pixels below lanesTop puts the mouse
    // beside the lanes.
    const QPoint edge(labelWidth, int(picture.lanesTop()) + 5);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(view->viewport(), edge - QPoint(40, 0));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, edge - QPoint(40, 0));
    QCOMPARE(picture.labelWidth(), labelWidth - 40);
    // Moving the edge must not count as zooming. The view stays fitted, so the plot takes over the
    // 40 pixels the names gave up and the panel still fills the viewport.
    QVERIFY(view->isFitted());
    QCOMPARE(picture.panelSize(0, view->scale()).width(), view->viewport()->width());
}

// The first preview takes about 80 % of the screen; the next one opens
// where the user left the last.
void TestPreview::opensOnMostOfTheScreenAndKeepsItsPlace()
{
    ScriptedDialogs dialogs;
    RecordingLog log;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QRect kept;
    {
        // The block destroys the first window before the second is made, so the second can have
        // its place only from what was stored.
        PreviewWindow preview(resultOf(smallTimeline()), {}, dialogs, log);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        const QRect frame = preview.frameGeometry();
        QVERIFY(available.contains(frame));
        // The tolerance is 2 % of the screen on either side: a screen 1000 pixels wide allows a
        // frame of 780 to 820. The frame is measured, so the title bar and borders count.
        QVERIFY2(qAbs(frame.width() - 0.8 * available.width()) <= 0.02 * available.width() &&
                     qAbs(frame.height() - 0.8 * available.height()) <= 0.02 * available.height(),
                 qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(available.width())
                                .arg(available.height())));
        preview.setGeometry(QRect(available.topLeft() + QPoint(30, 40), QSize(700, 500)));
        QTRY_COMPARE(preview.size(), QSize(700, 500));
        // The geometry is read back from the window and not taken from the request, as the window
        // system may have placed it differently.
        kept = preview.geometry();
        QTest::keyClick(&preview, Qt::Key_Escape);
        QVERIFY(!preview.isVisible());
    }
    PreviewWindow again(resultOf(smallTimeline()), {}, dialogs, log);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.geometry(), kept);
}

void TestPreview::textCursorPosition()
{
    ScriptedDialogs dialogs;
    RecordingLog log;
    PreviewWindow preview(resultOf(smallTimeline()), {}, dialogs, log);
    preview.show();
    auto *text = preview.findChild<QPlainTextEdit *>("ErxText");
    preview.findChild<QTabWidget *>("PreviewTabs")->setCurrentIndex(1);
    QCOMPARE(text->toPlainText(),
             QStringLiteral("% File converted by Tallowick 12/05/2010 14:03:07\nTimed <tenths>\n ;\n"
                            "<Visit> (home )\nMother_Play,0:1.0-0:5.0)  /\n"));
    QVERIFY(text->isReadOnly());
    text->setFocus();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right})
        QTest::keyClick(text, key);
    QCOMPARE(preview.findChild<QLabel *>("CursorPosition")->text(), QStringLiteral("Line 4, column 3"));
    QTest::keyClick(text, Qt::Key_X); // read-only: typing changes nothing
    QVERIFY(!text->toPlainText().contains(u'X'));
}

// A sheet taller than a PNG can be is refused before anything is drawn; an
// SVG of it can be written.
void TestPreview::tooLargeForPng()
{
    Timeline timeline;
    TimelineSession session;
    session.label = QStringLiteral("Long");
    session.end = 10;
    // A panel shows the lanes its session uses, so every lane gets a mark, or the sheet would not
    // grow to the full 4000. Onset and end are equal, and the remainder keeps the times from 0 to
    // 9, inside the session of 10 s.
    for (int lane = 0; lane < 4000; ++lane) {
        timeline.lanes.append(QStringLiteral("code%1").arg(lane));
        TimelineMark mark;
        mark.lane = lane;
        mark.onset = mark.end = lane % 10;
        session.marks.append(mark);
    }
    timeline.sessions = {session};
    const TimelinePicture picture(timeline);
    const TimelineSheet sheet(picture, {0}, 1200);
    // Confirms that the sheet really is too tall, so that the refusal below is for its size. It
    // takes a little over 15 pixels for each lane.
    QVERIFY(sheet.size().height() > 60000);
    QString error;
    QVERIFY(!SaveTimelinePicture(dir->filePath(QStringLiteral("long.png")), sheet, &error));
    QCOMPARE(error, QStringLiteral("A picture this large cannot be saved as PNG, only as SVG; the file is long.png"));
    // A refused picture must leave nothing behind, not even an empty file.
    QVERIFY(!QFile::exists(dir->filePath(QStringLiteral("long.png"))));
    QVERIFY(SaveTimelinePicture(dir->filePath(QStringLiteral("long.svg")), sheet, &error));
}

// An output of more lines than the Text tab shows: its first lines, and a
// word that Convert writes them all.
void TestPreview::longTextShowsItsBeginning()
{
    ConversionResult result = resultOf(smallTimeline());
    const qsizetype extra = PreviewWindow::ShownLines; // after the five lines of resultOf
    // These lines go into the output alone and not into the timeline. They come after resultOf has
    // already finished the output, so finish is called again below.
    for (qsizetype i = 0; i < extra; ++i)
        result.output.appendLine(QStringLiteral("Mother_Play,0:%1.0 ").arg(i).toLatin1());
    result.output.finish();
    ScriptedDialogs dialogs;
    RecordingLog log;
    PreviewWindow preview(std::move(result), {}, dialogs, log);
    preview.show();
    auto *cut = preview.findChild<QLabel *>("TextCut");
    // The note stays hidden until the Text tab is chosen, which happens next.
    QVERIFY(cut->isHidden());
    preview.findChild<QTabWidget *>("PreviewTabs")->setCurrentIndex(1);
    const QStringList lines = preview.findChild<QPlainTextEdit *>("ErxText")->toPlainText().split(u'\n');
    // The shown text ends with a line break, so splitting it gives one empty entry more than there
    // are lines.
    QCOMPARE(lines.size(), PreviewWindow::ShownLines + 1); // the last line ends in a break
    // The five lines of resultOf take indexes 0 to 4, so the first line added by the loop is at 5.
    QCOMPARE(lines.at(5), QStringLiteral("Mother_Play,0:0.0 "));
    QCOMPARE(lines.last(), QString());
    QVERIFY(!cut->isHidden());
    // The total is the 200000 lines added here plus the five of resultOf. The numbers are
    // formatted with the default locale, so the check holds whichever group separator the system
    // uses.
    QCOMPARE(cut->text(),
             QStringLiteral("The preview shows the first %1 of the %2 lines; Convert writes them all.")
                 .arg(QLocale().toString(200000), QLocale().toString(200005)));
}

// Supplies main with a QApplication, which the widgets need. The include after it brings in the
// moc output, which is needed here because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
