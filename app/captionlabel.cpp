#include "captionlabel.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// An ideograph that fills the em box, as the tallest Chinese captions do.
const QString kFullHeightIdeograph = QStringLiteral("国");
// A pixel counts as ink from a quarter coverage: fainter shading at the
// edges of smoothed glyphs is not seen as part of them.
constexpr int kInked = 64;

// The box of the pixels a text inks when drawn with its baseline starting at
// (0, 0). Measured, not taken from the outlines: hinting and the bitmaps that
// many Chinese fonts embed for small sizes move the ink by a pixel or more.
QRectF renderedInk(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font);
    const qreal pad = metrics.height();
    const QPointF origin(pad, pad + metrics.ascent());
    QImage canvas(QSizeF(metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad).toSize(),
                  QImage::Format_Alpha8);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(origin, text);
    painter.end();
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        const uchar *line = canvas.constScanLine(y);
        for (int x = 0; x < canvas.width(); ++x) {
            if (line[x] >= kInked)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(ink).translated(-origin);
}

} // namespace

CaptionLabel::CaptionLabel(const QString &caption, const QRect &designed, Sizing sizing, QWidget *parent)
    : QLabel(caption, parent)
    , designed_(designed.size())
    , sizing_(sizing)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setGeometry(designed);
}

QPointF CaptionLabel::captionOrigin() const
{
    const QRectF box = renderedInk(font(), text() + kFullHeightIdeograph);
    const qreal x = std::max(0.0, -box.left());
    const qreal room = height() - box.height();
    if (room <= 0)
        return {x, -box.top()}; // too tall for the box: keep the tops
    // An odd pixel goes below, where the glyphs' smoothed edges are lighter.
    return {x, std::floor(room / 2) - box.top()};
}

QSize CaptionLabel::sizeHint() const
{
    if (sizing_ == Sizing::Fixed)
        return designed_;
    const QRectF caption = renderedInk(font(), text());
    const QRectF row = renderedInk(font(), text() + kFullHeightIdeograph);
    const int width = static_cast<int>(std::ceil(std::max(0.0, -caption.left()) + caption.right()));
    return designed_.expandedTo({width, static_cast<int>(std::ceil(row.height()))});
}

void CaptionLabel::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(captionOrigin(), text());
}
