// The rows of a price file, one line at a time, in either format: a CSV
// file whose header row names its columns in English, or the text export
// of charting software (GBK; a line with the stock code, name and period,
// then a header row of Chinese column names, then rows). Every row is
// checked and handed on in order; the first fault ends the reading with a
// BarFileError naming its line. Only the current row is held.
#pragma once

#include "bar.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <functional>
#include <vector>

using BarSink = std::function<void(const Bar &)>;

// A CSV file's stock code: the first run of six digits in the file's name
// (SH600006.csv, 600006.SS.csv), else the name without its extension,
// each control character or line break in it (TAB, LF, U+2029) as a space.
QString stockCodeFromFileName(const QString &fileName);

class BarParser
{
public:
    static constexpr qsizetype kMaxLineLength = 4096;

    BarParser(QString fileName, BarSink sink);

    // One line without its line break.
    void addLine(QByteArrayView line);
    // The end of the file: the stock code, or a BarFileError when the file
    // held no header or too few rows.
    QString finish();
    // The stock code as far as the lines so far give it: a CSV file's from
    // its name, an export's once its header row showed that the first line
    // gave it; else empty.
    QString stockCode() const;

    enum class Format { Unknown, Csv, Export };
    enum Column { Date, Open, High, Low, Close, Volume, kColumns };

private:
    void readFirstLine(QByteArrayView line);
    void readExportHeader(QByteArrayView line);
    void mapColumns(const QStringList &names, const std::array<QString, kColumns> &wanted);
    void readRow(QByteArrayView line);
    bool isRowLike(QByteArrayView line) const;
    void splitRow(QByteArrayView line);
    QDate readDate(QByteArrayView text) const;
    Extended readValue(Column column, QString &text) const;
    void checkRange(const Bar &bar) const;
    QString decoded(QByteArrayView bytes) const;
    [[noreturn]] void fail(const QString &problem) const;
    [[noreturn]] void failAt(qint64 line, const QString &problem) const;

    QString fileName_;
    BarSink sink_;
    Format format_ = Format::Unknown;
    char separator_ = ',';
    QString code_;
    qint64 line_ = 0;
    qint64 rows_ = 0;
    qint64 pendingLine_ = 0; // an empty or source line, allowed only at the end
    QString pendingProblem_;
    std::array<qsizetype, kColumns> columns_{};
    qsizetype fieldsNeeded_ = 0;
    std::vector<QByteArrayView> fields_;
    QDate previous_;
    Bar bar_;
};
