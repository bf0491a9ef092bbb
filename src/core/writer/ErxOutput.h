#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Where finished lines go: the output file being built, or a plain list.
class LineTarget
{
public:
    virtual ~LineTarget() = default;
    virtual void appendLine(const QString &line) = 0;
};

// A plain list of lines: the declaration block while it is built, and tests.
class LineList : public LineTarget
{
public:
    void appendLine(const QString &line) override { lines.append(line); }
    QStringList lines;
};

// The .erx file being built: its lines are encoded to the output code page
// as they are finished (each followed by CR LF), so that a long conversion
// never holds its whole output as text. The declaration block, written last,
// is kept apart and comes first in bytes().
class ErxOutput : public LineTarget
{
public:
    // With `keepLines` the text of every line is kept too, for readers that
    // want lines (tests); the file needs only the bytes.
    explicit ErxOutput(bool keepLines = false);

    void appendLine(const QString &line) override;
    // Puts these lines at the top of the file, in place of any given before.
    void setDeclaration(const QStringList &lines);

    // Number of lines: declaration and session lines.
    qsizetype lineCount() const { return m_declarationCount + m_bodyCount; }
    // The lines in file order; only with `keepLines`, empty otherwise.
    QStringList lines() const;

    // The file's bytes: the declaration, then the session blocks.
    QByteArray bytes() const;
    qsizetype byteCount() const;
    const QByteArray &declarationBytes() const { return m_declaration; }
    // The bytes of the session blocks, in pieces of up to some 8 MB.
    const QList<QByteArray> &bodyChunks() const;

    // Drops everything.
    void clear();

private:
    void encodePending() const;

    bool m_keepLines;
    QByteArray m_declaration;
    qsizetype m_declarationCount = 0;
    QStringList m_declarationLines;
    // Lines are collected as text in m_pending and encoded a chunk at a time
    // into the last of the blocks in m_body; the blocks are never copied
    // into one.
    mutable QString m_pending;
    mutable QList<QByteArray> m_body;
    qsizetype m_bodyCount = 0;
    QStringList m_bodyLines;
};

// Encodes one text to the code page of the files the program writes.
QByteArray EncodeOutputText(QStringView text);

// Writes the lines to `path`, each in the output code page and ended by CR LF,
// with no byte-order mark, through a QSaveFile: a failed write leaves any file
// of that name as it was. On failure returns false and sets `errorText` to a
// message that names the file and gives the system's reason.
[[nodiscard]] bool SaveErxFile(const QString &path, const ErxOutput &output, QString *errorText = nullptr);
[[nodiscard]] bool SaveErxFile(const QString &path, const QStringList &lines, QString *errorText = nullptr);
