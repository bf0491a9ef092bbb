#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <unordered_map>

// Hashing and equality for maps keyed by QString that are looked up with a
// QStringView, so that a field of a line can be looked up without a copy.
struct TextKeyHash
{
    using is_transparent = void;
    size_t operator()(QStringView s) const noexcept { return qHash(s); }
    size_t operator()(const QString &s) const noexcept { return qHash(QStringView(s)); }
};

struct TextKeyEqual
{
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
};

template <typename Value>
using TextMap = std::unordered_map<QString, Value, TextKeyHash, TextKeyEqual>;
