#include "pricefile.h"

#include "barfileerror.h"
#include "barreader.h"

namespace {

template <typename Read>
PriceFile load(const QString &fileName, Read read)
{
    FieldWindow window;
    qint64 lastLine = 0;
    PriceFile file;
    file.stockCode = read([&](const Bar &bar) {
        window.add(bar);
        lastLine = bar.line;
    });
    try {
        file.fields = window.fields();
    } catch (const FpError &error) {
        throw BarFileError(fileName, lastLine, PriceFileError::tr("the averages cannot be computed: %1").arg(error.message()));
    }
    return file;
}

} // namespace

PriceFile loadPriceFile(const QString &fileName)
{
    return load(fileName, [&](const BarSink &sink) { return barreader::readFile(fileName, sink); });
}

PriceFile loadPriceBytes(const QByteArray &bytes, const QString &fileName)
{
    return load(fileName, [&](const BarSink &sink) { return barreader::readBytes(bytes, fileName, sink); });
}
