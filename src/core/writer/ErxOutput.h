// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/writer/HeldBody.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>

class OutputSink;
class TargetFile;

// Where finished lines go, in the output code page and without their line
// break: the output file being built, or a plain list.
class LineTarget
{
public:
    virtual ~LineTarget() = default;
    virtual void appendLine(QByteArrayView line) = 0;
};

// A plain list of lines, for tests.
class LineList : public LineTarget
{
public:
    void appendLine(QByteArrayView line) override { lines.append(line.toByteArray()); }
    QByteArrayList lines;
};

// Makes the lines of a block, handing each in order to the target it is
// given, as it is finished.
using LineMaker = std::function<void(LineTarget &)>;

// The .erx file being built: its session lines, each followed by CR LF,
// are gathered into chunks that go to an OutputSink as they fill. The sink
// is a HeldBody unless the output is written straight into its target
// (beginFile) or handed on (handOnTo). The declaration block comes first in
// the file: held, it is made last and kept apart; written straight into
// the target, it is made first and goes in as the session lines do.
class ErxOutput : public LineTarget
{
public:
    static constexpr qsizetype DefaultMemoryLimit = HeldBody::DefaultMemoryLimit;

    ErxOutput();
    ~ErxOutput() override;
    ErxOutput(ErxOutput &&other) noexcept;
    ErxOutput &operator=(ErxOutput &&other) noexcept;

    // Where a held output goes once it is large (see HeldBody); set before
    // the first line.
    void setSpillFolder(const QString &folder) { m_held->setSpillFolder(folder); }
    QString spillFolder() const { return m_held->spillFolder(); }
    void setMemoryLimit(qsizetype bytes) { m_held->setMemoryLimit(bytes); }
    qsizetype memoryLimit() const { return m_held->memoryLimit(); }

    void appendLine(QByteArrayView line) override;
    // Hands on the last chunk gathered. The maker of the output calls it
    // once the last session line is in, before the output is read or saved.
    void finish();

    // Hands the session lines to `sink` instead of holding them (set before
    // the first line): for a part of a file made beside the rest, which
    // takes them in once it is done.
    void handOnTo(std::unique_ptr<OutputSink> sink);
    // Takes in a chunk of session lines made elsewhere (the sink may take
    // its buffer over); the lines are counted with countBodyLines() once
    // all have come.
    void appendBodyBytes(QByteArray &chunk);
    void countBodyLines(qsizetype lines) { m_bodyCount += lines; }
    // Puts the lines `makeDeclaration` makes at the top of the file, joined
    // as they come, in place of any given before.
    void setDeclaration(const LineMaker &makeDeclaration);
    // The same for lines made already.
    void setDeclaration(const QByteArrayList &lines);

    // Writes the output straight into `path` as it is made (TargetFile):
    // the lines `makeDeclaration` makes, each as it comes, then the session
    // lines as they come (none may have come before). False when the file
    // cannot be opened, or the declaration cannot be written into it (the
    // file is then dropped), or lines came before.
    [[nodiscard]] bool beginFile(const QString &path, const LineMaker &makeDeclaration);
    // Whether the output is being written into `path` by beginFile().
    bool isWritingTo(const QString &path) const;
    // Puts the file begun by beginFile() in place once its last bytes are
    // written (TargetFile::commit).
    [[nodiscard]] bool commitFile(QString *errorText = nullptr);

    // Number of lines: declaration and session lines.
    qsizetype lineCount() const { return m_declarationCount + m_bodyCount; }

    // The readings below are of a finished output.
    // The file's bytes: the declaration, then the session blocks. Reads a
    // temporary file back whole: for small outputs (tests) only.
    QByteArray bytes() const;
    qsizetype byteCount() const { return m_declarationBytes + m_bodyBytes; }
    // The declaration's bytes, kept apart; empty when they went into the
    // file begun by beginFile().
    const QByteArray &declarationBytes() const { return m_declaration; }
    // Whether the session blocks went to a temporary file.
    bool isSpilled() const { return m_held->isSpilled(); }
    // Hands the bytes of the session blocks in order to `write`, as
    // HeldBody::writeTo does; false too when they went into a file begun
    // by beginFile() or were handed on.
    [[nodiscard]] bool writeBody(const std::function<bool(QByteArrayView)> &write, QString *error = nullptr) const;
    // Why the temporary file failed; empty while it has not.
    QString errorString() const { return m_held->errorString(); }
    // The temporary file the session blocks went to; empty while they are
    // held in memory.
    QString spillFileName() const { return m_held->spillFileName(); }

    // Drops everything, the temporary file too.
    void clear();

private:
    // Hands the chunk gathered so far to the sink.
    void handOnPending();

    std::unique_ptr<HeldBody> m_held;
    std::unique_ptr<TargetFile> m_target;
    std::unique_ptr<OutputSink> m_handedOn;
    OutputSink *m_sink; // one of the three
    QByteArray m_declaration;
    qsizetype m_declarationBytes = 0; // kept apart or written
    qsizetype m_declarationCount = 0;
    // The chunk being gathered: its first m_pendingSize bytes (m_pending
    // keeps the size of its room: a size change for every line costs a
    // call).
    QByteArray m_pending;
    qsizetype m_pendingSize = 0;
    qsizetype m_bodyBytes = 0; // handed to the sink so far
    qsizetype m_bodyCount = 0;
};

// Encodes one text to the code page of the files the program writes.
QByteArray EncodeOutputText(QStringView text);

// Told the bytes written so far and the bytes of the whole file, before the
// first and after each piece of a save; false stops the save.
using SaveProgressFunction = std::function<bool(qint64 written, qint64 total)>;

// Writes a finished output to `path`: its bytes, with no byte-order mark,
// through a QSaveFile: a failed write leaves any file of that name as it
// was. On failure returns false and sets `errorText` to a message that
// names the file and gives the system's reason. A save that `progress`
// stopped leaves the file as it was too, and sets `errorText` empty.
[[nodiscard]] bool SaveErxFile(const QString &path, const ErxOutput &output, QString *errorText = nullptr,
                               const SaveProgressFunction &progress = {});

// The message of a save of `path` that failed for `reason`.
QString SaveErrorText(const QString &path, const QString &reason);
