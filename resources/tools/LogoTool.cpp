// Draws the program's logos into a folder: logo1.bmp in colour and logo2.bmp in black and white.
// They are drawn once and kept with the sources; run again only to change them.
//
//   qexlogotool <folder>
//
// 208 x 36 pixels: the toolbar is 41 pixels high with a logo panel 213 wide, and the reports give the
// logo a band 9.3 mm high, which is 35 pixels at the reports' 96 dots per inch.

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>

namespace {

constexpr int kWidth = 208;
constexpr int kHeight = 36;

struct Colours {
    QColor house;
    QColor flameOuter;
    QColor flameInner;
    QColor name;
    QColor accent;
};

// A flame standing on its rounded base, its main tongue leaning right and a smaller one on the left.
QPainterPath Flame(qreal cx, qreal bottom, qreal height, qreal halfWidth) {
    const qreal h = height;
    const qreal w = halfWidth;
    QPainterPath path;
    path.moveTo(cx, bottom);
    path.cubicTo(cx - w * 0.8, bottom, cx - w * 1.15, bottom - h * 0.25, cx - w * 0.95, bottom - h * 0.5);
    path.quadTo(cx - w * 0.85, bottom - h * 0.65, cx - w * 0.55, bottom - h * 0.78);
    path.quadTo(cx - w * 0.5, bottom - h * 0.6, cx - w * 0.2, bottom - h * 0.55);
    path.cubicTo(cx - w * 0.1, bottom - h * 0.75, cx + w * 0.05, bottom - h * 0.9, cx + w * 0.3, bottom - h);
    path.cubicTo(cx + w * 0.95, bottom - h * 0.75, cx + w * 1.15, bottom - h * 0.3, cx + w * 0.8,
                 bottom - h * 0.12);
    path.quadTo(cx + w * 0.5, bottom, cx, bottom);
    path.closeSubpath();
    return path;
}

QImage Draw(const Colours& colours, bool antialias) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialias);
    painter.setRenderHint(QPainter::TextAntialiasing, antialias);

    // The house: a roof line over the outline of the walls, round joins for a soft mark.
    QPen pen(colours.house, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath roof;
    roof.moveTo(3.5, 17.5);
    roof.lineTo(18.0, 4.0);
    roof.lineTo(32.5, 17.5);
    painter.drawPath(roof);
    pen.setWidthF(2.5);
    painter.setPen(pen);
    QPainterPath walls;
    walls.moveTo(8.0, 16.0);
    walls.lineTo(8.0, 32.5);
    walls.lineTo(28.0, 32.5);
    walls.lineTo(28.0, 16.0);
    painter.drawPath(walls);

    // The flame inside.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.flameOuter);
    painter.drawPath(Flame(18.0, 30.0, 15.0, 5.5));
    painter.setBrush(colours.flameInner);
    painter.drawPath(Flame(18.3, 30.0, 7.0, 2.4));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(22);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    painter.setFont(font);
    const QString first = QStringLiteral("QEX");
    const QString second = QStringLiteral("ENERGY");
    const qreal baseline = 27.0;
    const qreal left = 44.0;
    painter.setPen(colours.name);
    painter.drawText(QPointF(left, baseline), first);
    painter.setPen(colours.accent);
    painter.drawText(QPointF(left + painter.fontMetrics().horizontalAdvance(first), baseline), second);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qexlogotool <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    const Colours colour{QColor(0x1f, 0x4e, 0x79), QColor(0xe0, 0x4a, 0x12), QColor(0xf8, 0xb1, 0x2c),
                         QColor(0x1f, 0x4e, 0x79), QColor(0xe0, 0x6a, 0x12)};
    const Colours black{Qt::black, Qt::black, Qt::white, Qt::black, Qt::black};

    const QImage logo1 = Draw(colour, true);
    // Drawn without smoothing, so that the one-bit picture has clean edges.
    const QImage logo2 = Draw(black, false).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    if (!logo1.save(folder + QStringLiteral("/logo1.bmp"), "BMP") ||
        !logo2.save(folder + QStringLiteral("/logo2.bmp"), "BMP")) {
        std::fprintf(stderr, "qexlogotool: cannot write the logos into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
