// The three history commands, each giving what it did as text: the bytes
// viewed, the failure's message, or its own name when it returned quietly.
#pragma once

#include "log/historyfile.h"
#include "platform/failure.h"

#include <QByteArray>

namespace historycommands {

using Command = QByteArray (*)();

inline QByteArray messageOf(const Failure &failure)
{
    return failure.message().toUtf8();
}

inline QByteArray save()
{
    QByteArrayList worklist;
    HistoryFile().save(worklist, "x\r\n");
    return "saved";
}

inline QByteArray view()
{
    try {
        return HistoryFile().read();
    } catch (const Failure &failure) {
        return messageOf(failure);
    }
}

inline QByteArray clear()
{
    try {
        QByteArrayList worklist;
        HistoryFile().clear(worklist);
        return "cleared";
    } catch (const Failure &failure) {
        return messageOf(failure);
    }
}

} // namespace historycommands
