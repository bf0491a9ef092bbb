// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the drawing of a conversion's timeline: the conversion with and
// without collecting it, then the best of a few rounds of
//   - the sheet of every session at a plot width of 1200, as tallowick-convert
//     --timeline draws it, painted into an image and encoded as PNG, and
//     painted as SVG into memory;
//   - one window's view: 1200 x 600 pixels of the session with the most
//     marks, at 50 pixels a second, from its middle, and fitted to show the
//     whole session.
//
//   bench_timeline [--repeat <n>] <file>...
//
// Runs on the offscreen platform when none is set.

#include "BenchPrompter.h"
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/roles/Validation.h"
#include "core/wizard/TableFilling.h"
#include "core/wizard/WizardTables.h"
#include "core/writer/Convert.h"
#include "picture/TimelinePicture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>

namespace {

class CountingLog : public Log
{
public:
    void append(const QString &) override { ++lines; }
    qint64 lines = 0;
};

constexpr int PlotWidth = 1200;
constexpr QSize WindowSize(1200, 600);
constexpr double WindowScale = 50; // pixels a second
constexpr qint64 MaxImagePixels = qint64(1) << 28;

// The least time of `rounds` runs of `work`, in seconds.
double bestOf(int rounds, const std::function<void()> &work)
{
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int repeat = 3;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--repeat") && i + 1 < args.size())
            repeat = std::max(1, args.at(++i).toInt());
        else
            files.append(args.at(i));
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_timeline [--repeat <n>] <file>...\n");
        return 2;
    }
    qint64 inputBytes = 0;
    for (const QString &file : files)
        inputBytes += QFileInfo(file).size();

    ConversionState state;
    state.setDefaultWords();
    state.RoundIndex = 2;
    state.MaxLineIndex = 1;
    state.DataFiles = files;
    CountingLog log;
    BenchPrompter prompter;
    NullProgress progress;
    const CheckResult checked = ValidateFiles(state, log, prompter, progress);
    if (!checked) {
        std::fprintf(stderr, "validation failed\n");
        return 1;
    }
    WizardTables tables;
    FillWizardTables(tables, checked.inventories, state);

    // What collecting the timeline adds to the conversion.
    QElapsedTimer timer;
    timer.start();
    if (!RunConversion(state, checked.inventories, tables, log, prompter).ok)
        return 1;
    const double plainConversion = seconds(timer);
    ConversionOptions options;
    options.collectTimeline = true;
    timer.restart();
    const ConversionResult result = RunConversion(state, checked.inventories, tables, log, prompter, options);
    const double collectingConversion = seconds(timer);
    if (!result.ok)
        return 1;

    const Timeline &timeline = result.timeline;
    qint64 marks = 0;
    int busiest = 0;
    for (int s = 0; s < timeline.sessions.size(); ++s) {
        marks += timeline.sessions.at(s).marks.size();
        if (timeline.sessions.at(s).marks.size() > timeline.sessions.at(busiest).marks.size())
            busiest = s;
    }
    std::printf("input %.1f MB: %lld sessions, %lld lanes, %lld marks\n", double(inputBytes) / 1e6,
                qint64(timeline.sessions.size()), qint64(timeline.lanes.size()), marks);
    std::printf("conversion %.3f s, collecting the timeline %.3f s\n", plainConversion, collectingConversion);

    const TimelinePicture picture(timeline);
    QList<int> all(timeline.sessions.size());
    std::iota(all.begin(), all.end(), 0);
    const TimelineSheet sheet(picture, all, PlotWidth);
    const QSize sheetSize = sheet.size();
    std::printf("sheet of every session: %d x %d pixels (best of %d)\n", sheetSize.width(), sheetSize.height(), repeat);

    // A sheet larger than an image of 1 GB (far more than a PNG can hold)
    // is timed on the first sessions that fit into one.
    const auto fits = [](QSize size) { return qint64(size.width()) * size.height() <= MaxImagePixels; };
    QList<int> imaged = all;
    while (!fits(TimelineSheet(picture, imaged, PlotWidth).size()) && imaged.size() > 1)
        imaged.resize(imaged.size() / 2);
    const auto image =
        std::make_unique<QImage>(TimelineSheet(picture, imaged, PlotWidth).size(), QImage::Format_ARGB32_Premultiplied);
    if (image->isNull() || !fits(image->size())) {
        std::printf("  image: not even one session fits into an image\n");
    } else {
        const TimelineSheet part(picture, imaged, PlotWidth);
        if (imaged.size() < all.size())
            std::printf("  too large for an image; the image holds the first %lld sessions, %d x %d pixels\n",
                        qint64(imaged.size()), image->width(), image->height());
        const double painted = bestOf(repeat, [&] {
            QPainter painter(image.get());
            painter.setRenderHint(QPainter::Antialiasing);
            part.paint(painter);
        });
        QByteArray png;
        const double encoded = bestOf(repeat, [&] {
            png.clear();
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image->save(&buffer, "PNG");
        });
        std::printf("  image: painted %.3f s, PNG encoded %.3f s (%.1f MB)\n", painted, encoded,
                    double(png.size()) / 1e6);
    }
    QByteArray svg;
    const double drawnSvg = bestOf(repeat, [&] {
        svg.clear();
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(sheetSize);
        generator.setViewBox(QRect(QPoint(0, 0), sheetSize));
        generator.setResolution(96);
        QPainter painter(&generator);
        sheet.paint(painter);
    });
    std::printf("  SVG: %.3f s (%.1f MB)\n", drawnSvg, double(svg.size()) / 1e6);

    // A window's view: the middle of the busiest session, from its top.
    const double middle = (picture.firstSecond(busiest) + picture.lastSecond(busiest)) / 2;
    const QRectF exposed(picture.xOf(busiest, middle, WindowScale), 0, WindowSize.width(), WindowSize.height());
    QImage window(WindowSize, QImage::Format_ARGB32_Premultiplied);
    const double view = bestOf(repeat, [&] {
        QPainter painter(&window);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-exposed.topLeft());
        picture.paintPanel(painter, busiest, WindowScale, exposed);
    });
    const QSize panel = picture.panelSize(busiest, WindowScale);
    std::printf("window of %d x %d of session %d (%lld marks, panel %d x %d at %.0f px/s): %.4f s\n",
                WindowSize.width(), WindowSize.height(), busiest + 1,
                qint64(timeline.sessions.at(busiest).marks.size()), panel.width(), panel.height(), WindowScale, view);

    // The same window fitted to the whole session: every mark is in sight.
    const double fitted =
        picture.fitScale(busiest, WindowSize.width() - picture.plotLeft() - TimelinePicture::RightMargin);
    const QRectF whole(0, 0, WindowSize.width(), WindowSize.height());
    const double fittedView = bestOf(repeat, [&] {
        QPainter painter(&window);
        picture.paintPanel(painter, busiest, fitted, whole);
    });
    std::printf("the same window fitted to the whole session (%.3f px/s): %.4f s\n", fitted, fittedView);
    return 0;
}
