// The user's guide as Markdown, in the language the program speaks: the
// README's sections for the user (from "Using it" up to "Installing") in
// English, the Chinese guide in Chinese; pictures are left out, as the
// program is on the screen beside it. A list of contents comes first,
// linking to each section by its heading's anchor.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace guidetext {

QString markdown(const QLocale &language);
// A heading's anchor as web pages of Markdown make it: lower case, spaces
// as hyphens, other punctuation dropped; letters of any script kept.
QString anchor(const QString &heading);
// Names each heading block of the document by its anchor; a heading met
// again gets "-1", "-2" … as the list of contents links it.
void nameHeadings(QTextDocument &document);
// The anchors the document's headings are named by.
QStringList anchorNames(const QTextDocument &document);

} // namespace guidetext
