/*
 * Tests a name for the special marks at its start, by exact case, after trimming blanks from its
 * ends.
 */
#include "stockinfo.h"

#include <QStringList>

bool isSpeciallyTreated(const QString &name)
{
    static const QStringList marks = {QStringLiteral("ST"), QStringLiteral("*ST"), QStringLiteral("S*ST"),
                                      QStringLiteral("SST")};
    const QString trimmed = name.trimmed();
    for (const QString &mark : marks) {
        if (trimmed.startsWith(mark))
            return true;
    }
    return false;
}
