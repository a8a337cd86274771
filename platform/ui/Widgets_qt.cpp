// Event handling of the framework's widgets.

#include "platform/ui/Widgets_qt.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/DialogState_qt.h"
#include "platform/ui/PainterDrawingContext_qt.h"
#include "platform/ui/Platform_qt.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

namespace {

// The greys of drawn edges. The handheld's sunken edge is grey above and left and white below
// and right, which vanishes on its white screens; here the lower edges are a lighter grey, so a
// sunken box shows all four sides and still looks pressed in.
const QColor kShadowGrey(0x80, 0x80, 0x80);
const QColor kLightGrey(0xB4, 0xB4, 0xB4);

void DrawSunkenEdge(QPainter& painter, const QRect& rect)
{
    if (rect.width() < 2 || rect.height() < 2)
        return;
    const int right = rect.right();
    const int bottom = rect.bottom();
    painter.setPen(kShadowGrey);
    painter.drawLine(rect.left(), rect.top(), right - 1, rect.top());
    painter.drawLine(rect.left(), rect.top(), rect.left(), bottom - 1);
    painter.setPen(kLightGrey);
    painter.drawLine(rect.left(), bottom, right, bottom);
    painter.drawLine(right, rect.top(), right, bottom);
}

} // namespace
#include <QTimer>

DialogClientWidget::DialogClientWidget(DialogState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    setAutoFillBackground(true);
}

void DialogClientWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    m_state.DispatchPen(event->position().toPoint(), true);
}

void DialogClientWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    m_state.DispatchPen(event->position().toPoint(), false);
}

StaticWidget::StaticWidget(QWidget* parent) : QLabel(parent)
{
    // Statics let taps through to the dialog, as on the handheld, until a program takes them.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void StaticWidget::SetCustomControl(CCustomControl* control)
{
    m_custom = control;
    setAttribute(Qt::WA_TransparentForMouseEvents, control == nullptr);
    m_eraseNext = true;
    update();
}

void StaticWidget::SetSunken(bool sunken)
{
    // The edge is painted here rather than by the style's frame, whose lower edges are white.
    m_sunken = sunken;
    setFrameStyle(QFrame::NoFrame);
    const int edge = sunken ? 1 : 0;
    setContentsMargins(edge, edge, edge, edge);
    m_eraseNext = true;
    update();
}

void StaticWidget::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    m_eraseNext = true;
}

void StaticWidget::paintEvent(QPaintEvent* event)
{
    if (!m_custom) {
        if (!PaintVectorPicture())
            QLabel::paintEvent(event);
        if (m_sunken) {
            QPainter painter(this);
            DrawSunkenEdge(painter, rect());
        }
        return;
    }
    // The control paints a canvas of its client size that keeps its pixels between paints, so
    // that a repaint without erasing draws over the last picture, as a device context does. The
    // canvas has the window's physical pixels (the zoom times the device pixel ratio) and the
    // control draws on it in screen pixels: text comes out at the device's resolution, and each
    // screen pixel the control sets is a block of physical pixels.
    QRect area = contentsRect();
    if (area.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize physical(static_cast<int>(std::ceil(area.width() * ratio - 1e-6)),
                         static_cast<int>(std::ceil(area.height() * ratio - 1e-6)));
    if (m_canvas.size() != physical || m_canvas.devicePixelRatio() != ratio) {
        m_canvas = QImage(physical, QImage::Format_RGB32);
        m_canvas.setDevicePixelRatio(ratio);
        m_eraseNext = true;
    }
    if (m_eraseNext)
        m_canvas.fill(palette().color(QPalette::Window));
    m_eraseNext = false;
    {
        QPainter canvasPainter(&m_canvas);
        CPainterDrawingContext dc(canvasPainter, m_canvas, font());
        m_custom->OnPaint(dc);
    }
    QPainter painter(this);
    painter.drawImage(area.topLeft(), m_canvas);
    if (m_sunken)
        DrawSunkenEdge(painter, rect());
}

void StaticWidget::SetPicture(const QImage& image, int resourceId)
{
    m_pictureId = image.isNull() ? 0 : resourceId;
    m_pictureSize = image.size();
    setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

bool StaticWidget::PaintVectorPicture()
{
    const qreal ratio = devicePixelRatioF();
    if (m_pictureId == 0 || ratio == 1 || !HasBitmapVector(m_pictureId))
        return false;
    const QImage sharp = LoadBitmapImageAt(m_pictureId, ratio);
    QPainter painter(this);
    const QRect target = QStyle::alignedRect(layoutDirection(), QStyle::visualAlignment(layoutDirection(), alignment()),
                                             m_pictureSize, contentsRect());
    painter.drawImage(target, sharp);
    return true;
}

void StaticWidget::mousePressEvent(QMouseEvent* event)
{
    QPoint pos = event->position().toPoint();
    if (m_custom)
        m_custom->OnPenDown(Point{pos.x() - contentsRect().left(), pos.y() - contentsRect().top()});
    RunPenHooks(this, pos, true);
    event->accept();
}

void StaticWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QPoint pos = event->position().toPoint();
    if (m_custom)
        m_custom->OnPenUp(Point{pos.x() - contentsRect().left(), pos.y() - contentsRect().top()});
    RunPenHooks(this, pos, false);
    event->accept();
}

GroupBoxWidget::GroupBoxWidget(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void GroupBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    painter.setPen(kShadowGrey);
    painter.drawRect(QRect(0, lineY, width() - 1, height() - 1 - lineY));
    const QString text = title();
    if (text.isEmpty())
        return;
    // The title stands on the line, on the screen's ground, a little in from the left corner.
    const int indent = metrics.averageCharWidth();
    const QRect textArea(indent, 0, metrics.horizontalAdvance(text), metrics.height());
    painter.fillRect(textArea.adjusted(-2, 0, 2, 0), palette().color(QPalette::Window));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, text);
}

ListWidget::ListWidget(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTextElideMode(Qt::ElideNone);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_programmatic && onUserSelChange)
            onUserSelChange();
    });
}

void ListWidget::Programmatic(const std::function<void()>& change)
{
    bool was = m_programmatic;
    m_programmatic = true;
    change();
    m_programmatic = was;
}

void ListWidget::SetHorizontalExtent(int width)
{
    m_extent = width < 0 ? 0 : width;
    updateGeometries();
}

void ListWidget::updateGeometries()
{
    // Showing or hiding a scroll bar resizes the viewport, which lays the list out again from
    // inside this call; near the edge of needing a bar that can flip for ever, so a nested
    // layout is left to the outer one.
    if (m_updatingGeometries)
        return;
    m_updatingGeometries = true;
    QListWidget::updateGeometries();
    // Horizontal scrolling covers the extent the program set, not the widest entry.
    int page = viewport()->width();
    horizontalScrollBar()->setPageStep(page);
    horizontalScrollBar()->setRange(0, m_extent > page ? m_extent - page : 0);
    // Qt's as-needed policy judges the bar by the entries' width while the range above comes
    // from the extent; where the two disagree the bar showed and hid again on every layout, and
    // the posted layouts never let the event loop rest. Deciding from the extent alone settles:
    // the bar only turns on when the viewport narrows, which keeps it on.
    if (m_horizontalAllowed) {
        Qt::ScrollBarPolicy wanted = m_extent > page ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        if (horizontalScrollBarPolicy() != wanted)
            setHorizontalScrollBarPolicy(wanted);
    }
    m_updatingGeometries = false;
}

void ListWidget::SetHorizontalScrollAllowed(bool allowed)
{
    m_horizontalAllowed = allowed;
    if (!allowed)
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    updateGeometries();
}

void ListWidget::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    RunPenHooks(this, event->position().toPoint(), true);
}

void ListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    RunPenHooks(this, event->position().toPoint(), false);
}

ComboWidget::ComboWidget(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this](int) {
        if (onUserSelChange)
            onUserSelChange();
    });
}

void ComboWidget::showPopup()
{
    m_dropped = true;
    QComboBox::showPopup();
}

void ComboWidget::hidePopup()
{
    QComboBox::hidePopup();
    if (m_dropped) {
        m_dropped = false;
        // Qt closes the list before it takes the entry the user chose (a tap or Return on it
        // hides the list, then sets the index and reports the choice). The close-up is reported
        // once that has happened, so that the box shows the chosen entry when it is read.
        QTimer::singleShot(0, this, [this] {
            if (onCloseUp)
                onCloseUp();
        });
    }
}

void ComboWidget::mousePressEvent(QMouseEvent* event)
{
    QComboBox::mousePressEvent(event);
    RunPenHooks(this, event->position().toPoint(), true);
}

void ComboWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QComboBox::mouseReleaseEvent(event);
    RunPenHooks(this, event->position().toPoint(), false);
}
