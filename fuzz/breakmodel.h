// A second, deliberately plain reading of the history's line rules, for the
// fuzzers to hold the real code against: CR LF, a lone CR and a lone LF each
// end a line, the first NUL ends the content, a break at the very end starts
// no further line.
#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace breakmodel {

struct Content
{
    QByteArrayList lines;
    bool endsWithBreak = false;
};

inline Content read(const QByteArray &bytes)
{
    Content content;
    QByteArray line;
    bool open = false; // a line has begun and no break has ended it yet
    for (qsizetype i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            content.lines.append(line);
            line.clear();
            open = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            line.append(c);
            open = true;
        }
    }
    if (open)
        content.lines.append(line);
    content.endsWithBreak = !open && !content.lines.isEmpty();
    return content;
}

// What the save writes for these lines: each followed by CR LF.
inline QByteArray written(const QByteArrayList &lines)
{
    QByteArray out;
    for (const QByteArray &line : lines)
        out += line + "\r\n";
    return out;
}

// What the display shows of these bytes: the same lines with CR LF between
// them, and after the last only when the content ended with a break.
inline QByteArray shown(const QByteArray &bytes)
{
    const Content content = read(bytes);
    QByteArray out = content.lines.join("\r\n");
    if (content.endsWithBreak)
        out += "\r\n";
    return out;
}

} // namespace breakmodel
