/*
 * Checks the codec that turns bytes of code page 936, with GB18030 four-byte forms for other
 * characters, into text and back. The central rule is that bytes survive decode followed by
 * encode: a byte that belongs to no character becomes an escape character in U+F780 to U+F7FF,
 * which encode turns back into that byte. Tables fix single cases, while loops cover whole ranges
 * of characters and byte shapes. The way from text to bytes and back may lose a character, and the
 * tests pin down when. The last group checks the behaviour of the ICU converters that the codec
 * relies on.
 */
#include "platform/ansicodec.h"

#include <QByteArrayList>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using ansicodec::decode;
using ansicodec::encode;

// Takes 0x80 to 0xFF only. With the base at U+F780, byte 0xD4 gives U+F7D4.
QString escaped(int byte)
{
    return QString(QChar(char16_t(ansicodec::kEscapeBase + (byte - 0x80))));
}

// Above U+FFFF the string holds two UTF-16 units, a surrogate pair.
QString ucs4(char32_t cp)
{
    return QString::fromUcs4(&cp, 1);
}

QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

// GB18030 of U+FFFD: what a character without a byte form is written as.
const QByteArray kReplacement = hex("8431a437");
const QString kEmoji = ucs4(0x1F600);
const QByteArray kEmojiBytes = hex("9439fc36");
// A four-byte shape that GB18030 leaves unassigned.
const QByteArray kBadForm = hex("85308130");
// The digits are plain ASCII and decode as themselves; only 0x85 and 0x81 need an escape.
const QString kBadFormText = escaped(0x85) + u'0' + escaped(0x81) + u'0';

// Fails with the first few offending inputs instead of one line per input.
void expectAllSurvive(const QByteArrayList &inputs)
{
    QStringList broken;
    for (const QByteArray &bytes : inputs) {
        // Inputs past the eighth broken one are still run but no longer listed.
        if (encode(decode(bytes)) != bytes && broken.size() < 8)
            broken << QString::fromLatin1(bytes.toHex(' '));
    }
    EXPECT_TRUE(broken.isEmpty()) << broken.join(u" | ").toStdString();
}

// --- Decoding --------------------------------------------------------------

struct DecodeRow {
    const char *name;
    QByteArray bytes;
    // Must also encode back to bytes, as the test checks each row both ways.
    QString text;
};

std::vector<DecodeRow> decodeRows()
{
    // When no character starts at a byte, that byte alone is consumed, as an escape from 0x80 up
    // and as itself below, and reading goes on with the next one. So the truncated 94 39 FC gives
    // an escape, the digit 9 and another escape. The letter x after an invalid form keeps its last
    // two bytes, 81 30, from joining the valid form that follows.
    return {
        {"ascii", "a\tb\r\n", u"a\tb\r\n"_s},
        {"program words", hex("d4a4b2e2"), u"预测"_s},
        {"euro sign, the one single byte of code page 936", hex("80"), u"€"_s},
        {"0xFF is no character", hex("ff"), escaped(0xFF)},
        {"lone lead byte at the end", hex("61d4"), u'a' + escaped(0xD4)},
        {"lead byte before an invalid trail", hex("817f"), escaped(0x81) + QChar(0x7F)},
        {"lead byte before a break", hex("d40d0a"), escaped(0xD4) + u"\r\n"_s},
        {"four-byte form below the GBK range", hex("81308130"), ucs4(0x80)},
        {"four-byte form of a CJK extension A character", hex("82358739"), ucs4(0x4DB6)},
        {"four-byte form of an emoji", kEmojiBytes, kEmoji},
        {"four-byte form in plane 2", hex("95328236"), ucs4(0x20000)},
        {"last four-byte form", hex("e3329a35"), ucs4(0x10FFFF)},
        {"four-byte form of U+FFFD", kReplacement, u"\uFFFD"_s},
        {"unassigned four-byte form", kBadForm, kBadFormText},
        {"four-byte form past U+10FFFF", hex("e4308130"), escaped(0xE4) + u'0' + escaped(0x81) + u'0'},
        // GB18030 gives U+F780 this form; taking it would clash with the escape for 0x80.
        {"four-byte form of an escape character", hex("8339d837"), escaped(0x83) + u'9' + escaped(0xD8) + u'7'},
        // ICU reads it as U+E7C7, which GBK writes as A8 BC.
        {"four-byte form of a GBK character", hex("8135f437"), escaped(0x81) + u'5' + escaped(0xF4) + u'7'},
        {"truncated four-byte form", hex("9439fc"), escaped(0x94) + u'9' + escaped(0xFC)},
        {"invalid form between valid ones", kEmojiBytes + kBadForm + "x" + kEmojiBytes, kEmoji + kBadFormText + u'x' + kEmoji},
        {"invalid form after a long valid run", kEmojiBytes.repeated(40) + kBadForm + "x" + kEmojiBytes,
         kEmoji.repeated(40) + kBadFormText + u'x' + kEmoji},
        // After the escape, the last two bytes of the invalid form and the
        // first two of the next form read as GB18030's form of U+0162.
        {"reading resumes right after an invalid lead byte", kBadForm + kEmojiBytes,
         escaped(0x85) + u'0' + ucs4(0x0162) + escaped(0xFC) + u'6'},
    };
}

TEST(AnsiCodecDecode, GivesTheCharacterOrTheEscapeOfEachByte)
{
    for (const DecodeRow &row : decodeRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(decode(row.bytes), row.text);
        // Compared as hex so that a failure prints readable bytes.
        EXPECT_EQ(encode(row.text).toHex(' '), row.bytes.toHex(' '));
    }
}

// --- Encoding --------------------------------------------------------------

struct EncodeRow {
    const char *name;
    QString text;
    // Need not decode back to text: a lone surrogate, for one, comes back as U+FFFD.
    QByteArray bytes;
};

std::vector<EncodeRow> encodeRows()
{
    // The two halves of the emoji U+1F600. Alone or in the wrong order they form no character, and
    // each is written as one replacement.
    const QChar high(char16_t(0xD83D));
    const QChar low(char16_t(0xDE00));
    return {
        {"program words", u"预测"_s, hex("d4a4b2e2")},
        {"euro sign", u"€"_s, hex("80")},
        {"escape characters give their byte", escaped(0x80) + escaped(0xFF), hex("80ff")},
        {"character outside GBK", ucs4(0x4DB6), hex("82358739")},
        {"emoji between GBK text", u'a' + u"预"_s + kEmoji + u'b', hex("61d4a49439fc3662")},
        {"lone high surrogate at the end", QString(u'a') + high, hex("61") + kReplacement},
        {"high surrogate before a letter", QString(high) + u'b', kReplacement + hex("62")},
        {"lone low surrogate", QString(u'a') + low + u'b', hex("61") + kReplacement + hex("62")},
        {"lone surrogate inside a run of emoji", kEmoji.repeated(40) + low + kEmoji, kEmojiBytes.repeated(40) + kReplacement + kEmojiBytes},
        // GB18030 puts it on A8 BC, GBK's code of U+E7C7.
        {"character whose GB18030 code GBK gives to another", ucs4(0x1E3F), kReplacement},
    };
}

TEST(AnsiCodecEncode, WritesGbkThenGb18030)
{
    for (const EncodeRow &row : encodeRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(encode(row.text).toHex(' '), row.bytes.toHex(' '));
    }
}

TEST(AnsiCodecEncode, EveryCharacterOutsideTheEscapesComesBackUnlessGbkHoldsItsCode)
{
    QStringEncoder gb18030("GB18030", QStringConverter::Flag::Stateless);
    QStringList lost;
    // The counter is wider than 16 bits on purpose: a char16_t would wrap after 0xFFFF and the
    // loop would never end.
    for (char32_t cp = 0x80; cp <= 0xFFFF; ++cp) {
        const QString text = ucs4(cp);
        // Escapes are left out because they stand for bytes, not characters: U+F780 is written as
        // 80, which reads back as the euro sign. Surrogates are no characters by themselves.
        const bool escapeOrSurrogate = (cp >= 0xF780 && cp <= 0xF7FF) || (cp >= 0xD800 && cp <= 0xDFFF);
        if (escapeOrSurrogate || decode(encode(text)) == text)
            continue;
        // The only excuse: GB18030's code for it is a GBK code of another character.
        const QByteArray own = gb18030.encode(text);
        // U+1E3F is such a case: its GB18030 code A8 BC decodes to U+E7C7.
        const bool taken = own.size() == 2 && decode(own) != text;
        // A character may be lost only if its code is taken and it was written as the replacement.
        // Writing the taken code would silently turn it into the other character.
        if (encode(text) != kReplacement || !taken)
            lost << QString::number(cp, 16);
    }
    EXPECT_TRUE(lost.isEmpty()) << lost.join(u' ').toStdString();
}

TEST(AnsiCodecEncode, EverySupplementaryCharacterComesBackFromFourBytes)
{
    QString text;
    // U+10000 to U+10FFFF are 0x100000 characters of two UTF-16 units each.
    text.reserve(2 * 0x100000);
    for (char32_t cp = 0x10000; cp <= 0x10FFFF; ++cp)
        text += ucs4(cp);
    const QByteArray bytes = encode(text);
    EXPECT_EQ(bytes.size(), 4 * 0x100000);
    // A plain comparison, so that a failure does not print megabytes of text.
    EXPECT_TRUE(decode(bytes) == text);
}

// --- Any bytes survive decode and encode -----------------------------------

TEST(AnsiCodecBytes, EverySingleByteSurvives)
{
    QByteArrayList inputs;
    for (int b = 0; b < 256; ++b)
        inputs << QByteArray(1, char(b));
    expectAllSurvive(inputs);
}

TEST(AnsiCodecBytes, EveryPairOfBytesSurvives)
{
    QByteArrayList inputs;
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second)
            inputs << QByteArray(1, char(first)) + char(second);
    }
    expectAllSurvive(inputs);
}

TEST(AnsiCodecBytes, EveryFourByteShapeSurvivesAloneAndInARow)
{
    QByteArrayList inputs;
    QByteArray all;
    // The ranges span the four-byte shape: 126 * 10 * 126 * 10 = 1,587,600 forms, assigned or not.
    for (int b1 = 0x81; b1 <= 0xFE; ++b1) {
        for (int b2 = '0'; b2 <= '9'; ++b2) {
            for (int b3 = 0x81; b3 <= 0xFE; ++b3) {
                for (int b4 = '0'; b4 <= '9'; ++b4) {
                    const char form[] = {char(b1), char(b2), char(b3), char(b4)};
                    // The length is given because form has no terminating zero.
                    all.append(form, 4);
                    // Only the two ends of the third byte's range are also tried alone and cut to
                    // three bytes, which keeps the list at 50,400 inputs; the other forms are
                    // tested in the long row only.
                    if (b3 == 0x81 || b3 == 0xFE)
                        inputs << QByteArray(form, 4) << QByteArray(form, 3);
                }
            }
        }
    }
    expectAllSurvive(inputs);
    EXPECT_TRUE(encode(decode(all)) == all);
}

TEST(AnsiCodecBytes, RandomBytesSurvive)
{
    // Weighted towards lead bytes and digits so that pairs, four-byte
    // shapes and broken ones of both turn up often.
    const QByteArray pool = QByteArray::fromHex("8081d4e3fe90953085ff7f0d0a00") + "0123456789aZ";
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(20240506);
    QByteArrayList inputs;
    for (int size : {1, 2, 3, 5, 8, 13, 64, 1000, 100000, 1000000}) {
        for (int round = 0; round < 20; ++round) {
            QByteArray bytes(size, Qt::Uninitialized);
            // About half the bytes come from the pool and the rest take any value.
            for (char &b : bytes)
                b = rng() % 2 ? pool[rng() % pool.size()] : char(rng());
            inputs << bytes;
        }
    }
    expectAllSurvive(inputs);
}

// --- What the codec counts on in Qt 6.4 with ICU ---------------------------

TEST(IcuConverters, KnowGbkAndGb18030)
{
    EXPECT_TRUE(QStringDecoder("GBK").isValid());
    EXPECT_TRUE(QStringDecoder("GB18030").isValid());
}

TEST(IcuConverters, AnInvalidCodeNeverSwallowsTheLineFeedAfterIt)
{
    QStringDecoder gbk("GBK", QStringConverter::Flag::Stateless);
    // The four line feeds follow a lone lead byte, an invalid pair, FF and another lead byte. If
    // one were taken as a trail byte, two lines would run together.
    const QString text = gbk.decode(hex("810a817f0aff0ad40a"));
    EXPECT_EQ(text.count(u'\n'), 4);
}

// The reason a single byte must decode outside the private-use area.
TEST(IcuConverters, GbkReadsFfAsAPrivateUseCharacterAndWritesItBack)
{
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    // The codec's own decode gives U+F7FF for this byte instead. The QString wrapper is needed
    // because decode() returns a proxy, not a string.
    EXPECT_EQ(QString(decoder.decode(hex("ff"))), ucs4(0xF8F5));
    EXPECT_EQ(QByteArray(encoder.encode(ucs4(0xF8F5))), hex("ff"));
}

TEST(IcuConverters, StatelessDecoderCarriesNothingIntoTheNextCall)
{
    QStringDecoder gb18030("GB18030", QStringConverter::Flag::Stateless);
    // The first three bytes of U+20000's form 95328236. The incomplete form gives nothing, and the
    // 36 that would finish it is then read as the digit 6.
    EXPECT_EQ(QString(gb18030.decode(hex("953282"))), QString());
    EXPECT_EQ(QString(gb18030.decode(hex("36"))), u"6"_s);
}

} // namespace
