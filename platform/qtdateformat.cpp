#include "qtdateformat.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr QChar kQuote = u'\'';

bool isQtDateField(QChar c)
{
    return c == u'd' || c == u'M' || c == u'y';
}

// Characters our date text reads as codes or as the start of quoted text;
// a literal holding one is quoted to come out as itself (single quotes are
// written apart).
bool isCodeChar(QChar c, QChar dateSeparator)
{
    static const QString codes = QStringLiteral("dDmMyYgGeE\"");
    return codes.contains(c) || (c == u'/' && dateSeparator != u'/');
}

// How many letters of a Qt field run form the next field: d and M fields
// stop at four letters, y fields are yyyy or yy, and 0 means a lone y,
// which Qt writes as a literal.
int qtFieldLength(QChar letter, int available)
{
    if (letter != u'y')
        return std::min(available, 4);
    if (available >= 4)
        return 4;
    return available >= 2 ? 2 : 0;
}

// Rewrites a Qt date format so that our date text writes the same text.
class QtFormatConverter
{
public:
    explicit QtFormatConverter(QChar dateSeparator) : m_dateSeparator(dateSeparator) {}

    QString convert(const QString &format)
    {
        for (int i = 0; i < format.size();) {
            const QChar c = format[i];
            if (c == kQuote)
                i = readQuoted(format, i);
            else if (isQtDateField(c))
                i = readField(format, i);
            else
                m_literal += format[i++];
        }
        flushLiteral();
        return m_pattern;
    }

private:
    // '' is a literal quote both inside and outside a quoted section.
    int readQuoted(const QString &format, int i)
    {
        const qsizetype size = format.size();
        if (i + 1 < size && format[i + 1] == kQuote) {
            m_literal += kQuote;
            return i + 2;
        }
        for (++i; i < size; ++i) {
            if (format[i] != kQuote) {
                m_literal += format[i];
            } else if (i + 1 < size && format[i + 1] == kQuote) {
                m_literal += kQuote;
                ++i;
            } else {
                return i + 1;
            }
        }
        return i;
    }

    int readField(const QString &format, int i)
    {
        const QChar letter = format[i];
        int end = i;
        while (end < format.size() && format[end] == letter)
            ++end;
        for (int left = end - i; left > 0;) {
            const int length = qtFieldLength(letter, left);
            if (length == 0) {
                m_literal += letter;
                --left;
                continue;
            }
            flushLiteral();
            // An empty quote keeps two fields of one letter from merging.
            if (m_pattern.endsWith(letter))
                m_pattern += QStringLiteral("''");
            m_pattern += QString(length, letter);
            left -= length;
        }
        return end;
    }

    void flushLiteral()
    {
        const QStringList pieces = m_literal.split(kQuote);
        for (int k = 0; k < pieces.size(); ++k) {
            if (k > 0)
                m_pattern += QStringLiteral("\"'\"");
            m_pattern += quotedIfNeeded(pieces[k]);
        }
        m_literal.clear();
    }

    QString quotedIfNeeded(const QString &text) const
    {
        const bool needed = std::any_of(text.cbegin(), text.cend(), [this](QChar c) {
            return isCodeChar(c, m_dateSeparator);
        });
        return needed ? kQuote + text + kQuote : text;
    }

    QChar m_dateSeparator;
    QString m_literal;
    QString m_pattern;
};

} // namespace

QString fromQtDateFormat(const QString &format, QChar dateSeparator)
{
    return QtFormatConverter(dateSeparator).convert(format);
}
