/*
 * Reads a history file in chunks and hands it to a sink line by line, numbered from 1. read()
 * feeds each chunk to a LineSplitter, whose state carries over lines that span chunks, and returns
 * an empty string or an error text.
 */
#include "historylines.h"

#include "log/fileinput.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace historylines {

namespace {

struct HistoryLines
{
    Q_DECLARE_TR_FUNCTIONS(HistoryLines)
};

// Splits the content into lines as its pieces come.
class LineSplitter
{
public:
    explicit LineSplitter(const LineSink &sink) : sink_(sink) {}

    // False once a NUL ended the content.
    bool feed(const QByteArray &chunk)
    {
        for (const char c : chunk) {
            if (c == '\0')
                return false;
            // CR, LF and CR LF each end one line: in "a\r\nb" the CR ends "a" and the LF is
            // skipped, even when it opens the next chunk.
            if (c == '\n' && afterCr_) {
                afterCr_ = false;
                continue;
            }
            afterCr_ = c == '\r';
            if (c == '\r' || c == '\n')
                endLine();
            else
                addByte(c);
        }
        return true;
    }

    void finish()
    {
        if (open_)
            endLine();
    }

private:
    // Bytes beyond kKeptBytes are dropped, and the sink learns from whole_ that the line was cut.
    void addByte(char c)
    {
        open_ = true;
        if (line_.size() < kKeptBytes)
            line_ += c;
        else
            whole_ = false;
    }

    void endLine()
    {
        sink_(++number_, line_, whole_);
        line_.clear();
        whole_ = true;
        open_ = false;
    }

    const LineSink &sink_;
    QByteArray line_;
    qint64 number_ = 0;
    bool whole_ = true;
    bool open_ = false;
    bool afterCr_ = false;
};

QString failure(const QString &fileName, int error)
{
    return HistoryLines::tr("Cannot read the history file %1: %2")
        .arg(QFileInfo(fileName).absoluteFilePath(), errorDescription(error));
}

} // namespace

QString read(const QString &fileName, const LineSink &sink)
{
    FileInput input(fileName);
    if (const int error = input.openError())
        return failure(fileName, error);
    LineSplitter splitter(sink);
    QByteArray chunk;
    while (input.nextChunk(chunk)) {
        if (!splitter.feed(chunk))
            break;
    }
    // Lines already handed over stay with the sink; only the unfinished one is withheld. After a
    // NUL, finish() still delivers the text before it.
    if (input.readError() != 0)
        return failure(fileName, input.readError());
    splitter.finish();
    return {};
}

} // namespace historylines
