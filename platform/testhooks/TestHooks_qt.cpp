// Test hooks: a script thread that acts as the user while the user-interface thread runs the
// program's modal loops.
//
// Each hook runs its work on the user-interface thread. Actions are posted and then followed by
// a few blocking rounds through the event loop, so that whatever the action caused (posted
// commands, notifications, the opening of a dialog, whose nested loop serves the rounds) has
// been handled when the hook returns.

#include "platform/testhooks/TestHooks.h"
#include "platform/ui/Application.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/CommandBarWidget_qt.h"
#include "platform/ui/DialogState_qt.h"
#include "platform/ui/Platform_qt.h"
#include "platform/ui/Screen_qt.h"
#include "platform/ui/Widgets_qt.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace TestHooks {
namespace {

std::atomic<bool> g_scriptRunning{false};
std::atomic<bool> g_scriptDone{false};
std::atomic<std::thread::id> g_scriptThread;

bool OnScriptThread()
{
    return g_scriptRunning && std::this_thread::get_id() == g_scriptThread;
}

// Work handed from the script thread to the user-interface thread. The hand-over uses the
// standard library's mutex, not Qt's cross-thread calls, so that a thread sanitizer sees it.
// A timer of the user-interface thread collects the jobs and posts each to its own event queue,
// so that a job that opens a modal dialog does not hold up the next ones.
struct Job {
    std::function<void()> work;
    bool done = false;
};
std::mutex g_jobMutex;
std::condition_variable g_jobDone;
std::deque<std::shared_ptr<Job>> g_jobs;

void RunJob(const std::shared_ptr<Job>& job)
{
    job->work();
    std::lock_guard<std::mutex> lock(g_jobMutex);
    job->done = true;
    g_jobDone.notify_all();
}

void CollectJobs()
{
    std::deque<std::shared_ptr<Job>> jobs;
    {
        std::lock_guard<std::mutex> lock(g_jobMutex);
        jobs.swap(g_jobs);
    }
    for (auto& job : jobs)
        QMetaObject::invokeMethod(qApp, [job] { RunJob(job); }, Qt::QueuedConnection);
}

std::shared_ptr<Job> PostJob(std::function<void()> work)
{
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    std::lock_guard<std::mutex> lock(g_jobMutex);
    g_jobs.push_back(job);
    return job;
}

void WaitFor(const std::shared_ptr<Job>& job)
{
    std::unique_lock<std::mutex> lock(g_jobMutex);
    g_jobDone.wait(lock, [&job] { return job->done; });
}

template <class F>
auto OnUi(F work) -> decltype(work())
{
    using Result = decltype(work());
    if (!OnScriptThread())
        return work();
    if constexpr (std::is_void_v<Result>) {
        WaitFor(PostJob([&] { work(); }));
    } else {
        Result result{};
        WaitFor(PostJob([&] { result = work(); }));
        return result;
    }
}

void Settle()
{
    const int rounds = 4;
    for (int i = 0; i < rounds; ++i) {
        if (OnScriptThread())
            WaitFor(PostJob([] {}));
        else
            QCoreApplication::processEvents();
    }
}

// Runs an action as the user would cause it: after it, the hook waits for the screen to settle.
void Act(std::function<void()> action)
{
    if (OnScriptThread())
        PostJob(std::move(action));
    else
        action();
    Settle();
}

ComboWidget* ComboOfPopup(QWidget* popup)
{
    for (QObject* p = popup; p; p = p->parent())
        if (auto* combo = dynamic_cast<ComboWidget*>(p))
            return combo;
    return nullptr;
}

// The window point that a point of the screen's client area (logical screen pixels) shows at.
// The device screen is an area inside the window (centred where the window is larger than the
// zoomed screen); Qt's scaling of the window keeps window points in screen pixels at every zoom.
QPoint ScreenPointToWindow(Point screenPoint)
{
    QWidget* area = GetScreenArea();
    QWidget* window = GetScreenWidget();
    const QPoint point(screenPoint.x, screenPoint.y);
    return area && window ? area->mapTo(window, point) : point;
}

// A pen event as the window system delivers it: to the open popup while there is one (it holds
// the pointer, as on a desktop), else to the screen's window; Qt then routes it to the widget
// under the point, closes a popup tapped outside, and so on.
void DeliverPen(Point screenPoint, bool down)
{
    QWidget* screen = GetScreenWidget();
    if (!screen || !screen->windowHandle())
        return;
    QPoint global = screen->mapToGlobal(ScreenPointToWindow(screenPoint));
    QWidget* receiver = QApplication::activePopupWidget();
    if (!receiver)
        receiver = screen;
    QWindow* window = receiver->window()->windowHandle();
    if (!window)
        return;
    QPoint local = window->mapFromGlobal(global);
    if (down)
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, local);
    else
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, local);
}

// A drop-down list ignores the release of the tap that opened it, and so every release for the
// system's double-click time after it opened; a user's next tap comes later than that.
void WaitOutDropDownOpening()
{
    const int ms = QApplication::doubleClickInterval() + 50;
    if (OnScriptThread())
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    else
        QTest::qWait(ms);
}

CWindow* Control(int controlId)
{
    CDialog* front = FrontDialog();
    return front ? front->GetDlgItem(controlId) : nullptr;
}

QWidget* ControlWidget(int controlId)
{
    CWindow* control = Control(controlId);
    return control ? control->GetHandle().widget.data() : nullptr;
}

CommandBarWidget* FrontBar()
{
    CDialog* front = FrontDialog();
    if (!front || !front->GetState().frontBar)
        return nullptr;
    RefreshCommandStates(*front);
    return dynamic_cast<CommandBarWidget*>(front->GetState().frontBar->GetHandle().widget.data());
}

QString StripMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

QMenu* FindPopup(const std::vector<String>& path)
{
    CommandBarWidget* bar = FrontBar();
    if (!bar || path.empty())
        return nullptr;
    QMenu* menu = nullptr;
    for (QToolButton* button : bar->MenuButtons())
        if (StripMnemonic(button->text()) == StripMnemonic(ToQString(path[0])))
            menu = button->menu();
    for (size_t i = 1; menu && i < path.size(); ++i) {
        QMenu* next = nullptr;
        for (QAction* action : menu->actions())
            if (action->menu() && StripMnemonic(action->text()) == StripMnemonic(ToQString(path[i])))
                next = action->menu();
        menu = next;
    }
    return menu;
}

void EndAllDialogs()
{
    for (int i = 0; i < 50; ++i) {
        bool any = OnUi([] { return FrontDialog() != nullptr; });
        if (!any)
            return;
        Act([] {
            if (CDialog* front = FrontDialog())
                front->EndDialog(IDCANCEL);
        });
    }
}

// Close requests that reached the screen's window (counted by an event filter).
std::atomic<int> g_closeRequests{0};

class CloseRequestCounter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && watched == GetScreenWidget())
            ++g_closeRequests;
        return false;
    }
};

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Asks the window manager to close the screen's window, as its close button does; false when
// the platform is not X.
bool SendCloseRequestThroughWindowManager()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    QWidget* screen = GetScreenWidget();
    if (!x11 || !screen || !screen->windowHandle())
        return false;
    xcb_connection_t* connection = x11->connection();
    const xcb_setup_t* setup = xcb_get_setup(connection);
    xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(screen->windowHandle()->winId());
    message.type = InternAtom(connection, "_NET_CLOSE_WINDOW");
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = 2; // the request comes from the user (a pager or task bar)
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}

} // namespace

void StartPlatform()
{
    // Tests see the handheld's own screen at first, one window pixel per screen pixel, whatever
    // the size of the X screen; a test resizes the window to see it zoomed.
    SetStartZoomForTests(1);
    EnsurePlatform();
    // Under a window manager the screen's window takes the keyboard once the manager activates
    // it; input sent before that would find no focus, as it would for a user.
    if (QWidget* screen = GetScreenWidget(); screen && QGuiApplication::platformName() == QLatin1String("xcb") &&
                                             !screen->isActiveWindow()) {
        screen->activateWindow();
        if (!QTest::qWaitForWindowActive(screen, 10000))
            qWarning("test hooks: the screen's window did not become active");
    }
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
    SetMessageBoxAutoAnswer(true);
    static CloseRequestCounter* counter = nullptr;
    if (!counter) {
        counter = new CloseRequestCounter;
        counter->setParent(qApp);
        qApp->installEventFilter(counter);
    }
}

int RunWithScript(const std::function<int()>& start, const std::function<void()>& script)
{
    StartPlatform();
    g_scriptDone = false;
    QTimer pump;
    pump.setInterval(1);
    QObject::connect(&pump, &QTimer::timeout, &pump, CollectJobs);
    pump.start();
    std::atomic<bool> ready{false};
    std::thread worker([&] {
        g_scriptThread = std::this_thread::get_id();
        g_scriptRunning = true;
        ready = true;
        script();
        EndAllDialogs();
        g_scriptDone = true;
    });
    while (!ready)
        std::this_thread::yield();
    int result = start();
    QEventLoop loop;
    while (!g_scriptDone)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    worker.join();
    g_scriptRunning = false;
    pump.stop();
    CollectJobs();
    QCoreApplication::processEvents();
    return result;
}

int RunProgram(CApplication& app, const std::function<void()>& script)
{
    return RunWithScript(
        [&app] {
            if (app.InitInstance()) {
                // The program asked for a message loop: it runs until the script is done.
                QEventLoop loop;
                while (!g_scriptDone)
                    loop.processEvents(QEventLoop::WaitForMoreEvents);
            }
            return app.ExitInstance();
        },
        script);
}

void RunOnUiThread(const std::function<void()>& work)
{
    OnUi([&work] { work(); });
}

std::vector<CDialog*> GetRunningDialogs()
{
    return OnUi([] { return RunningDialogs(); });
}

CDialog* GetActiveDialog()
{
    return OnUi([] { return FrontDialog(); });
}

int GetActiveDialogTemplate()
{
    return OnUi([] {
        CDialog* front = FrontDialog();
        return front ? front->GetTemplateId() : -1;
    });
}

String GetScreenTitle()
{
    return OnUi([] {
        QWidget* screen = GetScreenWidget();
        return screen ? FromQString(screen->windowTitle().trimmed()) : String();
    });
}

bool WaitForDialog(int templateId, int timeoutMs)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (GetActiveDialogTemplate() == templateId)
            return true;
        if (OnScriptThread())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        else
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return GetActiveDialogTemplate() == templateId;
}

void Tap(Point screenPoint)
{
    PenDown(screenPoint);
    PenUp(screenPoint);
}

void PenDown(Point screenPoint)
{
    Act([screenPoint] { DeliverPen(screenPoint, true); });
}

void PenUp(Point screenPoint)
{
    Act([screenPoint] { DeliverPen(screenPoint, false); });
}

Rect GetControlScreenRect(int controlId)
{
    return OnUi([controlId] {
        CWindow* control = Control(controlId);
        return control ? control->GetWindowRect() : Rect{};
    });
}

bool TapControl(int controlId)
{
    Rect rect = GetControlScreenRect(controlId);
    if (rect.IsEmpty())
        return false;
    Tap(Point{rect.left + rect.Width() / 2, rect.top + rect.Height() / 2});
    return true;
}

Point ControlClientToScreen(int controlId, Point clientPoint)
{
    return OnUi([&] {
        CWindow* control = Control(controlId);
        if (!control)
            return clientPoint;
        Rect r{clientPoint.x, clientPoint.y, clientPoint.x + 1, clientPoint.y + 1};
        control->ClientToScreen(r);
        return Point{r.left, r.top};
    });
}

bool TapControlAt(int controlId, Point clientPoint)
{
    if (!HasControl(controlId))
        return false;
    Tap(ControlClientToScreen(controlId, clientPoint));
    return true;
}

bool HasControl(int controlId)
{
    return OnUi([controlId] { return Control(controlId) != nullptr; });
}

String GetControlText(int controlId)
{
    return OnUi([controlId] {
        CWindow* control = Control(controlId);
        return control ? control->GetWindowText() : String();
    });
}

bool IsControlEnabled(int controlId)
{
    return OnUi([controlId] {
        CWindow* control = Control(controlId);
        return control && control->IsWindowEnabled();
    });
}

bool IsControlVisible(int controlId)
{
    return OnUi([controlId] {
        CWindow* control = Control(controlId);
        return control && control->IsWindowVisible();
    });
}

std::vector<String> GetListEntries(int controlId)
{
    return OnUi([controlId] {
        std::vector<String> entries;
        QWidget* widget = ControlWidget(controlId);
        if (auto* list = dynamic_cast<QListWidget*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                entries.push_back(FromQString(list->item(i)->text()));
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                entries.push_back(FromQString(combo->itemText(i)));
        }
        return entries;
    });
}

int GetListSelection(int controlId)
{
    return OnUi([controlId] {
        CWindow* control = Control(controlId);
        if (auto* list = dynamic_cast<CListBox*>(control))
            return list->GetCurSel();
        if (auto* combo = dynamic_cast<CComboBox*>(control))
            return combo->GetCurSel();
        return -1;
    });
}

bool IsComboDropped(int controlId)
{
    return OnUi([controlId] {
        auto* combo = dynamic_cast<CComboBox*>(Control(controlId));
        return combo && combo->GetDroppedState();
    });
}

int GetFocusedControl()
{
    return OnUi([] {
        QWidget* screen = GetScreenWidget();
        CDialog* front = FrontDialog();
        if (!screen || !front)
            return 0;
        for (QWidget* w = screen->focusWidget(); w; w = w->parentWidget()) {
            QVariant id = w->property("controlId");
            if (id.isValid() && front->GetDlgItem(id.toInt()))
                return id.toInt();
        }
        return 0;
    });
}

bool ChooseComboEntry(int controlId, int index)
{
    bool ok = OnUi([&] {
        auto* combo = dynamic_cast<ComboWidget*>(ControlWidget(controlId));
        return combo && combo->isEnabled() && combo->isVisible() && index >= 0 && index < combo->count();
    });
    if (!ok)
        return false;
    // A tap on the closed box drops its list; the entry is then chosen in the list.
    if (!IsComboDropped(controlId)) {
        TapControl(controlId);
        if (!IsDropDownOpen())
            return false;
    }
    return ChooseOpenDropDownEntry(index);
}

bool IsDropDownOpen()
{
    return OnUi([] {
        QWidget* popup = QApplication::activePopupWidget();
        return popup && ComboOfPopup(popup) != nullptr;
    });
}

bool ChooseOpenDropDownEntry(int index)
{
    // Where the entry shows in the open list: a tap on it; an entry scrolled out of sight is
    // reached with the arrow keys and taken with Return, as a user would.
    struct Target {
        bool valid = false;
        bool visible = false;
        Point point;
        int current = -1;
    };
    Target target = OnUi([index] {
        Target t;
        QWidget* popup = QApplication::activePopupWidget();
        ComboWidget* combo = popup ? ComboOfPopup(popup) : nullptr;
        if (!combo || index < 0 || index >= combo->count())
            return t;
        t.valid = true;
        QAbstractItemView* view = combo->view();
        QRect item = view->visualRect(view->model()->index(index, combo->modelColumn()));
        t.current = view->currentIndex().row();
        if (!item.isEmpty() && view->viewport()->rect().contains(item)) {
            QPoint global = view->viewport()->mapToGlobal(item.center());
            QPoint inScreen = GetScreenArea()->mapFromGlobal(global);
            t.visible = true;
            t.point = Point{inScreen.x(), inScreen.y()};
        }
        return t;
    });
    if (!target.valid)
        return false;
    WaitOutDropDownOpening();
    if (target.visible) {
        Tap(target.point);
        return true;
    }
    int from = target.current < 0 ? 0 : target.current;
    for (int i = from; i < index; ++i)
        PressKey(Key::Down);
    for (int i = from; i > index; --i)
        PressKey(Key::Up);
    PressKey(Key::Return);
    return true;
}

namespace {

// The screen point at the middle of a part of a list's scroll bar; false when the bar is hidden.
bool ScrollBarPartPoint(int controlId, ScrollBar which, ScrollPart part, Point& point)
{
    auto* list = qobject_cast<QAbstractScrollArea*>(ControlWidget(controlId));
    if (!list)
        return false;
    QScrollBar* bar = which == ScrollBar::Vertical ? list->verticalScrollBar() : list->horizontalScrollBar();
    if (!bar || !bar->isVisible())
        return false;
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    QStyle::SubControl control = QStyle::SC_ScrollBarSubLine;
    switch (part) {
    case ScrollPart::LineBack: control = QStyle::SC_ScrollBarSubLine; break;
    case ScrollPart::LineForward: control = QStyle::SC_ScrollBarAddLine; break;
    case ScrollPart::PageBack: control = QStyle::SC_ScrollBarSubPage; break;
    case ScrollPart::PageForward: control = QStyle::SC_ScrollBarAddPage; break;
    }
    QRect area = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar);
    if (area.isEmpty())
        return false;
    QPoint inScreen = GetScreenArea()->mapFromGlobal(bar->mapToGlobal(area.center()));
    point = Point{inScreen.x(), inScreen.y()};
    return true;
}

} // namespace

bool TapScrollBar(int controlId, ScrollBar bar, ScrollPart part)
{
    Point point;
    if (!OnUi([&] { return ScrollBarPartPoint(controlId, bar, part, point); }))
        return false;
    Tap(point);
    return true;
}

bool ScrollListToEntry(int controlId, int index)
{
    for (int attempt = 0; attempt < 500; ++attempt) {
        // -1: above the viewport, 1: below, 0: shows whole, 2: no such entry.
        int where = OnUi([&] {
            auto* list = dynamic_cast<QListWidget*>(ControlWidget(controlId));
            if (!list || index < 0 || index >= list->count())
                return 2;
            QRect item = list->visualItemRect(list->item(index));
            QRect view = list->viewport()->rect();
            if (item.top() < view.top())
                return -1;
            if (item.bottom() > view.bottom())
                return 1;
            return 0;
        });
        if (where == 0)
            return true;
        if (where == 2)
            return false;
        if (!TapScrollBar(controlId, ScrollBar::Vertical, where < 0 ? ScrollPart::LineBack : ScrollPart::LineForward))
            return false;
    }
    return false;
}

bool IsCommandEnabled(int commandId)
{
    return OnUi([commandId] {
        CommandBarWidget* bar = FrontBar();
        return bar && bar->State(commandId) == 1;
    });
}

bool HasCommand(int commandId)
{
    return OnUi([commandId] {
        CommandBarWidget* bar = FrontBar();
        return bar && bar->State(commandId) != -1;
    });
}

bool ChooseMenuCommand(int commandId)
{
    // The way to the command through the bar in front: its drop-down button, then each sub
    // menu's item, then the command's own item; each is tapped in turn.
    struct Way {
        QString button;
        std::vector<QAction*> items;
    };
    Way way = OnUi([commandId] {
        Way found;
        CommandBarWidget* bar = FrontBar();
        QAction* command = bar ? bar->FindAction(commandId) : nullptr;
        if (!command || !command->isEnabled())
            return found;
        std::function<bool(QMenu*, std::vector<QAction*>&)> search = [&](QMenu* menu, std::vector<QAction*>& path) {
            for (QAction* action : menu->actions()) {
                path.push_back(action);
                if (action == command || (action->menu() && search(action->menu(), path)))
                    return true;
                path.pop_back();
            }
            return false;
        };
        for (QToolButton* button : bar->MenuButtons()) {
            std::vector<QAction*> path;
            if (button->menu() && search(button->menu(), path)) {
                found.button = button->text();
                found.items = path;
                break;
            }
        }
        return found;
    });
    if (way.items.empty() || !TapMenuBarButton(FromQString(way.button)))
        return false;
    for (QAction* item : way.items)
        if (!TapOpenMenuItem(OnUi([item] { return FromQString(item->text()); })))
            return false;
    return true;
}

bool TapToolbarButton(int commandId)
{
    bool found = false;
    Point centre = OnUi([&] {
        CommandBarWidget* bar = FrontBar();
        QToolButton* button = bar ? bar->FindButton(commandId) : nullptr;
        if (!button)
            return Point{};
        found = true;
        QPoint c = button->mapTo(GetScreenArea(), button->rect().center());
        return Point{c.x(), c.y()};
    });
    if (!found)
        return false;
    Tap(centre);
    return true;
}

bool TapMenuBarButton(const String& label)
{
    bool found = false;
    Point centre = OnUi([&] {
        CommandBarWidget* bar = FrontBar();
        if (!bar)
            return Point{};
        for (QToolButton* button : bar->MenuButtons()) {
            if (StripMnemonic(button->text()) != StripMnemonic(ToQString(label)))
                continue;
            found = true;
            QPoint c = GetScreenArea()->mapFromGlobal(button->mapToGlobal(button->rect().center()));
            return Point{c.x(), c.y()};
        }
        return Point{};
    });
    if (!found)
        return false;
    Tap(centre);
    return true;
}

bool IsMenuOpen()
{
    return OnUi([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; });
}

bool TapOpenMenuItem(const String& label)
{
    bool found = false;
    QMenu* subMenu = nullptr;
    Point centre = OnUi([&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return Point{};
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || StripMnemonic(action->text()) != StripMnemonic(ToQString(label)))
                continue;
            QRect item = menu->actionGeometry(action);
            if (item.isEmpty())
                continue;
            found = true;
            subMenu = action->menu();
            QPoint c = GetScreenArea()->mapFromGlobal(menu->mapToGlobal(item.center()));
            return Point{c.x(), c.y()};
        }
        return Point{};
    });
    if (!found)
        return false;
    Tap(centre);
    // A sub menu opens after the menu's short pop-up delay; wait for it like a user does.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (subMenu && std::chrono::steady_clock::now() < deadline &&
           !OnUi([subMenu] { return QApplication::activePopupWidget() == subMenu; })) {
        if (OnScriptThread())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        else
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

std::vector<String> GetMenuBarButtons()
{
    return OnUi([] {
        std::vector<String> labels;
        if (CommandBarWidget* bar = FrontBar())
            for (QToolButton* button : bar->MenuButtons())
                labels.push_back(FromQString(StripMnemonic(button->text())));
        return labels;
    });
}

std::vector<String> GetMenuItems(const std::vector<String>& popupPath)
{
    return OnUi([&popupPath] {
        std::vector<String> items;
        if (QMenu* menu = FindPopup(popupPath))
            for (QAction* action : menu->actions())
                items.push_back(action->isSeparator() ? String(u"-") : FromQString(StripMnemonic(action->text())));
        return items;
    });
}

namespace {

// The window that receives keys now: an open popup (drop-down list or menu) first, else the
// focus window, else the screen.
QWindow* KeyWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        if (QWindow* window = popup->window()->windowHandle())
            return window;
    if (QWindow* focus = QGuiApplication::focusWindow())
        return focus;
    QWidget* screen = GetScreenWidget();
    return screen ? screen->windowHandle() : nullptr;
}

Qt::KeyboardModifiers ToQtModifiers(unsigned modifiers)
{
    Qt::KeyboardModifiers result;
    if (modifiers & ShiftModifier)
        result |= Qt::ShiftModifier;
    if (modifiers & ControlModifier)
        result |= Qt::ControlModifier;
    if (modifiers & AltModifier)
        result |= Qt::AltModifier;
    return result;
}

Qt::Key ToQtKey(Key key)
{
    switch (key) {
    case Key::Return: return Qt::Key_Return;
    case Key::Enter: return Qt::Key_Enter;
    case Key::Escape: return Qt::Key_Escape;
    case Key::Space: return Qt::Key_Space;
    case Key::Tab: return Qt::Key_Tab;
    case Key::Backtab: return Qt::Key_Backtab;
    case Key::Up: return Qt::Key_Up;
    case Key::Down: return Qt::Key_Down;
    case Key::Left: return Qt::Key_Left;
    case Key::Right: return Qt::Key_Right;
    case Key::Home: return Qt::Key_Home;
    case Key::End: return Qt::Key_End;
    case Key::PageUp: return Qt::Key_PageUp;
    case Key::PageDown: return Qt::Key_PageDown;
    case Key::Delete: return Qt::Key_Delete;
    case Key::Backspace: return Qt::Key_Backspace;
    case Key::F1: return Qt::Key_F1;
    case Key::F2: return Qt::Key_F2;
    case Key::F4: return Qt::Key_F4;
    case Key::F10: return Qt::Key_F10;
    case Key::Alt: return Qt::Key_Alt;
    case Key::Menu: return Qt::Key_Menu;
    }
    return Qt::Key_unknown;
}

// One key press and release through the window system interface, the road a key of the X
// server takes into Qt (shortcuts, popups and focus handling included).
void DeliverKey(Qt::Key key, QChar text, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = KeyWindow();
    if (!window)
        return;
    if (text.isNull())
        QTest::keyClick(window, key, modifiers);
    else if (text.unicode() < 0x80)
        QTest::keyClick(window, static_cast<char>(text.unicode()), modifiers);
    else
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(text), modifiers);
}

} // namespace

void PressKey(Key key, unsigned modifiers)
{
    Act([key, modifiers] { DeliverKey(ToQtKey(key), QChar(), ToQtModifiers(modifiers)); });
}

void PressCharKey(char16_t character, unsigned modifiers)
{
    Act([character, modifiers] { DeliverKey(Qt::Key_unknown, QChar(character), ToQtModifiers(modifiers)); });
}

void TypeKeys(const String& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        PressCharKey(text[i]);
}

bool TypeText(int controlId, const String& text)
{
    bool ok = OnUi([controlId] {
        auto* edit = qobject_cast<QLineEdit*>(ControlWidget(controlId));
        return edit && edit->isEnabled() && edit->isVisible();
    });
    if (!ok)
        return false;
    // A tap puts the caret in the field, Ctrl+A selects what it holds, and the keys replace it.
    TapControl(controlId);
    PressCharKey(u'a', ControlModifier);
    if (text.GetLength() == 0)
        PressKey(Key::Delete);
    TypeKeys(text);
    return true;
}

bool SetCheck(int controlId, bool checked)
{
    struct Box {
        bool ok = false;
        bool tap = false;
        Point point;
    };
    // A tap on the box's indicator, when it does not show the wanted state yet.
    Box box = OnUi([controlId, checked] {
        Box b;
        auto* check = qobject_cast<QCheckBox*>(ControlWidget(controlId));
        if (!check)
            return b;
        b.ok = true;
        b.tap = check->isChecked() != checked;
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        QRect indicator = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
        QPoint inScreen = GetScreenArea()->mapFromGlobal(check->mapToGlobal(indicator.center()));
        b.point = Point{inScreen.x(), inScreen.y()};
        return b;
    });
    if (box.tap)
        Tap(box.point);
    return box.ok;
}

void PressTitleOk()
{
    // The close button of the window manager's frame: the window manager is asked to close the
    // window (_NET_CLOSE_WINDOW) and sends it WM_DELETE_WINDOW, which Qt turns into a close
    // event. The hook waits for that event. Without an X server the close event takes Qt's own
    // road from the window.
    const int before = g_closeRequests;
    bool sent = OnUi([] { return SendCloseRequestThroughWindowManager(); });
    if (!sent) {
        Act([] {
            if (QWidget* screen = GetScreenWidget(); screen && screen->windowHandle())
                screen->windowHandle()->close();
        });
        return;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (g_closeRequests == before && std::chrono::steady_clock::now() < deadline) {
        if (OnScriptThread())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        else
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    Settle();
}

void AnswerNextMessageBoxes(const std::vector<int>& answers) { QueueMessageBoxAnswers(answers); }

std::vector<ShownMessageBox> TakeShownMessageBoxes()
{
    std::vector<ShownMessageBox> shown;
    for (const RecordedMessageBox& box : TakeRecordedMessageBoxes())
        shown.push_back({box.text, box.title, box.type, box.answer});
    return shown;
}

bool TapHtmlLink(int viewerControlId, const String& href)
{
    bool found = false;
    Point point = OnUi([&] {
        auto* viewer = qobject_cast<QTextBrowser*>(ControlWidget(viewerControlId));
        if (!viewer)
            return Point{};
        QString target = ToQString(href);
        QTextDocument* document = viewer->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                QTextFragment fragment = it.fragment();
                if (!fragment.charFormat().isAnchor() || fragment.charFormat().anchorHref() != target)
                    continue;
                QTextCursor cursor(document);
                cursor.setPosition(fragment.position() + (fragment.length() > 1 ? 1 : 0));
                QRect caret = viewer->cursorRect(cursor);
                QPoint c = viewer->viewport()->mapTo(GetScreenArea(), caret.center());
                found = true;
                return Point{c.x(), c.y()};
            }
        }
        return Point{};
    });
    if (!found)
        return false;
    Tap(point);
    return true;
}

void SetHtmlViewerAvailable(bool available)
{
    OnUi([available] { SetHtmlViewerAvailableForTests(available); });
}

void ResizeScreen(int width, int height)
{
    // A resize of the window, as the user drags its frame: the window system applies it, and the
    // hook waits until the window has its new size.
    Act([width, height] {
        if (ScreenWindow* screen = GetScreenWindow())
            screen->ResizeInWindowPixels(QSize(width, height));
    });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline &&
           OnUi([] { return GetScreenWindow() ? GetScreenWindow()->WindowPixelSize() : QSize(); }) !=
               QSize(width, height)) {
        if (OnScriptThread())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        else
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    Settle();
}

static ScreenImage FromImage(const QImage& source)
{
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    ScreenImage result;
    result.width = image.width();
    result.height = image.height();
    result.pixels.resize(static_cast<size_t>(result.width) * result.height);
    for (int y = 0; y < result.height; ++y)
        for (int x = 0; x < result.width; ++x)
            result.pixels[static_cast<size_t>(y) * result.width + x] = FromQRgb(image.pixel(x, y));
    return result;
}

ScreenImage CaptureScreen()
{
    // The device screen as the window shows it: one pixel per physical pixel, so a zoomed screen
    // gives a larger image.
    return OnUi([] {
        QWidget* screen = GetScreenArea();
        if (!screen)
            return ScreenImage{};
        QImage image = screen->grab().toImage();
        // An open drop-down list or menu is a window of its own over the screen: the capture
        // shows it where the user sees it.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            QPainter painter(&image);
            painter.drawPixmap(popup->mapToGlobal(QPoint()) - screen->mapToGlobal(QPoint()), popup->grab());
        }
        return FromImage(image);
    });
}

bool SavePng(const ScreenImage& image, const String& path)
{
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            ColorRef c = image.At(x, y);
            out.setPixel(x, y, qRgb(static_cast<int>(RedOf(c)), static_cast<int>(GreenOf(c)),
                                    static_cast<int>(BlueOf(c))));
        }
    return out.save(ToQString(path), "PNG");
}

bool LoadPng(const String& path, ScreenImage& image)
{
    QImage in;
    if (!in.load(ToQString(path), "PNG"))
        return false;
    image = FromImage(in);
    return true;
}

double CompareImages(const ScreenImage& image, const ScreenImage& reference, int channelTolerance)
{
    if (image.width != reference.width || image.height != reference.height || image.pixels.empty())
        return 1.0;
    size_t differing = 0;
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        ColorRef a = image.pixels[i];
        ColorRef b = reference.pixels[i];
        auto far = [channelTolerance](unsigned x, unsigned y) {
            return std::abs(static_cast<int>(x) - static_cast<int>(y)) > channelTolerance;
        };
        if (far(RedOf(a), RedOf(b)) || far(GreenOf(a), GreenOf(b)) || far(BlueOf(a), BlueOf(b)))
            ++differing;
    }
    return static_cast<double>(differing) / static_cast<double>(image.pixels.size());
}


// --- Reading the screen window's icon ---

std::vector<int> GetScreenIconSizes()
{
    return OnUi([] {
        std::vector<int> sides;
        if (QWidget* screen = GetScreenWidget()) {
            for (const QSize& size : screen->windowIcon().availableSizes()) {
                if (size.width() == size.height())
                    sides.push_back(size.width());
            }
        }
        std::sort(sides.begin(), sides.end());
        sides.erase(std::unique(sides.begin(), sides.end()), sides.end());
        return sides;
    });
}

ScreenImage GetScreenIconImage(int side)
{
    return OnUi([side] {
        QWidget* screen = GetScreenWidget();
        if (!screen || side <= 0 || screen->windowIcon().isNull())
            return ScreenImage{};
        // Over white, so that transparent pixels read the same on every platform.
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawPixmap(0, 0, screen->windowIcon().pixmap(QSize(side, side), 1.0));
        painter.end();
        return FromImage(image);
    });
}

} // namespace TestHooks
