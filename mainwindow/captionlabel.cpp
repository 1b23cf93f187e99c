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

// The box of the device pixels a text inks when drawn with its baseline
// starting at (0, 0). Measured, not taken from the outlines: hinting and the
// bitmaps that many Chinese fonts embed for small sizes move the ink by a
// pixel or more, differently at each scale.
QRect renderedInk(const QFont &font, const QString &text, qreal devicePixelRatio)
{
    const QFontMetricsF metrics(font);
    const qreal pad = metrics.height();
    const QPointF origin(pad, pad + std::ceil(metrics.ascent()));
    const QSizeF size(metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 3 * pad);
    QImage canvas((size * devicePixelRatio).toSize(), QImage::Format_Alpha8);
    canvas.setDevicePixelRatio(devicePixelRatio);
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
    return ink.translated(-(origin * devicePixelRatio).toPoint());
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
    // In device pixels, so that the glyphs sit on whole pixels at any scale.
    const qreal ratio = devicePixelRatioF();
    const QRect box = renderedInk(font(), text() + kFullHeightIdeograph, ratio);
    const qreal x = std::max(0, -box.left());
    const qreal room = std::floor(height() * ratio) - box.height();
    // An odd pixel goes below, where the glyphs' smoothed edges are lighter;
    // a caption too tall for the box keeps its tops.
    const qreal y = std::max(std::floor(room / 2), 0.0) - box.top();
    return QPointF(x, y) / ratio;
}

QSize CaptionLabel::sizeHint() const
{
    if (sizing_ == Sizing::Fixed)
        return designed_;
    const qreal ratio = devicePixelRatioF();
    const QRect caption = renderedInk(font(), text(), ratio);
    const QRect row = renderedInk(font(), text() + kFullHeightIdeograph, ratio);
    const auto logical = [ratio](int devicePixels) { return static_cast<int>(std::ceil(devicePixels / ratio)); };
    const int width = std::max(0, -caption.left()) + caption.left() + caption.width();
    return designed_.expandedTo({logical(width), logical(row.height())});
}

void CaptionLabel::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(captionOrigin(), text());
}
