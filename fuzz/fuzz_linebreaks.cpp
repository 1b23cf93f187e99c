// Line splitting and the display log's replace on arbitrary bytes.
//
// Splitting agrees with the plain model of the line rules. The display
// log's whole text after a replace is the bytes with every break written as
// CR LF and nothing from the first NUL on: no lone CR, no lone LF, no NUL,
// no other byte changed. Lines without CR, LF or NUL, joined and split
// again, come back as they were.
#include "breakmodel.h"
#include "fuzzcheck.h"
#include "log/displaylog.h"
#include "log/linebreaks.h"

#include <algorithm>
#include <cstdint>

namespace {

using fuzzcheck::expect;

bool isBreakOrNul(char c)
{
    return c == '\r' || c == '\n' || c == '\0';
}

void checkSplitting(const QByteArray &bytes)
{
    expect(linebreaks::splitLines(bytes) == breakmodel::read(bytes).lines, "splitLines agrees with the model");
}

void checkReplace(const QByteArray &bytes)
{
    StringSurface surface;
    const int traceflag = 0;
    DisplayLog log(surface, traceflag);
    log.mylog2(QStringLiteral("shown before"));
    log.replace(bytes);
    const QByteArray whole = log.wholeText();

    for (qsizetype i = 0; i < whole.size(); ++i) {
        expect(whole[i] != '\0', "no NUL in the replaced text");
        if (whole[i] == '\r')
            expect(i + 1 < whole.size() && whole[i + 1] == '\n', "no lone CR in the replaced text");
        if (whole[i] == '\n')
            expect(i > 0 && whole[i - 1] == '\r', "no lone LF in the replaced text");
    }
    expect(whole == breakmodel::shown(bytes), "replace changes nothing but the breaks and the NUL cut");
}

// The input cut at every CR, LF and NUL: lines that hold none of them.
QByteArrayList plainLines(const QByteArray &bytes)
{
    QByteArrayList lines;
    if (bytes.isEmpty())
        return lines;
    lines.append(QByteArray());
    for (const char c : bytes) {
        if (isBreakOrNul(c))
            lines.append(QByteArray());
        else
            lines.last().append(c);
    }
    return lines;
}

void checkJoinSplit(const QByteArray &bytes)
{
    const QByteArrayList lines = plainLines(bytes);
    expect(linebreaks::splitLines(linebreaks::joinLines(lines)) == lines, "split of joined lines gives them back");
}

// Chunks of 1 to 64 bytes, the size taken from the input's first byte.
void checkChunked(const QByteArray &bytes)
{
    const qsizetype chunkSize = bytes.isEmpty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 64;
    linebreaks::SavedForm form;
    linebreaks::NormalFormCheck check;
    QByteArray saved;
    for (qsizetype at = 0; at < bytes.size(); at += chunkSize) {
        const QByteArrayView chunk = QByteArrayView(bytes).sliced(at, std::min(chunkSize, bytes.size() - at));
        check.feed(chunk);
        form.append(chunk, saved);
    }
    form.finish(saved);
    const QByteArray written = breakmodel::written(breakmodel::read(bytes).lines);
    expect(saved == written, "the saved form read in chunks is the model's written lines");
    const bool savedForm = written == bytes || written == bytes + "\r\n";
    expect(check.normal() == savedForm, "the saved-form check agrees with the model");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    checkSplitting(bytes);
    checkReplace(bytes);
    checkJoinSplit(bytes);
    checkChunked(bytes);
    return 0;
}
