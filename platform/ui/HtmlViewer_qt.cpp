// The HTML viewer control over QTextBrowser.

#include "platform/ui/HtmlViewer.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogState_qt.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <map>
#include <vector>

namespace {

// Both flags must be true before CreateHtmlViewer builds a viewer; g_viewerInitialised becomes
// true only through InitHtmlControl, and CreateHtmlViewerWidget checks only g_viewerAvailable.
bool g_viewerAvailable = true;
bool g_viewerInitialised = false;

// The viewer's own picture for an image its owner could not give.
QImage PlaceholderImage()
{
    // A 16×16 white square with a grey border and a grey cross.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, 15, 15);
    painter.drawLine(3, 3, 12, 12);
    painter.drawLine(12, 3, 3, 12);
    return image;
}

class ViewerWidget : public QTextBrowser {
public:
    explicit ViewerWidget(QWidget* parent) : QTextBrowser(parent)
    {
        // The browser never follows a link itself; a tapped link reaches the listener with its
        // full URL text, and is dropped while either the listener or the owner is unset.
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setFrameStyle(QFrame::NoFrame);
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            if (listener && owner)
                listener->OnLinkTapped(*owner, FromQString(url.toString()));
        });
    }

    // A read-only browser has no text cursor, so Qt leaves Ctrl+Home and Ctrl+End unhandled;
    // a reader expects them to go to the page's top and end, as Home and End do.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::MoveToStartOfDocument) ||
            event->matches(QKeySequence::MoveToEndOfDocument)) {
            bool end = event->matches(QKeySequence::MoveToEndOfDocument);
            verticalScrollBar()->triggerAction(end ? QAbstractSlider::SliderToMaximum
                                                   : QAbstractSlider::SliderToMinimum);
            event->accept();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }

    // Only image resources are served, and only from the images map; every other resource type
    // gets an empty QVariant, so nothing else the page refers to is loaded.
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::ImageResource) {
            auto found = images.find(name.toString());
            // Until its owner answers, a picture takes no room; a refused one is the placeholder.
            return found == images.end() ? QVariant(QImage()) : QVariant(found->second);
        }
        return QVariant();
    }

    // The maps are emptied before setHtml, so every picture lays out empty during this parse.
    // Cookies count up across pages, so an answer to an earlier page's cookie finds nothing in
    // pending and is dropped.
    void EndOfSource()
    {
        images.clear();
        pending.clear();
        setHtml(source);
        // Ask for each picture of the page once, in page order.
        std::vector<QString> names;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat())
                    continue;
                QString name = format.toImageFormat().name();
                // A name that appears several times is requested once; for example, a.png, b.png,
                // a.png on a first page gives cookies 1 and 2 only.
                if (std::find(names.begin(), names.end(), name) == names.end())
                    names.push_back(name);
            }
        }
        for (const QString& name : names) {
            uint32_t cookie = nextCookie++;
            pending[cookie] = name;
            if (listener && owner)
                listener->OnInlineImage(*owner, FromQString(name), cookie);
        }
    }

    // An unknown cookie (already answered, or from an earlier page) is ignored, so each cookie
    // takes one answer at most.
    void Answer(uint32_t cookie, const QImage& image)
    {
        auto found = pending.find(cookie);
        if (found == pending.end())
            return;
        QString name = found->second;
        pending.erase(found);
        images[name] = image;
        document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
        // The whole document is marked dirty so the layout gives the picture its real size instead
        // of the empty space it had.
        document()->markContentsDirty(0, document()->characterCount());
        viewport()->update();
    }

    CHtmlViewer* owner = nullptr;
    CHtmlViewerListener* listener = nullptr;
    QString source;
    std::map<QString, QImage> images;
    std::map<uint32_t, QString> pending;
    uint32_t nextCookie = 1;
};

// Each call also records this viewer as the widget's owner, so link and picture requests name the
// CHtmlViewer last used; the result is null when the handle has no widget or the widget is not a
// ViewerWidget.
ViewerWidget* Viewer(const CHtmlViewer& viewer)
{
    auto* widget = dynamic_cast<ViewerWidget*>(viewer.GetHandle().widget.data());
    if (widget)
        widget->owner = const_cast<CHtmlViewer*>(&viewer);
    return widget;
}

} // namespace

QWidget* CreateHtmlViewerWidget(QWidget* parent)
{
    if (!g_viewerAvailable)
        return nullptr;
    return new ViewerWidget(parent);
}

// Clearing the initialised flag makes the next InitHtmlControl read the new availability.
void SetHtmlViewerAvailableForTests(bool available)
{
    g_viewerAvailable = available;
    g_viewerInitialised = false;
}

bool InitHtmlControl()
{
    // Once it succeeds the result stays true until the test hook resets it; a failure is checked
    // again on each call.
    if (!g_viewerInitialised)
        g_viewerInitialised = g_viewerAvailable;
    return g_viewerInitialised;
}

std::unique_ptr<CHtmlViewer> CreateHtmlViewer(CDialog& parent, int id, const Rect& rect)
{
    DialogState& state = parent.GetState();
    // No viewer unless the control was initialised and the dialog is running with a client area to
    // hold it.
    if (!g_viewerInitialised || !g_viewerAvailable || !state.running || !state.client)
        return nullptr;
    auto viewer = std::make_unique<CHtmlViewer>();
    auto* widget = new ViewerWidget(state.client.data());
    widget->setProperty("controlId", id);
    widget->setGeometry(ToQRect(rect));
    widget->show();
    // The owner is set before attaching so callbacks can name the viewer from its first page.
    widget->owner = viewer.get();
    AttachWindow(*viewer, widget);
    return viewer;
}

void CHtmlViewer::SetListener(CHtmlViewerListener* listener)
{
    if (ViewerWidget* widget = Viewer(*this))
        widget->listener = listener;
}

void CHtmlViewer::Clear()
{
    if (ViewerWidget* widget = Viewer(*this)) {
        // Only the collected source and the shown page are emptied.
        widget->source.clear();
        widget->clear();
    }
}

void CHtmlViewer::AddText(const String& html)
{
    // Text only collects here; nothing is shown until EndOfSource parses the whole source at once.
    if (ViewerWidget* widget = Viewer(*this))
        widget->source += ToQString(html);
}

void CHtmlViewer::EndOfSource()
{
    if (ViewerWidget* widget = Viewer(*this))
        widget->EndOfSource();
}

void CHtmlViewer::SetImage(uint32_t cookie, const CBitmap& bitmap)
{
    ViewerWidget* widget = Viewer(*this);
    if (!widget)
        return;
    // A picture with a vector source at the window's resolution (an image with that device pixel
    // ratio takes the room of its designed size in the page).
    widget->Answer(cookie, bitmap.IsNull()                     ? PlaceholderImage()
                           : bitmap.GetData()->resourceId == 0 ? bitmap.GetData()->image
                                                               : LoadBitmapImageAt(bitmap.GetData()->resourceId,
                                                                                   widget->devicePixelRatioF()));
}

void CHtmlViewer::ImageFailed(uint32_t cookie)
{
    if (ViewerWidget* widget = Viewer(*this))
        widget->Answer(cookie, PlaceholderImage());
}

String CHtmlViewer::GetPlainText() const
{
    ViewerWidget* widget = Viewer(*this);
    // Empty text when the viewer has no widget.
    return widget ? FromQString(widget->toPlainText()) : String();
}
