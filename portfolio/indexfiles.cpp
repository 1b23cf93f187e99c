/*
 * Matches the base name, up to its first dot, against fixed prefixes followed by exactly three
 * digits: SH000300.csv matches, sh600000.day does not.
 */
#include "indexfiles.h"

#include <QFileInfo>
#include <QRegularExpression>

bool isIndexFile(const QString &fileName)
{
    static const QRegularExpression kIndex(QStringLiteral("^(sh(000|880|881|999)|sz399)[0-9]{3}$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return kIndex.match(QFileInfo(fileName).baseName()).hasMatch();
}
