// Keys: window key hooks, tab stops with their focus ring, the keys every dialog answers, and the
// title-bar OK of screens without a Back button.

#include "platform/ui/Keyboard.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/CommandBarWidget_qt.h"
#include "platform/ui/DialogState_qt.h"
#include "platform/ui/Keyboard_qt.h"
#include "platform/ui/Platform_qt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <map>

namespace {

const char* const kBackButtonName = "titleBarOk";

// A ring drawn over a tab-stop window while it has the focus: a child that covers the window,
// lets taps through and paints nothing else.
class FocusRingOverlay : public QWidget {
public:
    explicit FocusRingOverlay(QWidget* target) : QWidget(target), m_target(target)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(target->rect());
        target->installEventFilter(this);
        show();
    }
    void SetRing(const QRect& ring)
    {
        m_ring = ring;
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_target) {
            switch (event->type()) {
            case QEvent::Resize:
                setGeometry(m_target->rect());
                break;
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                raise();
                update();
                break;
            default:
                break;
            }
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        if (!m_target->hasFocus())
            return;
        QRect ring = m_ring.isEmpty() ? rect() : m_ring;
        QPainter painter(this);
        // Two rings, dark inside light, so that the focus shows on white and on pictures alike.
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(ring.adjusted(0, 0, -1, -1));
        painter.setPen(QPen(QColor(0, 0, 0x99), 1, Qt::DotLine));
        painter.drawRect(ring.adjusted(1, 1, -2, -2));
    }

private:
    QWidget* m_target;
    QRect m_ring;
};

// The ring of every other focusable control of a screen (lists, buttons, boxes, the command
// bar's buttons): the style's own focus marks are faint or drawn only after a Tab, and the user
// of the keyboard must see where the keys go from the screen's first moment. The ring is a child
// of the control with the focus, made anew at each focus change, so that it goes with it.
class FollowingRing : public QWidget {
public:
    explicit FollowingRing(QWidget* target) : QWidget(target)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(target->rect());
        target->installEventFilter(this);
        show();
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(QColor(0, 0, 0x99), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

class FocusFollower : public QObject {
public:
    FocusFollower()
    {
        QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
    }

private:
    void Follow(QWidget* now);

    QPointer<FollowingRing> m_ring;
};

struct KeyEntry {
    KeyHandler handler;
    FocusRingOverlay* ring = nullptr;
};

std::map<QWidget*, KeyEntry>& Entries()
{
    static std::map<QWidget*, KeyEntry> entries;
    return entries;
}

KeyEntry& EntryOf(QWidget* widget)
{
    auto& entries = Entries();
    auto found = entries.find(widget);
    if (found != entries.end())
        return found->second;
    QObject::connect(widget, &QObject::destroyed, [widget] { Entries().erase(widget); });
    return entries[widget];
}

bool InsideRunningDialog(QWidget* widget)
{
    for (CDialog* dialog : RunningDialogs()) {
        QWidget* frame = dialog->GetState().frame.data();
        if (frame && frame->isAncestorOf(widget))
            return true;
    }
    return false;
}

void FocusFollower::Follow(QWidget* now)
{
    delete m_ring.data();
    auto found = Entries().find(now);
    const bool ownRing = found != Entries().end() && found->second.ring;
    if (now && !ownRing && !now->isWindow() && InsideRunningDialog(now))
        m_ring = new FollowingRing(now);
}

int VirtualKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_F1: return VK_F1;
    case Qt::Key_F2: return VK_F2;
    case Qt::Key_F4: return VK_F4;
    case Qt::Key_F10: return VK_F10;
    default: return 0;
    }
}

unsigned ModifiersOf(const QKeyEvent* event)
{
    unsigned modifiers = KeyNoModifier;
    // Backtab is Shift+Tab whether or not the platform reports the Shift.
    if ((event->modifiers() & Qt::ShiftModifier) || event->key() == Qt::Key_Backtab)
        modifiers |= KeyShift;
    if (event->modifiers() & Qt::ControlModifier)
        modifiers |= KeyControl;
    if (event->modifiers() & Qt::AltModifier)
        modifiers |= KeyAlt;
    return modifiers;
}

// The running dialog whose frame is widget, or none.
CDialog* DialogOfFrame(QObject* widget)
{
    for (CDialog* dialog : RunningDialogs())
        if (dialog->GetState().frame.data() == widget)
            return dialog;
    return nullptr;
}

void PostBackCommand(CDialog& dialog)
{
    DialogState& state = dialog.GetState();
    QPointer<QWidget> client = state.client.data();
    CDialog* target = &dialog;
    QTimer::singleShot(0, client.data(), [target, client] {
        if (client && target->IsRunning())
            target->GetState().DispatchCommand(target->GetState().BackCommand());
    });
}

CommandBarWidget* FrontBarWidget(DialogState& state)
{
    return state.frontBar ? dynamic_cast<CommandBarWidget*>(state.frontBar->GetHandle().widget.data()) : nullptr;
}

// F10 and a lone Alt: the first menu of the bar in front opens; a bar without menus gives its
// first button the focus instead.
void OpenCommandBar(DialogState& state)
{
    CommandBarWidget* bar = FrontBarWidget(state);
    if (!bar)
        return;
    if (!bar->MenuButtons().empty()) {
        QPointer<QToolButton> button = bar->MenuButtons().front();
        // Posted: the menu runs its own loop, which must not start inside this key's delivery.
        QTimer::singleShot(0, button.data(), [button] {
            if (button && button->isVisible() && button->isEnabled())
                button->showMenu();
        });
        return;
    }
    for (QToolButton* button : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->isVisible() && button->isEnabled()) {
            button->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Left and Right in an open menu of a command bar: past the menu's own items (Right on an item
// without a sub menu, Left in a menu that is not a sub menu) they go on to the bar's next or
// previous menu, as a menu bar does.
bool MoveAlongMenuBar(QMenu* menu, QKeyEvent* key)
{
    if (key->modifiers() != Qt::NoModifier || (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right))
        return false;
    QMenu* top = menu;
    while (qobject_cast<QMenu*>(top->parentWidget()))
        top = static_cast<QMenu*>(top->parentWidget());
    auto* bar = dynamic_cast<CommandBarWidget*>(top->parentWidget());
    if (!bar)
        return false;
    const bool right = key->key() == Qt::Key_Right;
    if (right && menu->activeAction() && menu->activeAction()->menu())
        return false; // Qt opens the sub menu
    if (!right && menu != top)
        return false; // Qt closes the sub menu
    const std::vector<QToolButton*>& buttons = bar->MenuButtons();
    const auto at = std::find_if(buttons.begin(), buttons.end(), [top](QToolButton* b) { return b->menu() == top; });
    if (at == buttons.end() || buttons.size() < 2)
        return false;
    const std::size_t index = static_cast<std::size_t>(at - buttons.begin());
    const std::size_t next = (index + buttons.size() + (right ? 1 : buttons.size() - 1)) % buttons.size();
    QPointer<QToolButton> button = buttons[next];
    for (int open = 0; open < 8 && QApplication::activePopupWidget(); ++open)
        QApplication::activePopupWidget()->close();
    QTimer::singleShot(0, button.data(), [button] {
        if (button && button->isVisible() && button->isEnabled())
            button->showMenu();
    });
    return true;
}

// Enter: a focused push or tool button of the dialog presses itself; otherwise the default
// button does, when there is one that is shown and enabled.
bool PressDefault(CDialog& dialog)
{
    DialogState& state = dialog.GetState();
    QWidget* focus = QApplication::focusWidget();
    if (focus && state.frame && state.frame->isAncestorOf(focus)) {
        if (qobject_cast<QPushButton*>(focus) || qobject_cast<QToolButton*>(focus)) {
            static_cast<QAbstractButton*>(focus)->click();
            return true;
        }
    }
    if (!state.dialogTemplate)
        return false;
    for (const ControlTemplate& control : state.dialogTemplate->controls) {
        if (control.kind != ControlKind::PushButton || !(control.style & StyleDefaultButton))
            continue;
        CWindow* window = dialog.GetDlgItem(control.id);
        auto* button = window ? qobject_cast<QAbstractButton*>(window->GetHandle().widget.data()) : nullptr;
        if (button && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

// Ctrl+Q: every running screen is left by its back command, innermost first, as closing each
// of them would; the program then ends as it does when its main screen closes.
void LeaveAllScreens()
{
    std::vector<CDialog*> running = RunningDialogs();
    for (auto it = running.rbegin(); it != running.rend(); ++it) {
        DialogState& state = (*it)->GetState();
        if (state.running)
            state.DispatchCommand(state.BackCommand());
    }
}

class KeyboardFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Alt && m_altAlone && !key->isAutoRepeat()) {
                m_altAlone = false;
                if (CDialog* front = FrontDialog())
                    if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget())
                        OpenCommandBar(front->GetState());
            }
            return false;
        }
        if (type == QEvent::MouseButtonPress || type == QEvent::FocusOut)
            m_altAlone = false;
        // A tip shows under or beside the pointer where the next tap may land: it lets taps
        // through to the screen below instead of taking them.
        if (type == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->windowType() == Qt::ToolTip && widget->windowHandle())
                widget->windowHandle()->setFlag(Qt::WindowTransparentForInput, true);
        }
        if (type != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        if (auto* menu = qobject_cast<QMenu*>(widget))
            return MoveAlongMenuBar(menu, key);
        if (IsFirstReceiver(widget)) {
            // The focus widget gets a key first; its parents see it again only when the widget
            // left it unused.
            m_altAlone = key->key() == Qt::Key_Alt && key->modifiers() == Qt::AltModifier;
            if (key->key() == Qt::Key_Q && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier
                && !QApplication::activeModalWidget()) {
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
                QTimer::singleShot(0, qApp, [] { LeaveAllScreens(); });
                return true;
            }
            if (RunHandlerOfPopupOwner(widget, key))
                return true;
        }
        if (RunHandler(widget, key))
            return true;
        if (CDialog* dialog = DialogOfFrame(widget))
            return DialogKey(*dialog, key);
        return false;
    }

private:
    static bool IsFirstReceiver(QWidget* widget)
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? widget == focus : widget->isWindow();
    }

    static bool RunHandler(QWidget* widget, QKeyEvent* key)
    {
        auto& entries = Entries();
        auto found = entries.find(widget);
        if (found == entries.end() || !found->second.handler)
            return false;
        KeyHandler handler = found->second.handler; // the handler may replace itself
        return handler(VirtualKeyOf(key->key()), ModifiersOf(key));
    }

    // The dropped list of a combo box is a window of its own; its keys reach the combo's hook.
    static bool RunHandlerOfPopupOwner(QWidget* widget, QKeyEvent* key)
    {
        QWidget* window = widget->window();
        if (window == widget || !(window->windowType() == Qt::Popup))
            return false;
        auto* combo = qobject_cast<QComboBox*>(window->parentWidget());
        if (!combo || !qobject_cast<QAbstractItemView*>(widget))
            return false;
        return RunHandler(combo, key);
    }

    static bool DialogKey(CDialog& dialog, QKeyEvent* key)
    {
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        switch (key->key()) {
        case Qt::Key_Escape:
            if (modifiers != Qt::NoModifier)
                return false;
            PostBackCommand(dialog);
            return true;
        case Qt::Key_Left:
            if (modifiers != Qt::AltModifier || !dialog.GetParent())
                return false;
            PostBackCommand(dialog);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return modifiers == Qt::NoModifier && PressDefault(dialog);
        case Qt::Key_F10:
            if (modifiers != Qt::NoModifier)
                return false;
            OpenCommandBar(dialog.GetState());
            return true;
        default:
            return false;
        }
    }

    bool m_altAlone = false;
};

} // namespace

void InstallKeyboardHandling()
{
    static KeyboardFilter* filter = nullptr;
    if (filter || !qApp)
        return;
    InstallAccessibility();
    filter = new KeyboardFilter();
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
    (new FocusFollower())->setParent(qApp);
}

void SetKeyHandler(CWindow& window, KeyHandler handler)
{
    QWidget* widget = window.GetHandle().widget.data();
    if (!widget)
        return;
    InstallKeyboardHandling();
    EntryOf(widget).handler = std::move(handler);
}

void SetTabStop(CWindow& window, bool tabStop)
{
    QWidget* widget = window.GetHandle().widget.data();
    if (!widget)
        return;
    KeyEntry& entry = EntryOf(widget);
    if (tabStop) {
        widget->setFocusPolicy(Qt::StrongFocus);
        if (!entry.ring) {
            entry.ring = new FocusRingOverlay(widget);
            entry.ring->SetRing(window.GetHandle().ClientArea());
        }
    } else {
        widget->setFocusPolicy(Qt::NoFocus);
        delete entry.ring;
        entry.ring = nullptr;
    }
}

void SetFocusRing(CWindow& window, const Rect& ring)
{
    QWidget* widget = window.GetHandle().widget.data();
    if (!widget)
        return;
    KeyEntry& entry = EntryOf(widget);
    if (!entry.ring)
        return;
    const QRect area = window.GetHandle().ClientArea();
    entry.ring->SetRing(ring.IsEmpty() ? area : ToQRect(ring).translated(area.topLeft()));
}

void CreateBackButton(DialogState& state)
{
    if (!state.frame || !state.dialogTemplate || !state.owner.GetParent())
        return;
    for (const ControlTemplate& control : state.dialogTemplate->controls)
        if (control.kind == ControlKind::PushButton && (control.id == IDOK || control.id == IDCANCEL))
            return;
    auto* button = new QToolButton(state.frame.data());
    button->setObjectName(QString::fromLatin1(kBackButtonName));
    button->setText(QStringLiteral("OK"));
    button->setToolTip(QStringLiteral("Back (Esc)"));
    button->setAccessibleName(QStringLiteral("Back"));
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::TabFocus);
    DialogState* target = &state;
    QObject::connect(button, &QToolButton::clicked, button, [target, button] {
        QPointer<QToolButton> alive(button);
        QTimer::singleShot(0, button, [target, alive] {
            if (alive && target->running)
                target->DispatchCommand(target->BackCommand());
        });
    });
    button->show();
    PlaceBackButton(state);
}

void PlaceBackButton(DialogState& state)
{
    if (!state.frame)
        return;
    auto* button = state.frame->findChild<QToolButton*>(QString::fromLatin1(kBackButtonName),
                                                        Qt::FindDirectChildrenOnly);
    if (!button)
        return;
    const int margin = 2;
    const int height = CCommandBar::BarHeight - 2 * margin;
    const int width = std::max(button->sizeHint().width(), height + 6);
    button->setGeometry(state.frame->width() - width - margin, state.frame->height() - CCommandBar::BarHeight + margin,
                        width, height);
    button->raise();
}
