/*
 * Splits a line at its TABs, takes it for a prediction only when the five labels stand in their
 * places, and then reads date, code and points in that order. The first part that does not read
 * ends the work with a message in problem, while the parts read before it stay filled in. So an
 * empty optional means "some other line", and a Prediction with a problem means "a prediction line
 * that cannot be used".
 */
#include "predictionline.h"

#include "predictiondate.h"

#include "analysis/numberreading.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr int kFields = 12;
enum FieldIndex { kDate = 1, kMode = 2, kCode = 3, kBuy = 5, kSell = 7 };

bool hasLabels(const QStringList &fields)
{
    return fields.size() == kFields && fields[0] == u"预测" && fields[4] == u"买点" && fields[6] == u"卖点"
           && fields[8] == u"震幅" && fields[10] == u"差价";
}

// The label's text read with the separator the line was written with: the
// one in force, else ".".
std::optional<Extended> readPoint(const QString &text, QChar separator)
{
    // With "," in force, "10,50" is read by the first candidate; a text that throws there gets a
    // second try with ".".
    for (const QChar candidate : {separator, QChar(u'.')}) {
        try {
            return readNumber(text, candidate);
        } catch (const ReadingError &) {
        }
    }
    return std::nullopt;
}

bool readCode(const QString &text, Prediction &prediction)
{
    static const QRegularExpression kCode(QStringLiteral("^(sh|sz|bj)?([0-9]{6})$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = kCode.match(text);
    if (!match.hasMatch())
        return false;
    prediction.code = match.captured(2);
    // A written market wins, in lower case: "SH600000" gives sh and 600000. Group 1 is not
    // captured for a bare code.
    prediction.market = match.hasCaptured(1) ? match.captured(1).toLower() : marketOfCode(prediction.code);
    return true;
}

QString problemOf(const QStringList &fields, const FormatSettings &settings, Prediction &prediction)
{
    prediction.date = readPredictionDate(fields[kDate], settings);
    if (!prediction.date.isValid())
        return QStringLiteral("the date \"%1\" does not read").arg(fields[kDate]);
    if (!readCode(fields[kCode], prediction))
        return QStringLiteral("the stock code \"%1\" is no six-digit code").arg(fields[kCode]);
    const std::optional<Extended> buy = readPoint(fields[kBuy], settings.decimalSeparator);
    const std::optional<Extended> sell = readPoint(fields[kSell], settings.decimalSeparator);
    if (!buy || !sell)
        return QStringLiteral("the points \"%1\" and \"%2\" do not read").arg(fields[kBuy], fields[kSell]);
    if (!(*buy > 0 && *buy < *sell))
        return QStringLiteral("the buy point %1 is not below the sell point %2").arg(fields[kBuy], fields[kSell]);
    prediction.buyPoint = *buy;
    prediction.sellPoint = *sell;
    // "10,50" and "10.50" become the same text here, and the scorecard's duplicate check compares
    // these texts.
    prediction.buyText = QString(fields[kBuy]).replace(settings.decimalSeparator, u'.');
    prediction.sellText = QString(fields[kSell]).replace(settings.decimalSeparator, u'.');
    return {};
}

} // namespace

QString marketOfCode(const QString &code)
{
    // An empty code is switched on as 0, so code[0] is never read from it.
    switch (code.isEmpty() ? 0 : code[0].unicode()) {
    case u'6':
    case u'9':
        return QStringLiteral("sh");
    case u'0':
    case u'2':
    case u'3':
        return QStringLiteral("sz");
    case u'4':
    case u'8':
        return QStringLiteral("bj");
    default:
        return {};
    }
}

std::optional<Prediction> readPredictionLine(const QString &text, qint64 line, const FormatSettings &settings)
{
    // Empty fields are kept by the split, so a missing value does not shift the labels after it.
    QStringList fields = text.split(u'\t');
    for (QString &field : fields)
        field = field.trimmed();
    if (!hasLabels(fields))
        return std::nullopt;
    Prediction prediction;
    prediction.line = line;
    const QString mode = fields[kMode];
    // The prefix is three characters long: "模式:2" gives 2. Without the prefix or a number the mode
    // is 0, which is not counted as a problem.
    if (mode.startsWith(u"模式:"))
        prediction.mode = mode.mid(3).toInt();
    prediction.problem = problemOf(fields, settings, prediction);
    return prediction;
}
