/*
 * Leaves a plain or empty text unquoted; a"b becomes "a""b", since inner quotes double before the
 * outer pair is added.
 */
#include "csvfield.h"

QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QByteArray csvBytes(const QString &text)
{
    return csvField(text).toUtf8();
}
