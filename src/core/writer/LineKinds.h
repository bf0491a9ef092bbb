#pragma once

#include <QString>
#include <QStringView>

#include <unordered_map>
#include <vector>

// What the fields of a data line make of it: its code number and its
// start/stop flags, remembered by the raw fields that decide them (actor,
// behavior, event type, modifiers), so that a line whose combination was met
// before costs one hash over its fields and one comparison. Combinations are
// few; past `MaxEntries` nothing more is remembered, so that a file of ever
// new combinations cannot grow the memory.
class LineKinds
{
public:
    struct Kind
    {
        int code = 0;
        quint8 flags = 0;
    };
    static constexpr size_t MaxEntries = 1 << 16;
    static constexpr int MaxParts = 16;

    // The parts of one line; `count` at most MaxParts.
    struct Parts
    {
        QStringView part[MaxParts];
        int count = 0;
        quint64 hash = 0;
        void add(QStringView text);
    };

    const Kind *find(const Parts &parts) const;
    void insert(const Parts &parts, Kind kind);

private:
    struct Entry
    {
        QString key; // each part preceded by its length in two units
        Kind kind;
        int next;    // next entry of the same hash, or -1
    };
    static bool matches(const QString &key, const Parts &parts);

    std::unordered_map<quint64, int> m_first;
    std::vector<Entry> m_entries;
};
