// The scan's cache against a day file changed between two scans: any bytes
// appended, overwritten or cut off (the input says where and what). The
// figures the cache gives are always those of the backtest without it, or
// both fail with the same error.
#include "bars/barfileerror.h"
#include "fuzzcheck.h"
#include "platform/localesettings.h"
#include "scan/figurescache.h"
#include "scan/scanrow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdint>

namespace {

using fuzzcheck::expect;

constexpr int kHorizon = 5;
constexpr int kRows = 90;

// A walk of closes the seed chooses, on consecutive days.
QByteArray dayFile(quint32 seed)
{
    QByteArray bytes;
    quint32 close = 1000;
    for (int i = 0; i < kRows; ++i) {
        seed = seed * 1664525U + 1013904223U;
        close = std::max<quint32>(100, close + (seed >> 24) % 41 - 20);
        const QDate date = QDate(2015, 1, 5).addDays(i);
        const quint32 fields[8] = {quint32(date.year() * 10000 + date.month() * 100 + date.day()), close,
                                   close + (seed >> 8) % 15, close - (seed >> 16) % 15, close, 1000, 0, 0};
        QByteArray record(32, '\0');
        for (int k = 0; k < 8; ++k)
            qToLittleEndian(fields[k], record.data() + 4 * k);
        bytes += record;
    }
    return bytes;
}

struct Answer
{
    std::optional<BacktestFigures> figures;
    QString error;
    bool operator==(const Answer &other) const { return figures == other.figures && error == other.error; }
};

template <typename Work>
Answer answerOf(Work work)
{
    Answer answer;
    try {
        answer.figures = work();
    } catch (const BarFileError &error) {
        answer.error = error.message();
    }
    return answer;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    localesettings::setCurrent(FormatSettings::defaults());
    return 0;
}

// Input: 4 bytes seed, 1 byte kind (append, overwrite, cut), 2 bytes offset, then the bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 7)
        return 0;
    static const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sh600000.day"));
    const QString database = dir.filePath(QStringLiteral("scan.sqlite"));
    QFile::remove(database);
    QByteArray bytes = dayFile(qFromLittleEndian<quint32>(data));
    const auto write = [&] {
        QFile out(file);
        expect(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size(), "the test file is written");
    };
    write();
    {
        FiguresCache cache(database, kHorizon);
        answerOf([&] { return cache.figures(file, {}); });
        cache.save();
    }
    const int kind = data[4] % 3;
    const qsizetype offset = qFromLittleEndian<quint16>(data + 5) % (bytes.size() + 1);
    const QByteArray change(reinterpret_cast<const char *>(data + 7), qsizetype(size - 7));
    if (kind == 0)
        bytes += change;
    else if (kind == 1)
        bytes.replace(offset, std::min(change.size(), bytes.size() - offset), change);
    else
        bytes.truncate(offset);
    write();
    FiguresCache cache(database, kHorizon);
    const Answer cached = answerOf([&] { return cache.figures(file, {}); });
    const Answer direct = answerOf([&] { return backtestFigures(file, kHorizon, {}); });
    expect(cached == direct, "the cache gives what the backtest gives");
    return 0;
}
