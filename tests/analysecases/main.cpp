// Runs a range of random Analyse cases and prints how they ended and a
// SHA-256 digest of their records, or the records themselves. Two builds
// that print the same digest computed every case to the same bits.
//
//   analyse_cases --count 1000000 [--first 0] [--seed 1] [--records]
#include "analysecases.h"

#include "platform/localesettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>

#include <cstdio>
#include <cstdlib>

namespace {

struct Tally
{
    std::uint64_t notWorth = 0;
    std::uint64_t mode1 = 0;
    std::uint64_t mode2 = 0;
    std::uint64_t faults = 0;

    // A predicted result with a mode other than 1 goes into mode2, so the four counters add up to
    // the number of results passed in.
    void add(const analysecases::CaseResult &result)
    {
        if (result.outcome == analysecases::Outcome::NotWorth)
            ++notWorth;
        else if (result.outcome == analysecases::Outcome::Fault)
            ++faults;
        else
            ++(result.mode == 1 ? mode1 : mode2);
    }
};

// Returns only for text that toULongLong reads whole as a base 10 unsigned 64-bit number.
// Negative, empty or too large text ends the process with exit code 2, so callers need no error
// check.
std::uint64_t numberOption(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    bool ok = false;
    const std::uint64_t value = parser.value(option).toULongLong(&ok);
    if (!ok) {
        std::fprintf(stderr, "--%s wants a whole number\n", qPrintable(option.names().constFirst()));
        std::exit(2);
    }
    return value;
}

struct Run
{
    std::uint64_t first = 0;
    std::uint64_t count = 0;
    std::uint64_t seed = 0;
    bool records = false;
};

Run runFromArguments(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Random Analyse cases, the same on every machine."));
    parser.addHelpOption();
    const QCommandLineOption count(QStringLiteral("count"), QStringLiteral("Number of cases."), QStringLiteral("n"),
                                   QStringLiteral("1000"));
    const QCommandLineOption first(QStringLiteral("first"), QStringLiteral("Index of the first case."),
                                   QStringLiteral("i"), QStringLiteral("0"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the cases."), QStringLiteral("s"),
                                  QStringLiteral("1"));
    const QCommandLineOption records(QStringLiteral("records"), QStringLiteral("Print every case's record."));
    parser.addOptions({count, first, seed, records});
    // Ends the process itself on --help or an unknown option, so the lines below see a parsed
    // command line.
    parser.process(app);
    // The values fill Run in its declaration order, first before count, although the options are
    // listed the other way round. All three numbers have the same type, so a swap would compile
    // without a message.
    return {numberOption(parser, first), numberOption(parser, count), numberOption(parser, seed),
            parser.isSet(records)};
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    const Run run = runFromArguments(app);
    // Has to come before the first case: numbers are read and written with the settings in force,
    // and the machine's own regional settings must not reach the digest.
    localesettings::setCurrent(FormatSettings::defaults());
    QCryptographicHash digest(QCryptographicHash::Sha256);
    Tally tally;
    // Exclusive: --first 10 --count 5 runs cases 10 to 14, and the summary prints 10 to 15.
    const std::uint64_t end = run.first + run.count;
    for (std::uint64_t index = run.first; index < end; ++index) {
        const analysecases::CaseResult result = analysecases::runCase(analysecases::randomCase(run.seed, index));
        // The index is part of the hashed line, so digests compare only between runs with equal
        // first, count and seed. --records adds output but leaves the digest as it is.
        const QByteArray line = QString::number(index).toUtf8() + ": " + result.record.toUtf8() + '\n';
        digest.addData(line);
        if (run.records)
            std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
        tally.add(result);
    }
    std::printf("cases %llu to %llu, seed %llu: not worth %llu, mode 1 %llu, mode 2 %llu, faults %llu\n"
                "sha256 %s\n",
                static_cast<unsigned long long>(run.first), static_cast<unsigned long long>(end),
                static_cast<unsigned long long>(run.seed), static_cast<unsigned long long>(tally.notWorth),
                static_cast<unsigned long long>(tally.mode1), static_cast<unsigned long long>(tally.mode2),
                static_cast<unsigned long long>(tally.faults), digest.result().toHex().constData());
    return 0;
}
