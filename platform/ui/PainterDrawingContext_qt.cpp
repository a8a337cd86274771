// GDI-shaped drawing on a QPainter: exact pixels, no antialiasing, half-open rectangles.

#include "platform/ui/PainterDrawingContext_qt.h"
#include "platform/ui/Platform_qt.h"

#include <QFontMetrics>
#include <QTextOption>

#include <cmath>

// A canvas reporting a device pixel ratio of zero or less is treated as ratio 1. m_qfont starts as
// the window's font until SelectFont replaces it.
CPainterDrawingContext::CPainterDrawingContext(QPainter& painter, const QImage& canvas,
                                               const QFont& defaultFont)
    : m_painter(painter), m_canvas(canvas), m_ratio(canvas.devicePixelRatio() > 0 ? canvas.devicePixelRatio() : 1),
      m_defaultFont(defaultFont), m_qfont(defaultFont)
{
    // The size in screen pixels is the physical size divided by the ratio and rounded down, so 361
    // physical pixels at ratio 1.5 give 240 screen pixels. The 1e-6 slack stops a quotient that
    // should be whole, such as 239.9999999, from dropping a pixel.
    m_size = QSize(static_cast<int>(std::floor(canvas.width() / m_ratio + 1e-6)),
                   static_cast<int>(std::floor(canvas.height() / m_ratio + 1e-6)));
    // With antialiasing off, rectangle and text edges fall on whole pixels and never blend into
    // their neighbours.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // Bitmaps are enlarged by whole pixels, never smoothed.
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Text drawn before any SelectFont call uses the window's font.
    m_painter.setFont(m_qfont);
}

Rect CPainterDrawingContext::GetClientRect() const
{
    // The client rectangle always starts at the origin and has the canvas's size in screen pixels.
    return {0, 0, m_size.width(), m_size.height()};
}

void CPainterDrawingContext::SetPixel(int x, int y, ColorRef color)
{
    // SetPixel fills a one-pixel rectangle rather than drawing a point, so the pen's width and
    // style have no effect on it.
    m_painter.fillRect(x, y, 1, 1, ToQColor(color));
}

ColorRef CPainterDrawingContext::GetPixel(int x, int y) const
{
    // The physical pixel at the centre of the screen pixel.
    const int px = static_cast<int>(std::floor((x + 0.5) * m_ratio));
    // For example, at ratio 1.5, screen pixel x = 1 has its centre at 1.5, which maps to physical
    // column floor(2.25) = 2.
    const int py = static_cast<int>(std::floor((y + 0.5) * m_ratio));
    // Negative coordinates, and any point whose physical pixel lies outside the canvas, read as
    // black.
    if (x < 0 || y < 0 || !m_canvas.valid(px, py))
        return ColorBlack;
    return FromQRgb(m_canvas.pixel(px, py));
}

void CPainterDrawingContext::Rectangle(int left, int top, int right, int bottom)
{
    // Rectangles are half-open, so when right equals left nothing is drawn.
    if (right <= left || bottom <= top)
        return;
    // edge is the border thickness. It stays 0 with a null pen, so that the brush covers the whole
    // rectangle.
    int edge = 0;
    if (m_pen.GetStyle() != CPen::Null) {
        // Widths below 1 count as 1. The pen colour fills the whole rectangle first, and the brush
        // then paints over the inside, leaving an edge-wide border. For example, a 10×6 rectangle
        // with pen width 2 gets a 6×2 inside.
        edge = m_pen.GetWidth() < 1 ? 1 : m_pen.GetWidth();
        m_painter.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(m_pen.GetColor()));
    }
    // Only solid brushes are painted. With any other brush style, the inside keeps the pen colour,
    // or stays untouched when the pen is null.
    if (m_brush.GetStyle() == CBrush::SolidFill) {
        QRect inside(left + edge, top + edge, right - left - 2 * edge, bottom - top - 2 * edge);
        // The inside is invalid when the border uses it all up. For example, a rectangle 3 pixels
        // wide with edge 2 leaves a width of -1, and no fill is done.
        if (inside.isValid())
            m_painter.fillRect(inside, ToQColor(m_brush.GetColor()));
    }
}

void CPainterDrawingContext::FillRect(const Rect& rect, ColorRef color)
{
    if (!rect.IsEmpty())
        m_painter.fillRect(ToQRect(rect), ToQColor(color));
}

void CPainterDrawingContext::BitBlt(int x, int y, int width, int height, const CBitmap& source,
                                    int sourceX, int sourceY)
{
    // A null bitmap, or a width or height that is zero or negative, draws nothing.
    if (source.IsNull() || width <= 0 || height <= 0)
        return;
    const QImage& image = source.GetData()->image;
    QRect wanted(sourceX, sourceY, width, height);
    // The source rectangle is clipped to the image, and the destination moves by the same amount.
    // For example, sourceX = -2 with width 10 copies columns 0 to 7 and places them at x + 2.
    QRect part = wanted.intersected(image.rect());
    if (part.isEmpty())
        return;
    const QPoint at(x + part.left() - sourceX, y + part.top() - sourceY);
    // A picture with a vector source is drawn from it at the canvas's resolution; other bitmaps
    // are pixel art, enlarged by whole pixels.
    const int resourceId = source.GetData()->resourceId;
    // The vector path runs only when the canvas is zoomed, the bitmap came from a resource, and
    // that resource has a vector source.
    if (m_ratio != 1 && resourceId != 0 && HasBitmapVector(resourceId)) {
        const QImage sharp = LoadBitmapImageAt(resourceId, m_ratio);
        const qreal r = sharp.devicePixelRatio();
        // The source rectangle is scaled by the ratio that LoadBitmapImageAt actually returned,
        // which is 1 when it fell back to the plain image.
        m_painter.drawImage(QRectF(at, part.size()), sharp,
                            QRectF(part.left() * r, part.top() * r, part.width() * r, part.height() * r));
        return;
    }
    // Bitmaps without a vector source are copied unsmoothed, because SmoothPixmapTransform is off.
    m_painter.drawImage(at, image, part);
}

void CPainterDrawingContext::TextOut(int x, int y, const String& text)
{
    QString q = ToQString(text);
    QFontMetrics metrics(m_qfont);
    // In opaque mode, a box as wide as the text's advance and as tall as one line is filled with
    // the background colour.
    if (m_bkMode == BackgroundMode::Opaque)
        m_painter.fillRect(QRect(x, y, metrics.horizontalAdvance(q), metrics.height()), ToQColor(m_bkColor));
    m_painter.setPen(ToQColor(m_textColor));
    // drawText takes a baseline point, so adding the ascent puts the top of the text at y.
    m_painter.drawText(QPoint(x, y + metrics.ascent()), q);
}

Size CPainterDrawingContext::GetTextExtent(const String& text) const
{
    QFontMetrics metrics(m_qfont);
    // The extent is measured from the selected font alone, with no wrapping: the advance width and
    // one line's height.
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

int CPainterDrawingContext::DrawText(const String& text, Rect& rect, unsigned format)
{
    QString q = ToQString(text);
    QTextOption option;
    // Horizontal alignment: centre wins over right, and left is the default. The initial AlignTop
    // is replaced.
    Qt::Alignment align = Qt::AlignTop;
    if (format & DT_CENTER)
        align = Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        align = Qt::AlignRight;
    else
        align = Qt::AlignLeft;
    // Vertical centring applies only to single-line text; all other text is aligned to the top.
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        align |= Qt::AlignVCenter;
    else
        align |= Qt::AlignTop;
    option.setAlignment(align);
    // Wrapping needs DT_WORDBREAK without DT_SINGLELINE. Words longer than the width are broken
    // anywhere.
    option.setWrapMode((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)
                           ? QTextOption::WrapAtWordBoundaryOrAnywhere
                           : QTextOption::NoWrap);
    QRectF area(rect.left, rect.top, rect.Width(), rect.Height());
    // When measuring, the height is set to 2^20 so the rectangle's own height cannot limit the
    // measured text.
    if (format & DT_CALCRECT)
        area.setHeight(1 << 20);
    QRectF used = m_painter.boundingRect(area, q, option);
    int height = static_cast<int>(used.height() + 0.5);
    // With DT_CALCRECT nothing is drawn. The bottom is moved to fit the text, and the right edge
    // moves only when the text does not wrap, because wrapped text keeps the given width.
    if (format & DT_CALCRECT) {
        rect.bottom = rect.top + height;
        if (!(format & DT_WORDBREAK))
            rect.right = rect.left + static_cast<int>(used.width() + 0.5);
        return height;
    }
    // save and restore keep the clip and pen changes below local to this call.
    m_painter.save();
    // The clip intersects with any clip the caller has already set on the painter.
    if (!(format & DT_NOCLIP))
        m_painter.setClipRect(area, Qt::IntersectClip);
    if (m_bkMode == BackgroundMode::Opaque)
        m_painter.fillRect(used.intersected(area), ToQColor(m_bkColor));
    m_painter.setPen(ToQColor(m_textColor));
    m_painter.drawText(area, q, option);
    m_painter.restore();
    return height;
}

CPen CPainterDrawingContext::SelectPen(const CPen& pen)
{
    // The pen and brush are only stored here and are read later by Rectangle. Each Select and Set
    // call returns the previous value so the caller can restore it.
    CPen previous = m_pen;
    m_pen = pen;
    return previous;
}

CBrush CPainterDrawingContext::SelectBrush(const CBrush& brush)
{
    CBrush previous = m_brush;
    m_brush = brush;
    return previous;
}

CFont CPainterDrawingContext::SelectFont(const CFont& font)
{
    CFont previous = m_font;
    m_font = font;
    // A default CFont resolves to the window's font. The new font is applied to the painter at
    // once, because TextOut and DrawText draw with the painter's font.
    m_qfont = ToQFont(font, m_defaultFont);
    m_painter.setFont(m_qfont);
    return previous;
}

ColorRef CPainterDrawingContext::SetTextColor(ColorRef color)
{
    ColorRef previous = m_textColor;
    m_textColor = color;
    return previous;
}

ColorRef CPainterDrawingContext::SetBkColor(ColorRef color)
{
    ColorRef previous = m_bkColor;
    m_bkColor = color;
    return previous;
}

BackgroundMode CPainterDrawingContext::SetBkMode(BackgroundMode mode)
{
    BackgroundMode previous = m_bkMode;
    m_bkMode = mode;
    return previous;
}
