// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a synthetic export of The Observer: a few lines of preamble, a
// header, then sessions of timed State start / State stop / Point events for
// a few subjects and tens of behaviors, some with comments in accented
// letters. The same options always give the same file. Three shapes:
//
// - "many" (the default): comma-separated unless --tab, two preamble lines,
//   sessions of 2000 events, times as hh:mm:ss.fff, two modifier columns;
// - "study": a long study as it is often exported: tab-delimited, three
//   preamble lines, 20 long sessions, times in seconds (12.345) in a
//   Time_Relative_sf column, the modifier columns each filled about half the
//   time, a comment on about one line in twenty, and a few Starts never
//   stopped;
// - "codes": nearly every line a code of its own: tab-delimited, 12 sessions
//   interleaved line by line, four subjects, 30 behaviors and six modifier
//   columns of 400 values each.
//
//   make-export [--size MB] [--encoding ansi|utf8|utf8bom|utf16le|utf16be] [--tab]
//               [--shape many|study|codes] FILE

#include "core/reading/AnsiCodePage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <random>

namespace {

const QStringList Subjects = {"Adult", "Child 1", "Child 2", "Peer"};
const QStringList Modifiers = {"Adult related", "Other(s) related", "No idea", "Self", ""};
const QStringList Places = {"near", "far", ""};
const QStringList Comments = {
    "D\u00e9sengagement e6 on", "pr\u00e8s de la fen\u00eatre",
    "\u00dcbergang zur Gruppe", "ni\u00f1o se levant\u00f3",
    "co\u00fbt \u20ac 5",       "d\u00e9j\u00e0 vu, puis \"retour\"",
    "regarde l'\u00e9cran",     "Ørsted's answer",
};

struct Behavior
{
    QString name;
    bool state;
};

QList<Behavior> MakeBehaviors()
{
    QList<Behavior> behaviors;
    const char *stems[] = {"Walk", "Look", "Talk", "Play", "Rest", "Reach", "Point", "Smile", "Cry", "Eat"};
    for (int i = 0; i < 30; ++i)
        behaviors.append({QStringLiteral("%1 %2").arg(QLatin1String(stems[i % 10])).arg(i / 10 + 1), i % 3 != 2});
    return behaviors;
}

QString SecondsText(qint64 ms)
{
    return QStringLiteral("%1.%2").arg(ms / 1000).arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

QString TimeText(qint64 ms)
{
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

// A field as comma rules need it: quoted when it holds a comma or a quote.
QString CsvField(const QString &field)
{
    if (!field.contains(u',') && !field.contains(u'"'))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

class Writer
{
public:
    Writer(QFile &file, const QString &encoding)
        : m_file(file)
        , m_encoding(encoding)
    {
        if (encoding == u"utf8bom")
            m_buffer += "\xEF\xBB\xBF";
        else if (encoding == u"utf16le")
            m_buffer += "\xFF\xFE";
        else if (encoding == u"utf16be")
            m_buffer += "\xFE\xFF";
    }
    void line(const QString &text)
    {
        const QString withBreak = text + QLatin1String("\r\n");
        if (m_encoding == u"ansi") {
            m_buffer += EncodeAnsi(withBreak);
        } else if (m_encoding.startsWith(u"utf16")) {
            const bool bigEndian = m_encoding == u"utf16be";
            for (QChar c : withBreak) {
                const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
                m_buffer += bigEndian ? high : low;
                m_buffer += bigEndian ? low : high;
            }
        } else {
            m_buffer += withBreak.toUtf8();
        }
        if (m_buffer.size() >= 1 << 20)
            flush();
    }
    void flush()
    {
        m_written += m_buffer.size();
        m_file.write(m_buffer);
        m_buffer.clear();
    }
    qint64 size() const { return m_written + m_buffer.size(); }

private:
    QFile &m_file;
    QString m_encoding;
    QByteArray m_buffer;
    qint64 m_written = 0;
};

// The "codes" shape, up to `target` bytes.
bool WriteCodesShape(Writer &out, qint64 target)
{
    QStringList heading = {"Time_Relative_sf", "Observation", "Subject", "Behavior"};
    for (int m = 1; m <= 6; ++m)
        heading.append(QStringLiteral("Modifier_%1").arg(m));
    heading << "Event_Type"
            << "Comment";
    out.line(heading.join(u'\t'));
    static const char *const types[] = {"State start", "State stop", "Point"};
    std::mt19937 random(20270101);
    for (qint64 line = 0; out.size() < target; ++line) {
        QStringList fields = {SecondsText(line * 10), QStringLiteral("Session %1").arg(random() % 12),
                              QStringLiteral("Subj%1").arg(random() % 4), QStringLiteral("Beh%1").arg(random() % 30)};
        for (int m = 0; m < 6; ++m)
            fields.append(QStringLiteral("m%1v%2").arg(m).arg(random() % 400));
        fields << QLatin1String(types[random() % 3]) << QString();
        out.line(fields.join(u'\t'));
    }
    out.flush();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a synthetic export of The Observer."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("size"), QStringLiteral("Size of the file in MB (default 100)."),
                      QStringLiteral("MB"), QStringLiteral("100")});
    parser.addOption({QStringLiteral("encoding"),
                      QStringLiteral("ansi, utf8, utf8bom, utf16le or utf16be (default ansi)."),
                      QStringLiteral("encoding"), QStringLiteral("ansi")});
    parser.addOption({QStringLiteral("tab"), QStringLiteral("Tab-delimited instead of comma-separated.")});
    parser.addOption({QStringLiteral("shape"),
                      QStringLiteral("many (sessions of 2000 events, the default), study "
                                     "(20 long sessions, tab-delimited, times in seconds) or codes "
                                     "(nearly every line a code of its own, sessions interleaved)."),
                      QStringLiteral("shape"), QStringLiteral("many")});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The export file to write."));
    parser.process(app);

    const QString encoding = parser.value(QStringLiteral("encoding"));
    const QStringList encodings = {"ansi", "utf8", "utf8bom", "utf16le", "utf16be"};
    const QString shape = parser.value(QStringLiteral("shape"));
    if (parser.positionalArguments().size() != 1 || !encodings.contains(encoding) ||
        (shape != u"many" && shape != u"study" && shape != u"codes"))
        parser.showHelp(1);
    const bool study = shape == u"study";
    const qint64 target = qint64(parser.value(QStringLiteral("size")).toDouble() * 1024 * 1024);
    const bool tab = study || parser.isSet(QStringLiteral("tab"));
    const QChar separator = tab ? u'\t' : u',';

    QFile file(parser.positionalArguments().first());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s\n", qPrintable(file.errorString()));
        return 1;
    }
    Writer out(file, encoding);
    if (shape == u"codes")
        return WriteCodesShape(out, target) && file.flush() ? 0 : 1;
    out.line(QStringLiteral("Synthetic behaviour study") + separator + QStringLiteral("Tallowick benchmark"));
    out.line(QStringLiteral("Exported") + separator + QStringLiteral("2024-01-01"));
    if (study)
        out.line(QStringLiteral("Observations") + separator + QStringLiteral("20"));
    out.line(QStringList{study ? "Time_Relative_sf" : "Time_Relative_hmsf", "Observation", "Subject", "Behavior",
                         "Modifier_1", "Modifier_2", "Event_Type", "Comment"}
                 .join(separator));

    std::mt19937 random(20240101);
    const QList<Behavior> behaviors = MakeBehaviors();
    const int studySessions = 20;
    for (int session = 1; out.size() < target; ++session) {
        const QString observation = QStringLiteral("Obs %1").arg(session, 4, 10, QLatin1Char('0'));
        // A study's sessions share the file evenly; the others have 2000 events.
        const qint64 sessionEnd = study ? target * std::min(session, studySessions) / studySessions : target;
        const int events = study ? std::numeric_limits<int>::max() : 2000;
        const auto time = [study](qint64 ms) { return study ? SecondsText(ms) : TimeText(ms); };
        qint64 ms = 0;
        for (int event = 0; event < events && out.size() < sessionEnd; ++event) {
            ms += study ? 50 + random() % 400 : 200 + random() % 3000;
            const Behavior &behavior = behaviors[random() % behaviors.size()];
            const QString subject = Subjects[random() % Subjects.size()];
            QString modifier = Modifiers[random() % Modifiers.size()];
            QString place = Places[random() % Places.size()];
            if (study) {
                modifier = random() % 2 ? Modifiers[random() % 4] : QString();
                place = random() % 2 ? Places[random() % 2] : QString();
            }
            const QString comment = random() % (study ? 20 : 8) == 0 ? Comments[random() % Comments.size()] : QString();
            QStringList fields = {time(ms),
                                  observation,
                                  subject,
                                  behavior.name,
                                  modifier,
                                  place,
                                  behavior.state ? QStringLiteral("State start") : QStringLiteral("Point"),
                                  comment};
            auto write = [&] {
                if (!tab)
                    for (QString &field : fields)
                        field = CsvField(field);
                out.line(fields.join(separator));
            };
            write();
            // In a study, one Start in fifty is never stopped.
            if (behavior.state && !(study && random() % 50 == 0)) {
                ms += study ? 20 + random() % 2000 : 100 + random() % 5000;
                fields = QStringList{
                    time(ms), observation, subject, behavior.name, modifier, place, QStringLiteral("State stop"),
                    QString()};
                write();
            }
        }
    }
    out.flush();
    return file.flush() ? 0 : 1;
}
