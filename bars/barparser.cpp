#include "barparser.h"

#include "barfileerror.h"
#include "pricetext.h"

#include "platform/ansicodec.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// This array and the two below are indexed by BarParser's Column, so their order must be kept in
// step with it.
const std::array<QString, BarParser::kColumns> kCsvNames = {
    QStringLiteral("Date"), QStringLiteral("Open"), QStringLiteral("High"),
    QStringLiteral("Low"),  QStringLiteral("Close"), QStringLiteral("Volume")};
// The columns as the errors name them.
const std::array<const char *, BarParser::kColumns> kFieldNames = {
    QT_TRANSLATE_NOOP("PriceFileError", "date"), QT_TRANSLATE_NOOP("PriceFileError", "open"),
    QT_TRANSLATE_NOOP("PriceFileError", "high"), QT_TRANSLATE_NOOP("PriceFileError", "low"),
    QT_TRANSLATE_NOOP("PriceFileError", "close"), QT_TRANSLATE_NOOP("PriceFileError", "volume")};
const std::array<QString, BarParser::kColumns> kExportNames = {
    QStringLiteral("日期"), QStringLiteral("开盘"), QStringLiteral("最高"),
    QStringLiteral("最低"), QStringLiteral("收盘"), QStringLiteral("成交量")};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isExportSeparator(char c)
{
    return isBlank(c) || c == ',';
}

// Control bytes other than TAB do not occur in a text file.
bool isBinary(QByteArrayView line)
{
    return std::any_of(line.begin(), line.end(), [](char c) {
        // Plain char may be signed: the byte 0xC8 would be -56, hence below 0x20, and text beyond
        // ASCII would pass for binary. A carriage return counts as binary, so lines must come
        // without their line ends.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7F;
    });
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// A CSV field: blanks around it and one pair of double quotes dropped.
QByteArrayView csvField(QByteArrayView text)
{
    text = trimmed(text);
    // The size test keeps a lone quote from counting as both ends. Lines are split before this
    // runs, so quotes do not protect a separator: "1,200" in a comma file becomes two fields.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = trimmed(text.sliced(1, text.size() - 2));
    return text;
}

QStringList csvNames(QByteArrayView line, char separator)
{
    QStringList names;
    qsizetype start = 0;
    for (;;) {
        // The last name runs to the end of the line, so a line without the separator gives one
        // name, and one ending in it gives an empty last name.
        const qsizetype end = line.indexOf(separator, start);
        names << QString::fromUtf8(csvField(line.sliced(start, (end < 0 ? line.size() : end) - start)));
        if (end < 0)
            return names;
        start = end + 1;
    }
}

bool namesAnyColumn(const QStringList &names)
{
    // One known name is enough to take the line for a CSV header; mapColumns() can then say which
    // column is missing instead of the file being called unknown.
    return std::any_of(kCsvNames.begin(), kCsvNames.end(),
                       [&](const QString &name) { return names.contains(name, Qt::CaseInsensitive); });
}

// A file name or an export's first line may hold TABs, line breaks and
// other control characters; in the prediction line they would split fields
// or lines, so each becomes a space.
QString printable(QString name)
{
    for (QChar &ch : name) {
        const QChar::Category category = ch.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            ch = u' ';
    }
    return name;
}

} // namespace

QString stockCodeFromFileName(const QString &fileName)
{
    // Exactly six digits, with no digit on either side: sh600000_day.csv gives 600000, while
    // 20240105.csv has eight in a row and falls back to its base name, 20240105. Of several
    // matches the first counts.
    static const QRegularExpression kSixDigits(QStringLiteral("(?<![0-9])[0-9]{6}(?![0-9])"));
    const QFileInfo info(fileName);
    const QRegularExpressionMatch match = kSixDigits.match(info.fileName());
    return match.hasMatch() ? match.captured() : printable(info.completeBaseName());
}

BarParser::BarParser(QString fileName, BarSink sink) : fileName_(std::move(fileName)), sink_(std::move(sink)) {}

void BarParser::addLine(QByteArrayView line)
{
    ++line_;
    // Left in place, the mark would stick to the first column name, and "Date" would not be found.
    if (line_ == 1 && line.startsWith(kByteOrderMark))
        line = line.sliced(3);
    if (line.size() > kMaxLineLength)
        fail(PriceFileError::tr("the line is longer than %1 bytes").arg(kMaxLineLength));
    if (isBinary(line))
        fail(PriceFileError::tr("binary data, not a price file"));
    if (line_ == 1)
        readFirstLine(line);
    else if (format_ == Format::Unknown)
        readExportHeader(line);
    else
        readRow(line);
}

QString BarParser::finish()
{
    // A line still pending is not looked at here: with no row after it, it is the accepted tail of
    // the file, such as blank lines or an export's source note.
    if (line_ == 0)
        failAt(1, PriceFileError::tr("the file is empty"));
    // Reached when the file ends after a single line that is no CSV header.
    if (format_ == Format::Unknown)
        failAt(1, PriceFileError::tr("not a price file: no header row naming the columns"));
    // 59 rows fail and 60 pass; the error names the last line read.
    if (rows_ < kRowsNeeded)
        failAt(line_, PriceFileError::tr("%1 of daily bars, at least %2 are needed").arg(rowsText(rows_)).arg(kRowsNeeded));
    return code_;
}

QString BarParser::stockCode() const
{
    // Until the format is known, code_ may be the first word of some unrelated file, so it is
    // withheld from the errors too.
    return format_ == Format::Unknown ? QString() : code_;
}

void BarParser::readFirstLine(QByteArrayView line)
{
    for (const char separator : {',', ';'}) {
        const QStringList names = csvNames(line, separator);
        // With the comma tried first, a header like Date;Open;High comes out as one name and goes
        // on to the semicolon. Asking for more than one name keeps a lone word from passing as a
        // header.
        if (names.size() > 1 && namesAnyColumn(names)) {
            // Set before the columns are mapped, so an error about a missing one already carries
            // the stock code.
            format_ = Format::Csv;
            separator_ = separator;
            code_ = stockCodeFromFileName(fileName_);
            mapColumns(names, kCsvNames);
            return;
        }
    }
    // Perhaps the export's first line: the code, the name and the period.
    const QString first = ansicodec::decode(line.toByteArray()).section(u' ', 0, 0, QString::SectionSkipEmpty);
    code_ = printable(first.section(u'\t', 0, 0, QString::SectionSkipEmpty));
}

void BarParser::readExportHeader(QByteArrayView line)
{
    static const QRegularExpression kPadding(QStringLiteral("[ \\t,]+"));
    const QStringList names = decoded(line).split(kPadding, Qt::SkipEmptyParts);
    if (!names.contains(kExportNames[Date])) {
        // A header row on line 1 was taken for the code line.
        if (code_ == kExportNames[Date])
            failAt(1, PriceFileError::tr("the first line must give the stock code, name and period"));
        failAt(1, PriceFileError::tr("not a price file: no header row naming the columns"));
    }
    format_ = Format::Export;
    if (code_.isEmpty())
        failAt(1, PriceFileError::tr("no stock code on the first line"));
    mapColumns(names, kExportNames);
}

void BarParser::mapColumns(const QStringList &names, const std::array<QString, kColumns> &wanted)
{
    for (int column = Date; column < kColumns; ++column) {
        // Columns may stand in any order with others between them; of two with the same name the
        // first is used.
        const auto found = std::find_if(names.begin(), names.end(), [&](const QString &name) {
            return name.compare(wanted[column], Qt::CaseInsensitive) == 0;
        });
        if (found == names.end())
            fail(PriceFileError::tr("no %1 column in the header row").arg(wanted[column]));
        columns_[column] = found - names.begin();
    }
    // A row must reach only the furthest column in use: if that has index 6, seven fields are
    // needed, and what follows may be absent.
    fieldsNeeded_ = *std::max_element(columns_.begin(), columns_.end()) + 1;
}

void BarParser::readRow(QByteArrayView line)
{
    if (!isRowLike(line)) {
        if (pendingLine_ == 0) {
            pendingLine_ = line_;
            pendingProblem_ = trimmed(line).isEmpty() ? PriceFileError::tr("an empty line between rows")
                                                      : PriceFileError::tr("not a row: %1").arg(decoded(line));
        }
        return;
    }
    if (pendingLine_ != 0)
        failAt(pendingLine_, pendingProblem_);
    // The fields are views into the bytes of this line and hold only during this call; the bar
    // receives strings of its own.
    splitRow(line);
    bar_.line = line_;
    if (qsizetype(fields_.size()) < fieldsNeeded_)
        fail(PriceFileError::tr("the row has %1 fields, %2 are needed").arg(fields_.size()).arg(fieldsNeeded_));
    bar_.date = readDate(fields_[columns_[Date]]);
    bar_.openValue = readValue(Open, bar_.open);
    bar_.highValue = readValue(High, bar_.high);
    bar_.lowValue = readValue(Low, bar_.low);
    bar_.closeValue = readValue(Close, bar_.close);
    bar_.volumeValue = readValue(Volume, bar_.volume);
    checkRange(bar_);
    // Moved on only after the row has passed its checks, ready for the date order test of the next
    // one.
    previous_ = bar_.date;
    ++rows_;
    // bar_ is one object refilled for each row, so a sink that keeps bars needs copies.
    sink_(bar_);
}

// Every line of a CSV file after its header is a row unless empty; an
// export may end with a line naming its source, which does not start with
// a date.
bool BarParser::isRowLike(QByteArrayView line) const
{
    line = trimmed(line);
    if (line.isEmpty())
        return false;
    return format_ == Format::Csv || isDigit(line.front());
}

void BarParser::splitRow(QByteArrayView line)
{
    fields_.clear();
    if (format_ == Format::Csv) {
        qsizetype start = 0;
        // Empty fields are kept, so a,,b has three and the column numbers stay right.
        for (qsizetype end; (end = line.indexOf(separator_, start)) >= 0; start = end + 1)
            fields_.push_back(csvField(line.sliced(start, end - start)));
        fields_.push_back(csvField(line.sliced(start)));
        return;
    }
    qsizetype i = 0;
    while (i < line.size()) {
        // A run of blanks and commas counts as one separator, just as in the header, so the names
        // and the values are counted alike.
        while (i < line.size() && isExportSeparator(line[i]))
            ++i;
        const qsizetype start = i;
        while (i < line.size() && !isExportSeparator(line[i]))
            ++i;
        if (i > start)
            fields_.push_back(line.sliced(start, i - start));
    }
}

// yyyy-mm-dd or yyyy/mm/dd, one or two digits for month and day.
QDate BarParser::readDate(QByteArrayView text) const
{
    // Reads at most maxDigits digits and moves the position past them; fewer than minDigits give
    // -1. Four digits at most cannot overflow an int.
    const auto number = [&](qsizetype &at, int minDigits, int maxDigits) {
        int value = 0;
        const qsizetype start = at;
        while (at < text.size() && at - start < maxDigits && isDigit(text[at]))
            value = value * 10 + (text[at++] - '0');
        return at - start >= minDigits ? value : -1;
    };
    qsizetype at = 0;
    // For 2024-1-5 the year ends at position 4, the month is 1, the same separator must follow,
    // and the day 5 ends at 8, the length of the text. 2024-1/5 mixes separators and fails, as
    // does 20240105, which has none.
    const int year = number(at, 4, 4);
    const char separator = at < text.size() ? text[at] : '\0';
    int month = -1;
    int day = -1;
    if (year >= 0 && (separator == '-' || separator == '/')) {
        month = number(++at, 1, 2);
        if (month >= 0 && at < text.size() && text[at] == separator)
            day = number(++at, 1, 2);
    }
    // The day stays -1 unless the year, both separators and the month were read, so this one test
    // covers them; the length test refuses anything left over, as in 2024-01-051.
    if (day < 0 || at != text.size())
        fail(PriceFileError::tr("the date %1 is not written yyyy-mm-dd or yyyy/mm/dd").arg(decoded(text)));
    const QDate date(year, month, day);
    // Catches well-formed dates outside the calendar, such as 2023-02-29.
    if (!date.isValid())
        fail(PriceFileError::tr("the date %1 does not exist").arg(decoded(text)));
    // An equal date fails too, so no day occurs twice. On the first row previous_ is still invalid
    // and nothing is compared.
    if (previous_.isValid() && date <= previous_)
        fail(PriceFileError::tr("the date %1 does not come after %2 on the row before")
                 .arg(decoded(text), previous_.toString(Qt::ISODate)));
    return date;
}

Extended BarParser::readValue(Column column, QString &text) const
{
    // The index is in range because readRow() has compared the number of fields with fieldsNeeded_
    // first.
    const QByteArrayView field = fields_[columns_[column]];
    Extended value = 0;
    if (!pricetext::read(field, value))
        fail(PriceFileError::tr("the %1 field is not a number: \"%2\"").arg(PriceFileError::tr(kFieldNames[column]), decoded(field)));
    text = QString::fromLatin1(field);
    // Zero is accepted, for prices as well as for the volume.
    if (value < 0)
        fail(PriceFileError::tr("the %1 is negative: %2").arg(PriceFileError::tr(kFieldNames[column]), text));
    return value;
}

void BarParser::checkRange(const Bar &bar) const
{
    // Tested first, since the checks below make sense only for a proper range. Equal values pass,
    // so a day traded at a single price is a valid row.
    if (bar.highValue < bar.lowValue)
        fail(PriceFileError::tr("the high %1 is below the low %2").arg(bar.high, bar.low));
    // The name is translated only for a row that fails: not a lookup a row.
    const auto checkWithin = [&](Column column, Extended value, const QString &text) {
        if (value < bar.lowValue || value > bar.highValue)
            fail(PriceFileError::tr("the %1 %2 lies outside the low %3 and the high %4")
                     .arg(PriceFileError::tr(kFieldNames[column]), text, bar.low, bar.high));
    };
    checkWithin(Open, bar.openValue, bar.open);
    checkWithin(Close, bar.closeValue, bar.close);
}

QString BarParser::decoded(QByteArrayView bytes) const
{
    // While the format is still unknown the bytes are read as ANSI too, which is how the export's
    // header gets its names.
    return format_ == Format::Csv ? QString::fromUtf8(bytes) : ansicodec::decode(bytes.toByteArray());
}

void BarParser::fail(const QString &problem) const
{
    // For problems of the line being read; failAt() serves those that belong to another line, such
    // as a pending one.
    failAt(line_, problem);
}

void BarParser::failAt(qint64 line, const QString &problem) const
{
    // Throws in every case, so callers go on after a check without an else or a return.
    throw BarFileError(fileName_, line, problem, stockCode());
}
