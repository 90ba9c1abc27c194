/*
 * Draws the toolbar pictures in code and loads the program icon from resources. VaerktoejsIkon
 * picks a drawing function by command id, and Ikon renders it through Tegn at one, two and three
 * times a 16 × 15 grid, so each drawn icon holds three pixmaps. Each drawing function works in
 * grid units and sets its own pen and brush.
 */
#include "ui/ikoner.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "res/kommandoer.h"

namespace {

// Pictures are drawn on a 16 × 15 grid and scaled.
QPixmap Tegn(int nSkala, const std::function<void(QPainter&)>& tegn)
{
    // At nSkala 2 the pixmap is 32 × 30 and the painter is scaled by 2, so the grid point (3.5,
    // 1.5) lands at pixel (7, 3).
    QPixmap billede(16 * nSkala, 15 * nSkala);
    billede.fill(Qt::transparent);
    QPainter m(&billede);
    m.setRenderHint(QPainter::Antialiasing);
    m.scale(nSkala, nSkala);
    tegn(m);
    return billede;
}

QIcon Ikon(const std::function<void(QPainter&)>& tegn)
{
    QIcon ikon;
    // QIcon picks among its pixmaps by size, so the 16 × 15, 32 × 30 and 48 × 45 renderings serve
    // screens of different scales.
    for (int n : {1, 2, 3}) ikon.addPixmap(Tegn(n, tegn));
    return ikon;
}

// This dark grey is the outline colour of most drawings.
const QColor SORT(40, 40, 40);

void Side(QPainter& m, QRectF r)
{
    QPainterPath sti;
    // The outline cuts the top right corner 3.5 units in, and the two lines below draw the
    // folded-over corner.
    sti.moveTo(r.left(), r.top());
    sti.lineTo(r.right() - 3.5, r.top());
    sti.lineTo(r.right(), r.top() + 3.5);
    sti.lineTo(r.right(), r.bottom());
    sti.lineTo(r.left(), r.bottom());
    sti.closeSubpath();
    // Coordinates at half units put a 1-unit pen on pixel centres at scale 1, which keeps the
    // outlines sharp.
    m.setPen(QPen(SORT, 1));
    m.setBrush(Qt::white);
    m.drawPath(sti);
    m.drawLine(QPointF(r.right() - 3.5, r.top()), QPointF(r.right() - 3.5, r.top() + 3.5));
    m.drawLine(QPointF(r.right() - 3.5, r.top() + 3.5), QPointF(r.right(), r.top() + 3.5));
}

void Ny(QPainter& m)
{
    Side(m, QRectF(3.5, 1.5, 9, 12));
}

void Aabn(QPainter& m)
{
    m.setPen(QPen(SORT, 1));
    m.setBrush(QColor(230, 190, 90));
    m.drawRect(QRectF(1.5, 4.5, 12, 8));
    m.drawRect(QRectF(1.5, 3.0, 5, 1.5));
    m.setBrush(QColor(250, 215, 120));
    // The lighter front flap leans right and is drawn after the folder's body, over it.
    QPolygonF laag{{3.5, 7.5}, {15.0, 7.5}, {13.5, 12.5}, {1.5, 12.5}};
    m.drawPolygon(laag);
}

void Gem(QPainter& m)
{
    m.setPen(QPen(SORT, 1));
    m.setBrush(QColor(60, 90, 160));
    m.drawRect(QRectF(2.5, 1.5, 11, 12));
    m.setBrush(Qt::white);
    m.drawRect(QRectF(4.5, 1.5, 7, 5));
    m.setBrush(QColor(190, 190, 190));
    m.drawRect(QRectF(5.0, 9.5, 6, 4));
}

// A curved arrow pointing left (undo) or, mirrored, right (redo).
void Pil(QPainter& m, bool bTilbage)
{
    if (!bTilbage) {
        // The mirror maps x to 16 − x, so the arrowhead at x 1.0 ends at 15.0.
        m.translate(16, 0);
        m.scale(-1, 1);
    }
    m.setPen(QPen(QColor(40, 90, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
    m.setBrush(Qt::NoBrush);
    QPainterPath bue;
    bue.moveTo(4.0, 6.0);
    bue.cubicTo(9.0, 3.0, 15.0, 5.0, 13.0, 12.5);
    m.drawPath(bue);
    m.setPen(Qt::NoPen);
    m.setBrush(QColor(40, 90, 170));
    m.drawPolygon(QPolygonF{{1.0, 6.5}, {6.0, 2.5}, {6.5, 9.0}});
}

void Fortryd(QPainter& m) { Pil(m, true); }
void AnnullerFortryd(QPainter& m) { Pil(m, false); }

void Printer(QPainter& m)
{
    m.setPen(QPen(SORT, 1));
    m.setBrush(Qt::white);
    m.drawRect(QRectF(4.5, 1.5, 7, 5));
    m.setBrush(QColor(170, 170, 170));
    m.drawRect(QRectF(1.5, 6.5, 13, 5));
    m.setBrush(Qt::white);
    m.drawRect(QRectF(4.5, 9.5, 7, 4));
    m.setBrush(QColor(60, 170, 60));
    m.setPen(Qt::NoPen);
    // A small green square is drawn with the pen cleared, so it has no outline.
    m.drawRect(QRectF(12, 7.5, 1.5, 1.2));
}

void Forhaandsvisning(QPainter& m)
{
    Side(m, QRectF(1.5, 1.5, 9, 12));
    m.setPen(QPen(SORT, 1.4));
    m.setBrush(QColor(210, 230, 250));
    // The lens is a circle of radius 3 centred at (9.5, 8.5). The handle starts near its lower
    // right edge, at about 9.5 + 3 × 0.71 ≈ 11.6, and runs to the corner.
    m.drawEllipse(QPointF(9.5, 8.5), 3, 3);
    m.drawLine(QPointF(11.7, 10.7), QPointF(14.5, 13.5));
}

} // namespace

QIcon ProgramIkon()
{
    // Rendered at build time from the drawing the desktop's menu shows.
    QIcon ikon;
    // Each size is added with its own QSize, so QIcon can pick the PNG that matches a requested
    // size.
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256})
        ikon.addFile(QStringLiteral(":/programikon/%1.png").arg(n), QSize(n, n));
    return ikon;
}

QIcon VaerktoejsIkon(int nKommando)
{
    switch (nKommando) {
    case KMD_NY: return Ikon(Ny);
    case KMD_AABN: return Ikon(Aabn);
    case KMD_GEM: return Ikon(Gem);
    case KMD_FORTRYD: return Ikon(Fortryd);
    case KMD_ANNULLER_FORTRYD: return Ikon(AnnullerFortryd);
    case KMD_UDSKRIV: return Ikon(Printer);
    case KMD_VIS_UDSKRIFT: return Ikon(Forhaandsvisning);
    // A command without a drawing gets a null QIcon.
    default: return {};
    }
}
