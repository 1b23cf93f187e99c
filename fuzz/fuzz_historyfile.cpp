// The history file's byte round trip: any bytes in log.txt, viewed and then
// saved, leave the old lines normalised (every line followed by CR LF,
// nothing from the first NUL on) and one block behind them: the separator
// line, the display's whole text (the old bytes as the view showed them),
// CR LF. A second save finds a file the program wrote and keeps it byte for
// byte ahead of its own block.
#include "breakmodel.h"
#include "fuzzcheck.h"
#include "log/displaylog.h"
#include "log/historyfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

using fuzzcheck::expect;

const QByteArray kSeparatorLine = QByteArray(HistoryFile::kSeparator) + "\r\n";

const QString &historyPath()
{
    static const QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("log.txt"));
    expect(dir.isValid(), "a scratch directory for log.txt");
    return path;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    expect(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "log.txt can be written");
    expect(file.write(bytes) == bytes.size(), "log.txt takes all the bytes");
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    expect(file.open(QIODevice::ReadOnly), "log.txt can be read");
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray old(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString &path = historyPath();
    writeFile(path, old);

    const HistoryFile history(path);
    StringSurface surface;
    const int traceflag = 0;
    DisplayLog log(surface, traceflag);
    log.replace(history.read());
    const QByteArray shown = breakmodel::shown(old);
    expect(log.wholeText() == shown, "the view shows the bytes with breaks normalised, cut at NUL");

    QByteArrayList worklist;
    history.save(worklist, log.wholeText());
    const QByteArrayList oldLines = breakmodel::read(old).lines;
    const QByteArray saved = readFile(path);
    expect(saved == breakmodel::written(oldLines) + kSeparatorLine + shown + "\r\n",
           "the save leaves the old lines normalised and one block with the display's text");
    expect(worklist == oldLines + QByteArrayList{HistoryFile::kSeparator, shown},
           "the worklist holds the lines just written");

    log.clear();
    history.save(worklist, log.wholeText());
    expect(readFile(path) == saved + kSeparatorLine + "\r\n",
           "a file the program wrote is kept byte for byte ahead of the next block");
    return 0;
}
