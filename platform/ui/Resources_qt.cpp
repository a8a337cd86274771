// The program's resource registry: tables by number, images decoded on first load.

#include "platform/ui/Platform_qt.h"
#include "platform/ui/Resources.h"

#include <QBuffer>
#include <QByteArray>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <QApplication>
#include <QStyle>
#include <QStyleOption>

#include <cmath>
#include <map>

namespace {

struct ImageSource {
    QString path;          // file or embedded resource; empty when bytes are given
    QByteArray bytes;
    bool svg = false;      // bytes are SVG text, not PNG
    QImage decoded;
    bool tried = false;
    QIcon windowIcon;      // made on first use
    QByteArray vector;     // SVG text drawn at sizes other than the image's
    std::map<int, QImage> atRatio; // drawings of the vector source by ratio in thousandths
    std::map<int, QByteArray> drawn; // PNG drawings made ahead, by ratio in thousandths
};

struct Registry {
    std::map<int, const DialogTemplate*> dialogs;
    std::map<int, const MenuTemplate*> menus;
    std::map<int, const ToolbarTemplate*> toolbars;
    std::map<int, const char16_t*> strings;
    std::map<int, ImageSource> bitmaps;
    std::map<int, ImageSource> icons;
};

Registry& GetRegistry()
{
    static Registry registry;
    return registry;
}

// Pictures given as bytes are PNG (the build renders every picture to it). Naming the format and
// turning detection off sends them straight to Qt's built-in PNG reader: otherwise the reader
// loads every image format plugin installed (SVG, GIF, JPEG...) to ask whether it knows the
// format, a few milliseconds of start-up for nothing.
QImage DecodePng(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The SVG drawn on a transparent image of the size given; null when the SVG is not valid.
QImage RenderSvg(QSvgRenderer& renderer, QSize size)
{
    if (!renderer.isValid() || size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage Decode(std::map<int, ImageSource>& images, int id)
{
    auto found = images.find(id);
    if (found == images.end())
        return QImage();
    ImageSource& source = found->second;
    if (!source.tried) {
        source.tried = true;
        if (!source.path.isEmpty()) {
            source.decoded.load(source.path);
        } else if (source.svg) {
            QSvgRenderer renderer(source.bytes);
            source.decoded = RenderSvg(renderer, renderer.defaultSize());
        } else {
            source.decoded = DecodePng(source.bytes);
        }
        // One pixel format for the drawing code, except that opaque pictures stay as decoded:
        // their RGB32 pixels are what the screen shows without another conversion, and a
        // full-screen category picture is a quarter of a megabyte to copy.
        if (!source.decoded.isNull() && source.decoded.format() != QImage::Format_RGB32)
            source.decoded = source.decoded.convertToFormat(QImage::Format_ARGB32);
    }
    return source.decoded;
}

ImageSource FromPath(const char* path)
{
    ImageSource source;
    source.path = QString::fromUtf8(path ? path : "");
    return source;
}

ImageSource FromBytes(const unsigned char* png, std::size_t size)
{
    ImageSource source;
    if (png)
        source.bytes = QByteArray(reinterpret_cast<const char*>(png), static_cast<qsizetype>(size));
    return source;
}

} // namespace

void RegisterDialogTemplate(const DialogTemplate& dialog) { GetRegistry().dialogs[dialog.id] = &dialog; }
void RegisterMenu(const MenuTemplate& menu) { GetRegistry().menus[menu.id] = &menu; }
void RegisterToolbar(const ToolbarTemplate& toolbar) { GetRegistry().toolbars[toolbar.id] = &toolbar; }
void RegisterString(int id, const char16_t* text) { GetRegistry().strings[id] = text; }
void RegisterBitmapFile(int id, const char* path) { GetRegistry().bitmaps[id] = FromPath(path); }
void RegisterBitmapData(int id, const unsigned char* png, std::size_t size)
{
    GetRegistry().bitmaps[id] = FromBytes(png, size);
}
void RegisterBitmapVector(int id, const unsigned char* svg, std::size_t size)
{
    auto found = GetRegistry().bitmaps.find(id);
    if (found == GetRegistry().bitmaps.end() || !svg)
        return;
    found->second.vector = QByteArray(reinterpret_cast<const char*>(svg), static_cast<qsizetype>(size));
    found->second.atRatio.clear();
}
void RegisterBitmapDrawing(int id, int zoom, const unsigned char* png, std::size_t size)
{
    auto found = GetRegistry().bitmaps.find(id);
    if (found == GetRegistry().bitmaps.end() || !png || zoom < 1)
        return;
    found->second.drawn[zoom * 1000] = QByteArray(reinterpret_cast<const char*>(png), static_cast<qsizetype>(size));
    found->second.atRatio.erase(zoom * 1000);
}
void RegisterIconFile(int id, const char* path) { GetRegistry().icons[id] = FromPath(path); }
void RegisterIconData(int id, const unsigned char* png, std::size_t size)
{
    GetRegistry().icons[id] = FromBytes(png, size);
}

void RegisterIconSvg(int id, const unsigned char* svg, std::size_t size)
{
    ImageSource source = FromBytes(svg, size);
    source.svg = true;
    GetRegistry().icons[id] = source;
}

void ClearResources() { GetRegistry() = Registry(); }

template <class T>
static const T* FindIn(const std::map<int, const T*>& table, int id)
{
    auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

const DialogTemplate* FindDialogTemplate(int id) { return FindIn(GetRegistry().dialogs, id); }
const MenuTemplate* FindMenu(int id) { return FindIn(GetRegistry().menus, id); }
const ToolbarTemplate* FindToolbar(int id) { return FindIn(GetRegistry().toolbars, id); }

String LoadResourceString(int id, bool* ok)
{
    const char16_t* text = FindIn(GetRegistry().strings, id);
    if (ok)
        *ok = text != nullptr;
    return text ? String(text) : String();
}

bool HasBitmap(int id) { return !Decode(GetRegistry().bitmaps, id).isNull(); }
bool HasIcon(int id) { return !Decode(GetRegistry().icons, id).isNull(); }
QImage LoadBitmapImage(int resourceId) { return Decode(GetRegistry().bitmaps, resourceId); }
QImage LoadIconImage(int resourceId) { return Decode(GetRegistry().icons, resourceId); }

// The sizes of the desktop's icon themes (16 for menus and title bars up to 256 for large views).
const int kWindowIconSizes[8] = {16, 22, 24, 32, 48, 64, 128, 256};

QIcon LoadWindowIcon(int resourceId)
{
    auto found = GetRegistry().icons.find(resourceId);
    if (found == GetRegistry().icons.end())
        return QIcon();
    ImageSource& source = found->second;
    if (source.windowIcon.isNull()) {
        if (source.svg) {
            QSvgRenderer renderer(source.bytes);
            for (int side : kWindowIconSizes) {
                const QImage image = RenderSvg(renderer, QSize(side, side));
                if (!image.isNull())
                    source.windowIcon.addPixmap(QPixmap::fromImage(image));
            }
        } else {
            const QImage image = Decode(GetRegistry().icons, resourceId);
            if (!image.isNull())
                source.windowIcon = QIcon(QPixmap::fromImage(image));
        }
    }
    return source.windowIcon;
}

bool HasBitmapVector(int resourceId)
{
    auto found = GetRegistry().bitmaps.find(resourceId);
    return found != GetRegistry().bitmaps.end() && !found->second.vector.isEmpty();
}

QImage LoadBitmapImageAt(int resourceId, qreal ratio)
{
    const QImage image = LoadBitmapImage(resourceId);
    auto found = GetRegistry().bitmaps.find(resourceId);
    if (image.isNull() || found == GetRegistry().bitmaps.end() || found->second.vector.isEmpty() ||
        std::fabs(ratio - 1) < 1e-3 || ratio <= 0)
        return image;
    ImageSource& source = found->second;
    const int key = static_cast<int>(std::lround(ratio * 1000));
    auto drawn = source.atRatio.find(key);
    if (drawn != source.atRatio.end())
        return drawn->second;
    // The picture drawn at its designed size times the ratio: as sharp as the window's pixels.
    // A drawing the build made at that size is decoded instead (a full-screen picture takes
    // several times longer to draw from its SVG than to decode).
    const QSize size(static_cast<int>(std::ceil(image.width() * ratio - 1e-6)),
                     static_cast<int>(std::ceil(image.height() * ratio - 1e-6)));
    QImage result;
    auto made = source.drawn.find(key);
    if (made != source.drawn.end()) {
        result = DecodePng(made->second);
        if (result.size() != size)
            result = QImage();
    }
    if (result.isNull()) {
        QSvgRenderer renderer(source.vector);
        result = RenderSvg(renderer, size);
    }
    if (result.isNull())
        result = image;
    else
        result.setDevicePixelRatio(ratio);
    source.atRatio[key] = result;
    return result;
}

namespace {

// Part of a bitmap as an icon, drawn from the bitmap's vector source at each size asked for, so
// that a toolbar button's picture is sharp at every zoom and pixel ratio.
class BitmapPartIconEngine : public QIconEngine {
public:
    BitmapPartIconEngine(int resourceId, const QRect& part) : m_id(resourceId), m_part(part) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        if (m_part.isEmpty() || size.isEmpty())
            return QPixmap();
        const qreal ratio = std::min(static_cast<qreal>(size.width()) / m_part.width(),
                                     static_cast<qreal>(size.height()) / m_part.height());
        QImage whole = LoadBitmapImageAt(m_id, ratio);
        const qreal drawn = whole.devicePixelRatio();
        const QRect piece(static_cast<int>(std::lround(m_part.x() * drawn)), static_cast<int>(std::lround(m_part.y() * drawn)),
                          static_cast<int>(std::lround(m_part.width() * drawn)),
                          static_cast<int>(std::lround(m_part.height() * drawn)));
        QImage image = whole.copy(piece);
        image.setDevicePixelRatio(1);
        QPixmap result = QPixmap::fromImage(image);
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            QStyleOption option;
            option.palette = QApplication::palette();
            result = QApplication::style()->generatedIconPixmap(mode, result, &option);
        }
        return result;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
        QPixmap drawn = pixmap(QSize(static_cast<int>(std::lround(rect.width() * ratio)),
                                     static_cast<int>(std::lround(rect.height() * ratio))),
                               mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new BitmapPartIconEngine(m_id, m_part); }

private:
    int m_id;
    QRect m_part;
};

} // namespace

QIcon LoadBitmapPartIcon(int resourceId, const QRect& part)
{
    return QIcon(new BitmapPartIconEngine(resourceId, part));
}
