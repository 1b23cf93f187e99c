/*
 * Turns the fixed-size records of a day file into checked bars, and holds the rules that tie a
 * file's name to its market, code and price scale. A RecordReader settles the number of decimals
 * once from the name, then for each record reads the date, writes the integers as decimal text and
 * reads that text back into values. Records must come in file order through the same reader, since
 * each date is compared with the one before. A record reaches the sink only after its checks
 * passed; the first fault throws.
 */
#include "dayfile.h"

#include "barfileerror.h"
#include "pricetext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <array>

namespace {

// Holds nothing; it only gives the messages of this file a translation context of their own.
struct DayFile
{
    Q_DECLARE_TR_FUNCTIONS(DayFile)
};

constexpr int kThousandths = 3;
// Ten digits of a uint32, a point, and room to spare.
constexpr std::size_t kMostPriceChars = 16;
constexpr int kHundredths = 2;

// Code prefixes priced in 1/1000 yuan, by market.
const QStringList kShanghaiThousandths = {QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("52"),
                                          QStringLiteral("56"), QStringLiteral("58"), QStringLiteral("900"),
                                          QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")};
const QStringList kShenzhenThousandths = {QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("18"),
                                          QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")};

bool startsWithAny(const QString &code, const QStringList &prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const QString &prefix) { return code.startsWith(prefix); });
}

// Fields are four bytes wide, so index 6 starts at byte 24. The read goes through a byte pointer
// and needs no alignment of the record.
quint32 field(const char *record, int index)
{
    return qFromLittleEndian<quint32>(record + std::ptrdiff_t{4} * index);
}

// The digits of units with a point before the last decimals, into the end
// of buffer: no allocation for the text that only is read.
QByteArrayView writePrice(quint32 units, int decimals, std::array<char, kMostPriceChars> &buffer)
{
    // Written from the last digit backwards. 5 at 2 decimals gives '5', '0', then the point and
    // '0': "0.05". The loop runs on past the last digit until one digit stands before the point,
    // so 0 at no decimals gives "0".
    std::size_t at = buffer.size();
    for (int written = 0; units != 0 || written <= decimals; ++written) {
        if (written == decimals && decimals > 0)
            buffer[--at] = '.';
        buffer[--at] = char('0' + units % 10);
        units /= 10;
    }
    // The view points into the caller's buffer and holds only until the next price is written
    // there.
    return {buffer.data() + at, qsizetype(buffer.size() - at)};
}

} // namespace

namespace dayfile {

bool isDayFile(const QString &fileName)
{
    return fileName.endsWith(QStringLiteral(".day"), Qt::CaseInsensitive);
}

// SH600000.DAY gives "sh" and "600000". A name without two letters before the digits, such as
// 600000.day, leaves the market empty, and priceDecimals then falls back to 2.
MarketCode marketCodeOf(const QString &fileName)
{
    static const QRegularExpression kName(QStringLiteral("^([A-Za-z]{2})([0-9]{6})\\.day$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = kName.match(QFileInfo(fileName).fileName());
    if (!match.hasMatch())
        return {QString(), stockCodeFromFileName(fileName)};
    return {match.captured(1).toLower(), match.captured(2)};
}

int priceDecimals(const MarketCode &stock)
{
    // The prefixes count only within their market: a code starting with 15 has 3 decimals in sz
    // but 2 in sh.
    if (stock.market == u"sh")
        return startsWithAny(stock.code, kShanghaiThousandths) ? kThousandths : kHundredths;
    if (stock.market == u"sz")
        return startsWithAny(stock.code, kShenzhenThousandths) ? kThousandths : kHundredths;
    return kHundredths;
}

QString priceText(quint32 units, int decimals)
{
    std::array<char, kMostPriceChars> buffer{};
    return QString::fromLatin1(writePrice(units, decimals, buffer));
}

// decimals_ is worked out from the member fileName_, as the parameter has been moved from by then.
// This relies on fileName_ being declared before decimals_.
RecordReader::RecordReader(QString fileName, BarSink sink)
    : fileName_(std::move(fileName)), sink_(std::move(sink)), decimals_(priceDecimals(marketCodeOf(fileName_)))
{
}

void RecordReader::addRecords(QByteArrayView bytes, qint64 firstRecord)
{
    for (qsizetype at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize)
        addRecord(bytes.data() + at, firstRecord++);
}

void RecordReader::addRecord(const char *record, qint64 number)
{
    // The order is that of the fields in the record, as the names serve as indexes for field().
    // Amount only holds its place and is not read.
    enum { Date, Open, High, Low, Close, Amount, Volume };
    const quint32 yyyymmdd = field(record, Date);
    // 20240315 splits into 2024, 3 and 15; a number such as 20240230 gives an invalid date and
    // fails below.
    const QDate date(int(yyyymmdd / 10000), int(yyyymmdd / 100 % 100), int(yyyymmdd % 100));
    if (!date.isValid())
        fail(number, DayFile::tr("the date %1 does not exist").arg(yyyymmdd));
    // An equal date fails as well. The first record handed to this reader has none before it and
    // is not compared, even if it stands in the middle of the file.
    if (previous_.isValid() && date <= previous_)
        fail(number, DayFile::tr("the date %1 does not come after %2 on the record before")
                         .arg(date.toString(Qt::ISODate), previous_.toString(Qt::ISODate)));
    // One buffer serves all five numbers, which works because each text is copied out before the
    // next is written.
    std::array<char, kMostPriceChars> buffer{};
    // A volume is a price of no decimals.
    const auto price = [&](int index, QString &text, Extended &value, int decimals) {
        const QByteArrayView digits = writePrice(field(record, index), decimals, buffer);
        pricetext::read(digits, value);
        text = QString::fromLatin1(digits);
    };
    bar_.line = number;
    bar_.date = date;
    price(Open, bar_.open, bar_.openValue, decimals_);
    price(High, bar_.high, bar_.highValue, decimals_);
    price(Low, bar_.low, bar_.lowValue, decimals_);
    price(Close, bar_.close, bar_.closeValue, decimals_);
    price(Volume, bar_.volume, bar_.volumeValue, 0);
    // Checked first, because the open and close are then measured against the range from low to
    // high.
    if (bar_.highValue < bar_.lowValue)
        fail(number, DayFile::tr("the high %1 is below the low %2").arg(bar_.high, bar_.low));
    // Messages are translated only for a record that fails: a lookup for
    // every record took a sixth of a scan, its threads contending for the
    // translators' lock.
    const auto outside = [&](Extended value) { return value < bar_.lowValue || value > bar_.highValue; };
    if (outside(bar_.openValue))
        fail(number, DayFile::tr("the open %1 lies outside the low %2 and the high %3").arg(bar_.open, bar_.low, bar_.high));
    if (outside(bar_.closeValue))
        fail(number, DayFile::tr("the close %1 lies outside the low %2 and the high %3").arg(bar_.close, bar_.low, bar_.high));
    previous_ = date;
    // bar_ is filled anew for the next record, so a sink that keeps a row has to copy it.
    sink_(bar_);
}

void RecordReader::fail(qint64 number, const QString &problem) const
{
    throw BarFileError(fileName_, BarFileError::Record{number}, problem);
}

qint64 wholeRecords(qint64 size)
{
    return size / kRecordSize;
}

QString partialTailNote(const QString &fileName, qint64 size)
{
    // The remainder is below 32 and fits the int that the plural form takes.
    return DayFile::tr("\"%1\": %n byte(s) after the last whole record left out; the file is being written.", nullptr,
                       int(size % kRecordSize))
        .arg(fileName);
}

void failTooFew(const QString &fileName, qint64 records)
{
    const QString count = records == 1 ? DayFile::tr("1 record") : DayFile::tr("%1 records").arg(records);
    throw BarFileError(fileName, BarFileError::Record{records},
                       DayFile::tr("%1 of daily bars, at least %2 are needed").arg(count).arg(kRowsNeeded));
}

} // namespace dayfile
