#pragma once

#include <QByteArray>
#include <QFile>

namespace banc {

// The process's resident memory in kilobytes, from /proc/self/status; -1 where there is none.
inline long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& ligne : status.readAll().split('\n'))
        if (ligne.startsWith("VmRSS:"))
            return ligne.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace banc
