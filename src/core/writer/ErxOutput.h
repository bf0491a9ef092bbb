// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QSaveFile;
class QTemporaryFile;
class SyncBehind;

// Where finished lines go, in the output code page and without their line
// break: the output file being built, or a plain list.
class LineTarget
{
public:
    virtual ~LineTarget() = default;
    virtual void appendLine(QByteArrayView line) = 0;
};

// A plain list of lines: the declaration block while it is built, and tests.
class LineList : public LineTarget
{
public:
    void appendLine(QByteArrayView line) override { lines.append(line.toByteArray()); }
    QByteArrayList lines;
};

// The .erx file being built: its lines are encoded to the output code page
// as they are finished (each followed by CR LF). The declaration block,
// written last, is kept apart and comes first in the file. The session
// blocks stay in memory while they are small; once they pass
// memoryLimit() they go, as they are finished, to a temporary file (in
// spillFolder(), or the system's temporary folder), so that no output is
// ever held whole, however large. The temporary file is removed when the
// output is cleared or destroyed.
//
// When the declaration is known before the first session line, the output
// can go straight into the file it is meant for instead (beginFile), so
// that its bytes are written once.
class ErxOutput : public LineTarget
{
public:
    // Session bytes held in memory before they go to a temporary file.
    static constexpr qsizetype DefaultMemoryLimit = 8 << 20;

    ErxOutput();
    ~ErxOutput() override;
    ErxOutput(ErxOutput &&other) noexcept;
    ErxOutput &operator=(ErxOutput &&other) noexcept;

    // Where the temporary file goes (empty: the system's temporary folder);
    // give the target's folder when it is known. Set before the first line.
    void setSpillFolder(const QString &folder) { m_spillFolder = folder; }
    QString spillFolder() const { return m_spillFolder; }
    void setMemoryLimit(qsizetype bytes) { m_memoryLimit = bytes; }
    qsizetype memoryLimit() const { return m_memoryLimit; }

    void appendLine(QByteArrayView line) override;
    // Hands the session bytes, a chunk of whole lines at a time as they are
    // encoded, to `sink` instead of keeping them (set before the first line):
    // for a part of a file made beside the rest, which takes them in once it
    // is done. Each chunk after is filled in a buffer from `spare` (one of
    // the earlier chunks, written out, whose memory is not fresh: the system
    // clears every fresh page it gives) when it has one, asked for when the
    // first line of the chunk comes. flushBody() hands on the last chunk.
    void setBodySink(std::function<void(QByteArray)> sink, std::function<QByteArray()> spare)
    {
        m_sink = std::move(sink);
        m_spare = std::move(spare);
    }
    void flushBody() { encodePending(); }
    // Takes in such a chunk of session lines, made elsewhere; the lines are
    // counted with countBodyLines() once all have come.
    void appendBodyBytes(QByteArrayView bytes);
    void countBodyLines(qsizetype lines) { m_bodyCount += lines; }
    // Puts these lines at the top of the file, in place of any given before.
    void setDeclaration(const QByteArrayList &lines);

    // Writes the output straight into `path` as it is made, through a
    // QSaveFile: `declaration` at once, then the session lines as they come
    // (none may have come before). Only commitFile() puts the file in place: an
    // output cleared or destroyed before leaves any file of that name as it
    // was. False when the file cannot be opened, or lines came before.
    [[nodiscard]] bool beginFile(const QString &path, const QByteArrayList &declaration);
    // Whether the output is being written into `path` by beginFile().
    bool isWritingTo(const QString &path) const;
    // Puts the file begun by beginFile() in place once its last bytes are
    // written. On failure returns false with a message that names the file
    // and gives the system's reason, as SaveErxFile does, and leaves any file
    // of that name as it was.
    [[nodiscard]] bool commitFile(QString *errorText = nullptr);

    // Number of lines: declaration and session lines.
    qsizetype lineCount() const { return m_declarationCount + m_bodyCount; }

    // The file's bytes: the declaration, then the session blocks. Reads a
    // temporary file back whole: for small outputs (tests) only.
    QByteArray bytes() const;
    qsizetype byteCount() const;
    const QByteArray &declarationBytes() const { return m_declaration; }
    // Whether the session blocks went to a temporary file.
    bool isSpilled() const;
    // Hands the bytes of the session blocks in order to `write`, in pieces
    // of up to a few MB, until it returns false. False when `write` did, or
    // when the temporary file could not be written or read (errorString()
    // says why then), or when the blocks went into a file begun by
    // beginFile().
    [[nodiscard]] bool writeBody(const std::function<bool(QByteArrayView)> &write) const;
    // Why the temporary file failed; empty while it has not.
    QString errorString() const { return m_error; }
    // The temporary file the session blocks went to; empty while they are
    // held in memory.
    QString spillFileName() const;

    // Drops everything, the temporary file too.
    void clear();

private:
    void encodePending() const;
    void storeBody(QByteArrayView bytes) const;
    bool spill() const;
    // Has the system make the bytes of the file begun by beginFile()
    // durable, a few MB at a time on a second thread, while more are made,
    // so that the commit's wait for the disk covers the last few only.
    void startWriteBack() const;
    void fail(const QString &reason) const;

    QString m_spillFolder;
    qsizetype m_memoryLimit = DefaultMemoryLimit;
    QByteArray m_declaration;
    qsizetype m_declarationCount = 0;
    // Lines are encoded as they come and collected in m_pending, which goes
    // a chunk at a time into the last of the blocks in m_body (while in
    // memory) or to m_spill; the blocks are never copied into one.
    // Its first m_pendingSize bytes: m_pending keeps the size of the room
    // it has (a size change for every line costs a call).
    mutable QByteArray m_pending;
    mutable qsizetype m_pendingSize = 0;
    std::function<void(QByteArray)> m_sink;
    std::function<QByteArray()> m_spare;
    mutable QList<QByteArray> m_body;
    mutable qsizetype m_bodyBytes = 0;
    mutable std::unique_ptr<QTemporaryFile> m_spill;
    mutable std::unique_ptr<QSaveFile> m_file; // beginFile()'s
    QString m_filePath;
    mutable qint64 m_writtenBack = 0; // bytes of m_file handed to the disk so far
    mutable std::unique_ptr<SyncBehind> m_syncBehind;
    mutable QString m_error;
    qsizetype m_bodyCount = 0;
};

// Encodes one text to the code page of the files the program writes.
QByteArray EncodeOutputText(QStringView text);

// Told the bytes written so far and the bytes of the whole file, before the
// first and after each piece of a save; false stops the save.
using SaveProgressFunction = std::function<bool(qint64 written, qint64 total)>;

// Writes the lines to `path`, each in the output code page and ended by CR LF,
// with no byte-order mark, through a QSaveFile: a failed write leaves any file
// of that name as it was. On failure returns false and sets `errorText` to a
// message that names the file and gives the system's reason. A save that
// `progress` stopped leaves the file as it was too, and sets `errorText`
// empty.
[[nodiscard]] bool SaveErxFile(const QString &path, const ErxOutput &output, QString *errorText = nullptr,
                               const SaveProgressFunction &progress = {});
