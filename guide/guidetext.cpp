/*
 * Builds the guide's Markdown from text resources and later names the headings of the document
 * rendered from it. The text for the language is cut to what the user needs, its headings are
 * gathered, and a title and a list of links go in front. Both the links and the names in the
 * document come from one numbering of repeated headings, so they match only while both passes meet
 * the same headings in the same order, the title first.
 */
#include "guidetext.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace guidetext {

namespace {

struct GuideText
{
    Q_DECLARE_TR_FUNCTIONS(GuideText)
};

// A resource that can't be opened reads as empty text, which leaves a guide of the title alone.
QString resourceText(const QString &name)
{
    QFile file(QStringLiteral(":/guide/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// From "## Using it" up to "## Installing": what follows is for those who
// build the program.
QString userSections(const QString &readme)
{
    const qsizetype begin = readme.indexOf(QLatin1String("\n## Using it\n"));
    if (begin < 0)
        return QString();
    const qsizetype end = readme.indexOf(QLatin1String("\n## Installing\n"), begin);
    // With begin 10 and end 50 this takes 11 to 50: the line break before the first heading is
    // dropped, the one before "Installing" kept. A length of -1 takes the rest.
    return readme.mid(begin + 1, end < 0 ? -1 : end - begin);
}

// Pictures and links to them, a table row of pictures too.
QString withoutPictures(const QString &markdown)
{
    QStringList kept;
    for (const QString &line : markdown.split(u'\n')) {
        // The whole line goes, with any words beside the picture.
        if (!line.contains(QLatin1String("![")) && !line.contains(QLatin1String("](docs/")))
            kept << line;
    }
    return kept.join(u'\n');
}

struct Heading
{
    int level;
    QString text;
};

// The ATX headings ("## Scan") outside fenced code.
QList<Heading> headingsOf(const QString &markdown)
{
    QList<Heading> headings;
    bool fenced = false;
    for (const QString &line : markdown.split(u'\n')) {
        if (line.startsWith(QLatin1String("```")))
            fenced = !fenced;
        if (fenced || !line.startsWith(u'#'))
            continue;
        // "## Scan" has its space at 2 and two # before it, so level 2; "#tag x" has one # in four
        // characters and is no heading.
        const qsizetype level = line.indexOf(u' ');
        if (level > 0 && line.left(level).count(u'#') == level)
            headings.append({int(level), line.mid(level + 1).trimmed()});
    }
    return headings;
}

// Each heading's anchor, those met before counted as web pages do.
QStringList uniqueAnchors(const QStringList &headings)
{
    QHash<QString, int> seen;
    QStringList anchors;
    for (const QString &heading : headings) {
        const QString name = anchor(heading);
        // The count before this heading: "Scan" met three times gives scan, scan-1, scan-2.
        const int before = seen[name]++;
        anchors << (before == 0 ? name : name + u'-' + QString::number(before));
    }
    return anchors;
}

QString contents(const QString &title, const QList<Heading> &headings)
{
    // The title takes the first anchor, as it is the document's first heading; hence the i + 1
    // below.
    QStringList texts{title};
    for (const Heading &heading : headings)
        texts << heading.text;
    const QStringList anchors = uniqueAnchors(texts);
    QString list;
    for (qsizetype i = 0; i < headings.size(); ++i) {
        // Deeper headings are left out only here, after the numbering, so they still count towards
        // repeats.
        if (headings[i].level > 3)
            continue;
        list += QString(qsizetype(2) * std::max(0, headings[i].level - 2), u' ') + QStringLiteral("- [") + headings[i].text
                + QStringLiteral("](#") + anchors[i + 1] + QStringLiteral(")\n");
    }
    return list;
}

} // namespace

QString markdown(const QLocale &language)
{
    const QString body = language.language() == QLocale::Chinese
                             ? resourceText(QStringLiteral("guide.zh_CN.md"))
                             : withoutPictures(userSections(resourceText(QStringLiteral("README.md"))));
    const QString title = GuideText::tr("User guide");
    return QStringLiteral("# ") + title + QStringLiteral("\n\n") + contents(title, headingsOf(body)) + u'\n' + body;
}

QString anchor(const QString &heading)
{
    // "Scan & save" becomes "scan--save": the sign is dropped, both spaces stay as hyphens.
    QString name;
    for (const QChar ch : heading.toLower()) {
        if (ch.isLetterOrNumber() || ch == u'-' || ch == u'_')
            name += ch;
        else if (ch == u' ')
            name += u'-';
    }
    return name;
}

void nameHeadings(QTextDocument &document)
{
    QList<QTextBlock> headings;
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) {
            headings << block;
            texts << block.text();
        }
    }
    const QStringList anchors = uniqueAnchors(texts);
    for (qsizetype i = 0; i < headings.size(); ++i) {
        QTextCursor cursor(headings[i]);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat named;
        named.setAnchor(true);
        named.setAnchorNames({anchors[i]});
        // Merging adds the anchor to the heading's text and keeps its other formatting.
        cursor.mergeCharFormat(named);
    }
}

QStringList anchorNames(const QTextDocument &document)
{
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isAnchor())
                names << format.anchorNames();
        }
    }
    // A heading in mixed formatting is several fragments with the same name.
    names.removeDuplicates();
    return names;
}

} // namespace guidetext
