// CWindow and the standard controls over their Qt widgets.

#include "platform/ui/Controls.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Platform_qt.h"
#include "platform/ui/Widgets_qt.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QTextEdit>
#include <QComboBox>
#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <map>

namespace {

// Maps each Qt widget to the CWindow objects attached to it, in attach order. The map is a
// function-local static, so it is built at first use. An entry disappears when its widget is
// destroyed or when its last window detaches.
std::map<QWidget*, std::vector<CWindow*>>& AttachedWindows()
{
    static std::map<QWidget*, std::vector<CWindow*>> windows;
    return windows;
}

// Removes the window from the widget's list and drops the entry once the list is empty, so that
// WindowOf and RunPenHooks no longer find the widget. An unknown widget is ignored.
void Detach(CWindow& window, QWidget* widget)
{
    auto& all = AttachedWindows();
    auto found = all.find(widget);
    if (found == all.end())
        return;
    auto& list = found->second;
    list.erase(std::remove(list.begin(), list.end(), &window), list.end());
    if (list.empty())
        all.erase(found);
}

// Yields null both when no widget is attached and when the widget is of another type. Each control
// method below then returns its error or zero value.
template <class W>
W* As(const CWindow& window)
{
    return dynamic_cast<W*>(window.GetHandle().widget.data());
}

// A point of widget in screen pixels, through global coordinates so that windows outside the
// screen's widget tree (a dropped list) map too. Qt's scaling keeps global coordinates in the
// screen's pixels at every zoom.
QPoint ToScreen(QWidget* widget, QPoint point)
{
    QWidget* screen = GetScreenArea();
    return screen->mapFromGlobal(widget->mapToGlobal(point));
}

} // namespace

// For a scroll area such as a list or text edit, the viewport counts as the client, because items
// are painted and pen events arrive there; any other widget is its own client.
QWidget* WindowHandle::ClientWidget() const
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget.data()))
        return area->viewport();
    return widget.data();
}

// Gives the client area in the client widget's own coordinates, or an empty rect when no widget is
// attached. For example, a 100 × 50 QFrame with a 2-pixel frame gives a rect starting at (2, 2) of
// 96 × 46.
QRect WindowHandle::ClientArea() const
{
    QWidget* client = ClientWidget();
    if (!client)
        return QRect();
    // The frame is subtracted only when the widget is its own client, because a viewport already
    // lies inside its scroll area's frame.
    if (client == widget.data()) {
        if (auto* frame = qobject_cast<QFrame*>(client))
            return frame->contentsRect();
    }
    return client->rect();
}

// A window is listed under at most one widget: it is detached from any earlier widget first. A
// null widget only detaches, which is how DestroyWindow unbinds a combo box.
void AttachWindow(CWindow& window, QWidget* widget)
{
    WindowHandle& handle = window.GetHandle();
    if (handle.widget)
        Detach(window, handle.widget.data());
    handle.widget = widget;
    if (!widget)
        return;
    auto& all = AttachedWindows();
    // Checked before the push because operator[] creates the entry. This way only the first attach
    // connects destroyed, and each widget keeps a single connection.
    bool known = all.count(widget) != 0;
    all[widget].push_back(&window);
    if (!known)
        QObject::connect(widget, &QObject::destroyed, [widget] { AttachedWindows().erase(widget); });
}

// Returns the first window attached, or null for an unknown widget.
CWindow* WindowOf(QWidget* widget)
{
    auto& all = AttachedWindows();
    auto found = all.find(widget);
    return found == all.end() || found->second.empty() ? nullptr : found->second.front();
}

// Calls the pen-down or pen-up hook of each window attached to the widget. pos, in widget
// coordinates, is shifted to the client origin. For example, contents starting at (2, 2) turn pos
// (10, 5) into client point (8, 3).
void RunPenHooks(QWidget* widget, const QPoint& pos, bool down)
{
    auto& all = AttachedWindows();
    auto found = all.find(widget);
    if (found == all.end())
        return;
    std::vector<CWindow*> windows = found->second; // a hook may detach windows
    for (CWindow* window : windows) {
        WindowHandle& handle = window->GetHandle();
        QRect area = handle.ClientArea();
        Point client{pos.x() - area.left(), pos.y() - area.top()};
        // The hook is copied, so a hook that replaces its own handler does not destroy the
        // function while it runs.
        CWindow::PenHandler hook = down ? handle.penDown : handle.penUp;
        if (hook)
            hook(client);
    }
}

// The handle exists from construction, so every method dereferences m_handle without a check.
CWindow::CWindow() : m_handle(std::make_unique<WindowHandle>()) {}

// If the widget is a StaticWidget whose custom control is this window, the link is cleared so that
// the widget no longer points at this object. Detaching then removes this window from the
// registry.
CWindow::~CWindow()
{
    QWidget* widget = m_handle->widget.data();
    if (!widget)
        return;
    if (auto* canvas = dynamic_cast<StaticWidget*>(widget)) {
        if (static_cast<CWindow*>(canvas->GetCustomControl()) == this)
            canvas->SetCustomControl(nullptr);
    }
    Detach(*this, widget);
}

bool CWindow::IsValid() const { return !m_handle->widget.isNull(); }

// Reads the "controlId" dynamic property, which CreateChildComboBox sets. It is 0 when the
// property is absent or no widget is attached.
int CWindow::GetDlgCtrlID() const
{
    QWidget* w = m_handle->widget.data();
    return w ? w->property("controlId").toInt() : 0;
}

// The origin is always (0, 0); only the size of the client area is reported.
Rect CWindow::GetClientRect() const
{
    QRect area = m_handle->ClientArea();
    return {0, 0, area.width(), area.height()};
}

// Covers the whole widget, frame included, in screen-area pixels; right and bottom lie one past
// the last pixel. An empty Rect is returned when the widget or the screen is missing.
Rect CWindow::GetWindowRect() const
{
    QWidget* w = m_handle->widget.data();
    QWidget* screen = GetScreenArea();
    if (!w || !screen)
        return {};
    QPoint origin = ToScreen(w, QPoint(0, 0));
    return {origin.x(), origin.y(), origin.x() + w->width(), origin.y() + w->height()};
}

// Maps the point from screen area to global to client widget, then subtracts the client area's top
// left so that (0, 0) is the first content pixel. p is returned unchanged when the widget or the
// screen is missing.
Point CWindow::ScreenToClient(Point p) const
{
    QWidget* client = m_handle->ClientWidget();
    QWidget* screen = GetScreenArea();
    if (!client || !screen)
        return p;
    QPoint local = client->mapFromGlobal(screen->mapToGlobal(QPoint(p.x, p.y))) - m_handle->ClientArea().topLeft();
    return {local.x(), local.y()};
}

// Shifts the whole rect by the offset its top-left corner gets, which keeps its size.
void CWindow::ScreenToClient(Rect& rect) const
{
    Point topLeft = ScreenToClient(Point{rect.left, rect.top});
    rect.Offset(topLeft.x - rect.left, topLeft.y - rect.top);
}

// Shifts a client-coordinate rect by the screen position of the client origin; the rect is left as
// it is when the widget or the screen is missing.
void CWindow::ClientToScreen(Rect& rect) const
{
    QWidget* client = m_handle->ClientWidget();
    QWidget* screen = GetScreenArea();
    if (!client || !screen)
        return;
    QPoint origin = ToScreen(client, m_handle->ClientArea().topLeft());
    rect.Offset(origin.x(), origin.y());
}

void CWindow::MoveWindow(const Rect& rectInParent, bool repaint)
{
    QWidget* w = m_handle->widget.data();
    if (!w)
        return;
    QRect target = ToQRect(rectInParent);
    // A combo box's rectangle includes its dropped list on the handheld; the box keeps its
    // closed height.
    if (auto* combo = qobject_cast<QComboBox*>(w))
        target.setHeight(combo->sizeHint().height());
    // rectInParent is in the parent widget's coordinates and is used as given; the offset of the
    // parent's client area is not added.
    w->setGeometry(target);
    if (repaint)
        w->update();
}

void CWindow::ShowWindow(bool show)
{
    if (QWidget* w = m_handle->widget.data())
        w->setVisible(show);
}

// Qt's isVisible is false while any ancestor is hidden, even after ShowWindow(true).
bool CWindow::IsWindowVisible() const
{
    QWidget* w = m_handle->widget.data();
    return w && w->isVisible();
}

void CWindow::EnableWindow(bool enable)
{
    if (QWidget* w = m_handle->widget.data())
        w->setEnabled(enable);
}

bool CWindow::IsWindowEnabled() const
{
    QWidget* w = m_handle->widget.data();
    return w && w->isEnabled();
}

void CWindow::SetFocus()
{
    if (QWidget* w = m_handle->widget.data())
        w->setFocus(Qt::OtherFocusReason);
}

// The text goes to whichever of label, button, line edit or group box the widget is; any other
// widget gets it as its window title.
void CWindow::SetWindowText(const String& text)
{
    QWidget* w = m_handle->widget.data();
    QString q = ToQString(text);
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(q);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(q);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(q);
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(q);
    else if (w)
        w->setWindowTitle(q);
}

// Also reads a combo box's current text and a text edit's plain text. With no widget attached,
// every cast yields null and an empty String is returned.
String CWindow::GetWindowText() const
{
    QWidget* w = m_handle->widget.data();
    if (auto* label = qobject_cast<QLabel*>(w))
        return FromQString(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return FromQString(button->text());
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return FromQString(edit->text());
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return FromQString(group->title());
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return FromQString(combo->currentText());
    if (auto* text = qobject_cast<QTextEdit*>(w))
        return FromQString(text->toPlainText());
    return w ? FromQString(w->windowTitle()) : String();
}

// ToQFont is passed the widget's current font together with the new one.
void CWindow::SetFont(const CFont& font)
{
    if (QWidget* w = m_handle->widget.data())
        w->setFont(ToQFont(font, w->font()));
}

CFont CWindow::GetFont() const
{
    QWidget* w = m_handle->widget.data();
    return w ? FromQFont(w->font()) : CFont();
}

// The width is the text's horizontal advance in the widget's font. The height is the font's line
// height whatever the text, so empty text still has full height.
Size CWindow::GetTextExtent(const String& text) const
{
    QWidget* w = m_handle->widget.data();
    if (!w)
        return {};
    QFontMetrics metrics(w->font());
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

// erase matters only for a StaticWidget, which is asked to erase. update then schedules a repaint
// of the client widget, which is the viewport for scroll areas.
void CWindow::Invalidate(bool erase)
{
    QWidget* w = m_handle->widget.data();
    if (!w)
        return;
    if (erase) {
        if (auto* s = dynamic_cast<StaticWidget*>(w))
            s->RequestErase();
    }
    m_handle->ClientWidget()->update();
}

// repaint paints at once, where Invalidate's update only schedules a paint.
void CWindow::UpdateWindow()
{
    if (QWidget* client = m_handle->ClientWidget())
        client->repaint();
}

// The handlers are kept in the handle, and RunPenHooks calls them with client coordinates.
void CWindow::SetPenDownHandler(PenHandler handler) { m_handle->penDown = std::move(handler); }
void CWindow::SetPenUpHandler(PenHandler handler) { m_handle->penUp = std::move(handler); }

// ---- CListBox

void CListBox::ResetContent()
{
    if (auto* list = As<ListWidget>(*this))
        list->Programmatic([list] { list->clear(); });
}

int CListBox::AddString(const String& text) { return InsertString(-1, text); }

// Any negative index appends, and so does index == count; a larger index gives LB_ERR. The row
// actually used is returned. For example, with 3 items, -1 and 3 both give 3, and 4 gives LB_ERR.
int CListBox::InsertString(int index, const String& text)
{
    auto* list = As<ListWidget>(*this);
    if (!list)
        return LB_ERR;
    int count = list->count();
    if (index > count)
        return LB_ERR;
    int at = index < 0 ? count : index;
    list->Programmatic([&] { list->insertItem(at, ToQString(text)); });
    return at;
}

int CListBox::DeleteString(int index)
{
    auto* list = As<ListWidget>(*this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    // takeItem removes the item without freeing it, so it is deleted here. The remaining count is
    // returned: deleting from 3 items gives 2.
    list->Programmatic([&] { delete list->takeItem(index); });
    return list->count();
}

int CListBox::GetCount() const
{
    auto* list = As<ListWidget>(*this);
    return list ? list->count() : 0;
}

String CListBox::GetText(int index) const
{
    auto* list = As<ListWidget>(*this);
    if (!list || index < 0 || index >= list->count())
        return String();
    return FromQString(list->item(index)->text());
}

// The pointer is kept in the item under Qt::UserRole. An out-of-range index is ignored silently.
void CListBox::SetItemDataPtr(int index, void* data)
{
    auto* list = As<ListWidget>(*this);
    if (list && index >= 0 && index < list->count())
        list->item(index)->setData(Qt::UserRole, QVariant::fromValue(data));
}

void* CListBox::GetItemDataPtr(int index) const
{
    auto* list = As<ListWidget>(*this);
    if (!list || index < 0 || index >= list->count())
        return nullptr;
    return list->item(index)->data(Qt::UserRole).value<void*>();
}

// -1 clears the selection and returns 0; other negative values also clear it but return LB_ERR. An
// index at or past the count returns LB_ERR and leaves the selection as it was. A valid row
// becomes the only selected row and is scrolled into view.
int CListBox::SetCurSel(int index)
{
    auto* list = As<ListWidget>(*this);
    if (!list)
        return LB_ERR;
    if (index < 0) {
        list->Programmatic([list] {
            list->clearSelection();
            list->setCurrentRow(-1);
        });
        return index == -1 ? 0 : LB_ERR;
    }
    if (index >= list->count())
        return LB_ERR;
    list->Programmatic([&] {
        list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        list->scrollToItem(list->item(index));
    });
    return index;
}

// Returns the row of the first selected item, or LB_ERR when nothing is selected.
int CListBox::GetCurSel() const
{
    auto* list = As<ListWidget>(*this);
    if (!list)
        return LB_ERR;
    QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? LB_ERR : list->row(selected.front());
}

// visualItemRect gives viewport coordinates. The viewport is this list's client widget, so the
// rect is in client coordinates.
bool CListBox::GetItemRect(int index, Rect& rect) const
{
    auto* list = As<ListWidget>(*this);
    if (!list || index < 0 || index >= list->count())
        return false;
    rect = FromQRect(list->visualItemRect(list->item(index)));
    return true;
}

void CListBox::SetHorizontalExtent(int width)
{
    if (auto* list = As<ListWidget>(*this))
        list->SetHorizontalExtent(width);
}

int CListBox::GetHorizontalExtent() const
{
    auto* list = As<ListWidget>(*this);
    return list ? list->GetHorizontalExtent() : 0;
}

int CListBox::GetHorizontalScrollPos() const
{
    auto* list = As<ListWidget>(*this);
    return list ? list->horizontalScrollBar()->value() : 0;
}

void CListBox::GetHorizontalScrollRange(int& min, int& max) const
{
    // The list scrolls in pixels; the range is reported as one client width, so that client
    // width × position ÷ range, the offset the handheld's list gave its programs, is the offset
    // in pixels here too.
    auto* list = As<ListWidget>(*this);
    min = 0;
    // The range is the viewport width only while the scroll bar can move; otherwise it is 0. For
    // example, width 150 and position 30 give 150 × 30 ÷ 150 = 30 pixels.
    max = list && list->horizontalScrollBar()->maximum() > 0 ? list->viewport()->width() : 0;
}

void CListBox::SetHorizontalScrollPos(int pos)
{
    if (auto* list = As<ListWidget>(*this))
        list->horizontalScrollBar()->setValue(pos);
}

// Nothing is reserved: negative arguments give LB_ERR, and anything else returns count.
int CListBox::InitStorage(int count, int bytesPerEntry)
{
    if (count < 0 || bytesPerEntry < 0)
        return LB_ERR;
    return count;
}

// ---- CComboBox

void CComboBox::ResetContent()
{
    if (auto* combo = As<ComboWidget>(*this))
        combo->clear();
}

// Items are appended in call order without sorting, so the new item's index is count − 1.
int CComboBox::AddString(const String& text)
{
    auto* combo = As<ComboWidget>(*this);
    if (!combo)
        return CB_ERR;
    combo->addItem(ToQString(text));
    return combo->count() - 1;
}

int CComboBox::GetCount() const
{
    auto* combo = As<ComboWidget>(*this);
    return combo ? combo->count() : 0;
}

String CComboBox::GetLBText(int index) const
{
    auto* combo = As<ComboWidget>(*this);
    if (!combo || index < 0 || index >= combo->count())
        return String();
    return FromQString(combo->itemText(index));
}

// -1 is accepted and leaves no item current. Any index below -1 or at or past the count gives
// CB_ERR.
int CComboBox::SetCurSel(int index)
{
    auto* combo = As<ComboWidget>(*this);
    if (!combo || index < -1 || index >= combo->count())
        return CB_ERR;
    combo->setCurrentIndex(index);
    return index;
}

int CComboBox::GetCurSel() const
{
    auto* combo = As<ComboWidget>(*this);
    return combo ? combo->currentIndex() : CB_ERR;
}

void CComboBox::ShowDropDown(bool show)
{
    auto* combo = As<ComboWidget>(*this);
    if (!combo)
        return;
    if (show)
        combo->showPopup();
    else
        combo->hidePopup();
}

// Reports whether the popup view is currently showing.
bool CComboBox::GetDroppedState() const
{
    auto* combo = As<ComboWidget>(*this);
    return combo && combo->view()->isVisible();
}

// The widget's own height; MoveWindow and CreateChildComboBox keep it at the closed size hint.
int CComboBox::GetClosedHeight() const
{
    auto* combo = As<ComboWidget>(*this);
    return combo ? combo->height() : 0;
}

void CComboBox::SetSelChangeHandler(std::function<void()> handler)
{
    if (auto* combo = As<ComboWidget>(*this))
        combo->onUserSelChange = std::move(handler);
}

void CComboBox::SetCloseUpHandler(std::function<void()> handler)
{
    if (auto* combo = As<ComboWidget>(*this))
        combo->onCloseUp = std::move(handler);
}

// The handlers are cleared first, so no callback reaches the owner during teardown. deleteLater
// defers deletion to the event loop, so this may run from one of the combo's own handlers.
// Detaching makes every CComboBox method find no widget at once.
void CComboBox::DestroyWindow()
{
    auto* combo = As<ComboWidget>(*this);
    if (!combo)
        return;
    combo->onUserSelChange = nullptr;
    combo->onCloseUp = nullptr;
    combo->hide();
    combo->deleteLater();
    AttachWindow(*this, nullptr);
}

// When the parent has no client widget, the box comes back unattached and its methods return
// CB_ERR or 0. The combo goes in the parent's client widget, with the parent's font.
std::unique_ptr<CComboBox> CreateChildComboBox(CWindow& parent, int id, const Rect& rect)
{
    auto box = std::make_unique<CComboBox>();
    QWidget* host = parent.GetHandle().ClientWidget();
    if (!host)
        return box;
    auto* combo = new ComboWidget(host);
    combo->setProperty("controlId", id);
    combo->setFont(parent.GetHandle().widget->font());
    // rect's height sets only the number of visible list rows, with at least 1. For example,
    // height 120 with a 15-pixel line gives 8 rows.
    combo->setMaxVisibleItems(std::max(1, rect.Height() / std::max(1, combo->fontMetrics().height())));
    QRect area = parent.GetHandle().ClientArea();
    // rect is in parent client coordinates, so the client area's offset is added. The box takes
    // its closed size-hint height.
    combo->setGeometry(rect.left + area.left(), rect.top + area.top(), rect.Width(),
                       combo->sizeHint().height());
    combo->show();
    AttachWindow(*box, combo);
    return box;
}

// ---- CStatic, CButton, CEdit

void CStatic::SetBitmap(const CBitmap& bitmap)
{
    auto* label = As<QLabel>(*this);
    if (!label)
        return;
    // A StaticWidget receives the image with its resource id; a plain QLabel receives a pixmap.
    auto* picture = dynamic_cast<StaticWidget*>(label);
    if (bitmap.IsNull()) {
        if (picture)
            picture->SetPicture(QImage(), 0);
        else
            label->setPixmap(QPixmap());
        return;
    }
    const QImage& image = bitmap.GetData()->image;
    if (picture)
        picture->SetPicture(image, bitmap.GetData()->resourceId);
    else
        label->setPixmap(QPixmap::fromImage(image));
    // The label takes the image's pixel size.
    label->resize(image.size());
    m_bitmap = bitmap;
}

CBitmap CStatic::GetBitmap() const { return m_bitmap; }

// Only BST_CHECKED checks the button; any other state unchecks it. GetCheck likewise reports only
// BST_CHECKED or BST_UNCHECKED.
void CButton::SetCheck(int state)
{
    if (auto* box = As<QAbstractButton>(*this))
        box->setChecked(state == BST_CHECKED);
}

int CButton::GetCheck() const
{
    auto* box = As<QAbstractButton>(*this);
    return box && box->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

// A negative start removes the selection, and a negative end means the end of the text. For
// example, "hello" with (1, -1) selects 4 characters from 1.
void CEdit::SetSel(int start, int end)
{
    if (auto* edit = As<QLineEdit>(*this)) {
        if (start < 0)
            edit->deselect();
        else
            edit->setSelection(start, (end < 0 ? static_cast<int>(edit->text().size()) : end) - start);
    }
}

// Zero or a negative limit restores 32767, Qt's own default length.
void CEdit::LimitText(int maxChars)
{
    if (auto* edit = As<QLineEdit>(*this))
        edit->setMaxLength(maxChars > 0 ? maxChars : 32767);
}
