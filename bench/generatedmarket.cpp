/*
 * Writes a reproducible synthetic market to disk, in which everything about a stock follows from
 * its number i. File names, events and the first walk's seed depend on i alone, so day files, xdxr
 * CSV files and gbbq records agree although each is worked out separately. market() writes the
 * prices once and keeps the last closes, from which appendOneRow goes on. gbbqFile() needs that
 * market first, then gathers its records in a static Gbbq that addOtherStocksEvents extends and
 * writes out again.
 */
#include "generatedmarket.h"

#include "bars/marketfolders.h"
#include "events/exrightsevent.h"
#include "tests/gbbqwriter.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace generatedmarket {

namespace {

constexpr int kFiles = 5000;
constexpr int kRows = 4000;
constexpr quint32 kStartCents = 2000;
constexpr quint32 kMinCents = 200;
const QDate kFirstDay(1995, 1, 2);

// Day i's date as a record writes it; worked out once for all files.
quint32 yyyymmdd(int day)
{
    // Consecutive calendar days, weekends included: day 0 gives 19950102. The 8,000 entries cover
    // the 4,000 rows written at first and 4,000 calls of appendOneRow; day must stay below that.
    static const std::vector<quint32> dates = [] {
        std::vector<quint32> all;
        for (int i = 0; i < 2 * kRows; ++i) {
            const QDate date = kFirstDay.addDays(i);
            all.push_back(quint32(date.year() * 10000 + date.month() * 100 + date.day()));
        }
        return all;
    }();
    return dates[std::size_t(day)];
}

// A random walk of one file, moves within 2 % a day: no ex-rights gaps.
class Walk
{
public:
    explicit Walk(quint32 seed) : state_(seed * 2654435761U + 1) {}

    // close is the previous day's close on entry and this day's on return. The order of the next()
    // calls shapes the data: moving one changes the rows that follow.
    QByteArray record(int day, quint32 &close)
    {
        // Both steps start from the previous close: from 2000 cents the open lands in 1979 to 2021
        // and the close in 1959 to 2041.
        const quint32 open = step(close, 1);
        close = step(close, 2);
        const quint32 high = std::max(open, close) + next() % 10;
        const quint32 low = std::max(kMinCents / 2, std::min(open, close) - next() % 10);
        const std::array<quint32, 8> fields = {yyyymmdd(day), open, high, low, close, 0,
                                               1000000 + next() % 9000000, 0};
        QByteArray bytes(32, Qt::Uninitialized);
        for (std::size_t i = 0; i < fields.size(); ++i)
            qToLittleEndian(fields[i], bytes.data() + 4 * i);
        return bytes;
    }

private:
    quint32 next()
    {
        state_ = state_ * 1664525U + 1013904223U;
        // The low bits of a generator modulo 2^32 repeat after short periods, so eight are dropped
        // before callers take remainders.
        return state_ >> 8;
    }
    quint32 step(quint32 price, quint32 percent)
    {
        const quint32 range = price * percent / 100 + 1;
        // The remainder runs from 0 to 2 * range, which makes the move symmetric. The floor also
        // lifts a price that an event pushed under 200 cents.
        return std::max(kMinCents, price + next() % (2 * range + 1) - range);
    }

    quint32 state_;
};

// Stocks 3, 13, 23, ...: one, two or three events, spread over the rows,
// of three kinds in turn: 10 for 10 bonus and 2 yuan per 10 in cash; 3
// yuan per 10 in cash; 5 for 10 bonus and 3 for 10 rights at 4 yuan.
constexpr int kEveryTenth = 10;
// The remainder that i % kEveryTenth must leave for a stock to have events, not a count.
constexpr int kStocksWithEvents = 3;

// Pairs of row and event in ascending row order, which market() relies on as it goes through the
// list once.
std::vector<std::pair<int, events::Event>> eventsOf(int i)
{
    std::vector<std::pair<int, events::Event>> list;
    if (i % kEveryTenth != kStocksWithEvents)
        return list;
    const int count = 1 + i / kEveryTenth % 3;
    constexpr events::Nanos kYuan = events::kNanosPerUnit;
    for (int k = 0; k < count; ++k) {
        // Stock 13 has two events, at rows 1333 + 13 = 1346 and 2666 + 13 = 2679: cash only, then
        // bonus with rights. The latest row possible is 3000 + 96, so each event falls within the
        // 4,000 rows.
        const int row = kRows * (k + 1) / (count + 1) + i % 97;
        events::Event event;
        event.exDate = kFirstDay.addDays(row);
        switch ((i / kEveryTenth + k) % 3) {
        case 0:
            event.bonusPer10 = 10 * kYuan;
            event.cashPer10 = 2 * kYuan;
            break;
        case 1:
            event.cashPer10 = 3 * kYuan;
            break;
        default:
            event.bonusPer10 = 5 * kYuan;
            event.rightsPer10 = 3 * kYuan;
            event.rightsPrice = 4 * kYuan;
        }
        list.emplace_back(row, event);
    }
    return list;
}

QByteArray yuanText(events::Nanos value)
{
    return QByteArray::number(double(value) / double(events::kNanosPerUnit), 'f', 2);
}

float yuan(events::Nanos value)
{
    return float(double(value) / double(events::kNanosPerUnit));
}

QByteArray eventsCsv(const QString &code, const std::vector<std::pair<int, events::Event>> &list)
{
    // Cash, rights price, bonus, rights: the order gbbqRecordsOf uses too. Only the category 5
    // line fills the last column, with the share count.
    QByteArray csv = "Code,Date,Category,Name,FenHong,PeiGuJia,SongZhuanGu,PeiGu,QianZongGuBen\n";
    csv += code.toLatin1() + ",19950105,5,x,0,0,0,0,1000000\n";
    for (const auto &[row, event] : list) {
        csv += code.toLatin1() + ',' + event.exDate.toString(QStringLiteral("yyyyMMdd")).toLatin1() + ",1,x,"
               + yuanText(event.cashPer10) + ',' + yuanText(event.rightsPrice) + ',' + yuanText(event.bonusPer10)
               + ',' + yuanText(event.rightsPer10) + ",0\n";
    }
    return csv;
}

QString fileName(int i)
{
    // 45 % Shanghai, 45 % Shenzhen, 10 % Beijing, A shares all.
    if (i % 20 < 9)
        return QStringLiteral("vipdoc/sh/lday/sh%1.day").arg(600000 + i);
    if (i % 20 < 18)
        return QStringLiteral("vipdoc/sz/lday/sz%1.day").arg(i, 6, 10, QLatin1Char('0'));
    return QStringLiteral("vipdoc/bj/lday/bj%1.day").arg(830000 + i);
}

int fileCount()
{
    // Unset, unreadable, zero or negative values give the full 5,000 files; larger ones are capped
    // there.
    const int asked = qEnvironmentVariableIntValue("PROJECT1_BENCH_MARKET_FILES");
    return asked > 0 ? std::min(asked, kFiles) : kFiles;
}

// Stock i's records: its share count, then its events.
QList<QByteArray> gbbqRecordsOf(int i)
{
    const std::vector<std::pair<int, events::Event>> list = eventsOf(i);
    if (list.empty())
        return {};
    const QString name = QFileInfo(fileName(i)).completeBaseName();
    const quint8 exchange = name.startsWith(u"sz") ? 0 : name.startsWith(u"sh") ? 1 : 2;
    const QByteArray code = name.mid(2).toLatin1();
    QList<QByteArray> records{enciphered({exchange, code, 19950105, 5, {0, 0, 0, 1000000}})};
    for (const auto &[row, event] : list) {
        records << enciphered({exchange, code, quint32(event.exDate.toString(QStringLiteral("yyyyMMdd")).toUInt()), 1,
                               {yuan(event.cashPer10), yuan(event.rightsPrice), yuan(event.bonusPer10),
                                yuan(event.rightsPer10)}});
    }
    return records;
}

// Kept in memory because the file is rewritten whole. path must be set before the first write;
// others runs on across calls so that no added code repeats.
struct Gbbq
{
    QString path;
    QList<QByteArray> records;
    int others = 0;
};

Gbbq &gbbq()
{
    static Gbbq file;
    return file;
}

void writeGbbq()
{
    QFile file(gbbq().path);
    const QByteArray bytes = gbbqFile(gbbq().records);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

} // namespace

QString gbbqFile()
{
    static const bool written = [] {
        const Market &m = market();
        QDir(m.dir.path()).mkpath(QStringLiteral("gbbq"));
        gbbq().path = QDir(m.dir.path()).filePath(QStringLiteral("gbbq/gbbq"));
        for (int i = 0; i < int(m.files.size()); ++i)
            gbbq().records += gbbqRecordsOf(i);
        writeGbbq();
        return true;
    }();
    return written ? gbbq().path : QString();
}

void addOtherStocksEvents(int count)
{
    // Puts the path and the market's own records in place before others are added.
    gbbqFile();
    for (int k = 0; k < count; ++k, ++gbbq().others) {
        // The market's Shanghai codes stay below 605000, so these never clash. A first call with 2
        // takes 688000 and 688001; the next starts at 688002.
        const QByteArray code = QByteArray::number(688000 + gbbq().others);
        gbbq().records << enciphered({1, code, 20240603, 1, {2.5f, 0, 0, 0}});
    }
    writeGbbq();
}

Market &market()
{
    static Market m;
    // Fills m directly: calling market() from here would re-enter an initialisation still in
    // progress.
    static const bool written = [] {
        const int files = fileCount();
        const QDir root(m.dir.path());
        for (const char *market : {"sh", "sz", "bj"})
            root.mkpath(QStringLiteral("vipdoc/%1/lday").arg(QLatin1String(market)));
        root.mkpath(QStringLiteral("xdxr"));
        m.rows = kRows;
        m.lastClose.resize(std::size_t(files));
        QByteArray bytes;
        for (int i = 0; i < files; ++i) {
            Walk walk{quint32(i)};
            quint32 close = kStartCents;
            bytes.clear();
            const std::vector<std::pair<int, events::Event>> list = eventsOf(i);
            auto event = list.begin();
            // Events are applied before their day's row is written, so the ex-date itself already
            // starts from the reference price.
            for (int day = 0; day < kRows; ++day) {
                // The walk goes on from the reference price.
                for (; event != list.end() && event->first == day; ++event)
                    close = quint32(events::referencePrice(close, event->second, 2));
                bytes += walk.record(day, close);
            }
            const QFileInfo name(root.filePath(fileName(i)));
            QFile events(root.filePath(QStringLiteral("xdxr/%1.csv").arg(name.completeBaseName())));
            const QByteArray csv = eventsCsv(name.completeBaseName().mid(2), list);
            if (!list.empty() && (!events.open(QIODevice::WriteOnly) || events.write(csv) != csv.size()))
                return false;
            // Indexed by the stock number i, as fileName is; the order of m.files is not relied
            // on.
            m.lastClose[std::size_t(i)] = close;
            QFile file(root.filePath(fileName(i)));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return false;
        }
        m.files = priceFilesOf({m.dir.path()});
        return m.files.size() == files;
    }();
    if (!written)
        std::abort();
    return m;
}

void appendOneRow()
{
    Market &m = market();
    for (int i = 0; i < int(m.files.size()); ++i) {
        // The first walks are gone, so each added row has its own seed: stock 2's first is 2 +
        // 7919 * 4000 = 31676002. record() also updates lastClose, from which the next call goes
        // on.
        Walk walk{quint32(i) + 7919U * quint32(m.rows)};
        QFile file(QDir(m.dir.path()).filePath(fileName(i)));
        if (!file.open(QIODevice::Append) || file.write(walk.record(m.rows, m.lastClose[std::size_t(i)])) != 32)
            std::abort();
    }
    ++m.rows;
}

} // namespace generatedmarket
