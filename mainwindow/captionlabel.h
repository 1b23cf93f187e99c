// A label that keeps the box it was designed with and places its caption
// inside it, whatever the ascent and descent of the font that supplies the
// glyphs: Chinese fonts differ widely there, and a caption drawn from the
// top of a 12 px box in a font with a 17 px line loses the bottoms of its
// glyphs.
#pragma once

#include <QLabel>

class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    enum class Sizing { Fixed, Grows }; // Grows: to fit its caption, never below the designed size

    CaptionLabel(const QString &caption, const QRect &designed, Sizing sizing, QWidget *parent);

    QSize sizeHint() const override;
    // Where the caption's baseline starts. The caption's ink, with that of a
    // full-height ideograph so that captions on one row share a baseline, is
    // centred vertically in the box.
    QPointF captionOrigin() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize designed_;
    Sizing sizing_;
};
