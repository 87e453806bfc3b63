#pragma once

#include <QString>

#include <ostream>

// Readable QString values in failure messages, the same in every test source: the tests'
// precompiled header includes it, and a source that relies on it names it too.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE
